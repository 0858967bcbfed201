/*
 * Builds an account's twelve-month bar chart and turns its bars into ways into the ledger. The
 * constructor does the whole job from a finished history: it wraps one painted column per month in
 * a hover slot, then adds the first and last month's labels and a caption. The slots and the arrow
 * keys are given the same HoverIndex. The tooltip cards serve twice, on hover and joined into the
 * accessible description. There is no setter, so a different history needs a new widget.
 */
#include "app/views/chart/BalanceHistory.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/charts/ChartKeys.h"
#include "app/views/kit/charts/HoverSlot.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using BalanceHistoryModel::chartHeight;

// One month's column: a bar up from the zero line, down from it, or a flat mark on it.
class MonthColumn : public QWidget {
public:
    // The height is worked out from the member `value_`, since the parameter has been moved from
    // by then; `value_` must therefore stay declared before `height_`. Nothing refers to `history`
    // afterwards.
    MonthColumn(std::optional<Decimal> value, bool last, const BalanceHistoryModel::History& history, QWidget* parent)
        : QWidget(parent), value_(std::move(value)), last_(last), zeroLine_(history.zeroLine),
          height_(value_ ? BalanceHistoryModel::barHeight(*value_, history) : 0) {
        // paintEvent uses the zero line and bar height as pixels without scaling them, so the
        // column must keep exactly the model's chart height.
        setFixedHeight(static_cast<int>(chartHeight));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF column = QRectF(rect()).adjusted(1, 0, -1, 0);
        // A month without a value and a zero balance get the same flat mark in different colours.
        // The max keeps the mark inside the column when the zero line is at the top: a line at 1
        // would put it at -1, so it goes to 0.
        if (!value_ || value_->isZero()) {
            const QRectF mark(column.left(), std::max(0.0, zeroLine_ - 2), column.width(), 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(value_ ? ColorRole::textTertiary : ColorRole::borderStrong));
            painter.drawRoundedRect(mark, 1, 1);
            return;
        }
        // y grows downwards: with the zero line at 60 and a height of 20, a positive bar covers 40
        // to 60 and a negative one 60 to 80.
        const bool up = *value_ > Decimal();
        const QRectF bar = up ? QRectF(column.left(), zeroLine_ - height_, column.width(), height_)
                              : QRectF(column.left(), zeroLine_, column.width(), height_);
        // Rounded on the end away from the zero line only.
        QPainterPath path;
        path.addRoundedRect(bar, 3, 3);
        QPainterPath square;
        // Squares off the half next to the zero line: for a positive bar from 40 to 60 this
        // rectangle covers 50 to 60.
        square.addRect(up ? bar.adjusted(0, bar.height() / 2, 0, 0) : bar.adjusted(0, 0, 0, -bar.height() / 2));
        path = path.united(square);
        QColor fill = up ? Theme::color(last_ ? ColorRole::chartLine : ColorRole::bgActive)
                         : Painting::tinted(ColorRole::warning, last_ ? 1.0 : 0.45);
        painter.fillPath(path, fill);
    }

private:
    std::optional<Decimal> value_;
    bool last_;
    double zeroLine_;
    // A length, not a position: paintEvent takes the direction from the sign of the value.
    double height_;
};

// A month without a value gets no click hint, matching the constructor, which gives such a month
// no tap action.
ChartTooltip tooltip(LocalDate month, const std::optional<Decimal>& value, bool totals, const CurrencyCode& reporting) {
    ChartTooltip card;
    card.title = QString::fromStdString(Format::date(month, "yMMMM", true));
    if (!value) {
        card.rows.push_back({QString(), kelvo::tr("Before your books started")});
        return card;
    }
    card.rows.push_back({totals ? kelvo::tr("Total") : kelvo::tr("Balance"),
                         QString::fromStdString(Format::money(*value, reporting))});
    card.hint = kelvo::tr("Click to open the ledger");
    return card;
}

} // namespace

BalanceHistory::BalanceHistory(AppStore& store, const Account& account, const BalanceHistoryModel::History& history,
                               QWidget* parent)
    : QWidget(parent), hovered_(new HoverIndex(this)) {
    setObjectName(QStringLiteral("balanceHistory"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* bars = new QHBoxLayout;
    bars->setSpacing(3);
    const CurrencyCode reporting = store.workspace().reporting;
    // The tap actions run long after this constructor returns, so they hold copies of the id and
    // month and a plain pointer to the store, which must outlive the chart.
    AppStore* target = &store;
    const Uuid id = account.id;
    std::vector<ChartTooltip> said;
    // The history must hold at least twelve values and months, oldest first; index 11 is the month
    // drawn as the last one.
    for (std::size_t i = 0; i < 12; ++i) {
        auto* slot = new HoverSlot(*hovered_, new MonthColumn(history.values[i], i == 11, history, nullptr), this);
        HoverSlot::Props props;
        props.index = static_cast<int>(i);
        props.count = 12;
        props.tooltip = tooltip(history.months[i], history.values[i], history.monthlyTotals, reporting);
        if (history.values[i]) {
            const LocalDate month = history.months[i];
            props.onTap = [target, id, month] {
                // The account and month are set before the screen changes, so the ledger finds
                // them in place when it opens.
                target->editState<LedgerState>([&](LedgerState& state) {
                    state.ledgerAccountID = id;
                    state.ledgerMonth = month;
                });
                target->setScreen(Screen::generalLedger);
            };
        }
        // Copied here because the next line moves `props` away.
        said.push_back(props.tooltip);
        slot->setProps(std::move(props));
        bars->addWidget(slot, 1);
    }
    column->addLayout(bars);
    auto* labels = new QHBoxLayout;
    const auto label = [&](LocalDate month) {
        auto* text = new TextLabel(Theme::system(10), ColorRole::textTertiary, this);
        text->setText(BalanceHistoryModel::monthLabel(month));
        return text;
    };
    labels->addWidget(label(history.months.front()));
    labels->addStretch(1);
    labels->addWidget(label(history.months.back()));
    column->addLayout(labels);
    auto* caption = new TextLabel(Theme::system(11), ColorRole::textTertiary, this);
    caption->setText(BalanceHistoryModel::caption(history));
    column->addWidget(caption);
    // Read as its caption and the figures of its months; a Tab stop whose months the arrows walk.
    setAccessibleName(caption->text());
    setAccessibleDescription(spokenChart(said));
    ChartKeys::forSlots(this, *hovered_);
}

} // namespace kelvo

#include "moc_BalanceHistory.cpp"
