/*
 * Draws one record row in a fixed order and offers the same drawing as a widget. The painter works
 * in logical, left-to-right coordinates and narrows two edges as it goes: the date column and icon
 * push `left` inward, the amount and badges pull `right` inward, and the title and subtitle get
 * what remains. Mirroring for right-to-left happens only when a rectangle is about to be drawn.
 * Badge texts are translated and measured once per paint, so the width reserved and the text drawn
 * agree.
 */
#include "app/views/kit/lists/TwoLineRow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <map>
#include <string>

#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/model/Layout.h"
#include "core/money/Format.h"

namespace kelvo {

namespace TwoLineRow {

namespace {

constexpr int padding = 24;
constexpr int gap = 12;

// Draws `text` on one line in `area` (logical, left to right), elided at its end. A line of
// parts (a subtitle) keeps a readable size: it drops its last parts rather than shrink further.
void line(QPainter& painter, const QRect& area, const QRect& whole, Qt::LayoutDirection direction, const QString& text,
          const QFont& font, ColorRole role, bool struck, bool readsAsInterface = false) {
    QFont shown = font;
    shown.setStrikeOut(struck);
    // The width is held at 0 or above because a narrow row can leave the title or subtitle a
    // negative width once the fixed columns have taken theirs. The font is set from the fitted
    // result, since fitting may have changed it.
    const Painting::FittedLine fitted = readsAsInterface ? Painting::partsLine(shown, text, std::max(0, area.width()))
                                                         : Painting::keepingFigures(shown, text, std::max(0, area.width()));
    painter.setFont(fitted.font);
    painter.setPen(Theme::color(role));
    // `area` is mirrored within the whole row, not within itself, so a column at the left edge
    // lands at the right edge in a right-to-left layout.
    const QRect visual = QStyle::visualRect(direction, whole, area);
    const QString& cut = fitted.text;
    // A line of parts (a subtitle) runs the interface's way even when a Latin name leads it.
    if (readsAsInterface) Painting::drawText(painter, visual, Qt::AlignLeading | Qt::AlignVCenter, cut, direction);
    else Painting::drawText(painter, visual, Qt::AlignLeading | Qt::AlignVCenter, cut);
}

// The badges' widths and their shown texts.
std::vector<std::pair<int, QString>> measure(const std::vector<Badge::Props>& badges) {
    std::vector<std::pair<int, QString>> measured;
    for (const Badge::Props& badge : badges) {
        const QString shown = trKit(badge.text.toStdString());
        measured.emplace_back(Badge::widthFor(badge, shown), shown);
    }
    return measured;
}

// Adds 4 between neighbouring badges and none before the first: widths 30 and 50 give 84. No
// badges give 0, which `paint` takes as nothing to draw or reserve. The 4 has to match the step in
// `drawBadges`.
int totalWidth(const std::vector<std::pair<int, QString>>& measured) {
    int width = 0;
    for (const auto& [w, text] : measured) width += w + (width > 0 ? 4 : 0);
    return width;
}

} // namespace

int dateColumnWidth() {
    static std::map<std::string, int, std::less<>> widths;
    const Format::State state = Format::state();
    // Both language and locale are in the key because either can change how wide a date is.
    // Entries are kept for the life of the process, and the map has no lock, hence the main thread
    // rule.
    const std::string key = state.language + '|' + state.locale.identifier();
    auto found = widths.find(key);
    if (found == widths.end())
        found = widths.emplace(key, static_cast<int>(KitLayout::dateColumnWidth(interfaceMeasurer()))).first;
    return found->second;
}

void paint(QPainter& painter, const QRect& rect, const TwoLineRowModel& row, Qt::LayoutDirection direction,
           double devicePixelRatio) {
    painter.save();
    painter.setClipRect(rect);
    Painting::selectedRow(painter, QRectF(rect), row.selected, direction);
    // The opacity applies to everything drawn from here on, after the row's background, until it
    // is set back before the hairline.
    if (row.voided && !row.selected) painter.setOpacity(0.6);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect, r); };
    const int top = rect.top();
    // Both boxes are 17 high: in a 48 high row the first covers 6 to 22 and the second 25 to 41.
    const int upper = top + 6;  // the first line's box
    const int lower = top + 25; // the second line's box
    const int lineHeight = 17;
    int left = rect.left() + padding;
    // `left` and `right` are both pixels inside the free space, because QRect::right() is the last
    // pixel, not one past it. In a row 480 wide starting at 0, `right` is 455, and the free width
    // is `right - left + 1`.
    int right = rect.right() - padding;

    // Date and number.
    const int dateColumn = dateColumnWidth();
    line(painter, QRect(left, upper, dateColumn, lineHeight), rect, direction, row.date, Theme::uiSmall(),
         ColorRole::textSecondary, false);
    line(painter, QRect(left, lower, dateColumn, lineHeight), rect, direction, row.number, Theme::amount(10.5),
         ColorRole::textTertiary, row.voided);
    left += dateColumn + gap;

    // Icon.
    if (!row.icon.isEmpty()) {
        const int side = qRound(Icons::pixelsForPoints(13));
        const QRect box = visual(QRect(left, top + (TwoLineRow::height - side) / 2, side, side));
        painter.drawPixmap(box.topLeft(), Icons::pixmap(row.icon, side, Icons::Weight::regular, row.iconRole, direction,
                                                        devicePixelRatio));
        left += side + gap;
    }

    // Amount, at its full width, over its detail line when it has one.
    if (!row.amount.isEmpty()) {
        const QFont font = Theme::amount(12);
        const QFont detailFont = Theme::uiSmall();
        // The wider of the two lines sets the column, so the title clears both. Each line is then
        // placed by its own width, which aligns them at the trailing edge.
        const int width = std::max(Painting::textWidth(font, row.amount),
                                   row.amountDetail.isEmpty() ? 0 : Painting::textWidth(detailFont, row.amountDetail));
        const auto trailingLine = [&](int y, int h, const QString& text, const QFont& shown, ColorRole role) {
            const int own = Painting::textWidth(shown, text);
            line(painter, QRect(right - own + 1, y, own, h), rect, direction, text, shown, role, false);
        };
        if (row.amountDetail.isEmpty()) {
            trailingLine(top, TwoLineRow::height, row.amount, font, row.amountRole);
        } else {
            trailingLine(upper, lineHeight, row.amount, font, row.amountRole);
            trailingLine(lower, lineHeight, row.amountDetail, detailFont, ColorRole::textTertiary);
        }
        // With `right` at 455 and a width of 80, the amount covers 376 to 455 and `right` becomes
        // 363, leaving 12 free pixels between.
        right -= width + gap;
    }

    // Title line, then the subtitle line, the badges at their full width on one of them.
    const auto badges = measure(row.badges);
    const int badgesWidth = totalWidth(badges);
    // Each badge rectangle is mirrored separately, so the first badge stays the leading one in
    // either direction. Badges are 20 high against a line of 17, which is why callers start them 2
    // above the line.
    const auto drawBadges = [&](int x, int y) {
        for (std::size_t i = 0; i < badges.size(); ++i) {
            Badge::paint(painter, visual(QRect(x, y, badges[i].first, 20)), row.badges[i], badges[i].second, direction,
                         devicePixelRatio, row.badges[i].backgroundOpacity);
            x += badges[i].first + 4;
        }
    };
    int titleRight = right;
    if (!row.badgesBelow && badgesWidth > 0) {
        drawBadges(right - badgesWidth + 1, upper - 2);
        // The title ends 8 before the badges: with `right` at 363 and badges 84 wide, they start
        // at 280 and the title's last pixel is 271.
        titleRight = right - badgesWidth - 8;
    }
    line(painter, QRect(left, upper, titleRight - left + 1, lineHeight), rect, direction, row.title, Theme::uiMedium(),
         row.voided ? ColorRole::textSecondary : ColorRole::textPrimary, row.voided);
    int subtitleLeft = left;
    if (row.badgesBelow && badgesWidth > 0) {
        drawBadges(subtitleLeft, lower - 2);
        subtitleLeft += badgesWidth + 6;
    }
    line(painter, QRect(subtitleLeft, lower, right - subtitleLeft + 1, lineHeight), rect, direction, row.subtitle,
         Theme::uiSmall(), ColorRole::textTertiary, false, true);

    // Full opacity comes back before the hairline, so the separator under a faded void row is as
    // strong as under its neighbours.
    painter.setOpacity(1);
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    painter.restore();
}

} // namespace TwoLineRow

TwoLineRowWidget::TwoLineRowWidget(QWidget* parent) : TappableRow(parent) {
    setFixedHeight(TwoLineRow::height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TwoLineRowWidget::setRow(const TwoLineRowModel& row) {
    // An equal row asks for no repaint, so a list can set its rows again freely. The comparison
    // covers every field of the model, so a field added there takes part by itself.
    if (row == row_) return;
    row_ = row;
    setSelected(row.selected);
    setAccessibleName(row.title);
    update();
}

void TwoLineRowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TwoLineRow::paint(painter, rect(), row_, layoutDirection(), devicePixelRatioF());
}

} // namespace kelvo

#include "moc_TwoLineRow.cpp"
