/*
 * Shows the contacts as one scrolling list with a header line above each group. The model flattens
 * the page's sections into lines, the delegate paints a line as a header or hands it to the row
 * painter, and the view keeps what the rows share: the line under the pointer and the width of the
 * amount column. The view's currency and rowView should be set before setSections(), which uses
 * rowView to measure the amounts. The model keeps a pointer to the sections and copies no rows, so
 * they must stay alive and unchanged until other sections are set. Presses and changes of the
 * column's width go out through callbacks.
 */
#include "app/views/contacts/ContactList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "app/views/kit/model/GroupHeader.h"
#include "app/views/kit/model/Layout.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Both are in pixels: the first is the space at either end of a row, the second the space between
// its columns.
constexpr int padding = 24;
constexpr int gap = 12;

// Used for painting a header and for its spoken text, so that what is read aloud matches what is
// seen.
ListGroupHeader::Props headerProps(const ContactsPage::Section& section, const CurrencyCode& currency) {
    const bool customers = section.group == ContactGroup::customers;
    return {trKit(section.title),
            QString::fromStdString(section.symbol),
            customers ? ColorRole::positive : ColorRole::negative,
            static_cast<int>(section.rows.size()),
            QString::fromStdString(Format::money(section.total, currency)),
            std::nullopt,
            ColorRole::textTertiary};
}

// Takes an area laid out as for left-to-right text and mirrors it inside the whole row when the
// direction asks for it. In a row 400 wide, an area 100 wide at 24 is drawn at 276 from right to
// left.
void oneLine(QPainter& painter, const QRect& area, const QRect& whole, Qt::LayoutDirection direction,
             const QString& text, const QFont& font, ColorRole role, Qt::Alignment align = Qt::AlignLeading) {
    // The fitted line brings its own font along with its text, and both must be used together: the
    // text was fitted for that font. A negative width counts as 0.
    const Painting::FittedLine line = Painting::keepingFigures(font, text, std::max(0, area.width()));
    painter.setFont(line.font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, QStyle::visualRect(direction, whole, area), align | Qt::AlignVCenter, line.text);
}

// Reads the lines from the view's model directly instead of through item roles. The view is its
// parent, so the pointer lasts as long as the delegate.
class ContactListDelegate : public QStyledItemDelegate {
public:
    explicit ContactListDelegate(ContactListView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ContactListModel& model = view_->listModel();
        const ContactListModel::Item& item = model.item(index.row());
        const double ratio = view_->devicePixelRatioF();
        // Headers are handled first because a header has no contact: its row number is only a
        // filler 0.
        if (item.header) {
            ListGroupHeader::paint(*painter, option.rect, headerProps(model.section(item.section), view_->currency),
                                   option.direction, ratio);
            return;
        }
        if (!view_->rowView) return;
        // The balances are drawn smaller, whole, where their column is too narrow for them.
        const double amount = view_->amountColumn();
        ContactRowPainter::paint(
            *painter, option.rect, view_->rowView(model.row(item)), view_->hovered() == index.row(), amount,
            view_->amounts().font(ContactRowPainter::amountFont(), amount), option.direction, ratio);
    }
    // Only the height differs between lines. The width asked for is 0, so no line makes the list
    // wider than its viewport.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (view_->listModel().item(index.row()).header) return QSize(0, static_cast<int>(GroupHeaderModel::height));
        return QSize(0, ContactListView::rowHeight);
    }

private:
    ContactListView* view_;
};

} // namespace

ContactListModel::ContactListModel(QObject* parent) : QAbstractListModel(parent) {}

// Sections of 2, 0 and 1 rows give five lines: header, two rows, header, one row. The empty
// section gets no header, and the last two lines still carry section 2, its place in the page's
// own vector. A null pointer empties the list. The swap lies inside the model reset, so views drop
// their old indexes with it.
void ContactListModel::setSections(const std::vector<ContactsPage::Section>* sections) {
    beginResetModel();
    sections_ = sections;
    items_.clear();
    if (sections_) {
        for (std::size_t s = 0; s < sections_->size(); ++s) {
            const ContactsPage::Section& shown = (*sections_)[s];
            if (shown.rows.empty()) continue;
            items_.push_back({true, static_cast<int>(s), 0});
            for (std::size_t r = 0; r < shown.rows.size(); ++r)
                items_.push_back({false, static_cast<int>(s), static_cast<int>(r)});
        }
    }
    endResetModel();
}

// Meant for contact lines only: for a header it would give the first contact of the section, since
// the header's row number is 0.
const ContactsPage::Row& ContactListModel::row(const Item& item) const {
    return section(item.section).rows.at(static_cast<std::size_t>(item.row));
}

// Searches line by line and gives -1 when the contact isn't listed. A contact listed in two
// sections is found at the first of them.
int ContactListModel::indexOf(const Uuid& id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!items_[i].header && row(items_[i]).contact->id == id) return static_cast<int>(i);
    return -1;
}

int ContactListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a line has no children; only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// There is no display text, as the delegate paints from the lines themselves. The accessible text
// comes from the view's function when one is set, else from the title or the name. The user role
// gives a contact's id and nothing for a header.
QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Item& entry = item(index.row());
    if (role == Qt::AccessibleTextRole) {
        if (spoken) return spoken(entry);
        return entry.header ? trKit(section(entry.section).title) : QString::fromStdString(row(entry).contact->name);
    }
    if (role == Qt::UserRole && !entry.header) return QString::fromStdString(row(entry).contact->id.toString());
    return {};
}

ContactListView::ContactListView(ViewContext& context, QWidget* parent)
    : ListView(parent), context_(context), model_(new ContactListModel(this)) {
    setObjectName(QStringLiteral("contactsList"));
    setAccessibleName(kelvo::tr("Contacts"));
    // A line says what it paints: a header its title, count and total, a row its columns.
    model_->spoken = [this](const ContactListModel::Item& item) {
        if (item.header) return ListGroupHeader::spokenText(headerProps(model_->section(item.section), currency));
        return rowView ? ContactsPage::spokenText(rowView(model_->row(item))) : QString();
    };
    setModel(model_);
    setItemDelegate(new ContactListDelegate(this));
    // Without tracking, move events come only while a button is held, and the highlight under the
    // pointer would not follow.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    followSnapshot(context_);
    // The contact shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

void ContactListView::setSections(const std::vector<ContactsPage::Section>* sections) {
    const bool newSearch = takeNewSearch();
    // Read before the model is reset, which can move the scroll position.
    const int top = verticalScrollBar()->value();
    // The number belongs to the old lines and could light up another contact in the new ones, so
    // it is dropped until the pointer moves again.
    hovered_ = -1;
    std::vector<QString> amounts;
    if (sections && rowView)
        for (const ContactsPage::Section& section : *sections)
            for (const ContactsPage::Row& row : section.rows) amounts.push_back(rowView(row).amount);
    // The widest amount is measured over all rows, on screen or not, so the column doesn't change
    // its width while scrolling.
    amounts_ = Painting::Widest::of(ContactRowPainter::amountFont(), amounts);
    model_->setSections(sections);
    // The rows of a new search start at its first match; others stay where they were scrolled.
    if (newSearch) startAtFirstRow();
    else verticalScrollBar()->setValue(top);
    columnChanged();
}

// With a least width of 100 and a viewport of 600, a widest amount of 140 gives 140 and one of 400
// gives 300, half the viewport. In a viewport of 150 the half would be 75, so the least width of
// 100 wins.
double ContactListView::amountColumn() const {
    const double least = KitLayout::amountColumnWidth(ContactsPage::amountWidth, context_.amountExtra());
    return std::min(std::max<double>(least, amounts_.width), std::max(least, viewport()->width() / 2.0));
}

void ContactListView::resizeEvent(QResizeEvent* event) {
    ListView::resizeEvent(event);
    columnChanged();
}

void ContactListView::columnChanged() {
    const double column = amountColumn();
    if (column == amountColumn_) return;
    // Stored before the callback, so a call that comes back here with the same width ends at the
    // check above.
    amountColumn_ = column;
    if (onAmountColumn) onAmountColumn(column);
}

// Takes -1 for no line. The repaint is skipped while the pointer stays within the same line, as
// most of its moves do.
void ContactListView::hover(int line) {
    if (line == hovered_) return;
    hovered_ = line;
    viewport()->update();
}

void ContactListView::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    hover(index.isValid() && !model_->item(index.row()).header ? index.row() : -1);
}

// No move event tells that the pointer has left the list, so without this the last row would stay
// highlighted.
void ContactListView::leaveEvent(QEvent* event) {
    QListView::leaveEvent(event);
    hover(-1);
}

bool ContactListView::pressable(const QModelIndex& index) const { return !model_->item(index.row()).header; }

void ContactListView::press(const QModelIndex& index) {
    const ContactListModel::Item item = model_->item(index.row());
    if (!item.header && onRow) onRow(model_->row(item).contact->id); // may rebuild the page
}

// The choice isn't kept here but asked for each time, so it can't fall behind its owner. Without
// the callback nothing is chosen.
bool ContactListView::isChosen(const QModelIndex& index) const {
    const std::optional<Uuid> id = chosen ? chosen() : std::nullopt;
    if (!id || !index.isValid()) return false;
    const ContactListModel::Item& item = model_->item(index.row());
    return !item.header && model_->row(item).contact->id == *id;
}

// Also -1 when a contact is chosen but the present sections don't list it.
int ContactListView::chosenRow() const {
    const std::optional<Uuid> id = chosen ? chosen() : std::nullopt;
    return id ? model_->indexOf(*id) : -1;
}

namespace ContactRowPainter {

// Measures the terms with a three-digit number, so that ordinary terms fit on one line in the
// current language. If that text needs 92 pixels, the column is 93 wide, unless the page's own
// width is larger.
int termsWidth() {
    const int needed = Painting::textWidth(Theme::uiSmall(), kelvo::trn("%ld days to pay", "1 day to pay", 999)) + 1;
    return std::max(static_cast<int>(ContactsPage::termsWidth), needed);
}

QFont amountFont() { return Theme::amount(12, QFont::Medium); }

// Lays the row out from left to right and mirrors each piece as it is drawn. The fixed columns are
// taken off the trailing end first, and the name block gets what is left.
void paint(QPainter& painter, const QRect& rect, const ContactsPage::RowView& row, bool hovered, double amountWidth,
           const QFont& amountFont, Qt::LayoutDirection direction, double ratio) {
    painter.save();
    painter.setClipRect(rect);
    if (hovered && !row.selected) painter.fillRect(rect, Theme::color(ColorRole::bgHover));
    Painting::selectedRow(painter, QRectF(rect), row.selected, direction);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect, r); };
    const int top = rect.top();
    // This is the last usable pixel and not the one after it, hence the + 1 in the areas below. In
    // a row 600 wide starting at 0 it is 575, an amount 100 wide covers 476 to 575, and the next
    // column ends at 463, which leaves the gap of 12.
    int right = rect.right() - padding;

    // The fixed columns from the trailing end: the open balance, the last activity, the terms.
    const int amount = qRound(amountWidth);
    oneLine(painter, QRect(right - amount + 1, top, amount, rect.height()), rect, direction, row.amount, amountFont,
            row.amountRole, Qt::AlignTrailing);
    right -= amount + gap;
    const int activity = static_cast<int>(ContactsPage::activityWidth);
    oneLine(painter, QRect(right - activity + 1, top, activity, rect.height()), rect, direction, row.lastActivity,
            Theme::uiSmall(), ColorRole::textTertiary);
    right -= activity + gap;
    const int terms = termsWidth();
    // The terms wrap onto a second line where a language writes them longer than the column.
    const QStringList termLines = TextBlock::lines(Theme::uiSmall(), row.terms, terms, 2);
    const int termHeight = TextBlock::height(Theme::uiSmall(), termLines.size());
    TextBlock::draw(painter, QRect(right - terms + 1, top + (rect.height() - termHeight) / 2, terms, termHeight), rect,
                    direction, termLines, Theme::uiSmall(), ColorRole::textSecondary, Qt::AlignLeading);
    right -= terms + gap;

    // The name block: the avatar, then the name with its badges over the first detail.
    int left = rect.left() + padding;
    const int avatar = 26;
    InitialAvatar::paint(painter, QRectF(visual(QRect(left, top + (rect.height() - avatar) / 2, avatar, avatar))),
                         {row.name, avatar, ColorRole::accentText});
    left += avatar + 10;
    const int nameTop = top + 7;
    const int detailTop = nameTop + 18;
    const int lineHeight = 17;
    // The badges are measured before the name is drawn, so that a long name is shortened and the
    // badges keep their room. With 200 pixels and badges of 30 and 60, each with 8 before it, the
    // name gets at most 94.
    int badges = 0;
    const QSize agent = row.agent ? AIBadge::sizeFor(*row.agent, false) : QSize();
    const Badge::Props overdue{row.overdue.value_or(QString()), ColorRole::negative, ColorRole::negative, std::nullopt};
    const int overdueWidth = row.overdue ? Badge::widthFor(overdue, *row.overdue) : 0;
    if (row.agent) badges += 8 + agent.width();
    if (row.overdue) badges += 8 + overdueWidth;
    const int room = std::max(0, right - left + 1);
    const int nameWidth = std::min(Painting::textWidth(Theme::uiMedium(), row.name), std::max(0, room - badges));
    oneLine(painter, QRect(left, nameTop, nameWidth, lineHeight), rect, direction, row.name, Theme::uiMedium(),
            ColorRole::textPrimary);
    int x = left + nameWidth;
    const int badgeTop = nameTop + (lineHeight - 20) / 2;
    if (row.agent) {
        x += 8;
        AIBadge::paint(painter, visual(QRect(x, badgeTop, agent.width(), 20)), *row.agent, false, direction, ratio);
        x += agent.width();
    }
    if (row.overdue) {
        x += 8;
        Badge::paint(painter, visual(QRect(x, badgeTop, overdueWidth, 20)), overdue, *row.overdue, direction, ratio, 0.14);
    }
    // The detail has the full room, because the badges stand beside the name only.
    oneLine(painter, QRect(left, detailTop, room, lineHeight - 1), rect, direction, row.detail, Theme::uiSmall(),
            ColorRole::textTertiary);

    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    // Ends the clip and gives back the font and pen, so the next line starts from the painter's
    // former state.
    painter.restore();
}

} // namespace ContactRowPainter

} // namespace kelvo

#include "moc_ContactList.cpp"
