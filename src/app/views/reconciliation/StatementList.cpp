/*
 * Shows a statement's lines as a list of painted rows under a heading bar. The model turns the
 * props into header and line entries, the delegate measures and paints them, and the view handles
 * presses, widths and what assistive technologies hear. New props go through the view to the
 * model, which answers whether the rows were reset; if they weren't, the view only repaints. A
 * line entry holds an index into the status's items, so it is valid only with the props it was
 * made from. Row heights fit because sizeHint and paint share the same width calculations.
 */
#include "app/views/reconciliation/StatementList.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/reconciliation/model/ReconciliationText.h"

namespace kelvo {

namespace {

// These measures are shared by the rows and the heading bar, and that is what keeps the headings
// above their columns.
constexpr double inset = 24;
constexpr double boxWidth = 18;
constexpr double spacing = 12;
constexpr double padY = 8;
constexpr double tagHeight = 18;
constexpr int headerHeight = 32;
constexpr int minRowHeight = 52;

// Each font is named once because a text has to be measured in the font it is painted in.
QFont memoFont() { return Theme::uiMedium(); }
QFont amountFont() { return Theme::amount(12); }
QFont tagFont() { return Theme::system(10.5, QFont::Medium); }

// Where the parts of a line row go, left to right in a row `width` wide.
struct Placed {
    double textX = 0;
    double textWidth = 0;
    double amountX = 0;
    double amountWidth = 0;
};

// Positions count from the leading edge, and painting mirrors them for right-to-left layouts. For
// a row 600 wide with a date of 60 and an amount of 80, the amount starts at 600 - 24 - 80 = 496,
// the text at 24 + 18 + 12 + 60 + 12 = 126, and the text gets 496 - 12 - 126 = 358. In a row too
// narrow for all of it the text width stops at 0 instead of going negative.
Placed place(double width, double dateWidth, double amountWidth) {
    Placed p;
    p.amountWidth = amountWidth;
    p.amountX = width - inset - p.amountWidth;
    p.textX = inset + boxWidth + spacing + dateWidth + spacing;
    p.textWidth = std::max(0.0, p.amountX - spacing - p.textX);
    return p;
}

// The padding of 6, the gap of 3 and the symbol size are repeated in paintTag and must match it.
double tagWidth(const StatementRows::Tag& tag) {
    return 6 + Icons::pixelsForPoints(10.5) + 3 + RowPaint::width(tagFont(), tag.text) + 6;
}

// The width an amount takes in the amount font without writing it out: the font's digits are
// all as wide, so it is the count of its characters (sign, money sign, digits, group marks,
// decimal mark and decimals) times a digit's width.
double amountWidth(const Decimal& amount, const CurrencyCode& currency) {
    // Each currency's sign is measured once and kept for the life of the program, as is the digit
    // width below.
    static std::map<std::string, double> signs;
    auto found = signs.find(currency.rawValue());
    if (found == signs.end())
        found = signs.emplace(currency.rawValue(), RowPaint::width(amountFont(), RateText::moneySign(currency))).first;
    static const double digit = RowPaint::width(amountFont(), QStringLiteral("0000000000")) / 10;
    // The magnitude has no minus sign, so only digits stand before the point. Room for a sign is
    // added below for every amount, negative or not.
    const std::string whole = amount.magnitude().toString();
    const std::size_t point = whole.find('.');
    const std::size_t digits = point == std::string::npos ? whole.size() : point;
    const int decimals = currency.minorUnits();
    // For 1234567.89 in a currency with two decimals this is 1 sign + 7 digits + 2 group marks + 3
    // for the decimal mark and decimals = 13. The decimals come from the currency and not from the
    // number, so a plain 5 counts 1 + 1 + 0 + 3 = 5.
    const double chars = 1 + static_cast<double>(digits) + static_cast<double>((digits - 1) / 3) + (decimals > 0 ? decimals + 1 : 0);
    return std::ceil(found->second + chars * digit) + 1;
}

// A memo gets one line if it fits and two otherwise, never more. If one line is 16 high, the row
// needs 16 + 2 + 18 + 2 * 8 = 52, just the minimum; if two lines are 32 high, it needs 68.
int lineHeight(double memoWidth, double width) {
    const int lines = memoWidth <= width ? 1 : 2;
    const double text = TextBlock::height(memoFont(), lines) + 2 + tagHeight;
    return std::max(minRowHeight, static_cast<int>(std::ceil(2 * padY + text)));
}

void paintTag(QPainter& painter, const QRectF& box, const StatementRows::Tag& tag, Qt::LayoutDirection direction,
              double dpr) {
    const ColorRole ink = tag.accent ? ColorRole::accentMark : ColorRole::textSecondary;
    Painting::roundedBox(painter, box, 4, Theme::color(tag.accent ? ColorRole::accentSubtle : ColorRole::bgActive), {}, 0);
    const RowPaint::Mirror m{box, direction == Qt::RightToLeft};
    const double side = Icons::pixelsForPoints(10.5);
    RowPaint::symbol(painter, m.at(6, box.top(), side, box.height()), tag.symbol, 10.5, ink, direction, dpr);
    // In a box as wide as tagWidth says, this leaves the text its own width plus 1 to spare for
    // rounding.
    RowPaint::line(painter, m.at(6 + side + 3, box.top(), box.width() - 12 - side - 3 + 1, box.height()), tag.text,
                   tagFont(), ink);
}

// Paints the rows of the statement list and gives their heights.
class StatementDelegate : public QStyledItemDelegate {
public:
    // The list is also the delegate's parent and deletes it, so list_ stays valid for as long as
    // the delegate exists.
    explicit StatementDelegate(StatementListView* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // Every row is as wide as the viewport: its height follows that width, whatever rectangle
        // the view hands in while it lays the rows out.
        const int width = list_->viewport()->width();
        const StatementListModel::Entry& entry = list_->rows().entry(index.row());
        if (entry.kind != StatementListModel::Entry::Kind::line) return {width, headerHeight};
        const StatementListProps& props = list_->rows().props();
        const ReconciliationStatus::Item& item = props.status->items[entry.item];
        // The view asks for the size of each row when it lays out, so this uses the estimated
        // amount width and the stored memo width and doesn't build the row's texts.
        const double textWidth = place(width, props.context.dateWidth, amountWidth(item.amount, props.currency)).textWidth;
        return {width, lineHeight(list_->rows().memoWidth(entry.item), textWidth)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const StatementListModel::Entry& entry = list_->rows().entry(index.row());
        if (entry.kind != StatementListModel::Entry::Kind::line) {
            list_->paintHeader(*painter, option.rect, entry);
            return;
        }
        const StatementListProps& props = list_->rows().props();
        const ReconciliationStatus::Item& item = props.status->items[entry.item];
        // The texts and the tick are built from the current props at every paint. That is why a
        // changed tick needs no more than a repaint.
        const StatementRows::Row row =
            StatementRows::row(*props.books, item, props.currency, props.context, entry.carried, props.added);
        const QRectF rect = option.rect;
        const Qt::LayoutDirection direction = list_->layoutDirection();
        const RowPaint::Mirror m{rect, direction == Qt::RightToLeft};
        // Takes x from the leading edge and y from the top of this row; the mirror swaps sides for
        // right-to-left layouts.
        const auto at = [&](double x, double y, double w, double h) { return m.at(x, rect.top() + y, w, h); };
        const double dpr = list_->devicePixelRatioF();
        painter->save();
        if (!row.ticked) painter->fillRect(rect, Painting::tinted(ColorRole::bgHover, 0.45));
        Painting::hairline(*painter, rect, Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        // The text takes the width the row's height was worked out for; the amount is drawn whole
        // at the trailing edge.
        const Placed p = place(rect.width(), props.context.dateWidth, amountWidth(item.amount, props.currency));
        const double shownAmount = RowPaint::width(amountFont(), row.amount) + 1;
        const double h = rect.height();
        RowPaint::symbol(*painter, at(inset, 0, boxWidth, h), row.ticked ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                         14, row.ticked ? ColorRole::accentMark : ColorRole::textTertiary, direction, dpr);
        RowPaint::line(*painter, at(inset + boxWidth + spacing, 0, props.context.dateWidth, h), row.date, Theme::uiSmall(),
                       ColorRole::textSecondary);
        // The same test as in lineHeight, on the same stored width. If the two differed, a memo of
        // two lines could be painted into a row measured for one.
        const QStringList memo = list_->rows().memoWidth(entry.item) <= p.textWidth
                                     ? QStringList{row.memo}
                                     : TextBlock::lines(memoFont(), row.memo, static_cast<int>(p.textWidth), 2);
        const double memoStep = TextBlock::height(memoFont(), 1);
        const double block = memoStep * static_cast<double>(memo.size()) + 2 + tagHeight;
        // Centres the memo and the details as one block. In a row 52 high with a memo line of 16,
        // the block is 16 + 2 + 18 = 36 high and starts at 8.
        const double top = (h - block) / 2;
        for (int i = 0; i < memo.size(); ++i)
            RowPaint::line(*painter, at(p.textX, top + memoStep * i, p.textWidth, memoStep), memo[i], memoFont(),
                           ColorRole::textPrimary);
        const double detailsTop = top + memoStep * static_cast<double>(memo.size()) + 2;
        double tagsWidth = 0;
        for (const StatementRows::Tag& tag : row.tags) tagsWidth += tagWidth(tag) + 4;
        // Tags keep their full width and the details take what is left. Each tag counts 4 for the
        // gap after it; the last one has no use for its 4, and with the 2 here that makes the gap
        // of 6 before the first tag. With a text width of 300 and tags of 50 and 40, the details
        // get 300 - 98 - 2 = 200, the tags start at 206 and the second ends at 300.
        const double detailsWidth = std::max(0.0, p.textWidth - tagsWidth - (row.tags.empty() ? 0 : 2));
        // Short details use only their own width, so the tags follow right behind them and not at
        // the far end.
        const double detailsUsed = std::min(detailsWidth, RowPaint::width(Theme::uiSmall(), row.details) + 1);
        RowPaint::line(*painter, at(p.textX, detailsTop, detailsWidth, tagHeight), row.details, Theme::uiSmall(),
                       ColorRole::textTertiary);
        double x = p.textX + detailsUsed + (row.details.isEmpty() ? 0 : 6);
        for (const StatementRows::Tag& tag : row.tags) {
            const double w = tagWidth(tag);
            paintTag(*painter, at(x, detailsTop, w, tagHeight), tag, direction, dpr);
            x += w + 4;
        }
        RowPaint::line(*painter, at(rect.width() - inset - shownAmount, 0, shownAmount, h), row.amount, amountFont(),
                       row.amountColor, Qt::AlignTrailing);
        painter->restore();
    }

private:
    StatementListView* list_;
};

} // namespace

// Returns true when the entries were rebuilt and the model reset, and false when the rows stayed
// as they were and only what they show may have changed.
bool StatementListModel::setProps(StatementListProps props) {
    const std::size_t items = props.status ? props.status->items.size() : 0;
    // The model keeps its own copy of the entries it showed, so comparing storage tells whether
    // they are the same without going through them one by one.
    const bool sameEntries = props.books && props.books->entries.sharesStorageWith(entriesShown_);
    // Compared before the move below overwrites the old props. The date width is part of it
    // because it changes the width left for memos and with it the row heights. Ticks are left out
    // on purpose of the comparison, so a tick alone returns false and keeps the rows in place.
    const bool sameRows = props_.status && props.status && sameEntries && props.rows == props_.rows &&
                          items == itemCount_ && props.context.dateWidth == props_.context.dateWidth &&
                          props.periodTitle == props_.periodTitle;
    props_ = std::move(props);
    itemCount_ = items;
    if (props_.books) entriesShown_ = props_.books->entries;
    if (sameRows) return false;
    beginResetModel();
    // Emptied so that memoWidth sees a size other than itemCount_ and starts measuring afresh.
    memoWidths_.clear();
    entries_.clear();
    entries_.reserve(props_.rows.shown.size() + 2);
    // The carried group appears only when it has lines, while the period's header is there even
    // for an empty period. Two carried and three current lines give 1 + 2 + 1 + 3 = 7 entries; no
    // lines at all give one.
    if (!props_.rows.carried.empty()) {
        entries_.push_back({Entry::Kind::carriedHeader, 0, true});
        for (std::size_t item : props_.rows.carried) entries_.push_back({Entry::Kind::line, item, true});
    }
    entries_.push_back({Entry::Kind::periodHeader, 0, false});
    for (std::size_t item : props_.rows.current) entries_.push_back({Entry::Kind::line, item, false});
    endResetModel();
    return true;
}

// Measures a memo the first time it is asked for, with -1 standing for not yet measured. The item
// must be an index into the current status's items.
double StatementListModel::memoWidth(std::size_t item) const {
    if (memoWidths_.size() != itemCount_) memoWidths_.assign(itemCount_, -1);
    float& width = memoWidths_[item];
    if (width < 0) width = static_cast<float>(RowPaint::width(memoFont(), QString::fromStdString(props_.status->items[item].entry.memo)));
    return width;
}

// The list is flat, so a valid parent has no rows under it.
int StatementListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

// Answers only for the tick and the spoken text; what is seen is drawn by the delegate straight
// from the entries and props.
QVariant StatementListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Entry& shown = entry(index.row());
    // A line is ticked and unticked: assistive technologies say whether it is.
    if (role == Qt::CheckStateRole) {
        if (shown.kind != Entry::Kind::line) return {};
        return props_.status->items[shown.item].isCleared ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::AccessibleTextRole) return {};
    if (shown.kind == Entry::Kind::carriedHeader) return kelvo::tr("From earlier statements");
    if (shown.kind == Entry::Kind::periodHeader) return props_.periodTitle;
    const ReconciliationStatus::Item& item = props_.status->items[shown.item];
    // Speaks from the same row value that the delegate paints, so both tell the same about a line.
    return StatementRows::spokenText(
        StatementRows::row(*props_.books, item, props_.currency, props_.context, shown.carried, props_.added));
}

StatementListView::StatementListView(QWidget* parent) : ListView(parent), model_(new StatementListModel(this)) {
    setObjectName(QStringLiteral("statementList"));
    setAccessibleName(kelvo::tr("Statement"));
    setModel(model_);
    setItemDelegate(new StatementDelegate(this));
    // Heights differ between headers and lines, and between memos of one and two lines, so the
    // view has to ask for each.
    setUniformItemSizes(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setResizeMode(QListView::Adjust);
    // A snapshot shows the beginning of the list without a scroll bar, as the kit's scroll areas do.
    if (Theme::isSnapshot()) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void StatementListView::setProps(StatementListProps props) {
    // What assistive technologies hear of a tick: the rows whose ticks changed, while they listen.
    const auto ticks = [this] {
        std::vector<bool> ticked(static_cast<std::size_t>(model_->rowCount()));
        // A header has no check state; its empty value reads as 0, which is unticked, so headers
        // never count as changed.
        for (int row = 0; row < model_->rowCount(); ++row)
            ticked[static_cast<std::size_t>(row)] =
                model_->data(model_->index(row), Qt::CheckStateRole).toInt() == Qt::Checked;
        return ticked;
    };
    const bool told = QAccessible::isActive();
    // Has to be read before the model takes the new props, because the old ticks are gone
    // afterwards.
    const std::vector<bool> before = told ? ticks() : std::vector<bool>{};
    // Rows that stay keep their places and heights: a tick only repaints what is in sight.
    if (model_->setProps(std::move(props))) return;
    viewport()->update();
    if (!told) return;
    const std::vector<bool> after = ticks();
    // Reached only when the rows stayed, so a row number means the same line before and after.
    // After a reset the two lists could not be compared this way.
    for (std::size_t row = 0; row < after.size() && row < before.size(); ++row) {
        if (after[row] == before[row]) continue;
        QAccessible::State changed;
        // Names the state that changed and not its new value, so it is true for unticking as well.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(static_cast<int>(row));
        QAccessible::updateAccessibility(&event);
    }
}

// Gives nothing for a header or a row out of range, such as the -1 of an invalid index. Both
// pressable and press rely on it, so they agree on which rows react.
std::optional<Uuid> StatementListView::lineAt(int row) const {
    if (row < 0 || row >= model_->rowCount()) return std::nullopt;
    const StatementListModel::Entry& entry = model_->entry(row);
    if (entry.kind != StatementListModel::Entry::Kind::line) return std::nullopt;
    return model_->props().status->items[entry.item].line.id;
}

// The titles match those data gives for the same entries, so a header is heard as it is seen. The
// count covers only the lines of its own group.
void StatementListView::paintHeader(QPainter& painter, const QRect& rect, const StatementListModel::Entry& entry) const {
    const StatementListProps& props = model_->props();
    const bool carried = entry.kind == StatementListModel::Entry::Kind::carriedHeader;
    ListGroupHeader::paint(painter, rect,
                           {carried ? kelvo::tr("From earlier statements") : props.periodTitle,
                            carried ? QStringLiteral("clock.arrow.circlepath") : QStringLiteral("calendar"),
                            ColorRole::textTertiary,
                            static_cast<int>(carried ? props.rows.carried.size() : props.rows.current.size())},
                           layoutDirection(), devicePixelRatioF());
}

bool StatementListView::pressable(const QModelIndex& index) const { return lineAt(index.row()).has_value(); }

// Only reports the line's id. The tick itself changes when new props arrive.
void StatementListView::press(const QModelIndex& index) {
    if (const std::optional<Uuid> line = lineAt(index.row()); line && onToggle) onToggle(*line);
}

void StatementListView::resizeEvent(QResizeEvent* event) {
    ListView::resizeEvent(event);
    // The rows' heights follow the width: a new width lays every row out again.
    if (viewport()->width() != laidOutWidth_) {
        // Keeping the width lets a change in height alone pass without a new layout. The delayed
        // call joins several resizes in a row into one layout.
        laidOutWidth_ = viewport()->width();
        scheduleDelayedItemsLayout();
    }
}

// The result is never narrower than the width already in the context; it can only widen it.
double fittedDateWidth(const StatementRows::Context& context) {
    // Twelve months with a two-digit day: the longest date a row can show in this language.
    const QFont font = Theme::uiSmall();
    double widest = 0;
    for (int month = 1; month <= 12; ++month) {
        // Day 28 has two digits and exists in every month, February included.
        const QString shown = ReconciliationText::date(LocalDate(2026, month, 28), context.showYear ? "yMMMd" : "MMMd");
        widest = std::max(widest, std::ceil(RowPaint::width(font, shown)) + 1);
    }
    return std::max(context.dateWidth, widest);
}

namespace {

// The header's tick box as a control: it draws nothing but the keys' ring (the header paints the
// box) and its tick follows the lines, which the page ticks.
class HeaderTickBox : public KitButton {
public:
    explicit HeaderTickBox(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("statementTickAll"));
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

StatementListHeader::StatementListHeader(QWidget* parent) : QWidget(parent), tick_(new HeaderTickBox(this)) {
    setObjectName(QStringLiteral("statementListHeader"));
    setFixedHeight(34);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // A press is only passed on; the symbol painted for the box changes with the next setProps.
    tick_->onClick = [this] {
        if (onBox) onBox();
    };
}

// Returns early when nothing differs, which saves the repaint. The date width has to be the one
// the list's rows use, or the headings no longer stand above their columns.
void StatementListHeader::setProps(const StatementRows::HeaderBox& box, bool card, double dateWidth) {
    if (box == box_ && card == card_ && dateWidth == dateWidth_) return;
    box_ = box;
    card_ = card;
    dateWidth_ = dateWidth;
    // Called by the columns' headings it draws after the box.
    setAccessibleName(
        QStringList{kelvo::tr("Date"), kelvo::tr("Description"), card_ ? kelvo::tr("Amount owed") : kelvo::tr("Amount")}
            .join(QStringLiteral(", ")));
    tick_->setAccessibleName(box_.help);
    tick_->setToolTip(box_.help);
    tick_->setChecked(box_.untick);
    tick_->setGeometry(boxRect());
    update();
}

void StatementListHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tick_->setGeometry(boxRect());
}

// The painted box covers 24 to 42; the control reaches 4 further on both sides, from 20 to 46, and
// over the full height of the bar. It is mirrored like the painting, so the two stay together in
// right-to-left layouts.
QRect StatementListHeader::boxRect() const {
    return QStyle::visualRect(layoutDirection(), rect(), QRect(static_cast<int>(inset) - 4, 0, static_cast<int>(boxWidth) + 8, height()));
}

void StatementListHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    const RowPaint::Mirror m{QRectF(rect()), direction == Qt::RightToLeft};
    const double h = height();
    RowPaint::symbol(painter, m.at(inset, 0, boxWidth, h), box_.symbol, 14, box_.color, direction, devicePixelRatioF());
    const QFont font = Theme::uiSmall();
    const QString amount = card_ ? kelvo::tr("Amount owed") : kelvo::tr("Amount");
    // Measured from the heading itself and not from the amounts below; the two share only their
    // trailing edge.
    const double amountWidth = RowPaint::width(font, amount) + 1;
    const double dateX = inset + boxWidth + spacing;
    RowPaint::line(painter, m.at(dateX, 0, dateWidth_, h), kelvo::tr("Date"), font, ColorRole::textTertiary);
    // The same sum as textX in place: with a date width of 60 both give 126.
    const double textX = dateX + dateWidth_ + spacing;
    RowPaint::line(painter, m.at(textX, 0, std::max(0.0, width() - inset - amountWidth - spacing - textX), h),
                   kelvo::tr("Description"), font, ColorRole::textTertiary);
    RowPaint::line(painter, m.at(width() - inset - amountWidth, 0, amountWidth, h), amount, font, ColorRole::textTertiary,
                   Qt::AlignTrailing);
}

} // namespace kelvo

#include "moc_StatementList.cpp"
