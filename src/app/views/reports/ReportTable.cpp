/*
 * Draws a report as a list of rows, a heading line and a separate result band with a check note.
 * The setters take finished views and a ReportTableFit, whose widths place the figure columns, so
 * the three widgets line up when given the same fit. Figures are laid from the trailing edge
 * inward and the label gets the room they leave. Places are reckoned from the leading edge until
 * reportPlaced turns them into x, which is what mirrors a right-to-left layout. Row clicks leave
 * through onClick, while swipes and stepper presses leave through onStep. Heights are worked out
 * apart from painting, so both must use the same fonts and gaps.
 */
#include "app/views/reports/ReportTable.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Shared by the rows, the heading line and the result band; a different inset in one of them would
// shift its columns against the others.
constexpr double sidePad = 12;

QFont::Weight weight(ReportWeight weight) {
    switch (weight) {
    case ReportWeight::regular: return QFont::Normal;
    case ReportWeight::medium: return QFont::Medium;
    case ReportWeight::semibold: return QFont::DemiBold;
    case ReportWeight::bold: return QFont::Bold;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return QFont::Normal;
}


// The figure cells of a row from the trailing edge of `bounds` toward its leading edge; gives the
// leading edge of the first cell, measured from the leading edge of `bounds`.
// The columns that slide while the others stay: every shown column but the last when columns are
// hidden. Gives the box they are clipped to (reaching 24 beyond the row above and below), measured
// from the leading edge of `bounds`, with `trailing` where the still column ends.
QRectF movingFrame(const QRectF& bounds, const ReportTableFit& fit, double trailing, bool stillSetApart, bool rtl) {
    // The last shown column is the still one, so it is not counted. With four visible columns and
    // a pitch of 92 the box is 92 * 3 - 12 = 264 wide, the 12 being the gap that follows the last
    // moving column.
    const int moving = static_cast<int>(fit.visible.size()) - 1;
    // Steps over the still column and its gap, and over the wider gap before it when it is set
    // apart. This must match how far paintFigures moves `trailing` after drawing that column.
    const double end = trailing - fit.width - 12 - (stillSetApart ? 12 : 0);
    const double width = std::max(0.0, fit.pitch() * moving - 12);
    return reportPlaced(bounds, end - width, width, bounds.top() - 24, bounds.height() + 48, rtl);
}

// How far from the trailing edge the figure cells `paintFigures` draws reach, with the gap after
// the first of them: a row's label ends that far before its trailing edge.
double figuresExtent(std::size_t cells, const std::vector<bool>& setApart,
                     const std::optional<ReportChangeCells>& change, const ReportTableFit& fit) {
    // The same sum that paintFigures walks through while drawing, so a change of gaps there is
    // needed here too. With columns of 80, a percent column of 60, three cells and one of them set
    // apart: 72 + 92 + 276 + 12 - 12 = 440.
    double extent = 0;
    if (change) extent += (change->percent ? fit.percentWidth + 12 : 0) + fit.width + 12;
    extent += static_cast<double>(cells) * (fit.width + 12);
    for (std::size_t i = 0; i < cells && i < setApart.size(); ++i)
        if (setApart[i]) extent += 12;
    // Takes back the gap counted before the first cell. With no cells and no change this gives
    // -12, which cancels the 12 that labelRoom subtracts and leaves the label the whole line.
    return extent - 12;
}

// Works inward from the trailing edge: percent, change, then the cells from last to first. In
// bounds 400 wide with columns of 80 and three plain cells, these start at 320, 228 and 136, and
// 136 is returned. Callers take off another 12 to find where the label must end.
double paintFigures(QPainter& painter, const QRectF& bounds, const std::vector<ReportCell>& cells,
                    const std::vector<bool>& setApart, const std::optional<ReportChangeCells>& change,
                    const ReportTableFit& fit, const QFont& font, bool rtl, double slide) {
    painter.setFont(font);
    const int align = Qt::AlignVCenter | Qt::AlignRight;
    double trailing = bounds.width();
    // Draws one cell and moves `trailing` past it and its gap. The offset shifts the drawing
    // alone, so a sliding column does not disturb the places of the columns drawn after it.
    auto cell = [&](const ReportCell& shown, double width, double offset) {
        const QRectF rect = reportPlaced(bounds, trailing - width + offset, width, bounds.top(), bounds.height(), rtl);
        painter.setPen(Theme::color(shown.color));
        painter.drawText(rect, align, shown.text);
        trailing -= width + 12;
    };
    if (change) {
        if (change->percent) cell(*change->percent, fit.percentWidth, 0);
        cell(change->change, fit.width, 0);
    }
    // A row whose cell count differs from the visible columns is drawn at rest, as its cells
    // cannot be matched to the moving ones. At least two cells are needed, because the last one
    // stays still.
    const bool slides = fit.slides() && slide != 0 && cells.size() == fit.visible.size() && cells.size() > 1;
    if (slides) {
        painter.save();
        // The frame is taken before any cell is drawn, while `trailing` still marks the end of the
        // still column, as movingFrame expects.
        painter.setClipRect(movingFrame(bounds, fit, trailing, !setApart.empty() && setApart.back(), rtl));
    }
    for (std::size_t i = cells.size(); i-- > 0;) {
        const bool moving = slides && i + 1 < cells.size();
        if (slides && i + 1 == cells.size()) {
            // The still column is drawn outside the clip of the moving ones.
            painter.save();
            // The inner save and restore bring the clip back for the moving cells that follow.
            // `trailing` is a plain variable and not painter state, so the step made by cell()
            // survives the restore.
            painter.setClipping(false);
            cell(cells[i], fit.width, 0);
            painter.restore();
        } else {
            cell(cells[i], fit.width, moving ? slide : 0);
        }
        // The wider gap lies on the leading side of a cell set apart, so it is taken after that
        // cell is drawn.
        if (i < setApart.size() && setApart[i]) trailing -= 12;
    }
    if (slides) painter.restore();
    // Undoes the gap taken after the last drawn cell. With nothing drawn it gives the width plus
    // 12, and the caller's own 12 brings that back to the full width.
    return trailing + 12;
}

// A check's mark and note on `line`, from `leading` to `end` points after its leading edge: the
// note in the small interface font, green when the check passed and red with its amount
// otherwise; a note longer than its room is drawn smaller with its amount whole.
void paintCheck(QPainter& painter, const QRectF& line, double leading, double end, const ReportCheckView& check,
                Qt::LayoutDirection direction, double pixelRatio) {
    const bool rtl = direction == Qt::RightToLeft;
    // The mark takes 10 and the gap after it 6. From 100 to 200 the note has 84 left; when nothing
    // is left, the mark is dropped together with the note.
    const double room = end - leading - 16;
    if (room <= 0) return;
    const ColorRole role = check.passed ? ColorRole::positive : ColorRole::negative;
    const QPixmap icon = Icons::pixmap(check.passed ? QStringLiteral("checkmark") : QStringLiteral("exclamationmark.circle"),
                                       10, Icons::Weight::semibold, role, direction, pixelRatio);
    painter.drawPixmap(reportPlaced(line, leading, 10, line.top() + (line.height() - 10) / 2, 10, rtl).topLeft(), icon);
    const Painting::FittedLine note = Painting::keepingFigures(Theme::uiSmall(), check.text, room);
    painter.setFont(note.font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, reportPlaced(line, leading + 16, room, line.top(), line.height(), rtl),
                       Qt::AlignVCenter | Qt::AlignLeft, note.text);
}

} // namespace

// Turns a distance from the leading edge into x. For bounds from 12 to 412, a box 50 wide at
// leading 20 starts at 32 from left to right and at 412 - 20 - 50 = 342 from right to left. Only
// the place is mirrored; top, width and height stay as given.
QRectF reportPlaced(const QRectF& bounds, double leading, double width, double top, double height, bool rtl) {
    const double x = rtl ? bounds.right() - leading - width : bounds.left() + leading;
    return {x, top, width, height};
}

double reportLineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

QFont reportFigureFont(double pixels, bool semibold) {
    const QFont::Weight w = semibold ? QFont::DemiBold : QFont::Normal;
    // Arabic figures are set in the system font instead of the amount font. Measuring and painting
    // both come through here, so a column's measured width and its drawn text use the same family.
    return Format::state().language == "ar" ? Theme::system(pixels, w) : Theme::amount(pixels, w);
}

double ReportFontMeasurer::width(const QString& text, double pixels, bool figure) const {
    // Measures in the semibold weight whatever weight the row is later drawn in, so one measure
    // serves plain and semibold rows alike.
    const QFont font = figure ? reportFigureFont(pixels, true) : Theme::system(pixels, QFont::DemiBold);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// ---- model

void ReportTableModel::setRows(std::vector<ReportRowView> rows, std::optional<ReportHeaderView> header) {
    // The reset tells attached views to drop their indexes. Pointers handed out earlier by row()
    // point into the old vector and must not be used after this.
    beginResetModel();
    rows_ = std::move(rows);
    header_ = std::move(header);
    endResetModel();
}

// Gives null for an invalid index or one past the end, which the callers here test for. The
// pointer is borrowed from the model and holds until the next setRows.
const ReportRowView* ReportTableModel::row(const QModelIndex& index) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(index.row())];
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children: a valid parent is itself a row, so it gets zero.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    const ReportRowView* shown = row(index);
    if (!shown) return {};
    if (role == idRole) return QString::fromStdString(shown->id);
    if (role == Qt::ToolTipRole) {
        // The row's own help wins over its name, so a long name with help shows the help alone.
        if (shown->help) return *shown->help;
        // A long name may be cut on its line: the tooltip gives it whole.
        if (shown->label.name.size() >= 61) return shown->label.name;
        return {};
    }
    if (role == Qt::DisplayRole) return shown->label.name;
    // The header goes along so that the spoken text can be built from the row together with its
    // headings.
    if (role == Qt::AccessibleTextRole) return ReportRowViews::spokenText(*shown, header_);
    return {};
}

// ---- delegate

class ReportRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by ReportTableList::setRows before the model is reset, so that no row is painted with
    // the widths of the previous report.
    ReportTableFit fit;
    // Kept as a row id and not as an index or pointer, which a reset of the model would leave
    // stale.
    std::string hovered;
    /// How far the moving columns are drawn from their places, while a step glides in.
    double slide = 0;

    // Must agree with paint(): the label line, then 2 and a small line when there is a second
    // text. A line added to one and not the other would be cut off or leave a hole.
    static double height(const ReportRowView& row) {
        const QFont label = Theme::system(row.look.labelPixels, weight(row.look.labelWeight));
        double content = reportLineHeight(label);
        if (row.second) content += 2 + reportLineHeight(Theme::uiSmall());
        return ReportLines::height(row.look, content);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto* model = static_cast<const ReportTableModel*>(index.model());
        const ReportRowView* row = model->row(index);
        // Rounded up row by row, just as setRows does when it adds up the height of the list. The
        // 28 stands in when the index has no row.
        return {400, row ? static_cast<int>(std::ceil(height(*row))) : 28};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* model = static_cast<const ReportTableModel*>(index.model());
        const ReportRowView* row = model->row(index);
        if (!row) return;
        const ReportLineLook& look = row->look;
        const bool rtl = option.direction == Qt::RightToLeft;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF rect = QRectF(option.rect);
        // The inset leaves the top of the row unfilled, while the hairline further down is drawn
        // at the true top of the row.
        const QRectF background = rect.adjusted(0, look.bandInset, 0, 0);
        // One fill at most, in order of rank: the row whose panel is open, then the hovered row if
        // it can be pressed, then the plain band.
        std::optional<ColorRole> fill;
        if (row->drilled) fill = ColorRole::bgActive;
        else if (row->interactive && hovered == row->id) fill = ColorRole::bgHover;
        else if (look.band) fill = ColorRole::reportBand;
        if (fill) Painting::roundedBox(*painter, background, 6, Theme::color(*fill), Qt::transparent, 0);
        if (look.rule && !look.band)
            painter->fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), Theme::color(ColorRole::border));

        const QRectF inner = rect.adjusted(sidePad, 0, -sidePad, 0);
        const QFont labelFont = Theme::system(look.labelPixels, weight(look.labelWeight));
        const double firstHeight = reportLineHeight(labelFont);
        const double secondHeight = row->second ? 2 + reportLineHeight(Theme::uiSmall()) : 0;
        // Lines are placed up from the bottom, so the fraction gained by rounding the row's height
        // lands above the text. With 6 below, a label line of 16 and a second line of 2 + 14, the
        // label starts 38 above the bottom.
        const double top = rect.bottom() - look.below - secondHeight - firstHeight;
        const QRectF firstLine(inner.left(), top, inner.width(), firstHeight);

        // `labelEnd` and `x` are both distances from the leading edge of `inner`; x grows with
        // each piece drawn. The figures come first because the label's end depends on how far they
        // reach.
        double labelEnd = inner.width();
        if (look.showsFigures)
            labelEnd = paintFigures(*painter, firstLine, row->cells, row->setApart, row->change, fit,
                                    row->captions ? Theme::system(fit.figurePixels(11))
                                                  : reportFigureFont(fit.figurePixels(13), look.semiboldFigures),
                                    rtl,
                                    slide) -
                       12;
        double x = look.leading;
        const int align = Qt::AlignVCenter | Qt::AlignLeft;
        if (row->chevron) {
            const QPixmap chevron = Icons::pixmap(*row->chevron, 10, Icons::Weight::semibold, ColorRole::textTertiary,
                                                  option.direction, painter->device()->devicePixelRatioF());
            const QRectF box = reportPlaced(firstLine, x, 10, firstLine.top() + (firstHeight - 10) / 2, 10, rtl);
            painter->drawPixmap(box.topLeft(), chevron);
            // The chevron's 10 and a gap of 8.
            x += 18;
        }
        if (row->label.code) {
            const QFont codeFont = Theme::amount(13);
            painter->setFont(codeFont);
            painter->setPen(Theme::color(ColorRole::textTertiary));
            const double width = Painting::textWidth(codeFont, *row->label.code);
            painter->drawText(reportPlaced(firstLine, x, width, firstLine.top(), firstHeight, rtl), align, *row->label.code);
            x += width + 8;
        }
        // Badges and captions after the name, measured first so the name gives way to them.
        std::vector<std::pair<QString, Badge::Props>> badges;
        // The badges are collected before the name is drawn, and the same list is painted after
        // it, so the width set aside and the width used come from the same props and text.
        if (row->credit) badges.push_back({kelvo::tr("credit"), {QString(), ColorRole::textSecondary, ColorRole::bgActive, {}}});
        if (row->late) badges.push_back({*row->late, {QString(), ColorRole::warning, ColorRole::warningSubtle, {}}});
        double after = 0;
        for (const auto& [text, props] : badges) after += 8 + Badge::widthFor(props, text);
        const QFont small = Theme::uiSmall();
        if (row->foldedCaption) after += 8 + Painting::textWidth(small, *row->foldedCaption);
        painter->setFont(labelFont);
        painter->setPen(Theme::color(look.labelColor));
        // What the name may take once code, badges and caption are counted. With labelEnd at 240,
        // x at 18 and 60 set aside, the name has 162; it is never below zero, even in a very
        // narrow row.
        const double room = std::max(0.0, labelEnd - x - after);
        const QString name = QFontMetricsF(labelFont).elidedText(row->label.name, Qt::ElideRight, room);
        // The width of the name as cut, not the whole room, so what follows stands right after a
        // short name instead of out by the figures.
        const double nameWidth = std::min(room, static_cast<double>(Painting::textWidth(labelFont, name)));
        Painting::drawText(*painter, reportPlaced(firstLine, x, nameWidth + 1, firstLine.top(), firstHeight, rtl), align, name);
        x += nameWidth;
        if (row->check) {
            // The check's note follows its caption, in the room the figures leave.
            paintCheck(*painter, firstLine, x + 10, labelEnd, *row->check, option.direction,
                       painter->device()->devicePixelRatioF());
        }
        if (row->foldedCaption) {
            painter->setFont(small);
            painter->setPen(Theme::color(ColorRole::textTertiary));
            const double width = Painting::textWidth(small, *row->foldedCaption);
            painter->drawText(reportPlaced(firstLine, x + 8, width, firstLine.top(), firstHeight, rtl), align,
                              *row->foldedCaption);
            x += 8 + width;
        }
        for (const auto& [text, props] : badges) {
            const double width = Badge::widthFor(props, text);
            Badge::paint(*painter, reportPlaced(firstLine, x + 8, width, firstLine.top() + (firstHeight - 20) / 2, 20, rtl)
                                       .toRect(),
                         props, text, option.direction, painter->device()->devicePixelRatioF());
            x += 8 + width;
        }
        if (row->second) {
            // The 2 that secondHeight includes is the gap between the lines, so it goes into the
            // top and comes off the height.
            const QRectF secondLine(inner.left(), firstLine.bottom() + 2, inner.width(), secondHeight - 2);
            // The second line starts at the row's own indent, not after the chevron or code, and
            // ends where the figures begin.
            const double width = std::min<double>(Painting::textWidth(small, *row->second), labelEnd - look.leading);
            const Painting::FittedLine shown = Painting::keepingFigures(small, *row->second, width);
            painter->setFont(shown.font);
            painter->setPen(Theme::color(ColorRole::textSecondary));
            Painting::drawText(
                *painter, reportPlaced(secondLine, look.leading, width, secondLine.top(), secondLine.height(), rtl),
                align, shown.text);
            if (row->secondLate) {
                const Badge::Props props{QString(), ColorRole::warning, ColorRole::warningSubtle, {}};
                const double badge = Badge::widthFor(props, *row->secondLate);
                Badge::paint(*painter,
                             reportPlaced(secondLine, look.leading + width + 8, badge,
                                    secondLine.top() + (secondLine.height() - 20) / 2, 20, rtl)
                                 .toRect(),
                             props, *row->secondLate, option.direction, painter->device()->devicePixelRatioF());
            }
        }
        painter->restore();
    }
};

// ---- list

ReportTableList::ReportTableList(QWidget* parent)
    : ListView(parent), model_(new ReportTableModel(this)), delegate_(new ReportRowDelegate(this)) {
    setObjectName(QStringLiteral("reportTable"));
    setModel(model_);
    setItemDelegate(delegate_);
    // The list is given the full height of its rows in setRows, so it has nothing of its own to
    // scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stop of Tab while a line opens something.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool ReportTableList::pressable(const QModelIndex& index) const {
    const ReportRowView* row = model_->row(index);
    return row && row->interactive;
}

void ReportTableList::press(const QModelIndex& index) {
    const ReportRowView* row = model_->row(index);
    if (!row || !onClick) return;
    // Answered on the next turn: what it opens may rebuild the report, and with it this list,
    // which the event that pressed it still uses.
    QMetaObject::invokeMethod(this, [this, clicked = *row] {
        // Tested a second time, since the callback may have been cleared between the press and
        // this turn.
        if (onClick) onClick(clicked); // may delete this list
    }, Qt::QueuedConnection);
}

void ReportTableList::setRows(std::vector<ReportRowView> rows, const ReportTableFit& fit,
                              std::optional<ReportHeaderView> header) {
    delegate_->fit = fit;
    // The rows are about to change under the pointer; the highlight returns with the next mouse
    // move.
    delegate_->hovered.clear();
    slides_ = fit.slides();
    double height = 0;
    bool opens = false;
    for (const ReportRowView& row : rows) {
        // Each row is rounded before adding, as in sizeHint of the delegate. Two rows of 27.4 take
        // 56; rounding the sum instead would give 55 and cut the last row.
        height += std::ceil(ReportRowDelegate::height(row));
        opens = opens || row.interactive;
    }
    setFocusPolicy(opens ? Qt::StrongFocus : Qt::NoFocus);
    // Comes after the loop because the rows are moved away here.
    model_->setRows(std::move(rows), std::move(header));
    height_ = static_cast<int>(height);
    setFixedHeight(height_);
    updateGeometry();
}

QSize ReportTableList::sizeHint() const { return {400, height_}; }

void ReportTableList::setSlide(double slide) {
    // Shifts the drawing only: neither the model nor the layout changes, so a repaint of the
    // viewport is enough for each frame of the glide.
    delegate_->slide = slide;
    viewport()->update();
}

void ReportTableList::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const ReportRowView* row = model_->row(index);
    const std::string id = row ? row->id : std::string();
    // Repaints only when the pointer enters another row, not at every move within one. Rows that
    // cannot be pressed are recorded too, but paint() gives them no hover fill.
    if (id != delegate_->hovered) {
        delegate_->hovered = id;
        viewport()->update();
    }
    viewport()->setCursor(row && row->interactive ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QListView::mouseMoveEvent(event);
}

void ReportTableList::wheelEvent(QWheelEvent* event) {
    SwipeReader::Event read;
    // A device that reports pixels is read in pixels. Otherwise the angle is turned into wheel
    // notches: Qt gives 120 for one usual notch, so 120 becomes 1 and 60 becomes 0.5.
    const bool precise = !event->pixelDelta().isNull();
    read.dx = precise ? event->pixelDelta().x() : event->angleDelta().x() / 120.0;
    read.dy = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
    read.precise = precise;
    read.momentum = event->phase() == Qt::ScrollMomentum;
    read.begins = event->phase() == Qt::ScrollBegin;
    // Reads with `slides_`, which setRows keeps from the latest fit, so the reader knows whether
    // there are columns to step through.
    const SwipeReader::Outcome outcome = swipes_.read(read, slides_, true);
    if (!outcome.consumed) {
        // Vertical scrolling belongs to the report body around the table.
        event->ignore();
        return;
    }
    event->accept();
    // One event may yield several steps or none; it counts as consumed either way and does not
    // reach the body.
    for (const int step : outcome.steps)
        if (onStep) onStep(step);
}

void ReportTableList::leaveEvent(QEvent* event) {
    delegate_->hovered.clear();
    viewport()->update();
    QListView::leaveEvent(event);
}

// ---- header line

ReportHeaderLine::ReportHeaderLine(QWidget* parent)
    : QWidget(parent),
      earlier_(new SymbolButton(QStringLiteral("chevron.backward"), 22, 9, Icons::Weight::semibold, this)),
      later_(new SymbolButton(QStringLiteral("chevron.forward"), 22, 9, Icons::Weight::semibold, this)) {
    setObjectName(QStringLiteral("reportHeader"));
    setFixedHeight(32);
    earlier_->setObjectName(QStringLiteral("reportEarlierColumns"));
    later_->setObjectName(QStringLiteral("reportLaterColumns"));
    iconHelp(earlier_, kelvo::tr("Earlier columns"));
    iconHelp(later_, kelvo::tr("Later columns"));
    // The sign is the direction of the step: 1 goes toward earlier columns and -1 toward later
    // ones.
    earlier_->onClick = [this] { if (onStep) onStep(1); };
    later_->onClick = [this] { if (onStep) onStep(-1); };
    Painting::followTheme(this);
}

void ReportHeaderLine::setView(ReportHeaderView view, const ReportTableFit& fit, QString caption) {
    view_ = std::move(view);
    fit_ = fit;
    caption_ = std::move(caption);
    earlier_->setVisible(fit.slides());
    later_->setVisible(fit.slides());
    // Both buttons stay visible while columns are hidden on either side; the one with nothing more
    // to show is only disabled.
    earlier_->setEnabled(fit.hiddenBefore > 0);
    later_->setEnabled(fit.hiddenAfter > 0);
    setAccessibleName(ReportRowViews::spokenText(view_, caption_));
    // Needs view_ and fit_ already stored, since the place of the buttons follows from the number
    // and widths of the headings. A new width moves them as well, hence the same call on resize.
    placeStepper();
    update();
}

void ReportHeaderLine::resizeEvent(QResizeEvent*) { placeStepper(); }

void ReportHeaderLine::placeStepper() {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF bounds = QRectF(rect()).adjusted(sidePad, 0, -sidePad, 0);
    double cells = 0;
    for (const ReportHeadCell& cell : view_.cells) cells += fit_.width + 12 + (cell.setApart ? 12 : 0);
    if (view_.change) cells += fit_.width + 12;
    if (view_.percent) cells += fit_.percentWidth + 12;
    const double end = bounds.width() - cells - 4;
    earlier_->move(reportPlaced(bounds, end - 49, 24, 5, 22, rtl).topLeft().toPoint());
    later_->move(reportPlaced(bounds, end - 24, 24, 5, 22, rtl).topLeft().toPoint());
}

void ReportHeaderLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF bounds = QRectF(rect()).adjusted(sidePad, 0, -sidePad, 0);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    double trailing = bounds.width();
    const int align = Qt::AlignVCenter | Qt::AlignRight;
    // Draws one heading and steps inward by its width and gap, in the same order as paintFigures:
    // percent, change, then the cells backward.
    auto heading = [&](const QString& text, double width, bool emphasised, bool lock) {
        painter.setFont(Theme::system(fit_.figurePixels(11), emphasised ? QFont::DemiBold : QFont::Normal));
        painter.setPen(Theme::color(emphasised ? ColorRole::textSecondary : ColorRole::textTertiary));
        const QRectF cell = reportPlaced(bounds, trailing - width, width, 0, height(), rtl);
        painter.drawText(cell, align, text);
        if (lock) {
            const double textWidth = Painting::textWidth(painter.font(), text);
            const QPixmap icon = Icons::pixmap(QStringLiteral("lock"), 9, Icons::Weight::regular,
                                               ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
            // The lock stands just before the text: 9 wide and starting 12 ahead of it, it leaves
            // a gap of 3.
            const QRectF box = reportPlaced(bounds, trailing - textWidth - 12, 9, (height() - 9) / 2.0, 9, rtl);
            painter.drawPixmap(box.topLeft(), icon);
        }
        trailing -= width + 12;
    };
    if (view_.percent) heading(*view_.percent, fit_.percentWidth, false, false);
    if (view_.change) heading(*view_.change, fit_.width, false, false);
    const bool slides = fit_.slides() && slide_ != 0 && view_.cells.size() > 1;
    for (std::size_t i = view_.cells.size(); i-- > 0;) {
        const ReportHeadCell& cell = view_.cells[i];
        // By now the still last heading has been drawn, so the clip can stay on for the rest
        // without being lifted. With three columns and a pitch of 92, i is 1 here and the clip is
        // 92 * 2 - 12 = 172 wide.
        if (slides && i + 2 == view_.cells.size()) {
            painter.save();
            painter.setClipRect(reportPlaced(bounds, trailing - std::max(0.0, fit_.pitch() * static_cast<double>(i + 1) - 12),
                                             std::max(0.0, fit_.pitch() * static_cast<double>(i + 1) - 12), 0, height(), rtl));
        }
        // The slide is put into `trailing` for the drawing and then taken out again by counting
        // from the saved value; otherwise the shift would add up from heading to heading.
        const double before = trailing;
        if (slides && i + 1 < view_.cells.size()) trailing += slide_;
        heading(cell.title, fit_.width, cell.emphasised, cell.lock);
        if (slides && i + 1 < view_.cells.size()) trailing = before - fit_.width - 12;
        if (cell.setApart) trailing -= 12;
    }
    // Matches the one save in the loop, which is sure to have run because `slides` asks for at
    // least two cells.
    if (slides) painter.restore();
    const double firstEnd = fit_.slides() ? trailing - 12 - 56 : trailing - 12;
    painter.setFont(Theme::system(11));
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const int leading = Qt::AlignVCenter | Qt::AlignLeft;
    // The first heading keeps its own width; the caption of the hidden columns takes the rest.
    const double firstWidth = std::min<double>(Painting::textWidth(painter.font(), view_.first), firstEnd);
    double captionWidth = 0;
    if (!caption_.isEmpty())
        captionWidth = std::clamp<double>(Painting::textWidth(painter.font(), caption_), 0, firstEnd - firstWidth - 8);
    painter.drawText(reportPlaced(bounds, 0, firstWidth, 0, height(), rtl), leading,
                     QFontMetricsF(painter.font()).elidedText(view_.first, Qt::ElideRight, firstWidth));
    if (captionWidth > 0)
        painter.drawText(reportPlaced(bounds, firstEnd - captionWidth, captionWidth, 0, height(), rtl), align,
                         QFontMetricsF(painter.font()).elidedText(caption_, Qt::ElideRight, captionWidth));
    if (fit_.slides()) {
        const QRectF pair = reportPlaced(bounds, trailing - 12 - 49, 49, 5, 22, rtl);
        Painting::roundedBox(painter, pair, 5, Qt::transparent, Theme::color(ColorRole::border), 1);
        painter.fillRect(QRectF(pair.center().x(), pair.top() + 1, 1, 20), Theme::color(ColorRole::border));
    }
}

// ---- result and check line

ReportResultLine::ReportResultLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportResult"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void ReportResultLine::setView(std::optional<ReportRowView> result, std::optional<ReportCheckView> check,
                               const ReportTableFit& fit, const std::optional<ReportHeaderView>& header) {
    result_ = std::move(result);
    check_ = std::move(check);
    fit_ = fit;
    // The check's note is joined to the result, so both are read out as the name of this one
    // widget.
    setAccessibleName(SpokenText::joined(
        {result_ ? ReportRowViews::spokenText(*result_, header) : QString(), check_ ? check_->text : QString()}));
    // sizeHint reads the result, check and fit, so they must be stored before this line.
    setFixedHeight(sizeHint().height());
    // With neither a result nor a check the line hides altogether instead of leaving an empty
    // strip.
    setVisible(result_ || check_);
    update();
}

namespace {

QFont resultLabelFont() { return Theme::system(17, QFont::Bold); }

} // namespace

double ReportResultLine::labelRoom(int width) const {
    if (!result_) return 0;
    const double extent = figuresExtent(result_->cells.size(), result_->setApart, result_->change, fit_);
    // The width at which the label wraps, found without painting. It equals the label's end in
    // paintEvent: with a width of 424 and figures reaching 264, both give 424 - 24 - 264 - 12 =
    // 124.
    return std::max(0.0, width - 2 * sidePad - extent - 12);
}

QStringList ReportResultLine::labelLines(int width) const {
    return TextBlock::lines(resultLabelFont(), result_->label.name, static_cast<int>(std::floor(labelRoom(width))));
}

double ReportResultLine::labelHeight(int width) const {
    // One line as it always was; a label longer than its room wraps onto more, never cut.
    const QFont label = resultLabelFont();
    const double step = TextBlock::lineStep(label, QFontMetricsF(label).lineSpacing());
    // The first line counts with the font's full height and each further one with the line step,
    // so three lines take one height and two steps.
    return reportLineHeight(label) + step * static_cast<double>(labelLines(width).size() - 1);
}

int ReportResultLine::heightAt(int width) const {
    double height = 0;
    // 10 above the band, then 13 of padding on either side of the label. paintEvent builds the
    // band from the same numbers, and they have to change together.
    if (result_) height += 10 + 13 + labelHeight(width) + 13;
    // The gap of 10 above the note is repeated in paintEvent; the 4 is room below it.
    if (check_) height += 10 + reportLineHeight(Theme::uiSmall()) + 4;
    return static_cast<int>(std::ceil(height));
}

QSize ReportResultLine::sizeHint() const {
    // Until the body lays it out, at the width it was last shown at, or a table's least.
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : 400;
    return {400, heightAt(width)};
}

void ReportResultLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width decides how the label wraps, so only a new width calls for a new height. Setting
    // the height resizes the widget again, and the test stops that second event from going
    // further.
    if (event->size().width() != event->oldSize().width()) setFixedHeight(heightAt(width()));
}

void ReportResultLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Where the next part starts. Without a result it stays at 0, so the check moves up to the
    // top, as heightAt counts it.
    double top = 0;
    if (result_) {
        const QFont label = resultLabelFont();
        const double content = labelHeight(width());
        const QRectF band(0, top + 10, width(), 13 + content + 13);
        Painting::roundedBox(painter, band, 6, Theme::color(ColorRole::reportBandStrong), Qt::transparent, 0);
        const QRectF line = band.adjusted(sidePad, 13, -sidePad, -13);
        // The figures are centred in the whole band, so beside a wrapped label they stand at the
        // middle of its lines.
        const double labelEnd = paintFigures(painter, line, result_->cells, result_->setApart, result_->change, fit_,
                                             reportFigureFont(fit_.figurePixels(16), true), rtl, slide_) -
                                12;
        const QRectF labelBox(line.left(), line.top(), std::max(0.0, labelEnd), line.height());
        TextBlock::draw(painter, labelBox.toAlignedRect(), line.toAlignedRect(), layoutDirection(), labelLines(width()),
                        label, ColorRole::textPrimary, Qt::AlignLeading);
        top = band.bottom();
    }
    if (check_) {
        const QFont font = Theme::uiSmall();
        const QRectF line(sidePad, top + 10, width() - 2 * sidePad, reportLineHeight(font));
        // The note has the whole line to itself here, unlike in a row, where it ends before the
        // figures.
        paintCheck(painter, line, 0, line.width(), *check_, layoutDirection(), devicePixelRatioF());
    }
}

} // namespace kelvo
