/*
 * Lays out, paints and speaks a list of holdings in which column titles, group headings and
 * holding rows are all lines of one flat model. `items()` turns the groups into lines,
 * `setProps()` hands them to the model with the column widths, fit and selection, and the delegate
 * reads them back by row number to measure and paint. Geometry is worked out left to right and
 * mirrored last, for painting and for hit tests alike. Measuring and painting share the same
 * helpers, so a change to a size in one has to be made in the other. Clicks leave through the
 * callbacks, which may rebuild the page.
 */
#include "app/views/investments/HoldingsTable.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace L = HoldingsTableLayout;

/// The table's lines, keyed by holding id for rows and by group id for headings.
class HoldingsTableModel : public QAbstractListModel {
public:
    // The comparison has to come before the move. The model is reset when the lines differ; a
    // change of widths, fit or selection alone raises no model signal, so
    // `HoldingsTable::setProps` asks for the new layout and repaint itself.
    void setProps(HoldingsTable::Props props) {
        const bool reset = props.items != props_.items;
        if (reset) beginResetModel();
        props_ = std::move(props);
        if (reset) endResetModel();
    }
    [[nodiscard]] const HoldingsTable::Props& props() const { return props_; }
    // The list is flat, so a valid parent has no children.
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(props_.items.size());
    }
    // Accessible text is the one role answered. The delegate takes its content straight from
    // `item()`, so anything else that asks the model for display text gets an empty value.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::AccessibleTextRole) return {};
        return spokenText(item(index.row()));
    }
    /// What a screen reader says for `line`: the words it paints in the columns shown, in
    /// reading order; a figure of a row or a heading after its column's title.
    [[nodiscard]] QString spokenText(const HoldingsTableItem& line) const;
    // There is no range check: callers must pass a row from a valid index of this model.
    [[nodiscard]] const HoldingsTableItem& item(int row) const { return props_.items[static_cast<std::size_t>(row)]; }

private:
    HoldingsTable::Props props_;
};

namespace {

// Reflects a rectangle within its row for right-to-left layouts, keeping its size. `right()` is
// inclusive on both rectangles, so no correction by one is needed: in a row from 0 to 599, a
// rectangle from 16 to 115 moves to 484 to 583, again 16 points from the edge.
QRect mirrored(const QRect& rect, const QRect& row, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return rect;
    return QRect(row.left() + row.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

// The columns of a line, left to right in a left-to-right layout.
struct Columns {
    // A column that the fit leaves out keeps its default rectangle, whose width is 0.
    QRect name, heldAt, quantity, price, value, gain;
};

// Columns are cut from the right edge inward, each at its fixed width, and the name gets what is
// left. With the inner right edge at 600, a gain width of 80 and a gap of 12, the gain covers 520
// to 599 and the value column then ends at 507.
Columns columns(const QRect& whole, const HoldingsTable::Props& props) {
    const QRect inner = whole.adjusted(static_cast<int>(L::inset), 0, -static_cast<int>(L::inset), 0);
    const int gap = static_cast<int>(L::gap);
    Columns c;
    // This is the exclusive edge, since `QRect::right()` is one less than left plus width.
    int right = inner.right() + 1;
    const auto take = [&](double width) {
        const int w = static_cast<int>(width);
        const QRect r(right - w, whole.top(), w, whole.height());
        right -= w + gap;
        return r;
    };
    c.gain = take(props.widths.gain);
    c.value = take(props.widths.value);
    // The order of the calls is the order of the columns from the right: the price is taken before
    // the quantity, so the quantity lies to its left.
    if (props.fit != HoldingsTableFit::valueAndGainOnly) {
        c.price = take(props.widths.price);
        c.quantity = take(props.widths.quantity);
    }
    if (props.fit == HoldingsTableFit::full) c.heldAt = take(props.widths.heldAt);
    // `right` already stands one gap before the last column taken, so the name reaches exactly up
    // to it. In a table too narrow for its fixed columns the width stops at 0 rather than turning
    // negative.
    c.name = QRect(inner.left(), whole.top(), std::max(0, right + gap - inner.left() - gap), whole.height());
    return c;
}

// Gives the room `paintBadges` will use, so the text and the warning symbol must be the same in
// both places. The colours here are not the ones a warning is painted in; just the width is asked
// for. The height of 20 matches the rectangles painted there.
QSize badgeSize(const HoldingMark& mark) {
    if (mark.kind == HoldingMark::Kind::agent) return AIBadge::sizeFor(mark.text, false);
    const Badge::Props props{mark.text, ColorRole::textSecondary, ColorRole::bgActive,
                             mark.kind == HoldingMark::Kind::warning ? std::optional<QString>(QStringLiteral("exclamationmark.triangle"))
                                                                     : std::nullopt};
    return {Badge::widthFor(props, mark.text), 20};
}

// Puts 4 points between neighbours and none before the first: badges of 30 and 40 take 30 + 4 + 40
// = 74. `paintBadges` advances by the same 4. No marks give 0.
int badgesWidth(const std::vector<HoldingMark>& marks) {
    int width = 0;
    for (const HoldingMark& mark : marks) width += badgeSize(mark).width() + (width > 0 ? 4 : 0);
    return width;
}

// The choice goes by the length of the name in UTF-16 units, not by its painted width, so a badge
// doesn't jump between lines while the table is resized. The line must hold a row, as it is read
// without a check; the same goes for the helpers below that call this.
bool badgesBelow(const HoldingsTableItem& line) {
    return QString::fromStdString(line.row->position.holding.name).size() >= L::badgesBelowFrom;
}

// The name's room on its first line, and whether it takes two lines there.
int nameRoom(const HoldingsTableItem& line, const QRect& name) {
    // Badges beside the name take their width and 6 points from it: a column of 200 with 74 of
    // badges leaves 120 for the name. Badges on the line below take nothing.
    const bool below = badgesBelow(line);
    return below || line.badges.empty() ? name.width() : std::max(0, name.width() - badgesWidth(line.badges) - 6);
}

// Measured against the room left beside the badges, so a name that would fit the bare column can
// still wrap because of them.
bool wrapsName(const HoldingsTableItem& line, const QRect& name) {
    return Painting::textWidth(Theme::uiMedium(), QString::fromStdString(line.row->position.holding.name)) >
           nameRoom(line, name);
}

bool hasSecondLine(const HoldingsTableItem& line) {
    return !line.notes.empty() || (badgesBelow(line) && !line.badges.empty());
}

int rowHeight(const HoldingsTableItem& line, const QRect& name) {
    const int nameHeight = wrapsName(line, name) ? 36 : 18;
    const int content = nameHeight + (hasSecondLine(line) ? 2 + 20 : 0);
    return std::max(L::rowMinHeight, content + 2 * L::rowPadding);
}

// Where a heading's name menu button lies, left to right; empty without a name.
QRect nameMenuRect(const HoldingsTableItem& line, const QRect& whole, const HoldingsTable::Props& props) {
    // Lines of any kind may be passed: header and holding lines carry no group and get the empty
    // rectangle too. Callers take an empty rectangle to mean that there is no button. The result
    // is not mirrored yet.
    if (!line.group || !line.group->name) return {};
    const Columns c = columns(whole, props);
    const QRect block(static_cast<int>(L::inset) + whole.left(), whole.top(),
                      c.value.left() - static_cast<int>(L::gap) - whole.left() - static_cast<int>(L::inset),
                      whole.height());
    int x = block.left();
    if (line.group->type) x += 7 + 8;
    if (line.group->code)
        x += Painting::textWidth(Theme::amount(10, QFont::Medium), QString::fromStdString(*line.group->code)) + 8 + 8;
    x += Painting::textWidth(Theme::uiMedium(), line.group->title) + 8;
    x += Painting::textWidth(Theme::uiSmall(), QString::fromStdString(L10n::number(line.count))) + 8;
    x += Painting::textWidth(Theme::uiSmall(), line.groupShare) + 8;
    // An 18-point square, centred in the height of the line: 6 points from the top in a line of
    // 30.
    return QRect(x, whole.top() + (whole.height() - 18) / 2, 18, 18);
}

// The titles of the columns shown, in reading order: the name, where it is held (or its type),
// the quantity and the last price where they fit, the value and the gain.
struct Titles {
    QString name, heldAt, quantity, price, value, gain;
};

// A title stays empty when its column isn't shown, and `spokenText` relies on that to decide which
// figures to read. The conditions on `fit` must therefore stay the same as in `columns()`.
Titles titles(const HoldingsTable::Props& props) {
    Titles t{kelvo::tr("Name"), {}, {}, {}, kelvo::trc("Value", "worth"), kelvo::tr("Gain")};
    if (props.fit == HoldingsTableFit::full) t.heldAt = kelvo::tr(L::heldAtTitle(props.byPlace));
    if (props.fit != HoldingsTableFit::valueAndGainOnly) {
        t.quantity = kelvo::tr("Quantity");
        t.price = kelvo::tr("Last price");
    }
    return t;
}

} // namespace

QString HoldingsTableModel::spokenText(const HoldingsTableItem& line) const {
    using SpokenText::joined;
    using SpokenText::labelled;
    const Titles t = titles(props_);
    switch (line.kind) {
    case HoldingsTableItem::Kind::header: return joined({t.name, t.heldAt, t.quantity, t.price, t.value, t.gain});
    case HoldingsTableItem::Kind::group: {
        // The kind guarantees the group here, as `items()` sets one on each heading; likewise the
        // row further down.
        const HoldingGroup& group = *line.group;
        return joined({QString::fromStdString(group.code.value_or(std::string())), group.title,
                       QString::fromStdString(L10n::number(line.count)), line.groupShare,
                       group.note.value_or(QString()), labelled(t.value, line.groupValue),
                       labelled(t.gain, line.groupGain)});
    }
    case HoldingsTableItem::Kind::row: break;
    }
    const HoldingRow& row = *line.row;
    QStringList parts{QString::fromStdString(row.position.holding.name)};
    for (const HoldingMark& mark : line.badges)
        parts << (mark.kind == HoldingMark::Kind::agent ? kelvo::tr("Made by %@", mark.text) : mark.text);
    // The notes are joined into one part, with the same separator that `paintRow` puts between
    // them.
    QString notes;
    for (const QString& note : line.notes) notes += (notes.isEmpty() ? QString() : BidiText::separator()) + note;
    parts << notes;
    if (!t.heldAt.isEmpty()) parts << (props_.byPlace ? row.type : row.heldAt);
    // The quantity's title stands for the price as well, since the two columns are shown or left
    // out together.
    if (!t.quantity.isEmpty())
        parts << labelled(t.quantity, row.quantity) << labelled(t.price, row.price) << row.priceNote;
    parts << labelled(t.value, row.value) << labelled(t.gain, row.gain) << row.gainNote;
    return joined(parts);
}

namespace {

class HoldingsDelegate : public QStyledItemDelegate {
public:
    // The view becomes the delegate's parent and so deletes it; setting a delegate on a view
    // doesn't hand over ownership.
    HoldingsDelegate(HoldingsTableModel& lines, QListView& view) : QStyledItemDelegate(&view), lines_(lines), view_(view) {}

    // Saving and restoring keeps the pen, brush, font and antialiasing set for one line from
    // reaching the next.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const HoldingsTableItem& line = lines_.item(index.row());
        painter->save();
        painter->setLayoutDirection(option.direction);
        switch (line.kind) {
        case HoldingsTableItem::Kind::header: paintHeader(*painter, option); break;
        case HoldingsTableItem::Kind::group: paintGroup(*painter, option, line); break;
        case HoldingsTableItem::Kind::row: paintRow(*painter, option, line); break;
        }
        painter->restore();
    }

    // A row's height depends on whether its name wraps, and so on the viewport's width, which is
    // read from the view and not from the option. That is why a resize or new widths must lead to
    // a new layout. The rectangle's own height has no effect on the width of the name column.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const HoldingsTableItem& line = lines_.item(index.row());
        if (line.kind == HoldingsTableItem::Kind::header) return {0, L::headerHeight};
        if (line.kind == HoldingsTableItem::Kind::group) return {0, L::groupHeight};
        const QRect whole(0, 0, view_.viewport()->width(), L::rowMinHeight);
        return {0, rowHeight(line, columns(whole, lines_.props()).name)};
    }

private:
    // `r` is given in left-to-right coordinates and mirrored inside `whole` here. A caller that
    // mirrored it first would put the text back on the wrong side.
    static void text(QPainter& painter, const QRect& r, const QRect& whole, Qt::LayoutDirection direction,
                     const QFont& font, const QColor& color, const QString& value, int align, bool wraps = false) {
        // Columns with no room, and headings or notes without text, end here, so callers needn't
        // test for them.
        if (value.isEmpty() || r.width() <= 0) return;
        // One line never cuts an amount: it is drawn smaller where its words cannot give way.
        const Painting::FittedLine line =
            wraps ? Painting::FittedLine{font, value} : Painting::keepingFigures(font, value, r.width());
        painter.setFont(line.font);
        painter.setPen(color);
        Painting::drawText(painter, QRectF(mirrored(r, whole, direction)),
                           align | Qt::AlignVCenter | (wraps ? Qt::TextWordWrap : 0), line.text);
    }

    void paintHeader(QPainter& painter, const QStyleOptionViewItem& option) const {
        const QRect whole = option.rect;
        const auto& props = lines_.props();
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, option.direction);
        const Columns c = columns(whole, props);
        const QFont font = Theme::caption();
        const QColor color = Theme::color(ColorRole::textTertiary);
        const Titles t = titles(props);
        const auto title = [&](const QRect& r, const QString& shown, int align) {
            text(painter, r, whole, option.direction, font, color, shown, align);
        };
        title(c.name, t.name, Qt::AlignLeading);
        if (props.fit == HoldingsTableFit::full) title(c.heldAt, t.heldAt, Qt::AlignLeading);
        if (props.fit != HoldingsTableFit::valueAndGainOnly) {
            title(c.quantity, t.quantity, Qt::AlignTrailing);
            title(c.price, t.price, Qt::AlignTrailing);
        }
        title(c.value, t.value, Qt::AlignTrailing);
        title(c.gain, t.gain, Qt::AlignTrailing);
    }

    void paintGroup(QPainter& painter, const QStyleOptionViewItem& option, const HoldingsTableItem& line) const {
        const QRect whole = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        const auto& props = lines_.props();
        const HoldingGroup& group = *line.group;
        painter.fillRect(whole, Theme::color(ColorRole::bgSidebar));
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        const Columns c = columns(whole, props);
        const QFont amount = Theme::amount(12);
        text(painter, c.value, whole, direction, amount, Theme::color(ColorRole::textTertiary), line.groupValue,
             Qt::AlignTrailing);
        text(painter, c.gain, whole, direction, amount, Theme::color(line.groupGainColor), line.groupGain,
             Qt::AlignTrailing);

        const int left = whole.left() + static_cast<int>(L::inset);
        // Headings show no quantity, price or place, so their block runs across those columns, up
        // to one gap before the value.
        const int blockRight = c.value.left() - static_cast<int>(L::gap);
        int x = left;
        const int mid = whole.top() + whole.height() / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        if (group.type) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(InvestmentsParts::typeColor(*group.type));
            painter.drawEllipse(QRectF(mirrored(QRect(x, mid - 4, 7, 7), whole, direction)));
            x += 7 + 8;
        }
        if (group.code) {
            const QFont codeFont = Theme::amount(10, QFont::Medium);
            const QString code = QString::fromStdString(*group.code);
            // The 8 extra points leave 4 on each side of the centred code.
            const int width = Painting::textWidth(codeFont, code) + 8;
            const QRect pill = mirrored(QRect(x, mid - 8, width, 16), whole, direction);
            Painting::roundedBox(painter, QRectF(pill), 4, Theme::color(ColorRole::bgActive), QColor(Qt::transparent), 0);
            painter.setFont(codeFont);
            painter.setPen(Theme::color(ColorRole::textSecondary));
            painter.drawText(pill, Qt::AlignCenter, code);
            x += width + 8;
        }
        // The note sits at the block's trailing end; the title gives way to it.
        int noteWidth = 0;
        // A note may take at most half of what remains after the dot and the code, so that a long
        // one can't push the title out: with 300 points left it gets 150 at most.
        if (group.note) noteWidth = std::min(Painting::textWidth(Theme::uiSmall(), *group.note), (blockRight - x) / 2);
        const QString count = QString::fromStdString(L10n::number(line.count));
        const QString& share = line.groupShare;
        // Count and share are set aside in full before the title is measured, each with its gap of
        // 8, and another 26 for the ellipsis where the group has a name.
        const int tail = Painting::textWidth(Theme::uiSmall(), count) + 8 + Painting::textWidth(Theme::uiSmall(), share) +
                         8 + (group.name ? 18 + 8 : 0);
        // With 300 points left, a tail of 90 and a note of 60, the title may take 300 - 90 - 68 =
        // 142. It reaches 0 before the count and share give way.
        const int titleRoom = std::max(0, blockRight - x - tail - (noteWidth > 0 ? noteWidth + 8 : 0));
        const int titleWidth = std::min(titleRoom, Painting::textWidth(Theme::uiMedium(), group.title));
        text(painter, QRect(x, whole.top(), titleWidth, whole.height()), whole, direction, Theme::uiMedium(),
             Theme::color(ColorRole::textPrimary), group.title, Qt::AlignLeading);
        x += titleWidth + 8;
        const QColor tertiary = Theme::color(ColorRole::textTertiary);
        const int countWidth = Painting::textWidth(Theme::uiSmall(), count);
        text(painter, QRect(x, whole.top(), countWidth, whole.height()), whole, direction, Theme::uiSmall(), tertiary,
             count, Qt::AlignLeading);
        x += countWidth + 8;
        const int shareWidth = Painting::textWidth(Theme::uiSmall(), share);
        text(painter, QRect(x, whole.top(), shareWidth, whole.height()), whole, direction, Theme::uiSmall(), tertiary,
             share, Qt::AlignLeading);
        x += shareWidth + 8;
        if (group.name) {
            const QPixmap dots = Painting::symbol(option.widget, QStringLiteral("ellipsis"), 12, Icons::Weight::regular,
                                                  ColorRole::textTertiary);
            // The symbol is centred in its 18-point box by its size in logical points, as the
            // pixmap itself may hold more pixels on a dense screen.
            const QRect box = mirrored(QRect(x, mid - 9, 18, 18), whole, direction);
            const QSizeF size = dots.deviceIndependentSize();
            painter.drawPixmap(QPointF(box.left() + (box.width() - size.width()) / 2,
                                       box.top() + (box.height() - size.height()) / 2),
                               dots);
        }
        if (group.note)
            text(painter, QRect(blockRight - noteWidth, whole.top(), noteWidth, whole.height()), whole, direction,
                 Theme::uiSmall(), tertiary, *group.note, Qt::AlignTrailing);
    }

    // `x` runs in left-to-right coordinates and each badge is mirrored on its own, so in a
    // right-to-left layout the first badge still stands nearest the name.
    void paintBadges(QPainter& painter, const QStyleOptionViewItem& option, const std::vector<HoldingMark>& marks,
                     int x, int top, const QRect& whole) const {
        const double ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        for (const HoldingMark& mark : marks) {
            const QSize size = badgeSize(mark);
            const QRect r = mirrored(QRect(x, top, size.width(), 20), whole, option.direction);
            if (mark.kind == HoldingMark::Kind::agent) {
                AIBadge::paint(painter, r, mark.text, false, option.direction, ratio);
            } else {
                const bool warning = mark.kind == HoldingMark::Kind::warning;
                const Badge::Props props{mark.text, warning ? ColorRole::warning : ColorRole::textSecondary,
                                         warning ? ColorRole::warningSubtle : ColorRole::bgActive,
                                         warning ? std::optional<QString>(QStringLiteral("exclamationmark.triangle"))
                                                 : std::nullopt};
                Badge::paint(painter, r, props, mark.text, option.direction, ratio);
            }
            // Must advance as `badgesWidth` counts, or the notes after the badges would overlap
            // them or drift away.
            x += size.width() + 4;
        }
    }

    void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const HoldingsTableItem& line) const {
        const QRect whole = option.rect;
        const Qt::LayoutDirection direction = option.direction;
        const auto& props = lines_.props();
        const HoldingRow& row = *line.row;
        const bool selected = props.selectedID && *props.selectedID == row.id();
        Painting::selectedRow(painter, QRectF(whole), selected, direction);
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        const Columns c = columns(whole, props);
        const int mid = whole.top() + whole.height() / 2;
        // Without a second text the figure is centred in 18 points around the middle of the row.
        // With one, the two share 33 points: 17 above the middle and 15 below, with 1 between
        // them.
        const auto twoLines = [&](const QRect& column, const QFont& topFont, const QColor& topColor, const QString& top,
                                  const QFont& belowFont, const QColor& belowColor, const QString& below) {
            if (below.isEmpty()) {
                text(painter, QRect(column.left(), mid - 9, column.width(), 18), whole, direction, topFont, topColor, top,
                     Qt::AlignTrailing);
                return;
            }
            text(painter, QRect(column.left(), mid - 17, column.width(), 17), whole, direction, topFont, topColor, top,
                 Qt::AlignTrailing);
            text(painter, QRect(column.left(), mid + 1, column.width(), 15), whole, direction, belowFont, belowColor,
                 below, Qt::AlignTrailing);
        };
        const QFont amount = Theme::amount(12);
        const QFont small = Theme::amount(10.5);
        const QColor primary = Theme::color(ColorRole::textPrimary);
        const QColor tertiary = Theme::color(ColorRole::textTertiary);
        if (props.fit == HoldingsTableFit::full)
            text(painter, c.heldAt, whole, direction, Theme::uiSmall(), Theme::color(ColorRole::textSecondary),
                 props.byPlace ? row.type : row.heldAt, Qt::AlignLeading);
        if (props.fit != HoldingsTableFit::valueAndGainOnly) {
            text(painter, QRect(c.quantity.left(), mid - 9, c.quantity.width(), 18), whole, direction, amount, primary,
                 row.quantity, Qt::AlignTrailing);
            // The two tones act on different parts: a quiet price is itself dimmed, while a
            // warning colours the note and leaves the price in the primary colour.
            twoLines(c.price, amount, row.priceTone == HoldingRow::Tone::quiet ? tertiary : primary, row.price,
                     Theme::system(10.5), row.priceTone == HoldingRow::Tone::warning ? Theme::color(ColorRole::warning)
                                                                                     : tertiary,
                     row.priceNote);
        }
        text(painter, QRect(c.value.left(), mid - 9, c.value.width(), 18), whole, direction,
             Theme::amount(12, QFont::Medium), primary, row.value, Qt::AlignTrailing);
        twoLines(c.gain, amount, Theme::color(row.gainColor), row.gain, small,
                 Painting::tinted(row.gainNoteColor, row.gainNoteOpacity), row.gainNote);

        // The name block: the name (and short names' badges), then the badges of long names and
        // the notes.
        const bool below = badgesBelow(line);
        // These are the tests and sizes `rowHeight` used, with 22 standing for the 2 points of
        // space and the 20 of the second line. In a row 80 high, a block of 18 + 22 = 40 starts 20
        // below the top.
        const bool second = hasSecondLine(line);
        const bool wraps = wrapsName(line, c.name);
        const int nameHeight = wraps ? 36 : 18;
        const int blockHeight = nameHeight + (second ? 22 : 0);
        const int top = whole.top() + (whole.height() - blockHeight) / 2;
        const QString name = QString::fromStdString(row.position.holding.name);
        const int room = nameRoom(line, c.name);
        // A long name is broken into its two lines here, the second cut, each on its own 18
        // points: wrapped by the painter it could take a third line, or the taller line
        // spacing of another script's font, and spill out of the row.
        const QStringList nameLines = wraps ? TextBlock::lines(Theme::uiMedium(), name, room, 2) : QStringList{name};
        for (qsizetype i = 0; i < nameLines.size(); ++i)
            text(painter, QRect(c.name.left(), top + static_cast<int>(i) * 18, room, 18), whole, direction,
                 Theme::uiMedium(), primary, nameLines[i], Qt::AlignLeading);
        if (!below && !line.badges.empty()) {
            // A wrapped name is taken to fill its room, so the badges stand at the column's end; a
            // shorter one has them right behind its measured text. The badge is 2 points taller
            // than the name's line and starts 1 higher to sit centred on it.
            const int textWidth = wraps ? room : Painting::textWidth(Theme::uiMedium(), name);
            paintBadges(painter, option, line.badges, c.name.left() + textWidth + 6, top + (18 - 20) / 2, whole);
        }
        if (second) {
            // Badges of a long name come first and the notes start 6 points after them; without
            // such badges the notes start at the column's edge.
            int x = c.name.left();
            const int lineTop = top + nameHeight + 2;
            if (below && !line.badges.empty()) {
                paintBadges(painter, option, line.badges, x, lineTop, whole);
                x += badgesWidth(line.badges) + 6;
            }
            QString notes;
            for (const QString& note : line.notes) notes += (notes.isEmpty() ? QString() : BidiText::separator()) + note;
            // `right() + 1` is the column's exclusive end. Badges that fill the column leave a
            // width of 0, and the notes are then not drawn.
            text(painter, QRect(x, lineTop, std::max(0, c.name.right() + 1 - x), 20), whole, direction, Theme::uiSmall(),
                 tertiary, notes, Qt::AlignLeading);
        }
    }

    HoldingsTableModel& lines_;
    QListView& view_;
};

} // namespace

// `setModel` doesn't take ownership, so the model is made a child of the table and goes with it.
// The delegate keeps references to both the model and the table.
HoldingsTable::HoldingsTable(ViewContext& context, QWidget* parent)
    : ListView(parent), model_(new HoldingsTableModel) {
    setObjectName(QStringLiteral("holdingsTable"));
    setAccessibleName(kelvo::tr("Holdings"));
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new HoldingsDelegate(*model_, *this));
    followSnapshot(context);
    // The holding shown beside the list is the one the keys are on.
    setChoiceFollowsKeys(true);
}

namespace {

// The line of the selected holding's row; none without a selection or when it isn't listed.
std::optional<int> selectedLine(const HoldingsTable::Props& props) {
    // Headings and the header hold no row and are passed over, so the answer is a line number in
    // the whole list, not a count of holdings.
    if (!props.selectedID) return std::nullopt;
    for (std::size_t line = 0; line < props.items.size(); ++line)
        if (props.items[line].row && props.items[line].row->id() == *props.selectedID) return static_cast<int>(line);
    return std::nullopt;
}

} // namespace

void HoldingsTable::setProps(Props props) {
    // Both answers compare with the props still in the model, so they must be read before the new
    // ones replace them.
    const bool newSelection = props.selectedID != model_->props().selectedID;
    const bool wasListed = selectedLine(model_->props()).has_value();
    model_->setProps(std::move(props));
    // Comes after the model has the new props, because `isChosen` and `chosenRow` answer from
    // them.
    if (newSelection) followChoice();
    // Asked for on each call, as new widths or another fit change the row heights without a model
    // reset.
    scheduleDelayedItemsLayout();
    viewport()->update();
    updateGeometry();
    // A holding selected from elsewhere (the panel's arrows, a link, the page opening on it) or
    // listed again (sold holdings shown) is scrolled into sight once, after the new layout; the
    // user's own scrolling stays as it is otherwise.
    if (selectedLine(model_->props()) && (newSelection || !wasListed))
        QTimer::singleShot(0, this, [this] {
            // The line is looked up again when the timer fires, since the props may have changed
            // in between and an earlier number could point to another holding or past the end.
            // With the table as the timer's context, nothing runs once it is destroyed.
            if (const std::optional<int> line = selectedLine(model_->props()))
                scrollTo(model_->index(*line, 0), QAbstractItemView::EnsureVisible);
        });
}

const HoldingsTable::Props& HoldingsTable::props() const { return model_->props(); }

// Validity is tested first because `item()` doesn't check its row. The header and the group
// headings are never chosen.
bool HoldingsTable::isChosen(const QModelIndex& index) const {
    const HoldingsTable::Props& shown = model_->props();
    if (!index.isValid() || !shown.selectedID) return false;
    const HoldingsTableItem& line = model_->item(index.row());
    return line.row && line.row->id() == *shown.selectedID;
}

// -1 stands both for no selection and for a selected holding that isn't among the lines.
int HoldingsTable::chosenRow() const { return selectedLine(model_->props()).value_or(-1); }

// The header comes first even without groups, then each heading followed by its rows: groups of 3
// and 1 holdings give 1 + 4 + 2 = 7 lines. `fit`, `byPlace` and `today` go into the notes and
// badges, so the lines must be built again when one of them changes.
std::vector<HoldingsTableItem> HoldingsTable::items(const std::vector<HoldingGroup>& groups, HoldingsTableFit fit,
                                                    bool byPlace, const CurrencyCode& reporting, LocalDate today) {
    std::vector<HoldingsTableItem> lines;
    lines.push_back({HoldingsTableItem::Kind::header});
    for (const HoldingGroup& group : groups) {
        HoldingsTableItem heading{HoldingsTableItem::Kind::group};
        heading.group = group;
        // The heading drops its copy of the rows, as each gets a line of its own. The count below
        // is therefore taken from `group`, not from the heading.
        heading.group->rows.clear();
        heading.count = static_cast<int>(group.rows.size());
        heading.groupValue = InvestmentTexts::money(group.value, reporting);
        heading.groupGain = HoldingGroups::gainText(group);
        heading.groupShare = HoldingGroups::shareText(group);
        // The colour follows the sign of value less cost: a value of 120 against a cost of 100 is
        // coloured as a gain of 20.
        heading.groupGainColor = InvestmentTexts::signRole(group.value - group.cost);
        lines.push_back(std::move(heading));
        for (const HoldingRow& row : group.rows) {
            HoldingsTableItem line{HoldingsTableItem::Kind::row};
            const HoldingsTableLayout::RowExtras extras = HoldingsTableLayout::extras(row, fit, byPlace, today);
            line.row = row;
            line.notes = extras.notes;
            line.badges = extras.badges;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

QSize HoldingsTable::sizeHint() const { return {600, 400}; }

// The rectangle is in viewport coordinates, already mirrored, and so follows the scroll position.
// A row out of range or a line without a name gives an empty one.
QRect HoldingsTable::nameMenuButton(int row) const {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) return {};
    const QRect whole = visualRect(index);
    return mirrored(nameMenuRect(model_->item(row), whole, model_->props()), whole, layoutDirection());
}

void HoldingsTable::resizeEvent(QResizeEvent* event) {
    ListView::resizeEvent(event);
    // The width decides which names wrap, so the row heights have to be measured again.
    scheduleDelayedItemsLayout();
}

bool HoldingsTable::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    // The ellipsis of a heading that stands for a name tells what it opens.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
        const HoldingsTableItem& line = model_->item(index.row());
        const QRect whole = visualRect(index);
        const QRect button = mirrored(nameMenuRect(line, whole, model_->props()), whole, layoutDirection());
        // Mirroring keeps the size, so a missing button is still empty here and must be ruled out
        // before the 4-point margin makes it look real. The margin turns the 18-point square into
        // a target of 26, the same as for clicks.
        if (!button.isEmpty() && button.adjusted(-4, -4, 4, 4).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), kelvo::tr("Group actions"), viewport());
            return true;
        }
    }
    // Anywhere else a tooltip still showing is taken down. Returning true ends the handling here,
    // so the view doesn't go on to ask the delegate for one.
    QToolTip::hideText();
    event->ignore();
    return true;
}

// Says which lines `press` acts on; both use the same test, so a line that looks pressable and one
// that answers stay the same.
bool HoldingsTable::pressable(const QModelIndex& index) const {
    const HoldingsTableItem& line = model_->item(index.row());
    return line.kind != HoldingsTableItem::Kind::group && line.row;
}

void HoldingsTable::press(const QModelIndex& index) {
    const HoldingsTableItem& line = model_->item(index.row());
    // The callback comes last: `line` points into the model's props and may be gone once the page
    // has set new ones.
    if (line.kind != HoldingsTableItem::Kind::group && line.row && onSelect) onSelect(line.row->id()); // may rebuild the page
}

void HoldingsTable::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (event->button() != Qt::LeftButton || !index.isValid() ||
        model_->item(index.row()).kind != HoldingsTableItem::Kind::group)
        return ListView::mouseReleaseEvent(event); // may rebuild the page
    // A heading's release goes straight to `QListView`, past the handling that `ListView` gives to
    // other lines.
    QListView::mouseReleaseEvent(event);
    // A heading answers a click on its ellipsis alone.
    const HoldingsTableItem& line = model_->item(index.row());
    const QRect whole = visualRect(index);
    const QRect button = mirrored(nameMenuRect(line, whole, model_->props()), whole, layoutDirection());
    // A button that isn't empty proves that the line has a group with a name, which makes the
    // dereference below valid.
    if (!button.isEmpty() && button.adjusted(-4, -4, 4, 4).contains(at) && onNameMenu)
        onNameMenu(*line.group->name, button);
}

void HoldingsTable::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = viewport()->mapFrom(this, event->pos());
    const QModelIndex index = indexAt(at);
    if (!index.isValid()) return;
    const HoldingsTableItem& line = model_->item(index.row());
    // The header and the headings have no row and so no menu here.
    if (!line.row || !onMenu) return;
    const QRect rect = visualRect(index);
    // The anchor is 1 point wide at the pointer and as high as the row, so the menu can be placed
    // by the pointer across and by the row's edges up and down.
    onMenu(line.row->id(), QRect(at.x(), rect.top(), 1, rect.height()));
}

} // namespace kelvo

#include "moc_HoldingsTable.cpp"
