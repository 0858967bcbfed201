/*
 * Paints the forecast's lines as a table of months with a totals column, and answers the pointer,
 * the keyboard and a screen reader from the same rows. New data, the empty-lines button and the
 * page arrows all lead to rebuild(), which makes table_ and then derives column widths, row
 * heights and button places from it, in that order. Painting, hit testing and spoken rows read
 * table_ and the same height and width helpers, so a change to one measure moves them together.
 * The owner hears of a new height through onHeightChanged.
 */
#include "app/views/planner/ForecastTable.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/model/FigureColumns.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/model/PlannerBooks.h"

namespace kelvo {

namespace {

constexpr double tableSide = 12;
// Also the top of the first line: rowRect, rowAt, heightFor and paintEvent each start adding row
// heights from here.
constexpr double tableHeaderHeight = 30;
// This and the totals width are the least a column asks for; fitColumns raises them when the
// widest figure needs more.
constexpr double tableMonthWidth = 64;
constexpr double tableTotalsWidth = 84;
// The room between a figure and the cell before it; the least room of the labels with their
// source chips, and the least of it where the columns at their own widths leave less.
constexpr double tableFigureGap = 8;
constexpr double tableLabelLeast = 220;
constexpr double tableLabelLeastNarrow = 120;

QFont tableFigureFont(bool bold) { return Theme::amount(12, bold ? QFont::DemiBold : QFont::Normal); }

} // namespace

ForecastTable::ForecastTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerForecastTable"));
    setMouseTracking(true);
    emptyButton_ = new BoxButton({Theme::system(10), 18, 4, 6, ColorRole::bgHover, std::nullopt, ColorRole::textTertiary},
                                 this);
    emptyButton_->setObjectName(QStringLiteral("plannerEmptyLines"));
    // The button flips the flag and rebuilds, so its own title and visibility are taken anew from
    // the model each time.
    emptyButton_->onClick = [this] { setShowEmpty(!showEmpty_); };
    back_ = new SymbolButton(QStringLiteral("chevron.backward"), 20, 11, Icons::Weight::semibold, this);
    back_->setObjectName(QStringLiteral("plannerTableBack"));
    back_->onClick = [this] { setPage(0); };
    forward_ = new SymbolButton(QStringLiteral("chevron.forward"), 20, 11, Icons::Weight::semibold, this);
    forward_->setObjectName(QStringLiteral("plannerTableForward"));
    forward_->onClick = [this] { setPage(1); };
    Painting::followTheme(this);
    // The header line, then each shown line, said by its words; a source line opens its screen
    // as a click does.
    const auto line = [this](int index) -> const ForecastTableModel::Line& {
        // Row 0 is the header, so row n is shown[n - 1]. Index 0 must never get here, as the
        // subtraction would wrap to a huge position; the callbacks below test for it first.
        return table_.shown[static_cast<std::size_t>(index - 1)];
    };
    // The callbacks outlive this constructor, so they hold the line helper by copy. Without books
    // there are no rows at all, not even the header, which keeps the spoken text from reading a
    // null books_.
    PaintedRows rows{[this] { return books_ ? static_cast<int>(table_.shown.size()) + 1 : 0; },
                     [this, line](int index) {
                         return index == 0 ? ForecastTableModel::spokenHeader(table_)
                                           : ForecastTableModel::spokenText(table_, line(index), books_->reporting());
                     },
                     [this](int index) { return rowRect(index); },
                     [line](int index) { return index > 0 && line(index).open.has_value(); },
                     [this, line](int index) {
                         if (index > 0 && line(index).open && onOpen) onOpen(*line(index).open);
                     }};
    // The header's buttons stay in the tree beside the rows.
    rows.keepsChildren = true;
    exposeRows(this, std::move(rows));
    // Tab reaches the lines that open a screen; the arrows go from one to the next.
    cursor_ = new RowCursor(this);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(kelvo::tr("Table"));
}

QVariant ForecastTable::inputMethodQuery(Qt::InputMethodQuery query) const {
    // QScrollArea::ensureWidgetVisible asks for this rectangle, so a scroll area can bring the
    // keyboard cursor's place into view instead of aiming at the whole table.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

QRect ForecastTable::rowRect(int index) const {
    if (index == 0) return QRect(0, 0, width(), static_cast<int>(tableHeaderHeight));
    double top = tableHeaderHeight;
    for (int i = 1; i < index && static_cast<std::size_t>(i - 1) < table_.shown.size(); ++i)
        top += rowHeight(table_.shown[static_cast<std::size_t>(i - 1)]);
    const double height = static_cast<std::size_t>(index - 1) < table_.shown.size()
                              ? rowHeight(table_.shown[static_cast<std::size_t>(index - 1)])
                              : 0;
    return QRectF(0, top, width(), height).toRect();
}

void ForecastTable::setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data,
                            bool paged) {
    books_ = std::move(books);
    data_ = std::move(data);
    paged_ = paged;
    rebuild();
}

void ForecastTable::setShowEmpty(bool show) {
    showEmpty_ = show;
    rebuild();
}

void ForecastTable::setPage(int page) {
    // There are two pages at most, 0 and 1, and any other number is brought to the nearer one.
    page_ = std::clamp(page, 0, 1);
    rebuild();
}

void ForecastTable::rebuild() {
    // With books or data absent the earlier table_ stays as it was, so code that needs books_ has
    // to test it and not table_.
    if (!books_ || !data_) return;
    table_ = ForecastTableModel::table(ForecastTableModel::lines(*books_, *data_), data_->forecast, paged_, page_,
                                       showEmpty_, books_->reporting());
    // The hovered row is a position in the old list and could point past the end of the new one.
    hovering_.reset();
    emptyButton_->setVisible(table_.emptyButton.has_value());
    if (table_.emptyButton) static_cast<BoxButton*>(emptyButton_)->setTitle(*table_.emptyButton);
    std::vector<QString> months;
    std::vector<QString> totals;
    for (const ForecastTableModel::Line& line : table_.shown) {
        // Gathers the texts just as paintEvent will draw them, so the columns fit what is really
        // shown. A line may hold fewer values than there are months, and such a month is passed
        // over.
        for (const std::size_t month : table_.months)
            if (month < line.values.size())
                months.push_back(
                    ForecastTableModel::cell(line, line.values[month], table_.unit, books_->reporting()).text);
        if (line.total)
            totals.push_back(ForecastTableModel::cell(line, ForecastTableModel::total(line, table_.months), table_.unit,
                                                      books_->reporting())
                                 .text);
    }
    // Measured in the bold font for plain lines too, so that all lines share one column width.
    months_ = Painting::Widest::of(tableFigureFont(true), months);
    totals_ = Painting::Widest::of(tableFigureFont(true), totals);
    // Needs the two widths just measured, and must come before heightFor: the columns decide the
    // room for labels, and that decides which rows wrap.
    fitColumns();
    back_->setVisible(paged_);
    forward_->setVisible(paged_);
    back_->setEnabled(table_.backEnabled);
    forward_->setEnabled(table_.forwardEnabled);
    back_->setRole(table_.backEnabled ? ColorRole::textSecondary : ColorRole::textDisabled);
    forward_->setRole(table_.forwardEnabled ? ColorRole::textSecondary : ColorRole::textDisabled);
    const int height = heightFor(width());
    // Compared before the height is set, and true when the table shrinks as well. The resize that
    // follows finds the height already right and so does not report it a second time.
    const bool grew = height != this->height();
    setFixedHeight(height);
    place();
    rowsChanged(this);
    cursor_->rowsChanged();
    update();
    if (grew && onHeightChanged) onHeightChanged();
}

void ForecastTable::fitColumns() {
    // A widest figure of 70 asks for 70 + 8 = 78, while one of 50 keeps the usual 64.
    const double monthNeed = std::max(tableMonthWidth, months_.width + tableFigureGap);
    const double totalNeed = std::max(tableTotalsWidth, totals_.width + tableFigureGap);
    std::vector<double> needs(table_.months.size(), monthNeed);
    // The total goes last, after one entry per month, which is why the widths are read back from
    // the front for months and from the back for the total.
    needs.push_back(totalNeed);
    // Wider figures take from the labels down to their least room, never below what the columns'
    // own widths leave them.
    const double room = width() - 2 * tableSide;
    const double base = tableMonthWidth * static_cast<double>(table_.months.size()) + tableTotalsWidth;
    // With six months base is 6 * 64 + 84 = 468. A table 700 wide has room 676, so labels keep at
    // least 208; at 600 wide the 108 left is raised to 120, and at 900 the 408 left is cut to 220.
    const double least = std::clamp(room - base, tableLabelLeastNarrow, tableLabelLeast);
    const FigureColumns fit = FigureColumns::fit(room, needs, 0, least);
    // A single width is the total's alone, so with no months the month width falls back to its own
    // need.
    monthWidth_ = fit.widths.size() > 1 ? fit.widths.front() : monthNeed;
    totalWidth_ = fit.widths.back();
    figureScale_ = fit.scale;
}

double ForecastTable::cellsLeft() const {
    // Counted from the leading edge: 900 wide with six months of 64 and a total of 84 gives 900 -
    // 12 - 84 - 384 = 420. Right-to-left layouts are mirrored by the callers.
    return width() - tableSide - totalWidth_ - monthWidth_ * static_cast<double>(table_.months.size());
}

QFont ForecastTable::monthFont(bool bold) const {
    // The gap shrinks by the same scale as the columns, so narrow columns do not lose a full 8 to
    // it.
    return months_.font(tableFigureFont(bold), monthWidth_ - tableFigureGap * figureScale_);
}

QFont ForecastTable::totalFont() const {
    return totals_.font(tableFigureFont(true), totalWidth_ - tableFigureGap * figureScale_);
}

double ForecastTable::labelRoom(const ForecastTableModel::Line& line) const {
    const bool bold = line.style != ForecastTableModel::Style::line;
    const QFont font = bold ? Theme::uiMedium() : Theme::ui();
    const double indent = line.style == ForecastTableModel::Style::line ? 14 : 0;
    // Measured with the chip as it reads without the pointer, so hovering cannot make a label wrap
    // or a row change its height.
    const QString chip = ForecastTableModel::chipText(line, false);
    const double chipWidth = chip.isEmpty() ? 0 : PlannerPaint::sourceChipSize(chip).width() + 6;
    const double mark = line.open ? RowPaint::width(font, QStringLiteral(" ›")) : 0;
    // With cells from 420, a plain line without chip or mark has 420 - 12 - 14 - 8 = 386. The
    // floor of 0 covers a table too narrow for its chip.
    return std::max(0.0, cellsLeft() - tableSide - indent - chipWidth - mark - 8);
}

bool ForecastTable::wraps(const ForecastTableModel::Line& line) const {
    const QFont font = line.style != ForecastTableModel::Style::line ? Theme::uiMedium() : Theme::ui();
    return RowPaint::width(font, line.label) > labelRoom(line);
}

double ForecastTable::rowHeight(const ForecastTableModel::Line& line) const {
    // A label too long for its room takes a second line and the row grows.
    if (wraps(line)) return 12 + 2 * QFontMetricsF(Theme::uiMedium()).lineSpacing();
    return line.style == ForecastTableModel::Style::line ? 28 : 30;
}

// The argument is unused: wrapping goes by the current width and columns, so the widget must have
// its new width before this is asked.
int ForecastTable::heightFor(int) const {
    double h = tableHeaderHeight;
    for (const auto& line : table_.shown) h += rowHeight(line);
    return static_cast<int>(h);
}

void ForecastTable::resizeEvent(QResizeEvent*) {
    // Comes first, since the wrapping that heightFor tests depends on the new column widths.
    fitColumns();
    // Labels wrap by the width, and rows grow with them.
    const int height = heightFor(width());
    if (height != this->height()) {
        setFixedHeight(height);
        // Queued so that the owner does not lay out again in the middle of the resize it may
        // itself have started. With this as context, the call is dropped if the table is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (onHeightChanged) onHeightChanged();
            },
            Qt::QueuedConnection);
    }
    place();
}

void ForecastTable::place() {
    const QRectF bounds(rect());
    double x = tableSide + RowPaint::width(Theme::uiMedium(), table_.unitTitle) + 8;
    const auto put = [&](QWidget* widget, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(x, (tableHeaderHeight - h) / 2, w, h)).toRect());
        x += w;
    };
    // isHidden tells whether the button itself was hidden; isVisible would also be false while a
    // parent is not yet shown, and the button would then get no place.
    if (!emptyButton_->isHidden()) {
        put(emptyButton_, emptyButton_->sizeHint().width(), 18);
        x += 8;
    }
    if (paged_) {
        put(back_, 20, 20);
        x += 4;
        put(forward_, 20, 20);
    }
}

std::optional<std::size_t> ForecastTable::rowAt(double y) const {
    double top = tableHeaderHeight;
    for (std::size_t i = 0; i < table_.shown.size(); ++i) {
        const double h = rowHeight(table_.shown[i]);
        // The top edge belongs to the row and the bottom edge to the next one, so no point falls
        // in two rows. A point in the header or below the last line gives none.
        if (y >= top && y < top + h) return i;
        top += h;
    }
    return std::nullopt;
}

void ForecastTable::mouseMoveEvent(QMouseEvent* event) {
    std::optional<std::size_t> row = rowAt(event->position().y());
    // Lines that open nothing count as no row, so they get neither the highlight nor the hand
    // cursor.
    if (row && !table_.shown[*row].open) row.reset();
    if (row == hovering_) return;
    hovering_ = row;
    setCursor(row ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ForecastTable::leaveEvent(QEvent*) {
    hovering_.reset();
    update();
}

void ForecastTable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Found anew from the release point, not taken from hovering_, so it does not rely on an
    // earlier move event.
    const std::optional<std::size_t> row = rowAt(event->position().y());
    if (row && table_.shown[*row].open && onOpen) onOpen(*table_.shown[*row].open);
}

bool ForecastTable::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !books_) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<std::size_t> row = rowAt(help->pos().y());
    double x = help->pos().x();
    // The cells are measured from the leading edge, so the pointer is mirrored to match.
    if (layoutDirection() == Qt::RightToLeft) x = width() - x;
    const double firstCell = cellsLeft();
    // Only month cells have a tooltip. With no months firstCell equals the right-hand limit and
    // everything returns here, so months.size() - 1 below cannot wrap.
    if (!row || x < firstCell || x >= width() - tableSide - totalWidth_) {
        QToolTip::hideText();
        return true;
    }
    // With cells from 420 and months 64 wide, x 500 gives 80 / 64, so cell 1, the second month.
    // The cap below catches rounding at the last cell's edge.
    const auto cellIndex = static_cast<std::size_t>((x - firstCell) / monthWidth_);
    const auto& line = table_.shown[*row];
    const std::size_t month = table_.months[std::min(cellIndex, table_.months.size() - 1)];
    if (month < line.values.size())
        QToolTip::showText(help->globalPos(),
                           ForecastTableModel::cell(line, line.values[month], table_.unit, books_->reporting()).exact, this);
    return true;
}

void ForecastTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    CardPaint::surface(painter, bounds, false);
    if (!books_) return;
    const RowPaint::Mirror m{bounds, layoutDirection() == Qt::RightToLeft};
    const Qt::LayoutDirection direction = layoutDirection();
    const double cellsLeft = this->cellsLeft();

    // Header row.
    RowPaint::line(painter, m.at(tableSide, 0, RowPaint::width(Theme::uiMedium(), table_.unitTitle), tableHeaderHeight),
                   table_.unitTitle, Theme::uiMedium(), ColorRole::textPrimary);
    const QFont headFont = Theme::amount(11);
    // The headings use the same x and width as the cells below, so monthLabels has to keep the
    // order of months.
    for (std::size_t i = 0; i < table_.monthLabels.size(); ++i)
        RowPaint::line(painter,
                       m.at(cellsLeft + monthWidth_ * static_cast<double>(i), 0, monthWidth_, tableHeaderHeight),
                       table_.monthLabels[i], headFont, ColorRole::textTertiary, Qt::AlignTrailing);
    RowPaint::line(painter, m.at(width() - tableSide - totalWidth_, 0, totalWidth_, tableHeaderHeight),
                   table_.totalsHeading, headFont, ColorRole::textTertiary, Qt::AlignTrailing);
    Painting::hairline(painter, QRectF(0, 0, width(), tableHeaderHeight), Painting::LineEdge::bottom, ColorRole::border,
                       direction);

    double top = tableHeaderHeight;
    const CurrencyCode& currency = books_->reporting();
    for (std::size_t r = 0; r < table_.shown.size(); ++r) {
        const auto& line = table_.shown[r];
        const double h = rowHeight(line);
        // An empty hovering_ equals no index, so no row is lit when the pointer is elsewhere.
        const bool hovering = hovering_ == r;
        const bool bold = line.style != ForecastTableModel::Style::line;
        const QRectF rowRect(0, top, width(), h);
        if (hovering) painter.fillRect(rowRect.adjusted(1, 0, -1, 0), Theme::color(ColorRole::bgHover));
        // Label, its mark when it opens a screen, and its source chip.
        const double indent = line.style == ForecastTableModel::Style::line ? 14 : 0;
        const QFont labelFont = bold ? Theme::uiMedium() : Theme::ui();
        const ColorRole labelRole = line.tint ? *line.tint : bold ? ColorRole::textPrimary : ColorRole::textSecondary;
        const QString chip = ForecastTableModel::chipText(line, hovering);
        const double mark = line.open ? RowPaint::width(labelFont, QStringLiteral(" ›")) : 0;
        const double room = labelRoom(line);
        // A wrapped label takes the whole room, so its mark and chip follow at the room's end.
        // There the chip stops 8 short of the cells, the 8 that labelRoom set aside.
        const double labelWidth = std::min(room, RowPaint::width(labelFont, line.label));
        if (wraps(line)) {
            painter.setFont(labelFont);
            painter.setPen(Theme::color(labelRole));
            Painting::drawText(painter, m.at(tableSide + indent, top + 6, room, h - 12),
                               Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap, line.label);
        } else {
            RowPaint::line(painter, m.at(tableSide + indent, top, labelWidth, h), line.label, labelFont, labelRole);
        }
        double x = tableSide + indent + labelWidth;
        if (line.open) {
            RowPaint::symbol(painter, m.at(x, top, mark, h), QStringLiteral("chevron.forward"), 8, ColorRole::textTertiary, direction, devicePixelRatioF());
            x += mark;
        }
        if (!chip.isEmpty()) {
            const QSizeF size = PlannerPaint::sourceChipSize(chip);
            PlannerPaint::sourceChip(painter, m.at(x + 6, top + (h - size.height()) / 2, size.width(), size.height()), chip,
                                     hovering);
        }
        // Cells.
        const QFont cellFont = monthFont(bold);
        for (std::size_t i = 0; i < table_.months.size(); ++i) {
            const std::size_t month = table_.months[i];
            // A month this line has no value for stays blank, and the later cells keep their
            // places.
            if (month >= line.values.size()) continue;
            const ForecastTableModel::Cell cell = ForecastTableModel::cell(line, line.values[month], table_.unit, currency);
            RowPaint::line(painter, m.at(cellsLeft + monthWidth_ * static_cast<double>(i), top, monthWidth_, h),
                           cell.text, cellFont, cell.color, Qt::AlignTrailing);
        }
        if (line.total) {
            // Totals the months in table_.months, as rebuild() did when it measured the column.
            const ForecastTableModel::Cell cell =
                ForecastTableModel::cell(line, ForecastTableModel::total(line, table_.months), table_.unit, currency);
            RowPaint::line(painter, m.at(width() - tableSide - totalWidth_, top, totalWidth_, h), cell.text,
                           totalFont(), cell.color, Qt::AlignTrailing);
        }
        if (r + 1 < table_.shown.size())
            Painting::hairline(painter, rowRect, Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        top += h;
    }
    // Drawn last, so that row backgrounds and hairlines cannot cover it.
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_ForecastTable.cpp"
