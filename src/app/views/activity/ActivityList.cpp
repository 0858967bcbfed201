/*
 * Shows a change log as one painted list of day headings, change rows and a group's member rows.
 * setLines takes the whole set of lines, locks their undo where the books take no change, and
 * stores them in the model the delegate paints from. rowGeometry places a row's parts, and
 * painting, clicks, tooltips and controlRect share it, so a part answers where it is drawn. Parts
 * are laid out left to right and mirrored last. A press only reports an id through onSelect,
 * onToggle, onUndo or onRedo; the look changes when new lines arrive.
 */
#include "app/views/activity/ActivityList.h"

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr int dayHeight = 32;
constexpr int rowHeight = 56;
constexpr int memberHeight = 44;
constexpr int inset = 24;

// The one source of line heights: the model's size hint, the delegate's sizeHint and the list's
// own sizeHint all read it, so the total height stays the sum of what the rows take.
int heightOf(const ActivityLine& line) {
    switch (line.kind) {
    case ActivityLine::Kind::day: return dayHeight;
    case ActivityLine::Kind::row: return rowHeight;
    case ActivityLine::Kind::member: return memberHeight;
    }
    return rowHeight;
}

// The pill and redo fonts are used both to measure in rowGeometry and to draw in paintRow. A font
// changed in one place only would leave a box too narrow for its text, which would then be elided.
QFont pillFont() { return Theme::system(11, QFont::Medium); }
QFont redoFont() {
    QFont font = Theme::uiSmall();
    font.setWeight(QFont::Medium);
    return font;
}

// Any status but `undone` gives "To review", `none` included, so callers test for `none` first.
QString pillText(ActivityLine::Status status) {
    return status == ActivityLine::Status::undone ? kelvo::trc("Undone", "a change") : kelvo::tr("To review");
}
QString undoText(const ActivityLine& line) {
    return line.action == ActivityLine::Action::undoAll ? kelvo::tr("Undo all") : kelvo::tr("Undo");
}

// What a screen reader says for `line`: its time, title, the agent and the detail, its status
// and the actions its row shows (a narrow row that leaves some out still says them all, as the
// change panel beside it shows them).
QString spokenText(const ActivityLine& line) {
    // Day headings and member rows show no time, status or action, so only their title and detail
    // are spoken.
    if (line.kind != ActivityLine::Kind::row) return SpokenText::joined({line.title, line.detail});
    QStringList parts{line.time, line.title, line.byAgent ? line.agentName : QString(), line.detail};
    if (line.status != ActivityLine::Status::none) parts << pillText(line.status);
    // Status and action are independent fields, so an undone row speaks its status and "Redo"
    // first, and then whatever action it also carries.
    if (line.status == ActivityLine::Status::undone) parts << kelvo::tr("Redo");
    if (line.action == ActivityLine::Action::undo || line.action == ActivityLine::Action::undoAll)
        parts << undoText(line);
    if (line.action == ActivityLine::Action::lock) parts << line.lockHelp;
    return SpokenText::joined(parts);
}

// The narrowest the title and detail may get before a row leaves parts out.
constexpr int minTextWidth = 120;

// Where a row's parts lie, laid out left to right inside `whole`; a part left out is empty.
struct RowGeometry {
    QRect time;
    QRect mark;
    QRect text;
    QRect pill;
    QRect redo;
    QRect undo;
    QRect toggle;
};

// Which parts a row too narrow for all of them leaves out, in the order it gives them up: the
// status, then the action column, then the time and the agent mark. The change panel beside
// the row shows all of them.
struct RowParts {
    bool status = true;
    bool action = true;
    bool time = true;
};

// Works from the two ends inwards: time and agent mark from the left, action column and status
// from the right, and the text gets what remains between them. A part that is not placed keeps a
// null rectangle, which painting and hit tests read as absent.
RowGeometry rowGeometry(const ActivityLine& line, const QRect& whole, RowParts parts) {
    RowGeometry g;
    const int mid = whole.top() + whole.height() / 2;
    const int left = whole.left() + inset;
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge just
    // past it. A row 600 wide starting at 0 gives 576 here.
    const int right = whole.right() + 1 - inset;
    int textLeft = left;
    if (parts.time) {
        // The minimum of 58 lines up the titles of rows with short times. With `left` at 24 the
        // time ends at 82, the mark spans 88 to 110 and the text starts at 122; a wider time
        // pushes its own row's text further in.
        const int timeWidth = std::max(58, Painting::textWidth(Theme::amount(11), line.time));
        g.time = QRect(left, mid - 8, timeWidth, 16);
        // Room for the mark is kept whether or not an agent made the change, so titles start at
        // the same place in both cases. Whether it is drawn is decided in paintRow.
        g.mark = QRect(g.time.right() + 1 + 6, mid - 11, 22, 22);
        textLeft = g.mark.right() + 1 + 12;
    }
    // Without the action column there is no anchor for the status either, so the text runs to the
    // inset. The caller gives up the status before the action, so nothing asked for is lost here.
    if (!parts.action) {
        g.text = QRect(textLeft, whole.top(), std::max(0, right - textLeft), whole.height());
        return g;
    }

    // The action column at the trailing end: the undo button, then a group's chevron.
    int actionWidth = 0;
    if (line.action == ActivityLine::Action::undo || line.action == ActivityLine::Action::undoAll)
        actionWidth = 10 + 12 + 5 + Painting::textWidth(Theme::uiSmall(), undoText(line)) + 10;
    else if (line.action == ActivityLine::Action::lock)
        actionWidth = 16;
    const int toggleWidth = line.group ? 22 : 0;
    // At least 72 is kept even for a row with no action, so that pills of rows with narrow or no
    // actions line up. A label 50 wide makes a button of 87, and with a chevron the column grows
    // to 87 + 26 = 113.
    const int column = std::max(72, actionWidth + (toggleWidth ? toggleWidth + 4 : 0));
    const int columnLeft = right - column;
    if (toggleWidth) g.toggle = QRect(right - toggleWidth, mid - 11, toggleWidth, 22);
    const int actionRight = right - (toggleWidth ? toggleWidth + 4 : 0);
    if (actionWidth) g.undo = QRect(actionRight - actionWidth, mid - 12, actionWidth, 24);

    int statusRight = columnLeft - 12;
    // Redo is placed first because it sits nearest the action column; the pill then goes to its
    // left. Swapping the two blocks would swap them on screen.
    if (parts.status && line.status == ActivityLine::Status::undone) {
        const int redo = Painting::textWidth(redoFont(), kelvo::tr("Redo"));
        g.redo = QRect(statusRight - redo, mid - 10, redo, 20);
        statusRight = g.redo.left() - 8;
    }
    if (parts.status && line.status != ActivityLine::Status::none) {
        const int pill = Painting::textWidth(pillFont(), pillText(line.status)) + 16;
        g.pill = QRect(statusRight - pill, mid - 10, pill, 20);
        statusRight = g.pill.left() - 12;
    }
    g.text = QRect(textLeft, whole.top(), std::max(0, statusRight - textLeft), whole.height());
    return g;
}

// The row's parts in `whole`, leaving out what leaves the text too little room.
RowGeometry rowGeometry(const ActivityLine& line, const QRect& whole) {
    RowParts parts;
    RowGeometry g = rowGeometry(line, whole, parts);
    // Each turn gives up one more part and lays the row out again, stopping once the text has 120.
    // At 300 wide with no status or action, the text gets 192 - 122 = 70; dropping the status
    // changes nothing, dropping the action column gives 276 - 122 = 154, and the time stays. If
    // all three go, the text may still be narrower than 120.
    for (bool* part : {&parts.status, &parts.action, &parts.time}) {
        if (g.text.width() >= minTextWidth) break;
        *part = false;
        g = rowGeometry(line, whole, parts);
    }
    return g;
}

// The part of a line's rectangle `whole` left of the `covered` trailing width, in the
// left-to-right coordinates the parts are laid out in (`mirrored` then turns them round about
// the whole line, so in a right-to-left window the covered part is on the left).
QRect laidRect(const QRect& whole, int covered) {
    return whole.adjusted(0, 0, -std::clamp(covered, 0, whole.width()), 0);
}

// `row` must be the whole line, not its uncovered part. In a row from 0 to 599, a time at 24 with
// width 58 ends at pixel 81 and moves to 599 - 81 = 518, which leaves the same 24 free at the
// right edge. A null rectangle is returned as it is, so it still reads as a part left out.
QRect mirrored(const QRect& rect, const QRect& row, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight || rect.isNull()) return rect;
    return QRect(row.left() + row.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

// A one-line text with its first search match marked, elided to the box, struck through when
// asked; laid out in its own direction and placed at the box's leading edge.
void drawMarked(QPainter& painter, const QRect& box, const QString& text, const QFont& font, ColorRole role,
                const std::optional<TextMark>& mark, bool struck, Qt::LayoutDirection direction) {
    QFont shown = font;
    // Set before the text is measured and elided, so the metrics belong to the font that is drawn.
    shown.setStrikeOut(struck);
    const QFontMetrics metrics(shown);
    const QString elided = Painting::elidedAtWord(metrics, text, box.width());
    QTextLayout layout(elided, shown);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    const Qt::LayoutDirection own = Painting::textDirection(elided, direction);
    option.setTextDirection(own);
    // At the interface's leading edge, whichever way the text itself runs.
    option.setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    // AlignAbsolute matters when the text runs against the interface: without it Qt swaps left and
    // right for right-to-left text, and an Arabic title in an English window would leave the
    // leading edge.
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    // The mark's start and length count from the beginning of the full text, so they are applied
    // only if nothing was cut; an elided title shows no mark.
    if (mark && elided == text) {
        QTextCharFormat marked;
        QFont bold = Theme::system(13, QFont::Bold);
        // The format's font replaces the layout's font over the marked range, so the strike-out
        // has to be set again or the line through an undone title would break at the match.
        bold.setStrikeOut(struck);
        marked.setFont(bold);
        marked.setForeground(Theme::color(ColorRole::accentText));
        formats.push_back({static_cast<int>(mark->start), static_cast<int>(mark->length), marked});
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(box.width());
    layout.endLayout();
    painter.setPen(Theme::color(role));
    const double top = box.top() + (box.height() - line.height()) / 2.0;
    layout.draw(&painter, QPointF(box.left(), top));
}

void drawPlain(QPainter& painter, const QRect& box, const QString& text, const QFont& font, ColorRole role, int align) {
    // Qt gives AlignLeading and AlignLeft the same value, so either one takes this path. The
    // direction comes from the painter, which is why the delegate's paint sets it before anything
    // is drawn.
    if (align == Qt::AlignLeading) {
        // Laid out by a text layout as the titles are: a painter text of mixed directions can
        // come out wider than its measured cut and run under whatever lies beside the row.
        drawMarked(painter, box, text, font, role, std::nullopt, false, painter.layoutDirection());
        return;
    }
    painter.setFont(font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, QRectF(box), align | Qt::AlignVCenter,
                       Painting::elidedAtWord(QFontMetrics(font), text, box.width()));
}

} // namespace

/// The list's lines, keyed by id for rows and member rows.
class ActivityListModel : public QAbstractListModel {
public:
    // A changed number of lines resets the model, which makes the view drop its current index; an
    // equal number only announces changed data, so the view keeps its place. Going from 12 lines
    // to 15 resets, from 12 to 12 does not. The lines must be replaced between the begin and end
    // calls, as Qt requires.
    void setLines(std::vector<ActivityLine> lines) {
        const bool reset = lines.size() != lines_.size();
        if (reset) beginResetModel();
        lines_ = std::move(lines);
        if (reset) endResetModel();
        else if (!lines_.empty()) Q_EMIT dataChanged(index(0), index(static_cast<int>(lines_.size()) - 1));
    }
    [[nodiscard]] const std::vector<ActivityLine>& lines() const { return lines_; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat, and Qt expects a valid parent in a flat model to have no children.
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const ActivityLine& line = lines_[static_cast<std::size_t>(index.row())];
        if (role == Qt::AccessibleTextRole) return spokenText(line);
        if (role == Qt::DisplayRole) return line.title;
        if (role == Qt::SizeHintRole) return QSize(0, heightOf(line));
        return {};
    }
    // The row is not checked against the size, so it must come from a current index of this model.
    // The reference is valid only until the next setLines.
    [[nodiscard]] const ActivityLine& line(int row) const { return lines_[static_cast<std::size_t>(row)]; }

private:
    std::vector<ActivityLine> lines_;
};

namespace {

class ActivityDelegate : public QStyledItemDelegate {
public:
    /// `covered` is the list's covered width, read at each paint; the list owns it and the delegate.
    ActivityDelegate(ActivityListModel& lines, const int& covered, QObject* parent)
        : QStyledItemDelegate(parent), lines_(lines), covered_(covered) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ActivityLine& line = lines_.line(index.row());
        // The row painters change the pen, brush and render hints without putting them back; save
        // and restore keep that from reaching the next line.
        painter->save();
        // drawPlain reads the direction back from the painter, so this has to come before the
        // painters below.
        painter->setLayoutDirection(option.direction);
        switch (line.kind) {
        case ActivityLine::Kind::day: paintDay(*painter, option, line, covered_); break;
        case ActivityLine::Kind::row: paintRow(*painter, option, line, covered_); break;
        case ActivityLine::Kind::member: paintMember(*painter, option, line, covered_); break;
        }
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return QSize(0, heightOf(lines_.line(index.row())));
    }

private:
    static void paintDay(QPainter& painter, const QStyleOptionViewItem& option, const ActivityLine& line, int covered) {
        const QRect whole = option.rect;
        painter.fillRect(whole, Theme::color(ColorRole::bgSurface));
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, option.direction);
        // The background and hairline span the whole line, while the title is fitted into the
        // uncovered part only.
        drawPlain(painter, mirrored(laidRect(whole, covered).adjusted(inset, 0, -inset, 0), whole, option.direction),
                  line.title, Theme::system(12, QFont::DemiBold), ColorRole::textSecondary, Qt::AlignLeading);
    }

    static void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const ActivityLine& line, int covered) {
        const QRect whole = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        const QWidget* widget = option.widget;
        Painting::selectedRow(painter, QRectF(whole), line.selected, direction);
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        // The click and tooltip code computes the same geometry from the line's visual rectangle.
        // A part moved here alone would be drawn in one place and answer in another.
        const RowGeometry g = rowGeometry(line, laidRect(whole, covered));
        const auto place = [&](const QRect& r) { return mirrored(r, whole, direction); };

        if (!g.time.isNull())
            drawPlain(painter, place(g.time), line.time, Theme::amount(11), ColorRole::textTertiary, Qt::AlignLeading);
        if (line.byAgent && !g.mark.isNull()) {
            const QRect mark = place(g.mark);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Painting::tinted(ColorRole::info, 0.14));
            painter.drawEllipse(mark);
            const QPixmap sparkles = Painting::symbol(widget, QStringLiteral("sparkles"), 9, Icons::Weight::semibold, ColorRole::info);
            const QSizeF size = sparkles.deviceIndependentSize();
            painter.drawPixmap(QPointF(mark.center().x() + 0.5 - size.width() / 2, mark.center().y() + 0.5 - size.height() / 2),
                               sparkles);
        }

        const int mid = whole.top() + whole.height() / 2;
        // In a row 56 high the title takes 9 to 27 and the detail 30 to 46. The title keeps this
        // place when there is no detail, unlike in paintMember.
        const QRect title(g.text.left(), mid - 19, g.text.width(), 18);
        drawMarked(painter, place(title), line.title, Theme::uiMedium(),
                   line.undone ? ColorRole::textTertiary : ColorRole::textPrimary, line.mark, line.undone, direction);

        // The detail line: the agent's name, the separator, the detail text.
        QRect detail(g.text.left(), mid + 2, g.text.width(), 16);
        const QFont small = Theme::uiSmall();
        bool showsDetail = !line.detail.isEmpty();
        if (line.byAgent) {
            QFont medium = small;
            medium.setWeight(QFont::Medium);
            const QString separator = BidiText::separator();
            const int separatorWidth = Painting::textWidth(small, separator);
            const int full = Painting::textWidth(medium, line.agentName);
            const int room = detail.width();
            // A long agent name leaves the detail at least two fifths of a short line; a line
            // with no room left for the detail shows the name alone, without a dangling " · ".
            int nameWidth = std::min(full, room);
            // With room 200, separator 10, name 180 and detail 40, the name gets max(120, 150) =
            // 150 and the detail fits whole. With a detail of 100 it gets max(120, 90) = 120, and
            // the detail is elided into the remaining 70.
            if (showsDetail && full + separatorWidth + Painting::textWidth(small, line.detail) > room)
                nameWidth = std::min(full, std::max(room * 3 / 5, room - separatorWidth - Painting::textWidth(small, line.detail)));
            // With room 70, separator 10, name 60 and detail 100, the name would get 42 and leave
            // 18 for the detail. That is under 24, so the detail is dropped and the name takes its
            // full 60.
            if (room - nameWidth - separatorWidth < 24) {
                showsDetail = false;
                nameWidth = std::min(full, room);
            }
            drawPlain(painter, place(QRect(detail.left(), detail.top(), nameWidth, 16)), line.agentName, medium,
                      ColorRole::info, Qt::AlignLeading);
            // setLeft moves only the left edge, so the box shrinks to what follows the name, and
            // below to what follows the separator. The moves are made in unmirrored coordinates;
            // `place` turns the box round only when drawing.
            detail.setLeft(detail.left() + nameWidth);
            if (showsDetail) {
                drawPlain(painter, place(QRect(detail.left(), detail.top(), separatorWidth, 16)), separator, small,
                          ColorRole::textTertiary, Qt::AlignLeading);
                detail.setLeft(detail.left() + separatorWidth);
            }
        }
        if (showsDetail && detail.width() > 0)
            drawPlain(painter, place(detail), line.detail, small,
                      line.undone ? ColorRole::textTertiary : ColorRole::textSecondary, Qt::AlignLeading);

        if (!g.pill.isNull()) {
            const bool undone = line.status == ActivityLine::Status::undone;
            const QRect pill = place(g.pill);
            // A radius of 10 on a pill 20 high makes its ends half circles.
            Painting::roundedBox(painter, QRectF(pill), 10,
                                 undone ? Theme::color(ColorRole::bgActive) : Painting::tinted(ColorRole::info, 0.12),
                                 Qt::transparent, 0);
            drawPlain(painter, pill, pillText(line.status), pillFont(), undone ? ColorRole::textTertiary : ColorRole::info,
                      Qt::AlignHCenter);
            // rowGeometry places redo together with the pill of an undone row, so the pill's null
            // test above covers both. Where the books take no change redo stays visible but looks
            // disabled, and mouseReleaseEvent does not act on it.
            if (undone)
                drawPlain(painter, place(g.redo), kelvo::tr("Redo"), redoFont(),
                          BooksLock::reasonIn(widget).isEmpty() ? ColorRole::accentText : ColorRole::textDisabled,
                          Qt::AlignLeading);
        }

        // The lock takes the undo button's place, so its tooltip in viewportEvent is tested
        // against the same rectangle.
        if (line.action == ActivityLine::Action::lock && !g.undo.isNull()) {
            const QPixmap lock = Painting::symbol(widget, QStringLiteral("lock"), 11, Icons::Weight::regular, ColorRole::textTertiary);
            const QRect box = place(g.undo);
            const QSizeF size = lock.deviceIndependentSize();
            painter.drawPixmap(QPointF(box.center().x() + 0.5 - size.width() / 2, box.center().y() + 0.5 - size.height() / 2), lock);
        } else if (!g.undo.isNull()) {
            const QRect box = place(g.undo);
            Painting::roundedBox(painter, QRectF(box), 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
            const QPixmap arrow = Painting::symbol(widget, QStringLiteral("arrow.uturn.backward"), 10, Icons::Weight::semibold,
                                                   ColorRole::textPrimary);
            const QSizeF size = arrow.deviceIndependentSize();
            // Symbol and label are cut from the unmirrored button and then placed one by one.
            // Cutting them from the mirrored `box` would keep the symbol on the left in a
            // right-to-left window.
            const QRect symbolBox = place(QRect(g.undo.left() + 10, g.undo.top(), 12, g.undo.height()));
            painter.drawPixmap(QPointF(symbolBox.center().x() + 0.5 - size.width() / 2,
                                       symbolBox.center().y() + 0.5 - size.height() / 2),
                               arrow);
            const QRect label = place(QRect(g.undo.left() + 27, g.undo.top(), g.undo.width() - 37, g.undo.height()));
            drawPlain(painter, label, undoText(line), Theme::uiSmall(), ColorRole::textPrimary, Qt::AlignLeading);
        }
        if (!g.toggle.isNull()) {
            const QPixmap chevron = Painting::symbol(
                widget, line.expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"), 10,
                Icons::Weight::semibold, ColorRole::textSecondary);
            const QRect box = place(g.toggle);
            const QSizeF size = chevron.deviceIndependentSize();
            painter.drawPixmap(QPointF(box.center().x() + 0.5 - size.width() / 2, box.center().y() + 0.5 - size.height() / 2),
                               chevron);
        }
    }

    // A member row shows a bar, a title and an optional detail. It has no controls of its own, so
    // a click on it can only select it.
    static void paintMember(QPainter& painter, const QStyleOptionViewItem& option, const ActivityLine& line, int covered) {
        const QRect whole = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        Painting::selectedRow(painter, QRectF(whole), line.selected, direction);
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        const auto place = [&](const QRect& r) { return mirrored(r, whole, direction); };
        const int mid = whole.top() + whole.height() / 2;
        const int right = laidRect(whole, covered).right() + 1 - inset;
        // Indented under the group's title, unless that leaves its text too little room.
        const int indented = whole.left() + 118;
        // For a line starting at 0 the indent holds while `right` is at least 118 + 12 + 120 =
        // 250, that is, from 274 uncovered pixels. At 260, `right` is 236 and the text would get
        // 106, so the bar moves to 24 and the text gets 236 - 36 = 200.
        const int left = right - (indented + 12) >= minTextWidth ? indented : whole.left() + inset;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::accentSubtle));
        painter.drawRoundedRect(QRectF(place(QRect(left, mid - 15, 2, 30))), 1, 1);
        const int textLeft = left + 12;
        const int width = std::max(0, right - textLeft);
        const bool hasDetail = !line.detail.isEmpty();
        // Without a detail the title is centred in the row; with one it moves up to make room for
        // the second line.
        const QRect title(textLeft, hasDetail ? mid - 17 : mid - 9, width, 17);
        drawMarked(painter, place(title), line.title, Theme::system(12.5, QFont::Medium),
                   line.undone ? ColorRole::textTertiary : ColorRole::textPrimary, line.mark, line.undone, direction);
        if (hasDetail)
            drawPlain(painter, place(QRect(textLeft, mid + 1, width, 15)), line.detail, Theme::system(11.5),
                      ColorRole::textSecondary, Qt::AlignLeading);
    }

    ActivityListModel& lines_;
    const int& covered_;
};

} // namespace

ActivityList::ActivityList(ViewContext& context, QWidget* parent) : ListView(parent), model_(new ActivityListModel) {
    setObjectName(QStringLiteral("activityRows"));
    setAccessibleName(kelvo::tr("Activity"));
    // Neither setModel nor setItemDelegate takes ownership, so the list is made the parent of both
    // objects and deletes them with itself.
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new ActivityDelegate(*model_, covered_, this));
    // Day, row and member lines differ in height; with uniform sizes the view would use the first
    // line's height for all of them.
    setUniformItemSizes(false);
    followSnapshot(context);
    // A change's panel open beside the list follows the keys from row to row.
    setChoiceFollowsKeys(true);
}

void ActivityList::setLines(std::vector<ActivityLine> lines) {
    // In books that take no change nothing is undone: a row's undo is locked, saying why, as a
    // change in a closed period is.
    if (const QString off = BooksLock::reasonIn(this); !off.isEmpty())
        for (ActivityLine& line : lines)
            if (line.action == ActivityLine::Action::undo || line.action == ActivityLine::Action::undoAll) {
                line.action = ActivityLine::Action::lock;
                line.lockHelp = off;
            }
    // Compared after the locking above, because the stored lines were locked the same way.
    // Comparing the caller's lines as given would find a difference at each call in locked books
    // and repaint for nothing.
    if (lines == model_->lines()) return;
    // The chosen row is read from the lines' `selected` flags, so it can move just because lines
    // were added or removed above it. It has to be read before the model is changed.
    const int chosenBefore = chosenRow();
    model_->setLines(std::move(lines));
    if (chosenRow() != chosenBefore) followChoice();
    viewport()->update();
}

const std::vector<ActivityLine>& ActivityList::lines() const { return model_->lines(); }

// Only a repaint is needed, since line heights do not depend on the covered width. A negative
// width counts as 0; one wider than the line is limited in laidRect.
void ActivityList::setCoveredWidth(int width) {
    width = std::max(0, width);
    if (width == covered_) return;
    covered_ = width;
    viewport()->update();
}

QRect ActivityList::laidOut(const QRect& whole) const { return laidRect(whole, covered_); }

// The result is in viewport coordinates and may lie outside the visible part when the line is
// scrolled away. Day headings are passed over, and an unknown id gives a null rectangle.
QRect ActivityList::lineRect(const Uuid& id) const {
    const std::vector<ActivityLine>& lines = model_->lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind != ActivityLine::Kind::day && lines[i].id == id)
            return visualRect(model_->index(static_cast<int>(i)));
    return {};
}

void ActivityList::bringIntoView(const Uuid& id) {
    // A hidden list only remembers the id, and showEvent carries the request out. A later request
    // replaces the earlier one, so only the last is honoured.
    if (!isVisible()) {
        awaitsShow_ = id;
        return;
    }
    // A request carried out now also cancels a remembered one, which would otherwise scroll away
    // from it at the next show.
    awaitsShow_.reset();
    const std::vector<ActivityLine>& lines = model_->lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind != ActivityLine::Kind::day && lines[i].id == id) {
            scrollTo(model_->index(static_cast<int>(i)), QAbstractItemView::EnsureVisible);
            return;
        }
}

// Gives the place of a row's "undo", "redo" or "toggle" in viewport coordinates, already mirrored.
// The result is null for another name, a member row, a locked undo, or a part the row is too
// narrow to show.
QRect ActivityList::controlRect(const Uuid& id, const QString& control) const {
    const std::vector<ActivityLine>& lines = model_->lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ActivityLine& line = lines[i];
        if (line.kind != ActivityLine::Kind::row || line.id != id) continue;
        const QRect whole = visualRect(model_->index(static_cast<int>(i)));
        const RowGeometry g = rowGeometry(line, laidOut(whole));
        const bool undo = line.action == ActivityLine::Action::undo || line.action == ActivityLine::Action::undoAll;
        const QRect found = control == QStringLiteral("undo") && undo ? g.undo
                            : control == QStringLiteral("redo")       ? g.redo
                            : control == QStringLiteral("toggle")     ? g.toggle
                                                                      : QRect();
        return mirrored(found, whole, layoutDirection());
    }
    return {};
}

// Asks for the height of all lines without scrolling: a day, two rows and a member give 32 + 112 +
// 44 = 188, and an empty list gives 0.
QSize ActivityList::sizeHint() const {
    int height = 0;
    for (const ActivityLine& line : model_->lines()) height += heightOf(line);
    return {600, height};
}

void ActivityList::showEvent(QShowEvent* event) {
    ListView::showEvent(event);
    // The remembered id is cleared before the call, so it is used once. Qt already counts the
    // widget as visible when the show event arrives, so bringIntoView scrolls instead of storing
    // the id again.
    if (const std::optional<Uuid> id = std::exchange(awaitsShow_, std::nullopt)) bringIntoView(*id);
}

bool ActivityList::pressable(const QModelIndex& index) const {
    return model_->line(index.row()).kind != ActivityLine::Kind::day;
}

void ActivityList::press(const QModelIndex& index) {
    // Copied, not referenced: onSelect may lead to setLines, which replaces the stored lines while
    // the id is still in use.
    const ActivityLine line = model_->line(index.row());
    if (line.kind != ActivityLine::Kind::day && onSelect) onSelect(line.id); // may rebuild the list
}

bool ActivityList::isChosen(const QModelIndex& index) const {
    // The choice is the `selected` flag the caller put on the line, so a press does not show as
    // chosen until new lines say so.
    return index.isValid() && model_->line(index.row()).selected;
}

void ActivityList::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // A row's fold, undo and redo marks answer a click on them; the rest of the row selects it.
    std::function<void(const Uuid&)> target;
    Uuid id;
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const ActivityLine line = model_->line(index.row());
        if (line.kind == ActivityLine::Kind::row) {
            const QRect whole = visualRect(index);
            const RowGeometry g = rowGeometry(line, laidOut(whole));
            const auto hit = [&](const QRect& r) { return !r.isNull() && mirrored(r, whole, layoutDirection()).contains(at); };
            const bool undo = line.action == ActivityLine::Action::undo || line.action == ActivityLine::Action::undoAll;
            // Undo needs no check of the books here, since setLines has already turned it into a
            // lock; redo has no such step and is checked at the click. A click on a lock, a
            // disabled redo or a mark whose callback is not set leaves `target` empty and selects
            // the row.
            if (line.group && hit(g.toggle)) target = onToggle;
            else if (undo && hit(g.undo)) target = onUndo;
            else if (line.status == ActivityLine::Status::undone && hit(g.redo) && BooksLock::reasonIn(this).isEmpty())
                target = onRedo;
            id = line.id;
        }
    }
    if (!target) return ListView::mouseReleaseEvent(event); // may rebuild the list
    // Calls QListView directly, past ListView's own handling, so the click does not also select
    // the row, while Qt still finishes the press it began. It must run before the callback, which
    // may replace the lines.
    QListView::mouseReleaseEvent(event);
    target(id); // may rebuild the list
}

bool ActivityList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid()) {
            const ActivityLine& line = model_->line(index.row());
            const QRect whole = visualRect(index);
            const RowGeometry g = rowGeometry(line, laidOut(whole));
            const auto hit = [&](const QRect& r) { return !r.isNull() && mirrored(r, whole, layoutDirection()).contains(help->pos()); };
            // A null rectangle never counts as hit, so a lock left out of a narrow row gives no
            // tooltip.
            if (line.kind == ActivityLine::Kind::row && line.action == ActivityLine::Action::lock && hit(g.undo)) {
                QToolTip::showText(help->globalPos(), line.lockHelp, viewport());
                return true;
            }
            if (line.kind == ActivityLine::Kind::row && line.group && hit(g.toggle)) {
                QToolTip::showText(help->globalPos(), line.expanded ? kelvo::tr("Hide changes") : kelvo::tr("Show changes"),
                                   viewport());
                return true;
            }
        }
        // Elsewhere an open tooltip is closed and the event is taken as handled, so the default
        // handling, which would ask the delegate for a tip, does not run.
        QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

} // namespace kelvo
