/*
 * Draws group headers and item rows as the lines of one list view. RecurringList::setProps hands
 * the values to the model, and the delegate reads them back by row number to measure and paint
 * them. Presses and context menus leave through onSelect and onMenu; the selection changes only
 * when setProps brings another selectedID. Each line must hold a header or a row, because code
 * that finds one of them missing reads the other without a check.
 */
#include "app/views/recurring/RecurringList.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo {

/// The list's lines, keyed by item id for rows.
class RecurringListModel : public QAbstractListModel {
public:
    void setProps(RecurringList::Props props) {
        // The sizes are compared first, so std::equal cannot run past the end of the old items.
        // When only selectedID differs there is no reset, and the view keeps its indexes, but the
        // new props are still stored below.
        const bool reset = props.items.size() != props_.items.size() ||
                           !std::equal(props.items.begin(), props.items.end(), props_.items.begin(),
                                       [](const RecurringListItem& a, const RecurringListItem& b) {
                                           return a.header == b.header && a.row == b.row;
                                       });
        if (reset) beginResetModel();
        props_ = std::move(props);
        if (reset) endResetModel();
    }
    [[nodiscard]] const RecurringList::Props& props() const { return props_; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(props_.items.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        // Only the accessible text is served here. The delegate takes what it paints from item()
        // instead, so a new visible value needs no role.
        if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
        const RecurringListItem& item = props_.items[static_cast<std::size_t>(index.row())];
        return item.row ? RecurringRows::spokenText(*item.row) : ListGroupHeader::spokenText(*item.header);
    }
    // The row number is not checked; callers pass one from a valid index or from a loop up to
    // rowCount().
    [[nodiscard]] const RecurringListItem& item(int row) const { return props_.items[static_cast<std::size_t>(row)]; }

private:
    RecurringList::Props props_;
};

namespace {

// Places a rectangle laid out left to right into a row of the given direction.
QRect mirrored(const QRect& rect, const QRect& row, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return rect;
    // QRect::right() is left + width - 1, so the sum needs no correction. In a row from 0 to 99, a
    // box at 10 with width 20 ends at 29 and moves to 0 + 99 - 29 = 70; it then covers 70 to 89
    // and keeps its 10 pixels from the edge.
    return QRect(row.left() + row.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

class RecurringDelegate : public QStyledItemDelegate {
public:
    RecurringDelegate(RecurringListModel& rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const RecurringListItem& item = rows_.item(index.row());
        if (item.header) {
            ListGroupHeader::paint(*painter, option.rect, *item.header, option.direction,
                                   option.widget ? option.widget->devicePixelRatioF() : 1.0);
            return;
        }
        // An empty selectedID equals no id, so without a selection no row is painted as selected.
        paintRow(*painter, option, *item.row, rows_.props().selectedID == item.row->id);
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // RecurringList::sizeHint adds up these same two heights, so a change to one has to be
        // made in the other.
        return QSize(0, rows_.item(index.row()).header ? RecurringRows::headerHeight : RecurringRows::rowHeight);
    }

private:
    static void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const RecurringRowView& row,
                         bool selected) {
        using namespace RecurringRows;
        const QRect whole = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        painter.save();
        painter.setLayoutDirection(direction);
        Painting::selectedRow(painter, QRectF(whole), selected, direction);
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        const QRect inner = whole.adjusted(inset, 0, -inset, 0);
        // All positions below are worked out left to right and turned only here, at the moment of
        // drawing. Code that draws without place() would end up on the wrong side in a
        // right-to-left layout.
        const auto place = [&](QRect r) { return mirrored(r, whole, direction); };
        const auto text = [&](const QRect& r, const QFont& font, ColorRole role, const QString& value, int align) {
            // The fitted line brings its own font along with its text, so both are taken from it
            // rather than from the arguments.
            const Painting::FittedLine shown = Painting::keepingFigures(font, value, r.width());
            painter.setFont(shown.font);
            painter.setPen(Theme::color(role));
            Painting::drawText(painter, QRectF(place(r)), align | Qt::AlignVCenter, shown.text);
        };
        // Vertical positions count from the middle: a single line starts 8 above it, and a pair
        // has its first line above and its second from 1 below.
        const int mid = whole.top() + whole.height() / 2;

        // Amount column at the trailing end, as wide as its texts.
        const QFont amountFont = Theme::amount(12, QFont::Medium);
        const QFont captionFont = Theme::amount(10);
        int amountWidth = Painting::textWidth(amountFont, row.amount);
        if (row.caption) amountWidth = std::max(amountWidth, Painting::textWidth(captionFont, *row.caption));
        // The + 1 makes up for QRect::right() being the last pixel inside. With inner from 10 to
        // 309 and an amount 60 wide, the column starts at 250 and fills 250 to 309. It is measured
        // first, and the middle column gets what is left.
        const int amountLeft = inner.right() + 1 - amountWidth;
        if (row.caption) {
            text(QRect(amountLeft, mid - 16, amountWidth, 16), amountFont, row.amountColor, row.amount, Qt::AlignTrailing);
            text(QRect(amountLeft, mid + 1, amountWidth, 14), captionFont, ColorRole::textTertiary, *row.caption,
                 Qt::AlignTrailing);
        } else {
            text(QRect(amountLeft, mid - 8, amountWidth, 16), amountFont, row.amountColor, row.amount, Qt::AlignTrailing);
        }

        // Date column.
        int x = inner.left();
        const QFont dateFont = row.dateStrong ? Theme::system(12, QFont::Medium) : Theme::uiSmall();
        // Without a detail the date is centred alone; either way the column keeps its fixed width,
        // so the symbols line up from row to row.
        if (row.dateDetail.isEmpty()) {
            text(QRect(x, mid - 8, dateWidth, 16), dateFont, row.dateColor, row.dateLine, Qt::AlignLeading);
        } else {
            text(QRect(x, mid - 16, dateWidth, 16), dateFont, row.dateColor, row.dateLine, Qt::AlignLeading);
            text(QRect(x, mid + 1, dateWidth, 14), Theme::amount(10.5), row.detailColor, row.dateDetail, Qt::AlignLeading);
        }
        x += dateWidth + spacing;

        // Kind symbol.
        const QPixmap symbol = Painting::symbol(option.widget, row.symbol, 12, Icons::Weight::regular, ColorRole::textTertiary);
        const QSizeF size = symbol.deviceIndependentSize();
        // The box is mirrored and the symbol centred inside it, so the picture changes sides
        // without being flipped. Its size is taken in device-independent units, since the pixmap
        // may hold more pixels than that.
        const QRect symbolBox = place(QRect(x, whole.top(), symbolWidth, whole.height()));
        painter.drawPixmap(QPointF(symbolBox.left() + (symbolBox.width() - size.width()) / 2,
                                   symbolBox.top() + (symbolBox.height() - size.height()) / 2),
                           symbol);
        x += symbolWidth + spacing;

        // Middle column: name line and second line, badges on one of them.
        const int middleWidth = std::max(0, amountLeft - spacing - x);
        int badgesWidth = 0;
        std::vector<QString> shown;
        for (const RecurringRowView::Badge& badge : row.badges) {
            shown.push_back(badge.text);
            // The gap of 4 is added before each badge but the first: widths 40 and 50 give 94.
            // paintBadges steps by the same width + 4, and the two must agree or the badges miss
            // the room kept for them.
            badgesWidth += Badge::widthFor({badge.text, badge.foreground, badge.background, badge.symbol}, badge.text) +
                           (badgesWidth > 0 ? 4 : 0);
        }
        const auto paintBadges = [&](int left, int top) {
            int bx = left;
            for (std::size_t i = 0; i < row.badges.size(); ++i) {
                const RecurringRowView::Badge& badge = row.badges[i];
                const Badge::Props props{badge.text, badge.foreground, badge.background, badge.symbol};
                const int width = Badge::widthFor(props, badge.text);
                Badge::paint(painter, place(QRect(bx, top, width, 20)), props, badge.text, direction,
                             option.widget ? option.widget->devicePixelRatioF() : 1.0);
                bx += width + 4;
            }
        };
        const QFont nameFont = Theme::uiMedium();
        const int nameTop = mid - 18;
        if (!row.badgesBelow && !row.badges.empty()) {
            // The badges end at the trailing edge of the middle column, and the name stops 8
            // pixels before them. With a column of 200 and badges of 94, the name gets 98 and the
            // badges start at 106.
            const int nameRoom = std::max(0, middleWidth - badgesWidth - 8);
            text(QRect(x, nameTop, nameRoom, 18), nameFont, ColorRole::textPrimary, row.name, Qt::AlignLeading);
            paintBadges(x + middleWidth - badgesWidth, nameTop - 1);
            text(QRect(x, mid + 1, middleWidth, 16), Theme::uiSmall(), ColorRole::textTertiary, row.line2, Qt::AlignLeading);
        } else {
            text(QRect(x, nameTop, middleWidth, 18), nameFont, ColorRole::textPrimary, row.name, Qt::AlignLeading);
            int lineLeft = x;
            if (!row.badges.empty()) {
                paintBadges(x, mid);
                // Here the badges lead the second line, and its text follows after 6 pixels: in a
                // column of 200 with badges of 94, it starts at 100 and has 100 left.
                lineLeft += badgesWidth + 6;
            }
            text(QRect(lineLeft, mid + 1, std::max(0, x + middleWidth - lineLeft), 16), Theme::uiSmall(),
                 ColorRole::textTertiary, row.line2, Qt::AlignLeading);
        }
        // The painter is shared with the other rows, so the direction, font and pen set here must
        // not stay behind.
        painter.restore();
    }

    RecurringListModel& rows_;
};

} // namespace

RecurringList::RecurringList(ViewContext& context, QWidget* parent)
    : ListView(parent), model_(new RecurringListModel) {
    setObjectName(QStringLiteral("recurringRows"));
    // Qualified because a plain tr in a QObject class would find QObject::tr.
    setAccessibleName(kelvo::tr("Recurring"));
    // The model is created without a parent in the initializer list; this makes the list its
    // owner.
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new RecurringDelegate(*model_, this));
    setMouseTracking(false);
    followSnapshot(context);
    // The item shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

void RecurringList::setProps(Props props) {
    // Compared before the props are moved into the model, which overwrites the old selection.
    const bool choiceMoved = props.selectedID != model_->props().selectedID;
    model_->setProps(std::move(props));
    // Comes after the model has the new values, because isChosen reads selectedID from there.
    if (choiceMoved) followChoice();
    // When the lines are equal the model signals nothing, so a change of selection alone shows
    // only through this repaint. The size hint follows the items, hence the geometry update after
    // it.
    viewport()->update();
    updateGeometry();
}

const RecurringList::Props& RecurringList::props() const { return model_->props(); }

QRect RecurringList::rowRect(const Uuid& id) const {
    for (int i = 0; i < model_->rowCount(); ++i) {
        const RecurringListItem& item = model_->item(i);
        // Headers have no id and are passed over. The rectangle is in viewport coordinates, as
        // visualRect gives it.
        if (item.row && item.row->id == id) return visualRect(model_->index(i));
    }
    return {};
}

// Asks for the full height of all lines: two headers and five rows give 2 * headerHeight + 5 *
// rowHeight.
QSize RecurringList::sizeHint() const {
    int height = 0;
    for (const RecurringListItem& item : model_->props().items)
        height += item.header ? RecurringRows::headerHeight : RecurringRows::rowHeight;
    return {600, height};
}

// Headers cannot be pressed.
bool RecurringList::pressable(const QModelIndex& index) const { return model_->item(index.row()).row.has_value(); }

void RecurringList::press(const QModelIndex& index) {
    const RecurringListItem& item = model_->item(index.row());
    if (item.row && onSelect) onSelect(item.row->id); // may rebuild the page
}

bool RecurringList::isChosen(const QModelIndex& index) const {
    const std::optional<Uuid>& selected = model_->props().selectedID;
    // An invalid index has no line in the model, so it is turned away before item() is called.
    if (!index.isValid() || !selected) return false;
    const RecurringListItem& item = model_->item(index.row());
    return item.row && item.row->id == *selected;
}

void RecurringList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    if (!index.isValid()) return;
    const RecurringListItem& item = model_->item(index.row());
    // A right click on a header does nothing, as a header has no item to open a menu for.
    if (!item.row || !onMenu) return;
    const QRect rect = visualRect(index);
    const QPoint at = viewport()->mapFrom(this, event->pos());
    // The anchor is one pixel wide at the pointer but as tall as the row, so a menu placed against
    // it clears the row's text line.
    onMenu(item.row->id, QRect(at.x(), rect.top(), 1, rect.height()));
}

} // namespace kelvo
