/*
 * Paints the money accounts as a list of lines, each an account or one of its sub-rows, and
 * handles mouse, keys and assistive technologies for them. setRows stores the accounts and layOut
 * turns them into `lines_`, the flat list with tops and heights that painting, hit testing, the
 * cursor and the exposed rows all index. The lines depend on both the rows and the width, so a
 * change of either has to go through layOut before they are used. Presses leave through the
 * callbacks onSelect and onOpenRates, which may delete the view.
 */
#include "app/views/banking/AccountRowsView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo {

namespace {

using BankingPaint::Mirror;
using Note = AccountRows::SubRow::Note;

// Where the arrow of a sub-row begins, from the leading edge. The narrow check and both sub-row
// layouts share it.
constexpr double subInset = 64;

// Measuring and painting take their fonts from these functions, so a width worked out for a text
// is the width it is drawn with.
QFont nameFont() { return Theme::uiMedium(); }
QFont factsFont() { return Theme::uiSmall(); }
QFont amountFont() { return Theme::amount(12.5, QFont::DemiBold); }
QFont captionFont() { return Theme::amount(10.5); }
QFont subLabelFont() { return Theme::uiSmall(); }
QFont subAmountFont() { return Theme::amount(12); }
QFont rowNoteFont() { return Theme::system(11); }

QString noRateBadge() { return kelvo::tr("No rate"); }
QString setRate() { return kelvo::tr("Set rate…"); }

// Has to add up the same pieces that the note in paintSubRow draws: for a missing rate the badge,
// one space and the link text; for a known rate its text alone.
double noteWidth(const AccountRows::SubRow& sub) {
    switch (sub.note) {
    case Note::none: return 0;
    case Note::noRate:
        return BankingPaint::width(rowNoteFont(), noRateBadge()) + BankingPaint::width(rowNoteFont(), QStringLiteral(" ")) +
               BankingPaint::width(rowNoteFont(), setRate());
    case Note::rate: return BankingPaint::width(rowNoteFont(), sub.rateText);
    }
    return 0;
}

// The arrow symbol, a gap of 4 and the label, as paintSubRow places them.
double labelWidth(const AccountRows::SubRow& sub) {
    return Icons::pixelsForPoints(12) + 4 + BankingPaint::width(subLabelFont(), sub.label);
}

} // namespace

AccountRowsView::AccountRowsView(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height depends on the width, because sub-rows that don't fit on one line change theirs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);
    Painting::followTheme(this);
    const auto line = [](int index) { return static_cast<std::size_t>(index); };
    // Every index passed here counts lines, not accounts: an account with two sub-rows takes three
    // indexes. The callbacks read `lines_` when called, so they follow later changes of the rows.
    exposeRows(this, {[this] { return static_cast<int>(lines_.size()); },
                      [this, line](int index) { return spoken(line(index)); },
                      [this, line](int index) {
                          const Line& at = lines_[line(index)];
                          return QRect(0, at.top, width(), at.height);
                      },
                      [this, line](int index) { return pressable(line(index)); },
                      [this, line](int index) { press(line(index)); },
                      [this, line](int index) { return cursor_ == line(index); }});
    // Named once its rows are exposed: naming makes its interface for assistive technologies.
    setAccessibleName(kelvo::trc("Accounts", "money accounts"));
}

void AccountRowsView::setRows(std::vector<AccountRows::Row> rows) {
    // Equal rows leave the layout as it is and announce nothing to assistive technologies.
    if (rows == rows_) return;
    rows_ = std::move(rows);
    // No real width equals -1, so layOut rebuilds the lines even when the width hasn't changed.
    // The old lines hold indexes into the replaced rows.
    laidOutWidth_ = -1;
    // Before the widget has a width, 800 stands in; resizeEvent lays the lines out again for the
    // real one.
    layOut(width() > 0 ? width() : 800);
    // A shorter list can leave the cursor past the end. The first line is always an account, so
    // the cursor lands on one that can be pressed; with no lines it is 0 and the size checks
    // elsewhere guard it.
    if (cursor_ >= lines_.size()) cursor_ = 0;
    updateGeometry();
    update();
    rowsChanged(this);
}

// An account line can always be pressed, a sub-row only when it leads to the exchange rates. The
// keys skip the others.
bool AccountRowsView::pressable(std::size_t index) const {
    const Line& line = lines_[index];
    return !line.sub || rows_[line.row].subRows[*line.sub].opensRates;
}

QString AccountRowsView::spoken(std::size_t index) const {
    const Line& line = lines_[index];
    const AccountRows::Row& row = rows_[line.row];
    QStringList parts;
    if (!line.sub) {
        parts << row.name;
        for (const AccountRows::RowBadge& badge : row.badges) parts << badge.text;
        parts << row.facts << row.amount;
        if (row.caption) parts << *row.caption;
    } else {
        const AccountRows::SubRow& sub = row.subRows[*line.sub];
        parts << sub.label;
        if (sub.native) parts << *sub.native;
        if (sub.note == Note::noRate) parts << noRateBadge() << setRate();
        if (sub.note == Note::rate) parts << sub.rateText;
        parts << sub.amount;
    }
    // Drops empty texts, which would otherwise be read as a bare comma between two others.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// Checks the sub-row itself, so pressing one that doesn't open the rates does nothing.
void AccountRowsView::press(std::size_t index) {
    const Line& line = lines_[index];
    if (!line.sub) {
        if (onSelect) onSelect(rows_[line.row].id); // may delete this view
    } else if (rows_[line.row].subRows[*line.sub].opensRates && onOpenRates) {
        onOpenRates(); // may delete this view
    }
}

void AccountRowsView::keyPressEvent(QKeyEvent* event) {
    // Moves to the next line in that direction that can be pressed. With an account, a plain
    // sub-row and another account, Down goes from 0 straight to 2. If there is none, the cursor
    // stays. The position is signed so that a step up from 0 gives -1 and ends the loop.
    const auto step = [this](int by) {
        for (auto at = static_cast<std::ptrdiff_t>(cursor_) + by;
             at >= 0 && at < static_cast<std::ptrdiff_t>(lines_.size()); at += by)
            if (pressable(static_cast<std::size_t>(at))) {
                cursor_ = static_cast<std::size_t>(at);
                update();
                currentRowChanged(this, static_cast<int>(cursor_));
                return;
            }
    };
    switch (event->key()) {
    case Qt::Key_Up: step(-1); return;
    case Qt::Key_Down: step(1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (cursor_ < lines_.size() && pressable(cursor_)) press(cursor_); // may delete this view
        return;
    // The base class ignores the event, so keys not used here reach the parent.
    default: QWidget::keyPressEvent(event);
    }
}

void AccountRowsView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The ring around the cursor line is painted only while the view has the focus, so gaining or
    // losing it needs a repaint.
    update();
}

void AccountRowsView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Adds up what the one-line layout of paintSubRow needs, gaps included, so the two must change
// together. A label of 90, a native amount of 80 and an amount of 70 without a note need 90 + 24 +
// 96 + 110 = 320; with less room than that between the insets, the sub-row is narrow.
bool AccountRowsView::subRowIsNarrow(std::size_t index, std::size_t sub, int width) const {
    const AccountRows::SubRow& s = rows_.at(index).subRows.at(sub);
    double needed = labelWidth(s) + 16 + 8;
    if (s.native) needed += BankingPaint::width(subAmountFont(), *s.native) + 16;
    if (s.note != Note::none) needed += noteWidth(s) + 16;
    // The amount column is at least 110 wide here and in the wide layout, so short amounts share
    // one column.
    needed += std::max(110.0, BankingPaint::width(subAmountFont(), s.amount));
    return needed > width - subInset - BankingPaint::pageInset;
}

int AccountRowsView::subRowHeight(const AccountRows::SubRow& sub, bool narrow) const {
    if (!narrow) return 32;
    // A margin of 6, the first line of 17, then a gap of 2 and a second line of 15 if there is a
    // native amount, and 6 below: 46 with it, 29 without.
    return 6 + 17 + (sub.native ? 2 + 15 : 0) + 6;
}

void AccountRowsView::layOut(int width) {
    // Looks at the width alone; whoever changes the rows must reset `laidOutWidth_` first.
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    lines_.clear();
    int y = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // Each account is followed at once by its sub-rows, and every top is the sum of the
        // heights before it, so the lines touch without gaps or overlap.
        lines_.push_back({r, std::nullopt, y, BankingPaint::listRowHeight, false});
        y += BankingPaint::listRowHeight;
        for (std::size_t s = 0; s < rows_[r].subRows.size(); ++s) {
            const bool narrow = subRowIsNarrow(r, s, width);
            const int h = subRowHeight(rows_[r].subRows[s], narrow);
            lines_.push_back({r, s, y, h, narrow});
            y += h;
        }
    }
    height_ = y;
}

int AccountRowsView::heightForWidth(int width) const {
    // Qt declares this method const, yet the layout is cached in the members. Asking for another
    // width replaces `lines_` and `height_` with those for that width; asking for the same one
    // again costs a comparison.
    const_cast<AccountRowsView*>(this)->layOut(width);
    return height_;
}

QSize AccountRowsView::sizeHint() const { return {600, heightForWidth(width() > 0 ? width() : 600)}; }

// Takes the index of an account, not of a line, and so has to search for it. An index without an
// account gives an empty rectangle.
QRect AccountRowsView::rowRect(std::size_t index) const {
    for (const Line& line : lines_) {
        if (line.row == index && !line.sub) return QRect(0, line.top, width(), line.height);
    }
    return {};
}

void AccountRowsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int before = height_;
    layOut(width());
    // The parent layout is asked to reconsider only when the new width really changed the height.
    if (height_ != before) updateGeometry();
}

void AccountRowsView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int y = static_cast<int>(event->position().y());
    for (const Line& line : lines_) {
        // The bottom edge belongs to the next line, so a point where two lines meet hits just the
        // lower one.
        if (y < line.top || y >= line.top + line.height) continue;
        if (!line.sub) {
            if (onSelect) onSelect(rows_[line.row].id);
        } else if (rows_[line.row].subRows[*line.sub].opensRates && onOpenRates) {
            onOpenRates();
        }
        // Leaves the loop right after the callback, which may have deleted the view and `lines_`
        // with it.
        return;
    }
}

void AccountRowsView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect visible = event->rect();
    for (const Line& line : lines_) {
        // Skips lines wholly outside the area to repaint, which keeps a scroll through a long list
        // cheap.
        if (line.top + line.height < visible.top() || line.top > visible.bottom()) continue;
        const QRectF rect(0, line.top, width(), line.height);
        if (line.sub) {
            paintSubRow(painter, rows_[line.row].subRows[*line.sub], rect, line.narrow);
        } else {
            paintRow(painter, rows_[line.row], rect);
        }
        Painting::hairline(painter, rect, Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    }
    // The line the keys stand on, while they are here: the focus ring of the fields.
    if (hasFocus() && cursor_ < lines_.size()) {
        const Line& line = lines_[cursor_];
        Painting::roundedBox(painter, QRectF(1, line.top + 1, width() - 2, line.height - 2), 4, QColor(Qt::transparent),
                             Theme::color(ColorRole::accent), 2);
    }
}

// Lays the row out from the trailing end inwards: the balance takes its natural width and the
// texts share what remains. Positions are worked out as for left-to-right and passed through the
// mirror for right-to-left.
void AccountRowsView::paintRow(QPainter& painter, const AccountRows::Row& row, const QRectF& rect) const {
    const Qt::LayoutDirection direction = layoutDirection();
    const Mirror m{rect, direction == Qt::RightToLeft};
    Painting::selectedRow(painter, rect, row.selected, direction);
    BankingPaint::initial(painter, m.at(BankingPaint::pageInset, rect.top() + 10, 28, 28), row.name, ColorRole::textSecondary);

    // The balance column, at its natural size.
    const double amountWidth = BankingPaint::width(amountFont(), row.amount);
    const double captionWidth = row.caption ? BankingPaint::width(captionFont(), *row.caption) : 0;
    const double balanceWidth = std::max(amountWidth, captionWidth);
    const double balanceX = rect.width() - BankingPaint::pageInset - balanceWidth;
    // With a caption the amount moves up to make room: it spans 7 to 25 and the caption 27 to 41.
    // Alone it starts at 15.
    const double top = rect.top() + (row.caption ? 7 : 15);
    BankingPaint::line(painter, m.at(balanceX, top, balanceWidth, 18), row.amount, amountFont(), ColorRole::textPrimary,
                       Qt::AlignTrailing);
    if (row.caption) {
        BankingPaint::line(painter, m.at(balanceX, top + 20, balanceWidth, 14), *row.caption, captionFont(),
                           row.captionColor, Qt::AlignTrailing);
    }

    // The text column: the name and its badges, then the facts.
    const double textX = BankingPaint::pageInset + 28 + 12;
    const double textWidth = balanceX - 12 - textX;
    std::vector<double> badgeWidths;
    double badgesWidth = 0;
    for (const AccountRows::RowBadge& badge : row.badges) {
        const Badge::Props props{badge.text, badge.foreground, badge.background, badge.symbol};
        badgeWidths.push_back(Badge::widthFor(props, badge.text));
        // The gap of 4 counts only from the second badge on: badges of 40 and 30 take 74.
        badgesWidth += badgeWidths.back() + (badgeWidths.size() > 1 ? 4 : 0);
    }
    // The name, then a flexible space of at least 8 that keeps the badges at the trailing end.
    const double nameWidth = std::max(0.0, textWidth - (badgesWidth > 0 ? badgesWidth + 6 + 8 + 6 : 0));
    BankingPaint::line(painter, m.at(textX, rect.top() + 6, nameWidth, 18), row.name, nameFont(), ColorRole::textPrimary);
    // Starts where the last badge will end exactly at the end of the text column, however long the
    // name is.
    double bx = textX + textWidth - badgesWidth;
    for (std::size_t i = 0; i < row.badges.size(); ++i) {
        const AccountRows::RowBadge& badge = row.badges[i];
        const QRectF box = m.at(bx, rect.top() + 5, badgeWidths[i], 20);
        Badge::paint(painter, box.toRect(), {badge.text, badge.foreground, badge.background, badge.symbol}, badge.text,
                     direction, devicePixelRatioF());
        bx += badgeWidths[i] + 4;
    }
    BankingPaint::line(painter, m.at(textX, rect.top() + 26, std::max(0.0, textWidth), 16), row.facts, factsFont(),
                       ColorRole::textTertiary);
}

void AccountRowsView::paintSubRow(QPainter& painter, const AccountRows::SubRow& sub, const QRectF& rect,
                                  bool narrow) const {
    const Qt::LayoutDirection direction = layoutDirection();
    const Mirror m{rect, direction == Qt::RightToLeft};
    const double right = rect.width() - BankingPaint::pageInset;
    const double iconSide = Icons::pixelsForPoints(12);
    // Shared by both layouts, which differ only in the top and height they pass.
    const auto label = [&](double y, double height) {
        BankingPaint::symbol(painter, m.at(subInset, y, iconSide, height), QStringLiteral("arrow.turn.down.right"), 12,
                             ColorRole::textSecondary, direction, devicePixelRatioF());
        BankingPaint::line(painter, m.at(subInset + iconSide + 4, y, BankingPaint::width(subLabelFont(), sub.label) + 2, height),
                           sub.label, subLabelFont(), ColorRole::textSecondary);
    };
    // Draws from `x` onwards; the caller has already set the space aside or measured what stands
    // before it.
    const auto note = [&](double x, double y, double height) {
        if (sub.note == Note::noRate) {
            const double first = BankingPaint::width(rowNoteFont(), noRateBadge());
            const double space = BankingPaint::width(rowNoteFont(), QStringLiteral(" "));
            BankingPaint::line(painter, m.at(x, y, first + 1, height), noRateBadge(), rowNoteFont(), ColorRole::warning);
            BankingPaint::line(painter, m.at(x + first + space, y, BankingPaint::width(rowNoteFont(), setRate()) + 1, height),
                               setRate(), rowNoteFont(), ColorRole::accentText);
        } else if (sub.note == Note::rate) {
            BankingPaint::line(painter, m.at(x, y, BankingPaint::width(rowNoteFont(), sub.rateText) + 1, height), sub.rateText,
                               rowNoteFont(), ColorRole::textTertiary);
        }
    };
    if (!narrow) {
        label(rect.top(), rect.height());
        const double amountWidth = std::max(110.0, BankingPaint::width(subAmountFont(), sub.amount));
        // Places the parts from the trailing end inwards, each after a gap of 16. With the end at
        // 500, an amount of 70 takes its column of 110 from 390, a note of 60 starts at 314 and a
        // native amount of 80 at 218. A missing part takes no space.
        double x = right - amountWidth;
        BankingPaint::line(painter, m.at(x, rect.top(), amountWidth, rect.height()), sub.amount, subAmountFont(),
                           sub.amountColor, Qt::AlignTrailing);
        if (sub.note != Note::none) {
            x -= 16 + noteWidth(sub);
            note(x, rect.top(), rect.height());
        }
        if (sub.native) {
            const double nativeWidth = BankingPaint::width(subAmountFont(), *sub.native);
            x -= 16 + nativeWidth;
            BankingPaint::line(painter, m.at(x, rect.top(), nativeWidth + 1, rect.height()), *sub.native, subAmountFont(),
                               ColorRole::textSecondary);
        }
        return;
    }
    label(rect.top() + 6, 17);
    // The narrow layout uses the natural width, without the minimum of 110.
    const double amountWidth = BankingPaint::width(subAmountFont(), sub.amount);
    BankingPaint::line(painter, m.at(right - amountWidth, rect.top() + 6, amountWidth + 1, 17), sub.amount,
                       subAmountFont(), sub.amountColor, Qt::AlignTrailing);
    if (!sub.native) return;
    // Below the first line: the margin of 6, its height of 17 and the gap of 2, the same figures
    // subRowHeight adds up.
    const double y = rect.top() + 6 + 17 + 2;
    double x = subInset + 20;
    // Smaller than the font of the wide layout, so the text is measured again with this one to
    // place the note after it.
    const QFont nativeFont = Theme::amount(11);
    const double nativeWidth = BankingPaint::width(nativeFont, *sub.native);
    BankingPaint::line(painter, m.at(x, y, nativeWidth + 1, 15), *sub.native, nativeFont, ColorRole::textTertiary);
    x += nativeWidth + 6;
    if (sub.note != Note::none) {
        BankingPaint::line(painter, m.at(x, y, 8, 15), QStringLiteral("·"), rowNoteFont(), ColorRole::textTertiary);
        // The note follows the dot by its measured width and a gap of 6.
        note(x + 6 + BankingPaint::width(rowNoteFont(), QStringLiteral("·")), y, 15);
    }
}

} // namespace kelvo

#include "moc_AccountRowsView.cpp"
