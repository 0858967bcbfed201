/*
 * Shows the ledger lines behind a report figure, under a title, an optional badge and a strip of
 * facts. The constructor builds the frame once; setDrill() fills it, and can do so again for
 * another figure. It measures the texts first and gives the delegate its column widths and fonts
 * before the model gets the lines, so the list is drawn with measures that belong to its content.
 * A click on a line or on the footer button leads to the general ledger for the drill's account
 * and dates.
 */
#include "app/views/reports/ReportLedgerPanel.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/reports/ReportNavigation.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/base/TextKey.h"

namespace kelvo {

/// The register lines of the panel, by position.
class ReportDrillLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The reset makes the list drop its old indexes and read the row count again. Pointers handed
    // out by line() end here.
    void setLines(std::vector<ReportDrill::Line> lines) {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }
    // Null for an invalid index or a row past the end, so data(), the delegate and the click
    // handler each test it. The pointer lasts until the next setLines().
    [[nodiscard]] const ReportDrill::Line* line(const QModelIndex& index) const {
        return index.isValid() && index.row() < static_cast<int>(lines_.size()) ? &lines_[static_cast<std::size_t>(index.row())]
                                                                                : nullptr;
    }
    // The list is flat: the lines hang from the invisible root, and a line asked for children of
    // its own has none.
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const ReportDrill::Line* shown = line(index);
        if (!shown) return {};
        if (role == Qt::DisplayRole) return shown->description;
        // A screen reader hears the line as the eye reads it: date, number, description, the
        // amount and the balance after it.
        if (role == Qt::AccessibleTextRole)
            return SpokenText::joined({shown->date, shown->number, shown->description, shown->amount, shown->balance});
        return {};
    }

private:
    std::vector<ReportDrill::Line> lines_;
};

namespace {

// Draws a line in two rows: date over number at the leading side, amount over balance at the
// trailing side, the description between them. Widths and fonts are set for the whole list by
// setDrill(), not for each line, so that the columns line up from one line to the next.
class DrillLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    /// The width of the date column: 64, or the widest date of the lines shown.
    double dateWidth = 64;
    /// The width of the amounts' column: 110, or what the widest amount of the lines needs (up
    /// to half the line, the amounts then drawn smaller).
    double figures = 110;
    /// The fonts of a line's amount and of the balance under it.
    QFont amountFont = reportFigureFont(12, false);
    QFont balanceFont = reportFigureFont(10, false);
    // The same for each line, which setUniformItemSizes() in the panel relies on. Of the height of
    // 46, 8 above and 8 below are margin, which leaves 30 for the two rows of text.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {380, 46}; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The cast holds only while the view shows a ReportDrillLines directly; a proxy model in
        // between would break it.
        const auto* model = static_cast<const ReportDrillLines*>(index.model());
        const ReportDrill::Line* line = model->line(index);
        if (!line) return;
        // The view draws its lines with a shared painter, so the fonts and pens set below are
        // undone at the end.
        painter->save();
        const bool rtl = option.direction == Qt::RightToLeft;
        if (option.state & QStyle::State_MouseOver) painter->fillRect(option.rect, Theme::color(ColorRole::bgHover));
        const QRectF inner = QRectF(option.rect).adjusted(16, 8, -16, -8);
        const int lead = Qt::AlignTop | Qt::AlignLeft;
        const int trail = Qt::AlignTop | Qt::AlignRight;
        auto at = [&](double leading, double width, double top, double height) {
            return QRectF(rtl ? inner.right() - leading - width : inner.left() + leading, inner.top() + top, width, height);
        };
        painter->setFont(Theme::uiSmall());
        painter->setPen(Theme::color(ColorRole::textPrimary));
        painter->drawText(at(0, dateWidth, 0, 16), lead | Qt::TextDontClip, line->date);
        painter->setFont(Theme::amount(10));
        painter->setPen(Theme::color(ColorRole::textTertiary));
        // The date column is measured by the dates alone, so a longer number is drawn past its
        // edge rather than cut.
        painter->drawText(at(0, dateWidth, 17, 14), lead | Qt::TextDontClip, line->number);
        painter->setFont(amountFont);
        painter->setPen(Theme::color(ColorRole::textPrimary));
        painter->drawText(at(inner.width() - figures, figures, 0, 16), trail, line->amount);
        painter->setFont(balanceFont);
        painter->setPen(Theme::color(ColorRole::textTertiary));
        painter->drawText(at(inner.width() - figures, figures, 17, 14), trail, line->balance);
        painter->setFont(Theme::uiSmall());
        painter->setPen(Theme::color(ColorRole::textSecondary));
        // What the two outer columns and a gap of 8 beside each leave over: with an inner width of
        // 348, a date column of 64 and amounts of 110, that is 158.
        const double width = inner.width() - dateWidth - 8 - figures - 8;
        // The description wraps onto two rows, so it is elided at twice the width less 20, here
        // 296. The 20 are slack, as word wrap seldom fills the first row to its end.
        Painting::drawText(*painter, at(dateWidth + 8, width, 0, 30), lead | Qt::TextWordWrap,
                           QFontMetricsF(painter->font()).elidedText(line->description, Qt::ElideRight, width * 2 - 20));
        // QRect::bottom() is the last pixel row inside the line, so the divider stays within the
        // line's own area.
        painter->fillRect(QRectF(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                          Theme::color(ColorRole::borderSubtle));
        painter->restore();
    }
};

// One fact of the strip: label, amount, the line under it.
QWidget* fact(const ReportDrill::Fact& shown, const QFont& amountFont) {
    // Made without a parent; it gets one when setDrill() adds it to the row of facts.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* label = new TextLabel(Theme::caption(), ColorRole::textTertiary);
    label->setText(shown.label);
    label->setElide(Qt::ElideRight);
    auto* amount = new TextLabel(amountFont, ColorRole::textPrimary);
    amount->setText(shown.amount);
    amount->setElide(Qt::ElideRight);
    auto* under = new TextLabel(Theme::caption(), ColorRole::textTertiary);
    under->setText(shown.under);
    under->setElide(Qt::ElideRight);
    column->addWidget(label->keepLeading());
    column->addWidget(amount->keepLeading());
    column->addWidget(under->keepLeading());
    return box;
}

} // namespace

ReportLedgerPanel::ReportLedgerPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("reportLedgerPanel"));
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    // The pixel on the side is room for the hairline that paintEvent() draws along the panel's
    // edge; setDrill() takes it off the width as well.
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);

    auto* head = new QWidget;
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(16, 14, 12, 10);
    headRow->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    title_ = new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary);
    title_->setWraps(true);
    subtitle_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    subtitle_->setWraps(true);
    titles->addWidget(title_->keepLeading());
    titles->addWidget(subtitle_->keepLeading());
    headRow->addLayout(titles, 1);
    close_ = new SymbolButton(QStringLiteral("xmark"), 22, 11, Icons::Weight::regular, head);
    close_->setObjectName(QStringLiteral("reportLedgerClose"));
    close_->setRole(ColorRole::textTertiary);
    close_->setToolTip(kelvo::tr("Close"));
    close_->setAccessibleName(kelvo::tr("Close"));
    // onClose is looked up at the click, so it may be set after the panel is built, or not at all.
    close_->onClick = [this] { if (onClose) onClose(); };
    headRow->addWidget(close_, 0, Qt::AlignTop);
    layout->addWidget(head);

    auto* badgeRow = new QHBoxLayout;
    badgeRow->setContentsMargins(16, 0, 16, 10);
    badge_ = new Badge;
    badgeRow->addWidget(badge_);
    badgeRow->addStretch(1);
    layout->addLayout(badgeRow);

    facts_ = new QWidget;
    auto* factsRow = new QHBoxLayout(facts_);
    factsRow->setContentsMargins(16, 4, 16, 12);
    factsRow->setSpacing(12);
    layout->addWidget(facts_);

    // An empty widget that only holds the place of the line. paintEvent() finds it by its object
    // name and paints there, so the name must be the same in both.
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setObjectName(QStringLiteral("reportLedgerRule"));
    layout->addWidget(rule);

    model_ = new ReportDrillLines(this);
    lines_ = new QListView;
    lines_->setObjectName(QStringLiteral("reportLedgerLines"));
    lines_->setModel(model_);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    delegate_ = new DrillLineDelegate(lines_);
    lines_->setItemDelegate(delegate_);
    lines_->setFrameShape(QFrame::NoFrame);
    lines_->setMouseTracking(true);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setFocusPolicy(Qt::NoFocus);
    lines_->setUniformItemSizes(true);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A snapshot shows the latest lines without a scroll bar, as the kit's scroll areas do.
    if (context.isSnapshot()) lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    connect(lines_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const ReportDrill::Line* line = model_->line(index);
        if (!line) return;
        // The id is copied because the line belongs to the model, whose lines may be replaced
        // before the queued call runs.
        const Uuid entry = line->entryID;
        // Answered on the next turn: showing the ledger deletes the report's page, this panel and
        // the list whose click is still being handled.
        QMetaObject::invokeMethod(this, [this, entry] {
            // The account, range and entry are stored before the screen changes, so the ledger
            // finds them in place when it is shown.
            store_.editState<LedgerState>([&](LedgerState& state) {
                state.ledgerAccountID = accountID_;
                state.ledgerRange = DateRange{drill_.start, drill_.end};
                state.ledgerEntryID = entry;
            });
            // Must stay the last statement, as no member may be touched after it.
            store_.setScreen(Screen::generalLedger); // deletes this panel
        }, Qt::QueuedConnection);
    });
    // List and empty text have the same stretch, and setDrill() shows one of them at a time, so
    // the footer keeps its place at the bottom.
    layout->addWidget(lines_, 1);
    empty_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    empty_->setText(kelvo::tr("No entries in this period."));
    empty_->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(empty_->keepLeading(Qt::AlignTop), 1);

    auto* foot = new QWidget;
    foot->setObjectName(QStringLiteral("reportLedgerFooter"));
    foot->setFixedHeight(52);
    auto* footRow = new QHBoxLayout(foot);
    footRow->setContentsMargins(16, 0, 16, 0);
    footRow->setSpacing(8);
    auto* hint = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    hint->setText(kelvo::tr("Click a line to open its entry"));
    hint->setElide(Qt::ElideRight);
    footRow->addWidget(hint->keepLeading(), 1);
    open_ = new HeaderButton(HeaderButton::Kind::secondary, foot);
    open_->setObjectName(QStringLiteral("reportLedgerOpen"));
    open_->setProps({QString::fromUtf8(textKey("Open in General ledger")), QStringLiteral("arrow.up.right")});
    open_->onClick = [this] {
        // Only the kind is taken from the column clicked. The dates are the drill's own, read at
        // the click, so the ledger opens on the period whose lines are listed here.
        ReportColumn column{column_.kind, {}, drill_.start, drill_.end, true, false};
        ReportNavigation::openLedger(store_, accountID_, column);
    };
    footRow->addWidget(open_);
    layout->addWidget(foot);
    Painting::followTheme(this);
}

// May be called again on the same panel: whatever depends on the drill is set or replaced here,
// and the rest stays as the constructor made it.
void ReportLedgerPanel::setDrill(ReportDrill drill, const Uuid& accountID, const ReportColumn& column) {
    drill_ = std::move(drill);
    accountID_ = accountID;
    column_ = column;
    title_->setText(drill_.title);
    subtitle_->setText(drill_.subtitle);
    // Without a badge the old props stay on the widget, which is then hidden.
    if (drill_.badge) {
        badge_->setProps({drill_.badge->text, drill_.badge->matches ? ColorRole::positive : ColorRole::warning,
                          drill_.badge->matches ? ColorRole::positiveSubtle : ColorRole::warningSubtle,
                          drill_.badge->matches ? QStringLiteral("checkmark") : QStringLiteral("exclamationmark.triangle")});
    }
    badge_->setVisible(drill_.badge.has_value());
    QLayout* row = facts_->layout();
    // The facts of the last drill are removed first; otherwise the new ones would be added beside
    // them.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The facts share the panel's width evenly; amounts wider than their share are drawn
    // smaller, all at one size, rather than cut.
    const double panel = ReportPage::panelWidth(false, true) - 1;
    const QMargins margins = row->contentsMargins();
    // At least 1, so that a drill without facts does not divide by zero.
    const double count = static_cast<double>(std::max<std::size_t>(drill_.facts.size(), 1));
    // With a panel of 379, margins of 16 and gaps of 12, three facts get (379 - 32 - 24) / 3,
    // about 107.7 each.
    const double share = (panel - margins.left() - margins.right() - row->spacing() * (count - 1)) / count;
    std::vector<QString> amounts;
    for (const ReportDrill::Fact& shown : drill_.facts) amounts.push_back(shown.amount);
    const QFont factFont = Painting::fitting(reportFigureFont(14, true), amounts, share);
    for (const ReportDrill::Fact& shown : drill_.facts)
        static_cast<QHBoxLayout*>(row)->addWidget(fact(shown, factFont), 1);
    double dates = 64;
    const QFontMetricsF metrics(Theme::uiSmall());
    // Rounded up with 2 to spare: a widest date of 70.3 makes the column 73. Shorter dates leave
    // it at 64.
    for (const ReportDrill::Line& line : drill_.lines) dates = std::max(dates, std::ceil(metrics.horizontalAdvance(line.date)) + 2);
    auto* delegate = static_cast<DrillLineDelegate*>(delegate_);
    delegate->dateWidth = dates;
    // The amounts' column as wide as its widest amount, up to half of what a line holds.
    const double lineWidth = panel - 32;
    const QFont amountFont = reportFigureFont(12, false);
    const QFont balanceFont = reportFigureFont(10, false);
    double widest = 110;
    std::vector<QString> lineAmounts;
    std::vector<QString> balances;
    for (const ReportDrill::Line& line : drill_.lines) {
        widest = std::max({widest, static_cast<double>(Painting::textWidth(amountFont, line.amount)),
                           static_cast<double>(Painting::textWidth(balanceFont, line.balance))});
        lineAmounts.push_back(line.amount);
        balances.push_back(line.balance);
    }
    // With a line of 347 the limit is 173.5: a widest amount of 130 gets its 130, while one of 210
    // gets 173.5.
    delegate->figures = std::min(widest, lineWidth / 2);
    // Amounts and balances are fitted apart, so one long balance does not shrink the amounts above
    // it.
    delegate->amountFont = Painting::fitting(amountFont, lineAmounts, delegate->figures);
    delegate->balanceFont = Painting::fitting(balanceFont, balances, delegate->figures);
    // Comes after the delegate's widths and fonts, since the reset makes the list draw again. The
    // model gets a copy, as drill_ is still read below and by later clicks.
    model_->setLines(drill_.lines);
    lines_->setVisible(!drill_.lines.empty());
    empty_->setVisible(drill_.lines.empty());
    // The latest lines stand at the end, so the list opens there.
    if (!drill_.lines.empty()) lines_->scrollToBottom();
}

void ReportLedgerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, layoutDirection());
    // Both widgets are direct children of the panel, so y() is already in the coordinates painted
    // in. Reading it at each paint lets the lines follow when a longer title or the badge pushes
    // the layout down.
    if (QWidget* rule = findChild<QWidget*>(QStringLiteral("reportLedgerRule")))
        painter.fillRect(QRect(0, rule->y(), width(), 1), Theme::color(ColorRole::border));
    if (QWidget* foot = findChild<QWidget*>(QStringLiteral("reportLedgerFooter")))
        painter.fillRect(QRect(0, foot->y(), width(), 1), Theme::color(ColorRole::border));
}

} // namespace kelvo
