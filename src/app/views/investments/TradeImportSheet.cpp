/*
 * Builds the two-step sheet that maps the columns of a trades file and then reviews and imports
 * the planned trades. Both steps are built once in the constructor and live side by side in one
 * column; the form's `reviewing` flag decides which is visible. Picks, ticks and chip clicks
 * change only the form, and refresh handlers then bring the controls up to date. The first handler
 * registered fills `read_` or `texts_` from the form and the books, and the later ones read them,
 * so it has to stay first. The books change only in `importChosen`, through the store, and the
 * sheet closes only once that has succeeded.
 */
#include "app/views/investments/TradeImportSheet.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/HoldingNamePickers.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/ShortDateOrder.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo {

namespace {

// Shared by the head of the columns table and its lines, so the titles stand over their columns.
// The third column, the first row's cell, takes the remaining width.
constexpr int inFileColumn = 170;
constexpr int meansColumn = 220;

// A filter chip of the review: a dot in the category's tone, the name and its count; the
// selected one on the hover fill with a strong border.
class CategoryChip : public KitButton {
public:
    // The chip paints its own text, so its name has to be given to screen readers by hand. The
    // tone colours only the dot; the border, fill and text colours follow the selection.
    CategoryChip(QString name, ColorRole tone, QWidget* parent)
        : KitButton(parent), name_(std::move(name)), tone_(tone) {
        setAccessibleName(name_);
        Painting::followTheme(this);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(28);
    }
    /// Shows how many rows the chip stands for and whether it is the filter.
    void setChip(int count, bool selected) {
        // The count is kept as its formatted text, since that is what is measured and painted.
        const QString shown = QString::fromStdString(L10n::number(count));
        // Each refresh calls this for each chip, so an unchanged chip returns before asking for a
        // new layout or a repaint.
        if (shown == count_ && selected == selected_) return;
        count_ = shown;
        selected_ = selected;
        // The width depends on the count's digits, so the layout must ask for `sizeHint` again:
        // going from 9 to 10 widens the chip.
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // The two spaces reserve the gap between name and count that `paintEvent` makes with one
        // space and 2 pixels. Both places must change together, or the count runs into the right
        // inset.
        const int text = QFontMetrics(Theme::uiSmall()).horizontalAdvance(name_ + QStringLiteral("  ") + count_);
        // Left inset 10, dot 6, gap 6, the text, right inset 12. A text 60 pixels wide gives a
        // chip of 94 by 28.
        return {10 + 6 + 6 + text + 12, 28};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the centre of the 1-pixel border in the middle of the edge
        // pixels, so it is drawn sharp and not clipped. The radius 14 is half the fixed height of
        // 28, which makes the ends full half circles.
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14,
                             selected_ ? Theme::color(ColorRole::bgHover) : QColor(Qt::transparent),
                             Theme::color(selected_ ? ColorRole::borderStrong : ColorRole::border), 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QRect inner = rect().adjusted(10, 0, -12, 0);
        // Dot and text are placed by hand for each direction. Left to right, the dot covers x 10
        // to 15 and y 11 to 16, and the text starts at 22 after the shift by 12 below.
        const QRect dot(rtl ? inner.right() - 6 : inner.left(), height() / 2 - 3, 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(tone_));
        painter.drawEllipse(dot);
        inner = rtl ? inner.adjusted(0, 0, -12, 0) : inner.adjusted(12, 0, 0, 0);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(selected_ ? ColorRole::textPrimary : ColorRole::textSecondary));
        const int nameWidth = QFontMetrics(Theme::uiSmall()).horizontalAdvance(name_ + QStringLiteral(" "));
        // `AlignAbsolute` stops Qt from mirroring left and right in a right-to-left layout. The
        // side is already chosen here, and a second flip would put the text back on the wrong one.
        painter.drawText(inner, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), name_);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        // The count follows the name, so its rectangle is cut by the name's width plus 2 on the
        // side the name occupies.
        painter.drawText(rtl ? inner.adjusted(0, 0, -nameWidth - 2, 0) : inner.adjusted(nameWidth + 2, 0, 0, 0),
                         Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), count_);
    }

private:
    QString name_;
    QString count_;
    ColorRole tone_;
    bool selected_ = false;
};

// A width of 0 fixes nothing: the label is then sized by its layout, or gets its width later, as
// the review's cells and titles do on each refresh.
TextLabel* label(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, int width = 0,
                 bool trailing = false) {
    auto* made = TextLabel::made(font, role, shown, parent);
    if (width > 0) made->setFixedWidth(width);
    made->setAlignment((trailing ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return made;
}

// A blank column of a table's line.
QWidget* blank(int width, QWidget* parent) {
    // The spacer paints nothing but counts as a widget, so the row's spacing applies on both sides
    // of it.
    auto* spacer = new QWidget(parent);
    spacer->setFixedWidth(width);
    return spacer;
}

// The review's columns: tick, date, holding (the rest), trade, cash, status. The date, trade,
// cash and status columns take the widest text of the whole plan (up to a bound), so long month
// names, large amounts and long statuses are never cut short and the columns keep their widths
// whatever the filter shows; the holding's name gives way.
constexpr int tickWidth = 16;
struct ReviewWidths {
    // These starting values are the minimum widths. They are also the result for an empty list,
    // which is what the columns step leaves behind.
    int date = 56;
    int trade = 180;
    int cash = 110;
    int status = 170;

    // Widens each column to its longest text plus 2 pixels of slack, then cuts it at its bound. A
    // longest date of 90 pixels gives 92, one of 30 leaves the minimum of 56, and one of 150 gives
    // 152 and is cut to 140.
    static ReviewWidths of(const std::vector<TradeImportForm::Row>& texts) {
        ReviewWidths widths;
        const QFontMetrics plain(Theme::ui());
        // The cash cells use the amount font, so they must be measured with it; the plain font
        // would give a width that doesn't fit the digits drawn.
        const QFontMetrics amounts(Theme::amount(13));
        for (const TradeImportForm::Row& shown : texts) {
            widths.date = std::max(widths.date, plain.horizontalAdvance(shown.date) + 2);
            widths.trade = std::max(widths.trade, plain.horizontalAdvance(shown.trade) + 2);
            widths.cash = std::max(widths.cash, amounts.horizontalAdvance(shown.cash) + 2);
            // The dot and its gap before the status.
            widths.status = std::max(widths.status, 6 + 6 + plain.horizontalAdvance(shown.status) + 2);
        }
        // The bounds protect the holding's column. With all four reached, the columns take 750
        // pixels, and the tick, five gaps of 12 and both margins bring the line to 850 before the
        // holding gets any room.
        widths.date = std::min(widths.date, 140);
        widths.trade = std::min(widths.trade, 220);
        widths.cash = std::min(widths.cash, 170);
        widths.status = std::min(widths.status, 220);
        return widths;
    }
};

// One planned row of the review, made when the row is first shown and kept while the filter
// shows it: `setRow` shows what the plan and the ticks say now.
class ReviewLine : public InvestmentsParts::EdgeStrip {
public:
    ReviewLine(std::function<void(bool)> toggled, QWidget* parent) : EdgeStrip(0, Painting::LineEdge::top, parent) {
        // A minimum with no upper limit lets a line grow when its note wraps over several lines,
        // while a line without a note can stay at 38.
        setMinimumHeight(38);
        setMaximumHeight(QWIDGETSIZE_MAX);
        auto* lineColumn = new QVBoxLayout(this);
        lineColumn->setContentsMargins(12, 8, 12, 8);
        lineColumn->setSpacing(3);
        auto* lineRow = new QHBoxLayout;
        lineRow->setSpacing(12);
        tick_ = new Toggle(Toggle::Style::checkbox, this);
        tick_->setObjectName(QStringLiteral("tradeImportTick"));
        tick_->setFixedWidth(tickWidth);
        // The tick isn't stored in the line: the callback changes the form, and the next `setRow`
        // shows what the form then says.
        tick_->onToggle = std::move(toggled);
        lineRow->addWidget(tick_);
        date_ = label(Theme::ui(), ColorRole::textSecondary, QString(), this);
        date_->setObjectName(QStringLiteral("tradeImportDate"));
        lineRow->addWidget(date_);
        holding_ = label(Theme::ui(), ColorRole::textPrimary, QString(), this);
        lineRow->addWidget(holding_, 1);
        trade_ = label(Theme::ui(), ColorRole::textSecondary, QString(), this);
        lineRow->addWidget(trade_);
        cash_ = label(Theme::amount(13), ColorRole::textPrimary, QString(), this, 0, true);
        lineRow->addWidget(cash_);
        status_ = new QWidget(this);
        status_->setObjectName(QStringLiteral("tradeImportStatus"));
        auto* statusRow = new QHBoxLayout(status_);
        statusRow->setContentsMargins(0, 0, 0, 0);
        statusRow->setSpacing(6);
        // The dot asks for its colour through the lambda, so `setRow` only has to change `tone_`
        // and repaint. The captured `this` is valid for as long as the dot lives, because the dot
        // is a descendant of this line.
        statusRow->addWidget(new InvestmentsParts::Dot([this] { return Theme::color(tone_); }, 6, status_), 0,
                             Qt::AlignVCenter);
        statusText_ = label(Theme::ui(), ColorRole::textSecondary, QString(), status_);
        statusRow->addWidget(statusText_, 1);
        lineRow->addWidget(status_);
        lineColumn->addLayout(lineRow);
        noteRow_ = new QWidget(this);
        noteLine_ = new QHBoxLayout(noteRow_);
        noteLine_->setSpacing(0);
        note_ = InvestmentsParts::text(Theme::uiSmall(), ColorRole::textTertiary, QString(), noteRow_, true);
        noteLine_->addWidget(note_, 1);
        lineColumn->addWidget(noteRow_);
    }
    // Lines are reused between refreshes, so each text, role and width is set again here and
    // nothing is left from an earlier plan. The widths must be the ones given to the table's head
    // in the same refresh, or the columns drift from their titles.
    void setRow(const TradeImportForm::Row& shown, bool ticked, const ReviewWidths& widths) {
        tick_->setProps({QString(), ticked, shown.canTick});
        // The box names its row for screen readers: the holding and its date.
        tick_->setAccessibleName(shown.holding + QStringLiteral(" · ") + shown.date);
        // A row already in the books is drawn faded: every text in the tertiary colour.
        const auto role = [&shown](ColorRole normal) { return shown.faded ? ColorRole::textTertiary : normal; };
        date_->setText(shown.date);
        date_->setRole(role(ColorRole::textSecondary));
        date_->setFixedWidth(widths.date);
        // The note starts under the holding, past the tick and the date.
        noteLine_->setContentsMargins(tickWidth + widths.date + 24, 0, 0, 0);
        holding_->setText(shown.holding);
        holding_->setRole(role(ColorRole::textPrimary));
        trade_->setText(shown.trade);
        trade_->setRole(role(ColorRole::textSecondary));
        trade_->setFixedWidth(widths.trade);
        cash_->setText(shown.cash);
        cash_->setRole(role(shown.cashRole));
        cash_->setFixedWidth(widths.cash);
        status_->setFixedWidth(widths.status);
        statusText_->setText(shown.status);
        statusText_->setRole(role(ColorRole::textSecondary));
        // `tone_` is the only value the line keeps for itself, because the dot reads it when
        // painting. The dot is a child of `status_`, so updating `status_` repaints it too.
        if (tone_ != shown.tone) {
            tone_ = shown.tone;
            status_->update();
        }
        note_->setText(shown.note);
        // The note takes its role as given, without the fading, so an explanation on a faded row
        // keeps its own colour.
        note_->setRole(shown.noteRole);
        // Hiding the whole row, rather than showing an empty text, also removes the spacing above
        // it, so a line without a note stays low.
        noteRow_->setVisible(!shown.note.isEmpty());
    }

private:
    Toggle* tick_;
    TextLabel* date_;
    QHBoxLayout* noteLine_;
    TextLabel* holding_;
    TextLabel* trade_;
    TextLabel* cash_;
    QWidget* status_;
    TextLabel* statusText_;
    // Matches what the dot paints before the first `setRow`, so a first row in this tone needs no
    // repaint.
    ColorRole tone_ = ColorRole::positive;
    QWidget* noteRow_;
    TextLabel* note_;
};

// One figure of the review's totals: its title over its value.
struct TotalFact {
    // Both pointers belong to the widget tree under the totals card. The struct is only a pair of
    // handles and can be copied freely into a refresh handler.
    QWidget* box;
    TextLabel* value;
};

// The value starts empty and is filled by the refresh handler of `buildTotals`. `wraps` is for a
// value of unknown length, the joined names of new holdings; the figures stay on one line.
TotalFact totalFact(TextKey title, ColorRole role, bool wraps, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, trKit(title.view()), box));
    auto* value = InvestmentsParts::text(Theme::amount(14), role, QString(), box, wraps);
    column->addWidget(value);
    return {box, value};
}

} // namespace

// The order matters here: the form is opened first, then the handler that prepares the step's
// facts is registered, then the steps and the footer with their own handlers, and last comes the
// first refresh.
TradeImportSheet::TradeImportSheet(AppStore& store, ViewContext&, TradeFile file, bool review,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<TradeImportForm>(
          TradeImportForm::open(std::move(file), store.workspace(), review, Format::shortDatesMonthFirst()), this)) {
    setObjectName(QStringLiteral("tradeImportSheet"));
    // The step's facts, before any control reads them, and again when the books change while
    // the sheet is open (matched rows show the holdings' names of the moment).
    host_->onRefresh(this, [this] {
        // Only one of `read_` and `texts_` is filled at a time; the other is emptied. Handlers of
        // the hidden step therefore have to check `reviewing` before they use their half. `texts_`
        // runs parallel to the form's plan, index for index.
        const TradeImportForm& f = host_->form();
        if (f.reviewing) {
            read_ = {};
            texts_ = f.rows(store_.workspace());
        } else {
            texts_.clear();
            read_ = f.read();
        }
    });
    // The host is the receiver, so Qt ends the connection by itself when the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* steps = new QVBoxLayout(content);
    steps->setContentsMargins(0, 0, 0, 16);
    steps->setSpacing(0);
    steps->addWidget(buildColumnsStep(content));
    steps->addWidget(buildReviewStep(content));
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    // One scaffold serves both steps, so its title and explanation have to be set again whenever
    // the step may have changed.
    host_->onRefresh(scaffold, [this, scaffold] {
        if (host_->form().reviewing) {
            scaffold->setProps({QString::fromUtf8(textKey("Review trades")),
                                QString::fromUtf8(textKey("Each row becomes a trade with its own entry, in date order. "
                                                          "Nothing is posted until you import; undo it all from Activity.")),
                                860, true});
        } else {
            scaffold->setProps({QString::fromUtf8(textKey("Import trades")),
                                QString::fromUtf8(textKey("A CSV from your broker or exchange. Tell Kelvo what each "
                                                          "column means once; it remembers for files that look the same.")),
                                760, true});
        }
    });
    layout->addWidget(scaffold);
    // Return goes to the footer button by its id, and that button has the same id in both steps.
    // Return therefore reviews in the first step and imports in the second.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("tradeImportSave")); });
    // Until this refresh the labels are blank, the chips have no counts and both steps count as
    // shown. It must come after the last handler is registered, so that none misses it.
    host_->refreshNow();
}

void TradeImportSheet::edit(const std::function<void(TradeImportForm&)>& change) {
    host_->edit(change);
    host_->refreshNow();
}

void TradeImportSheet::review() {
    host_->edit([this](TradeImportForm& form) { form.startReview(store_.workspace()); });
}

bool TradeImportSheet::importChosen() {
    // A copy rather than a reference, so a change to the host's form while the store is at work
    // can't alter which rows are imported.
    const TradeImportForm form = host_->form();
    // Returns before touching the books when the review isn't open, the form gives no options or
    // no row is ticked. The footer looks only at the ticked rows, and this method is public, so
    // the conditions are checked again here.
    if (!form.reviewing || !form.options() || form.chosen().empty()) return false;
    // The plan is made again against the books as they are when the import runs.
    if (!store_.perform(QStringLiteral("Couldn’t import the trades"), [&form](Workspace& books) { form.importChange(books); }))
        return false;
    // Closing may destroy the sheet and `close_` with it, so the function is called through a
    // local copy that lives until it returns. No member may be used after this call.
    if (const std::function<void()> close = close_) close();
    return true;
}

// The choices made so far live only in the form, so leaving needs nothing undone in the books.
void TradeImportSheet::cancel() {
    if (const std::function<void()> close = close_) close();
}

QWidget* TradeImportSheet::buildColumnsStep(QWidget* content) {
    // Read only while the step is being built, for what stays the same: the file's name, its
    // columns and its first row. The handlers ask the host for the form again each time.
    const TradeImportForm& opening = host_->form();
    auto* step = new QWidget(content);
    step->setObjectName(QStringLiteral("tradeImportColumnsStep"));
    auto* stack = new QVBoxLayout(step);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* card = new InvestmentsParts::Card(ColorRole::bgSurface, step);
    card->setObjectName(QStringLiteral("tradeImportFile"));
    auto* cardRow = new QHBoxLayout(card);
    cardRow->setContentsMargins(12, 10, 12, 10);
    cardRow->setSpacing(10);
    cardRow->addWidget(InvestmentsParts::symbol(QStringLiteral("tablecells"), 20, 16, ColorRole::textSecondary, card));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(InvestmentsParts::text(Theme::uiMedium(), ColorRole::textPrimary,
                                            QString::fromStdString(opening.file.name), card));
    auto* fileLine = InvestmentsParts::text(Theme::uiSmall(), ColorRole::textTertiary, QString(), card);
    host_->onRefresh(fileLine, [this, fileLine] {
        // While the review is shown `read_` is empty, so the line keeps its last text instead of
        // describing a file with no rows.
        if (!host_->form().reviewing) fileLine->setText(host_->form().fileLine(read_));
    });
    names->addWidget(fileLine);
    cardRow->addLayout(names, 1);
    // Decided once, from the form as it was opened. Changing a column's meaning later doesn't
    // remove the badge.
    if (opening.remembered) {
        auto* badge = new QWidget(card);
        badge->setObjectName(QStringLiteral("tradeImportRemembered"));
        auto* badgeRow = new QHBoxLayout(badge);
        badgeRow->setContentsMargins(0, 0, 0, 0);
        badgeRow->setSpacing(4);
        badgeRow->addWidget(InvestmentsParts::symbol(QStringLiteral("checkmark"), 12, 11, ColorRole::positive, badge));
        badgeRow->addWidget(label(Theme::uiSmall(), ColorRole::positive, kelvo::tr("Same layout as last time"), badge));
        cardRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    stack->addWidget(card);

    auto* table = new InvestmentsParts::Card(std::nullopt, step);
    table->setObjectName(QStringLiteral("tradeImportColumns"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new InvestmentsParts::EdgeStrip(30, Painting::LineEdge::bottom, table);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("In the file"), head, inFileColumn));
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Means"), head, meansColumn));
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("First row"), head), 1);
    tableColumn->addWidget(head);
    std::vector<SelectOption<int>> roles;
    for (const auto& [role, stored] : enumCases(TradeColumn{})) {
        (void)stored;
        // Keys of the translation tables, in the order of the roles.
        static constexpr const char* titles[] = {textKey("Don’t import"), textKey("Date"),   textKey("Symbol"),
                                                 textKey("Name"),         textKey("Kind"),   textKey("Quantity"),
                                                 textKey("Price"),        textKey("Fees"),   textKey("Amount"),
                                                 textKey("Currency")};
        // The role's numeric value is the index into the titles, so 0 is “Don’t import”, 5 is
        // “Quantity” and 9 is “Currency”. A new role needs its title at the same position,
        // otherwise it shows a wrong one or reads past the array.
        roles.push_back({static_cast<int>(role), kelvo::tr(titles[static_cast<int>(role)]).toStdString()});
    }
    // The file's columns are the file's: one line each, made once.
    const std::size_t columns = opening.file.table.columnCount();
    for (std::size_t column = 0; column < columns; ++column) {
        auto* line = new InvestmentsParts::EdgeStrip(40, column + 1 < columns ? Painting::LineEdge::bottom
                                                                               : Painting::LineEdge::top,
                                                     table);
        auto* lineRow = new QHBoxLayout(line);
        lineRow->setContentsMargins(12, 0, 12, 0);
        lineRow->setSpacing(12);
        const QString title = opening.columnTitle(column);
        lineRow->addWidget(label(Theme::ui(), ColorRole::textPrimary, title, line, inFileColumn));
        // The options and the column number are captured by value, because the binding goes on
        // being called after this function has returned.
        auto* means = host_->bind(new ASelect(line), [roles, column](const TradeImportForm& f) {
            return ASelect::Props{selectOptions(roles), QVariant(static_cast<int>(kelvo::role(f.mapping, column))),
                                  QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
        });
        means->setObjectName(QStringLiteral("tradeImportRole"));
        // Named by the file's column it says the meaning of, which its choice may share.
        nameAsOwner(means, title);
        means->setFixedWidth(meansColumn);
        // The select works with plain integers, the same values the options were built from, so
        // the cast back gives the role that was picked.
        means->onPick = selectPick<int>(host_->editor([column](TradeImportForm& f, const int& picked) {
            f.setRole(column, static_cast<TradeColumn>(picked));
        }));
        lineRow->addWidget(means);
        // The sample cell comes straight from the file and doesn't depend on the mapping, so it
        // needs no refresh handler.
        lineRow->addWidget(label(Theme::ui(), ColorRole::textSecondary, opening.firstRowCell(column), line), 1);
        tableColumn->addWidget(line);
    }
    stack->addWidget(new FormRow(TextKey("What each column means"), table, std::nullopt, step));
    buildColumnChoices(stack, step);
    // The review step uses the opposite condition, so after a refresh exactly one of the two is
    // shown.
    host_->onRefresh(step, [this, step] { step->setVisible(!host_->form().reviewing); });
    return step;
}

// Adds the three choices that apply to the import as a whole, not to one column, and the
// explanation below them. The widgets belong to the step; the stack only arranges them.
void TradeImportSheet::buildColumnChoices(QVBoxLayout* stack, QWidget* step) {
    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    // The form holds an empty string for no place, while the picker works with an optional. The
    // conversion is made here on the way in and in `onPick` on the way out, so clearing the picker
    // stores an empty string.
    auto* heldAt = host_->bind(new NamePicker(step), [this](const TradeImportForm& f) {
        return holdingNamePickerProps(store_.workspace(), HoldingNameKind::heldAt,
                                      f.heldAt.empty() ? std::nullopt : std::optional<std::string>(f.heldAt));
    });
    heldAt->setObjectName(QStringLiteral("tradeImportHeldAt"));
    heldAt->onPick = host_->editor(
        [](TradeImportForm& f, const std::optional<std::string>& name) { f.heldAt = name.value_or(""); });
    choices->addWidget(new FormRow(TextKey("Held at"), heldAt, std::nullopt, step), 1, Qt::AlignTop);
    // Offers only asset accounts marked as bank accounts. The pointer to the workspace is taken
    // anew on each refresh.
    auto* cash = host_->bind(new AccountPicker(step), [this](const TradeImportForm& f) {
        return AccountPicker::Props{&store_.workspace(), f.cashID,
                                    [](const Account& account) { return account.type == AccountType::asset && account.isBank; },
                                    QString::fromUtf8(textKey("Choose account")), 1, {}};
    });
    cash->setObjectName(QStringLiteral("tradeImportCash"));
    cash->onSelect = host_->editor([](TradeImportForm& f, const std::optional<Uuid>& id) { f.cashID = id; });
    choices->addWidget(new FormRow(TextKey("Money moved through"), cash, std::nullopt, step), 1, Qt::AlignTop);
    std::vector<SelectOption<int>> types;
    // The options come from the enum's own cases, so a new investment type appears here without a
    // change; its title comes from `InvestmentTexts`.
    for (const auto& [kind, stored] : enumCases(InvestmentType{})) {
        (void)stored;
        types.push_back({static_cast<int>(kind), InvestmentTexts::typeTitle(kind).toStdString()});
    }
    auto* type = host_->bind(new ASelect(step), [types](const TradeImportForm& f) {
        return ASelect::Props{selectOptions(types), QVariant(static_cast<int>(f.newType)),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    type->setObjectName(QStringLiteral("tradeImportType"));
    type->onPick = selectPick<int>(host_->editor(
        [](TradeImportForm& f, const int& picked) { f.newType = static_cast<InvestmentType>(picked); }));
    choices->addWidget(new FormRow(TextKey("New holdings are"), type, std::nullopt, step), 1, Qt::AlignTop);
    stack->addLayout(choices);
    auto* explanation = InvestmentsParts::text(Theme::uiSmall(), ColorRole::textTertiary, QString(), step, true);
    host_->onRefresh(explanation, [this, explanation] {
        // Skipped during the review for the same reason as the file's line: `read_` is empty then.
        if (!host_->form().reviewing) explanation->setText(TradeImportForm::explanation(read_));
    });
    stack->addWidget(explanation);
}

QWidget* TradeImportSheet::buildReviewStep(QWidget* content) {
    auto* step = new QWidget(content);
    step->setObjectName(QStringLiteral("tradeImportReviewStep"));
    auto* stack = new QVBoxLayout(step);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    // Each constant serves as the translation key of the chip's name, as the key of its tone and
    // count, and as the value stored in the form's filter.
    for (const char* chip : {TradeImportForm::all, TradeImportForm::ready, TradeImportForm::fresh,
                             TradeImportForm::duplicate, TradeImportForm::problem}) {
        auto* button = new CategoryChip(kelvo::tr(chip), TradeImportForm::tone(chip), step);
        button->setObjectName(QStringLiteral("tradeImportChip"));
        // Held as a string so that the comparison with the form's filter goes by text and not by
        // address.
        const std::string name = chip;
        // Clicking the selected chip sets the same filter again and doesn't clear it; the chip for
        // all rows is the way back to the full list.
        button->onClick = host_->editor([name](TradeImportForm& f) { f.filter = name; });
        host_->onRefresh(button, [this, button, name] {
            const TradeImportForm& f = host_->form();
            const int count = f.count(name.c_str());
            button->setChip(count, f.filter == name);
            // Empty categories are hidden, but the chip for all rows stays. With 5 ready, 2
            // duplicates and nothing else, three chips are shown: all, ready and duplicate.
            button->setVisible(name == TradeImportForm::all || count > 0);
        });
        chips->addWidget(button);
    }
    chips->addStretch(1);
    stack->addLayout(chips);
    stack->addWidget(buildReviewTable(step));
    stack->addWidget(buildTotals(step));
    stack->addWidget(InvestmentsParts::text(
        Theme::uiSmall(), ColorRole::textTertiary,
        kelvo::tr("A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell "
                  "more than was held waits for you: add the missing buy first, then import again."),
        step, true));
    host_->onRefresh(step, [this, step] { step->setVisible(host_->form().reviewing); });
    return step;
}

// Builds the fixed head once and leaves the lines to the refresh handler, which adds, reuses and
// fills them. Head and lines use the same margins and spacing and get their widths from the same
// `ReviewWidths`.
QWidget* TradeImportSheet::buildReviewTable(QWidget* step) {
    auto* table = new InvestmentsParts::Card(std::nullopt, step);
    table->setObjectName(QStringLiteral("tradeImportReview"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new QWidget(table);
    head->setFixedHeight(30);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    // Blank widgets rather than spacing, as a box layout puts no gap beside spacing: the titles
    // then stand over their columns.
    headRow->addWidget(blank(tickWidth, head));
    auto* dateTitle = label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Date"), head);
    dateTitle->setObjectName(QStringLiteral("tradeImportDateTitle"));
    headRow->addWidget(dateTitle);
    headRow->addWidget(label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Holding"), head), 1);
    auto* tradeTitle = label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Trade"), head);
    headRow->addWidget(tradeTitle);
    auto* cashTitle = label(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Cash"), head, 0, true);
    headRow->addWidget(cashTitle);
    // The status column has no title, but its place must be held at the same width, or the titles
    // before it would move to the right.
    auto* statusTitle = blank(0, head);
    headRow->addWidget(statusTitle);
    tableColumn->addWidget(head);
    // One line per planned row the filter shows, kept by the row's number in the file.
    auto lines = std::make_shared<KeyedWidgets<int, ReviewLine>>();
    // The handler outlives this function, so it shares ownership of the keyed lines. A shared
    // pointer also keeps the lambda copyable, which a `std::function` requires.
    host_->onRefresh(table, [this, table, tableColumn, dateTitle, tradeTitle, cashTitle, statusTitle, lines] {
        const TradeImportForm& f = host_->form();
        const ReviewWidths widths = ReviewWidths::of(texts_);
        dateTitle->setFixedWidth(widths.date);
        tradeTitle->setFixedWidth(widths.trade);
        cashTitle->setFixedWidth(widths.cash);
        statusTitle->setFixedWidth(widths.status);
        // In the columns step `texts_` is empty, so no rows are asked for; looking up texts for a
        // plan left from an earlier review would read outside the vector.
        const std::vector<const TradeImportItem*> shownItems = f.reviewing ? f.shown() : std::vector<const TradeImportItem*>{};
        std::vector<int> rows;
        rows.reserve(shownItems.size());
        for (const TradeImportItem* item : shownItems) rows.push_back(item->row.row);
        // The 1 is the position in the table's column where the lines start, right after the head
        // at 0. The function is for rows that have no line yet.
        const std::vector<ReviewLine*>& made = lines->sync(tableColumn, 1, rows, [this, table](int row) {
            // The callback holds the row's number and not a pointer to its item, because the plan
            // can be made again while the line is kept.
            return new ReviewLine(host_->editor([row](TradeImportForm& form, bool on) { form.setTicked(row, on); }), table);
        });
        for (std::size_t i = 0; i < made.size(); ++i) {
            // The lines come back in the order of `rows`, which was filled from `shownItems`, so
            // one index serves both.
            const TradeImportItem& item = *shownItems[i];
            // The distance from the start of the plan is the item's index in it, so the items must
            // point into `f.plan` itself and not at copies. If the filter shows items 0 and 3 of
            // the plan, the second line reads `texts_[3]`, not `texts_[1]`.
            made[i]->setRow(texts_[static_cast<std::size_t>(&item - f.plan.data())], f.ticked(item), widths);
        }
    });
    return table;
}

QWidget* TradeImportSheet::buildTotals(QWidget* step) {
    auto* totals = new InvestmentsParts::Card(ColorRole::bgSurface, step);
    totals->setObjectName(QStringLiteral("tradeImportTotals"));
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(14, 10, 14, 10);
    totalsRow->setSpacing(24);
    const TotalFact trades = totalFact(TextKey("Trades"), ColorRole::textPrimary, false, totals);
    const TotalFact bought = totalFact(TextKey("Bought"), ColorRole::textPrimary, false, totals);
    const TotalFact sold = totalFact(TextKey("Sold"), ColorRole::textPrimary, false, totals);
    const TotalFact income = totalFact(TextKey("Income"), ColorRole::positive, false, totals);
    const TotalFact fresh = totalFact(TextKey("New holdings"), ColorRole::textPrimary, true, totals);
    // The four figures keep their natural width; only the new holdings, or the filler in their
    // place, stretch.
    for (const TotalFact& fact : {trades, bought, sold, income}) totalsRow->addWidget(fact.box, 0);
    totalsRow->addWidget(fresh.box, 1);
    // Takes the room of the new holdings while there are none, so the figures keep to the start.
    auto* rest = new QWidget(totals);
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    totalsRow->addWidget(rest, 1);
    // The facts are captured by value, which copies only their pointers. The widgets are children
    // of the totals card, which is also the owner this handler is registered with.
    host_->onRefresh(totals, [this, trades, bought, sold, income, fresh, rest] {
        const TradeImportForm& f = host_->form();
        if (!f.reviewing) return;
        // The three sums are shown in the currency the books report in, read on each refresh.
        const CurrencyCode& reporting = store_.workspace().reporting;
        trades.value->setText(QString::fromStdString(L10n::number(static_cast<std::int64_t>(f.chosen().size()))));
        bought.value->setText(InvestmentTexts::money(f.total(TradeKind::buy), reporting));
        sold.value->setText(InvestmentTexts::money(f.total(TradeKind::sell), reporting));
        income.value->setText(InvestmentTexts::money(f.total(TradeKind::income), reporting));
        QStringList joined;
        for (const std::string& name : f.newNames()) joined << QString::fromStdString(name);
        fresh.value->setText(ListText::joined(joined));
        // The names and the filler are shown in turn, never together: both stretch by 1, so with
        // both visible the names would get only half of the free width.
        fresh.box->setVisible(!joined.isEmpty());
        rest->setVisible(joined.isEmpty());
    });
    return totals;
}

// The buttons' actions are fixed here, and their titles and states come from the binding below.
// Back only clears `reviewing`, so the mapping and the other choices are still there in the
// columns step.
SheetFooter* TradeImportSheet::buildFooter() {
    // The props below carry no ids and list Back, Cancel and the main button in this same order,
    // so a button added here needs its entry at the same position there.
    auto* footer = new SheetFooter(
        {{QStringLiteral("tradeImportBack"), SheetFooter::Side::leading,
          host_->editor([](TradeImportForm& f) { f.reviewing = false; }), false},
         {QStringLiteral("tradeImportCancel"), SheetFooter::Side::trailing, [this] { cancel(); }, false},
         {QStringLiteral("tradeImportSave"), SheetFooter::Side::trailing, [this] {
              // The step is looked up when the button is pressed, not when it is built, so one
              // button does both jobs. A failed import leaves the sheet open with its form as it
              // was.
              if (host_->form().reviewing) {
                  (void)importChosen();
              } else {
                  review();
              }
          }}});
    return host_->bind(footer, [this](const TradeImportForm& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Back"), SheetFooter::Look::plain, true, f.reviewing});
        props.buttons.push_back({TextKey("Cancel")});
        // The review's title and state come from the form alone, as `read_` is empty then; the
        // columns step needs `read_` for both. With no row ticked, the import button is passed as
        // not available.
        props.buttons.push_back(f.reviewing ? SheetFooter::Button::showing(f.importTitle(), SheetFooter::Look::primary,
                                                                           !f.chosen().empty())
                                            : SheetFooter::Button::showing(TradeImportForm::reviewTitle(read_),
                                                                           SheetFooter::Look::primary, f.canReview(read_)));
        return props;
    });
}

} // namespace kelvo

#include "moc_TradeImportSheet.cpp"
