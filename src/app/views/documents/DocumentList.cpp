/*
 * Shows grouped documents as one scrolling list with painted rows. `setGroups` flattens each group
 * into a header item, its row items and, where the group has one, a footer item; painting, sizing,
 * presses and spoken text then go from a view index to its item and on to the group behind it. The
 * model keeps only a pointer to the groups, so the caller's vector must stay alive and unchanged
 * until the next `setGroups`. The `rowView` callback supplies both what a row paints and what it
 * speaks. Positions are worked out left to right and mirrored with `QStyle::visualRect` for
 * right-to-left layouts.
 */
#include "app/views/documents/DocumentList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/lists/TwoLineRow.h"
#include "app/views/kit/model/GroupHeader.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// The inset at both ends of rows and footers. `footerButton` and the painters share it, so the
// footer's button lines up with the amounts above it.
constexpr int padding = 24;
constexpr int gap = 12;

ColorRole toneRole(ListTone tone) {
    switch (tone) {
    case ListTone::moneyIn: return ColorRole::positive;
    case ListTone::moneyOut: return ColorRole::negative;
    case ListTone::warning: return ColorRole::warning;
    default: return ColorRole::textTertiary;
    }
}

// Both the delegate and the model's accessible text take the header from here, so what is seen and
// what is spoken agree. The count is of the group's rows; its footer is not counted.
ListGroupHeader::Props headerProps(const DocumentGroup& group) {
    return {group.title, group.symbol, toneRole(group.tone), static_cast<int>(group.rows.size()), group.total,
            group.note, ColorRole::textTertiary};
}

// Takes `area` in left-to-right coordinates and mirrors it inside `whole`, so callers must not
// mirror it first. In a row 400 wide, an area at 24 that is 50 wide lands at 326 when the layout
// runs right to left. The width is held at zero or more because a title squeezed by wide badges
// can arrive with a negative one.
void oneLine(QPainter& painter, const QRect& area, const QRect& whole, Qt::LayoutDirection direction,
             const QString& text, QFont font, ColorRole role, bool struck, Qt::Alignment align = Qt::AlignLeading) {
    font.setStrikeOut(struck);
    const Painting::FittedLine line = Painting::keepingFigures(font, text, std::max(0, area.width()));
    painter.setFont(line.font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, QStyle::visualRect(direction, whole, area), align | Qt::AlignVCenter, line.text);
}

// The full form adds 32 pixels to the name: 8 padding, 12 icon, 4 space, 8 padding. A name 90 wide
// gives 122, and one 260 wide is capped at 200 and gives 232. `paintAgent` takes the same 32 off
// again, so the two must change together.
int agentWidth(const QString& name, bool compact) {
    if (compact) return 20;
    return 8 + 12 + 4 + std::min(Painting::textWidth(Theme::caption(), name), 200) + 8;
}

// `box` is already mirrored by the caller; only the parts inside it are mirrored here. The compact
// form centres the icon and drops the name.
void paintAgent(QPainter& painter, const QRect& box, const QString& name, bool compact, Qt::LayoutDirection direction,
                double ratio) {
    Painting::roundedBox(painter, QRectF(box), box.height() / 2.0, Painting::tinted(ColorRole::info, 0.14), QColor(), 0);
    const QPixmap spark = Icons::pixmap(QStringLiteral("sparkles"), qRound(Icons::pixelsForPoints(10)),
                                        Icons::Weight::semibold, ColorRole::info, direction, ratio);
    // The pixmap is made for the screen's pixel ratio, so centring needs its size in logical
    // pixels, not its raw width and height.
    const QSizeF size = spark.deviceIndependentSize();
    if (compact) {
        painter.drawPixmap(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2),
                           spark);
        return;
    }
    const QRect sparkBox = QStyle::visualRect(direction, box, QRect(box.left() + 8, box.top(), 12, box.height()));
    painter.drawPixmap(QPointF(sparkBox.x() + (sparkBox.width() - size.width()) / 2,
                               box.top() + (box.height() - size.height()) / 2),
                       spark);
    const QRect textBox =
        QStyle::visualRect(direction, box, QRect(box.left() + 24, box.top(), box.width() - 32, box.height()));
    painter.setFont(Theme::caption());
    painter.setPen(Theme::color(ColorRole::info));
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(Theme::caption()).elidedText(name, Qt::ElideRight, textBox.width()));
}

void paintFooter(QPainter& painter, const QRect& rect, const RepeatingFooter& footer, Qt::LayoutDirection direction,
                 double ratio) {
    painter.save();
    const QRect button = DocumentListView::footerButton(rect, direction);
    const int iconSide = qRound(Icons::pixelsForPoints(11));
    const QRect iconBox =
        QStyle::visualRect(direction, rect, QRect(rect.left() + padding, rect.top() + (rect.height() - iconSide) / 2,
                                                  iconSide, iconSide));
    painter.drawPixmap(iconBox.topLeft(), Icons::pixmap(QStringLiteral("info.circle"), iconSide, Icons::Weight::regular,
                                                        ColorRole::textTertiary, direction, ratio));
    const int textLeft = rect.left() + padding + iconSide + 8;
    // `button` comes back already mirrored, while the text area is still laid out left to right,
    // so for a right-to-left layout its right edge is turned back into a left one. In a rect from
    // 0 to 399 with a mirrored button from 24 to 103, this gives 399 - 103 = 296, the same edge
    // the button has when unmirrored; 8 pixels are then kept free before it.
    const int textRight = (direction == Qt::LeftToRight ? button.left() : rect.right() - (button.right() - rect.left())) - 8;
    const QRect textArea = QStyle::visualRect(direction, rect, QRect(textLeft, rect.top() + 10, std::max(0, textRight - textLeft),
                                                                     rect.height() - 20));
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextWordWrap, footer.text);
    // The button: its title, then the arrow.
    const QString title = tr("Recurring");
    // The arrow's size and the 4 pixels before it repeat the sum in `footerButton`; a change to
    // one alone would push the arrow out of the area that takes clicks.
    const int arrow = qRound(Icons::pixelsForPoints(10));
    painter.setPen(Theme::color(ColorRole::accentText));
    const int titleWidth = Painting::textWidth(Theme::uiSmall(), title);
    const QRect titleBox = QStyle::visualRect(direction, button, QRect(button.left(), button.top(), titleWidth, button.height()));
    Painting::drawText(painter, titleBox, Qt::AlignVCenter | Qt::AlignLeading, title);
    const QRect arrowBox = QStyle::visualRect(
        direction, button,
        QRect(button.left() + titleWidth + 4, button.top() + (button.height() - arrow) / 2, arrow, arrow));
    painter.drawPixmap(arrowBox.topLeft(), Icons::pixmap(QStringLiteral("arrow.forward"), arrow, Icons::Weight::semibold,
                                                         ColorRole::accentText, direction, ratio));
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    painter.restore();
}

// Paints and sizes items from the view's model directly, using the index for its row number alone.
// The view is also its Qt parent, which ties its life to the view it points to.
class DocumentListDelegate : public QStyledItemDelegate {
public:
    DocumentListDelegate(DocumentListView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const DocumentListModel& model = view_->listModel();
        const DocumentListModel::Item& item = model.item(index.row());
        const double ratio = view_->devicePixelRatioF();
        switch (item.kind) {
        case DocumentListModel::Item::Kind::header:
            ListGroupHeader::paint(*painter, option.rect, headerProps(model.group(item.group)), option.direction, ratio);
            break;
        case DocumentListModel::Item::Kind::row:
            // Without a `rowView` the row keeps its height but stays blank.
            if (view_->rowView)
                DocumentRowPainter::paint(*painter, option.rect, view_->rowView(model.row(item)), option.direction, ratio);
            break;
        case DocumentListModel::Item::Kind::footer:
            if (const auto& footer = model.group(item.group).footer)
                paintFooter(*painter, option.rect, *footer, option.direction, ratio);
            break;
        }
    }
    // The heights must be those the painters lay out for: `DocumentRowPainter` centres the icon
    // and a lone amount by its own `height`, not by the rect it is given.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        switch (view_->listModel().item(index.row()).kind) {
        case DocumentListModel::Item::Kind::header: return QSize(0, static_cast<int>(GroupHeaderModel::height));
        case DocumentListModel::Item::Kind::row: return QSize(0, DocumentRowPainter::height);
        case DocumentListModel::Item::Kind::footer: return QSize(0, DocumentListView::footerHeight);
        }
        return QSize(0, DocumentRowPainter::height);
    }

private:
    DocumentListView* view_;
};

} // namespace

DocumentListModel::DocumentListModel(QObject* parent) : QAbstractListModel(parent) {}

// Null gives an empty list. A group with two rows and a footer followed by one with a single row
// gives six items: header, row, row, footer, header, row. A group without rows still gets its
// header. Pointer and items change together between the reset calls, because the items are
// positions in that vector and mean nothing against another.
void DocumentListModel::setGroups(const std::vector<DocumentGroup>* groups) {
    beginResetModel();
    groups_ = groups;
    items_.clear();
    if (groups_) {
        for (std::size_t g = 0; g < groups_->size(); ++g) {
            const DocumentGroup& group = (*groups_)[g];
            const int index = static_cast<int>(g);
            items_.push_back({Item::Kind::header, index, 0});
            for (std::size_t r = 0; r < group.rows.size(); ++r) items_.push_back({Item::Kind::row, index, static_cast<int>(r)});
            if (group.footer) items_.push_back({Item::Kind::footer, index, 0});
        }
    }
    endResetModel();
}

// For row items only: headers and footers carry row 0 as a filler, so they would be answered with
// the group's first row.
const GroupRow& DocumentListModel::row(const Item& item) const {
    return group(item.group).rows.at(static_cast<std::size_t>(item.row));
}

// Searches from the top and gives the position in the flat list, headers and footers included, or
// -1 when no row holds the document. Rows that carry no document are passed over.
int DocumentListModel::indexOf(const Uuid& id) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind != Item::Kind::row) continue;
        const DocumentListRow* document = row(items_[i]).document();
        if (document && document->document.id == id) return static_cast<int>(i);
    }
    return -1;
}

// A flat list has no children, so a valid parent has zero rows.
int DocumentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// Answers the accessible text role alone; the delegate reads the items themselves, so nothing here
// is needed for painting.
QVariant DocumentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
    const Item& entry = item(index.row());
    if (entry.kind == Item::Kind::header) return ListGroupHeader::spokenText(headerProps(group(entry.group)));
    if (entry.kind == Item::Kind::row) return spokenRow ? spokenRow(row(entry)) : QString();
    const auto& footer = group(entry.group).footer;
    // The footer's words, then its button's.
    return footer ? SpokenText::joined({footer->text, kelvo::tr("Recurring")}) : QString();
}

DocumentListView::DocumentListView(ViewContext& context, QWidget* parent)
    : ListView(parent), context_(context), model_(new DocumentListModel(this)) {
    setObjectName(QStringLiteral("documentsList"));
    // `rowView` is looked up at each call, so it may be set or replaced after construction; until
    // then rows speak an empty string.
    model_->spokenRow = [this](const GroupRow& row) {
        return rowView ? DocumentRows::spokenText(rowView(row)) : QString();
    };
    setModel(model_);
    setItemDelegate(new DocumentListDelegate(this));
    setMouseTracking(false);
    setAttribute(Qt::WA_TranslucentBackground);
    followSnapshot(context_);
    // The document shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

void DocumentListView::setGroups(const std::vector<DocumentGroup>* groups) {
    const bool newSearch = takeNewSearch();
    // Read before the model resets, since the reset can move the scroll bar.
    const int top = verticalScrollBar()->value();
    model_->setGroups(groups);
    // The rows of a new search start at its first match; others stay where they were scrolled.
    if (newSearch) startAtFirstRow();
    else verticalScrollBar()->setValue(top);
}

// Scrolls no further than needed and leaves the choice alone; an unknown document does nothing.
void DocumentListView::reveal(const Uuid& id) {
    const int at = model_->indexOf(id);
    if (at >= 0) scrollTo(model_->index(at), QAbstractItemView::EnsureVisible);
}

// The one place that decides where the button is: `paintFooter` draws there and
// `mouseReleaseEvent` tests clicks against it. `QRect::right()` is the last pixel inside, hence
// the + 1: in a rect from 0 to 399, a button 80 wide spans 296 to 375 and leaves the 24 of
// padding.
QRect DocumentListView::footerButton(const QRect& rect, Qt::LayoutDirection direction) {
    const int width = Painting::textWidth(Theme::uiSmall(), tr("Recurring")) + 4 + qRound(Icons::pixelsForPoints(10));
    const QRect logical(rect.right() - padding - width + 1, rect.top() + (rect.height() - 20) / 2, width, 20);
    return QStyle::visualRect(direction, rect, logical);
}

bool DocumentListView::pressable(const QModelIndex& index) const {
    return model_->item(index.row()).kind != DocumentListModel::Item::Kind::header;
}

// Narrower than `pressable`: a footer, or a row that carries no document, can be pressed but not
// chosen.
bool DocumentListView::choosable(const QModelIndex& index) const {
    const DocumentListModel::Item item = model_->item(index.row());
    return item.kind == DocumentListModel::Item::Kind::row && model_->row(item).document() != nullptr;
}

void DocumentListView::press(const QModelIndex& index) {
    // The item is copied because the callbacks below may call `setGroups`, which clears the list a
    // reference would point into.
    const DocumentListModel::Item item = model_->item(index.row());
    if (item.kind == DocumentListModel::Item::Kind::row) {
        if (onRow) onRow(model_->row(item)); // may rebuild the page
    } else if (item.kind == DocumentListModel::Item::Kind::footer && onFooter) {
        onFooter();
    }
}

// The choice is not stored here; the `chosen` callback is asked, and without one no row counts as
// chosen.
bool DocumentListView::isChosen(const QModelIndex& index) const {
    if (!index.isValid() || !chosen) return false;
    const DocumentListModel::Item& item = model_->item(index.row());
    return item.kind == DocumentListModel::Item::Kind::row && chosen(model_->row(item));
}

void DocumentListView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The footer answers a click on its button alone.
    if (index.isValid() && model_->item(index.row()).kind == DocumentListModel::Item::Kind::footer) {
        // Goes to `QListView` directly, past `ListView`'s own handling, so that the rest of the
        // footer does not act as a press.
        QListView::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onFooter &&
            footerButton(visualRect(index), layoutDirection()).contains(event->position().toPoint()))
            onFooter();
        return;
    }
    ListView::mouseReleaseEvent(event);
}

void DocumentListView::resizeEvent(QResizeEvent* event) {
    ListView::resizeEvent(event);
    // Amounts, badges and the footer's button are placed from the right edge, so a new width moves
    // them in every visible item and all of it is painted again.
    viewport()->update();
}

namespace DocumentRowPainter {

// Lays out two lines of text from the outside in: `left` moves past the date and icon columns,
// `right` past the amount, and the title and subtitle get what remains. The order of the steps
// therefore matters, as each column starts where the last one stopped.
void paint(QPainter& painter, const QRect& rect, const DocumentRowView& row, Qt::LayoutDirection direction,
           double ratio) {
    painter.save();
    painter.setClipRect(rect);
    Painting::selectedRow(painter, QRectF(rect), row.selected, direction);
    // Set after the selection is painted, and skipped for a selected row, so a voided document is
    // dimmed only while it is not selected.
    if (row.voided && !row.selected) painter.setOpacity(0.6);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect, r); };
    const int top = rect.top();
    const int upper = top + 6;
    const int lower = top + 25;
    const int lineHeight = 17;
    int left = rect.left() + padding;
    int right = rect.right() - padding;

    const int column = TwoLineRow::dateColumnWidth();
    oneLine(painter, QRect(left, upper, column, lineHeight), rect, direction, row.date, Theme::uiSmall(),
            ColorRole::textSecondary, false);
    oneLine(painter, QRect(left, lower, column, lineHeight), rect, direction, row.number, Theme::amount(10.5),
            ColorRole::textTertiary, row.voided);
    left += column + gap;

    // A row without an icon reserves no space for one, so its title starts 30 pixels further left.
    if (!row.icon.isEmpty()) {
        const int side = qRound(Icons::pixelsForPoints(13));
        const QRect box = visual(QRect(left + (18 - side) / 2, top + (DocumentRowPainter::height - side) / 2, side, side));
        painter.drawPixmap(box.topLeft(), Icons::pixmap(row.icon, side, Icons::Weight::regular, row.iconRole, direction, ratio));
        left += 18 + gap;
    }

    // The amount column at its full width: the amount, and its second line under it.
    const QFont amountFont = Theme::amount(12, QFont::Medium);
    const QFont detailFont = Theme::amount(10);
    int amountWidth = Painting::textWidth(amountFont, row.amount);
    if (row.amountDetail) amountWidth = std::max(amountWidth, Painting::textWidth(detailFont, *row.amountDetail));
    const int amountLeft = right - amountWidth + 1;
    if (row.amountDetail) {
        oneLine(painter, QRect(amountLeft, upper, amountWidth, lineHeight), rect, direction, row.amount, amountFont,
                row.amountRole, row.amountStruck, Qt::AlignTrailing);
        oneLine(painter, QRect(amountLeft, lower, amountWidth, lineHeight), rect, direction, *row.amountDetail, detailFont,
                ColorRole::textTertiary, false, Qt::AlignTrailing);
    } else {
        oneLine(painter, QRect(amountLeft, top, amountWidth, DocumentRowPainter::height), rect, direction, row.amount,
                amountFont, row.amountRole, row.amountStruck, Qt::AlignTrailing);
    }
    right -= amountWidth + gap;

    // Badges, then the agent badge.
    std::vector<std::pair<Badge::Props, int>> badges;
    int badgesWidth = 0;
    for (const RowBadge& badge : row.badges) {
        Badge::Props props{badge.text, badge.foreground, badge.background, badge.symbol};
        const int width = Badge::widthFor(props, badge.text);
        badgesWidth += width + (badgesWidth > 0 ? 4 : 0);
        badges.emplace_back(props, width);
    }
    const int agent = row.agent ? agentWidth(*row.agent, row.agentCompact) : 0;
    // Spaces of 4 go between badges, not at the ends: badges of 40 and 50 make 94, and a compact
    // agent badge of 20 brings it to 118. `drawBadges` steps by the same amounts, so it ends
    // exactly at this width.
    const int allWidth = badgesWidth + (agent > 0 ? agent + (badgesWidth > 0 ? 4 : 0) : 0);
    const auto drawBadges = [&](int x, int y) {
        for (const auto& [props, width] : badges) {
            Badge::paint(painter, visual(QRect(x, y, width, 20)), props, props.text, direction, ratio);
            x += width + 4;
        }
        if (agent > 0) paintAgent(painter, visual(QRect(x, y, agent, 20)), *row.agent, row.agentCompact, direction, ratio);
    };
    // Badges keep their full width and the title gives way. With `right` at 273 and 118 of badges,
    // they start at 156 and the title ends at 147, 8 pixels before them.
    int titleRight = right;
    if (!row.badgesBelow && allWidth > 0) {
        drawBadges(right - allWidth + 1, upper - 2);
        titleRight = right - allWidth - 8;
    }
    oneLine(painter, QRect(left, upper, titleRight - left + 1, lineHeight), rect, direction, row.title, Theme::uiMedium(),
            row.voided ? ColorRole::textSecondary : ColorRole::textPrimary, row.voided);
    int subtitleLeft = left;
    if (row.badgesBelow && allWidth > 0) {
        drawBadges(subtitleLeft, lower - 2);
        subtitleLeft += allWidth + 6;
    }
    // The second line's parts, each in its colour, joined by the spaced middle dot.
    const QFont small = Theme::uiSmall();
    const QFontMetrics metrics(small);
    const QString separator = QStringLiteral("  ·  ");
    int x = subtitleLeft;
    // Parts are placed until the space runs out. With `right` at 273 and `x` at 200, a part 100
    // wide is held to 74, `x` becomes 274 and the loop ends. If a separator already passes the
    // edge, the next part's width is zero or less and `oneLine` draws it in no space.
    for (std::size_t i = 0; i < row.subtitle.size() && x < right; ++i) {
        if (i > 0) {
            const int width = Painting::textWidth(small, separator);
            oneLine(painter, QRect(x, lower, std::min(width, right - x + 1), lineHeight), rect, direction, separator, small,
                    ColorRole::textTertiary, false);
            x += width;
        }
        const SubtitlePart& part = row.subtitle[i];
        const int width = std::min(Painting::textWidth(small, part.text), right - x + 1);
        oneLine(painter, QRect(x, lower, width, lineHeight), rect, direction, part.text, small,
                part.role.value_or(ColorRole::textTertiary), false);
        x += width;
    }

    // Undoes the dimming before the divider is drawn, so the line under a voided row looks like
    // the others.
    painter.setOpacity(1);
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    painter.restore();
}

} // namespace DocumentRowPainter

} // namespace kelvo

#include "moc_DocumentList.cpp"
