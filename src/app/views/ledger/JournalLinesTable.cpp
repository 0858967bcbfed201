/*
 * Paints the lines of one journal entry as a bordered table in a single widget, and answers the
 * mouse, the keys and assistive technologies from the same geometry. `setEntry` stores the entry
 * and calls `rebuild`, which picks the shown lines and turns them into `rows_`: heading, lines,
 * optional total. `place` works out where those rows fall at a given width; painting, hit testing,
 * the height and the fold button ask it afresh, so no position is cached. Folding goes through
 * `toggle` and `rebuild` too. A row number counts the heading as 0, so row r shows the line
 * `shown_[r - 1]`.
 */
#include "app/views/ledger/JournalLinesTable.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"

namespace kelvo {

namespace {

constexpr int cellPadding = 12;
constexpr int cellSpacing = 8;
// `place`, `heightForWidth` and `foldRect` share this height; if one used another, the total would
// be drawn over the button or leave a gap below it.
constexpr int foldHeight = 32;

QFont foldFont() {
    QFont font = Theme::uiSmall();
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

// Sets the widget up without an entry: `rows_` stays empty until `setEntry`. The functions given
// to `exposeRows` read the members at the time of the call, so a rebuild has to announce the
// change but need not hand them over again.
JournalLinesTable::JournalLinesTable(Options options, QWidget* parent) : QWidget(parent), options_(options) {
    setObjectName(QStringLiteral("journalLines"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Without tracking, Qt sends move events just while a button is held, and the hover in
    // `mouseMoveEvent` would not show.
    setMouseTracking(true);
    // Tab reaches the linked lines and the fold; a click acts without taking the keys there.
    setFocusPolicy(Qt::TabFocus);
    Painting::followTheme(this);
    PaintedRows rows;
    // The fold button counts as one more element although it has no place in `rows_`.
    rows.count = [this] { return static_cast<int>(rows_.size()) + (foldRect().isEmpty() ? 0 : 1); };
    rows.text = [this](int index) {
        const std::optional<std::size_t> row = rowOfElement(index);
        // The label gets the number of lines left out: 12 lines with 4 shown pass 8.
        if (!row) return EntryDetailModel::Lines::foldLabel(expanded_, entry_.lines.size() - shown_.size());
        return EntryDetailModel::Lines::spokenText(rows_[*row], rows_.front());
    };
    rows.rect = [this](int index) {
        const std::optional<std::size_t> row = rowOfElement(index);
        if (!row) return foldRect();
        const Placed placed = place(width()).at(*row);
        return QRect(0, placed.top, width(), placed.height);
    };
    rows.pressable = [this](int index) {
        const std::optional<std::size_t> row = rowOfElement(index);
        return !row || (options_.linksAccounts && isLineRow(static_cast<int>(*row)));
    };
    // Expects an index that `pressable` accepts: for the heading `*row - 1` would wrap round, and
    // for the total it would lie past the end of `shown_`.
    rows.press = [this](int index) {
        const std::optional<std::size_t> row = rowOfElement(index);
        if (!row) toggle();
        else if (onOpen) onOpen(entry_.lines[shown_[*row - 1]]); // may rebuild the panel
    };
    rows.heading = [](int index) { return index == 0; };
    exposeRows(this, std::move(rows));
    cursor_ = new RowCursor(this);
    // Named once its rows are exposed: naming makes its interface for assistive technologies.
    setAccessibleName(kelvo::tr("Journal lines"));
}

// With 4 lines shown and a fold button, elements 0 to 4 are rows 0 to 4, element 5 is the button
// and element 6 is the total, row 5. Without a button the two numberings are the same.
std::optional<std::size_t> JournalLinesTable::rowOfElement(int index) const {
    // In the order they are drawn: the heading, the lines, the fold, the total.
    const auto at = static_cast<std::size_t>(index);
    if (foldRect().isEmpty() || at <= shown_.size()) return at;
    if (at == shown_.size() + 1) return std::nullopt;
    return at - 1;
}

// The order matters: the column width is measured from the new entry and scale, and `rebuild`
// dereferences `accounts_`, which must not be null. With `fold` false the lines stay folded or
// unfolded as they were.
void JournalLinesTable::setEntry(JournalEntry entry, std::shared_ptr<const AccountIndex> accounts,
                                 const CurrencyCode& reporting, int reportingScale, bool fold) {
    entry_ = std::move(entry);
    accounts_ = std::move(accounts);
    reporting_ = reporting;
    scale_ = reportingScale;
    if (fold) expanded_ = false;
    // The same row number may now stand for another line, so the hover waits for the next mouse
    // move.
    hovered_ = -1;
    // Takes the whole entry rather than the shown lines, so the columns keep their width when the
    // table folds or unfolds.
    columnWidth_ = EntryDetailModel::Lines::columnWidth(entry_, scale_, interfaceMeasurer());
    rebuild();
}

// Remakes what depends on the entry and the fold state. `shown_` holds indexes into
// `entry_.lines`, so it is out of date as soon as the entry is replaced.
void JournalLinesTable::rebuild() {
    namespace Lines = EntryDetailModel::Lines;
    shown_ = Lines::shown(entry_, *accounts_, options_.collapsible, expanded_);
    rows_.clear();
    rows_.push_back({kelvo::tr("Account"), kelvo::tr("Debit"), kelvo::tr("Credit"), std::nullopt, std::nullopt});
    for (const std::size_t index : shown_) rows_.push_back(Lines::row(entry_.lines[index], *accounts_, reporting_, scale_));
    if (options_.showTotal) rows_.push_back(Lines::total(entry_, scale_));
    std::vector<QString> figures;
    // Starts at 1 to leave out the heading, which has a font of its own.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        figures.push_back(rows_[i].debit);
        figures.push_back(rows_[i].credit);
    }
    figures_ = Painting::Widest::of(Theme::amount(12, QFont::DemiBold), figures);
    // The height may have changed with the rows, so the layout is asked again. The two notices
    // come last, once `rows_` is complete.
    updateGeometry();
    update();
    rowsChanged(this);
    cursor_->rowsChanged();
}

void JournalLinesTable::toggle() {
    expanded_ = !expanded_;
    hovered_ = -1;
    rebuild();
}

// With 4 lines shown, rows 1 to 4 pass; 0 is the heading, 5 the total, and -1 what `rowAt` gives
// outside the rows. Callers test this before they index `shown_` with `row - 1`.
bool JournalLinesTable::isLineRow(int row) const {
    return row > 0 && row <= static_cast<int>(shown_.size());
}

FigureColumns JournalLinesTable::columns(int width) const {
    // Rounded up so that the columns do not lose a fraction of a pixel the widest figure needs.
    const double amount = std::ceil(columnWidth_);
    return FigureColumns::fit(width - 2 * cellPadding, {amount, amount}, cellSpacing, 100);
}

int JournalLinesTable::firstColumnWidth(int width) const {
    return std::max(40, static_cast<int>(std::floor(columns(width).label)));
}

// Works for a width the widget does not have yet, as layouts ask in advance. Wrapping decides the
// heights. Suppose three lines of 36 under the heading of 30: they start at 30, 66 and 102, the
// fold button takes 138 to 170, and the total starts at 170.
std::vector<JournalLinesTable::Placed> JournalLinesTable::place(int width) const {
    std::vector<Placed> placed;
    const int column = firstColumnWidth(width);
    int y = 0;
    const bool folds = options_.collapsible && entry_.lines.size() >= EntryDetailModel::Lines::foldFrom;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool header = i == 0;
        const bool total = options_.showTotal && i + 1 == rows_.size();
        if (total && folds) y += foldHeight;
        const QFont font = header ? Theme::caption() : total ? Theme::uiMedium() : Theme::ui();
        Placed row;
        row.top = y;
        row.account = TextBlock::lines(font, rows_[i].account, column, 2);
        if (rows_[i].sub) row.sub = TextBlock::lines(Theme::amount(10), *rows_[i].sub, column, 2);
        const int text = TextBlock::height(font, row.account.size()) +
                         (row.sub.isEmpty() ? 0 : 1 + TextBlock::height(Theme::amount(10), row.sub.size()));
        // Leaves 7 above and below the text, and gives 36 at least: a text of 17 comes to 31 and
        // so gets 36, one of 50 gets 64.
        row.height = header ? 30 : std::max(36, 7 + text + 7);
        y += row.height;
        placed.push_back(std::move(row));
    }
    return placed;
}

int JournalLinesTable::heightForWidth(int width) const {
    const std::vector<Placed> placed = place(width);
    int height = placed.empty() ? 0 : placed.back().top + placed.back().height;
    const bool folds = options_.collapsible && entry_.lines.size() >= EntryDetailModel::Lines::foldFrom;
    // With a total, its top already counts the button above it; the button's height is added here
    // just when no total carries it.
    if (folds && !options_.showTotal) height += foldHeight;
    return height;
}

QSize JournalLinesTable::sizeHint() const { return {360, heightForWidth(width() > 0 ? width() : 360)}; }

QRect JournalLinesTable::foldRect() const {
    if (!options_.collapsible || entry_.lines.size() < EntryDetailModel::Lines::foldFrom) return {};
    const std::vector<Placed> placed = place(width());
    // Row 0 is the heading, so index `shown_.size()` is the last shown line.
    const Placed& last = placed[shown_.size()];
    return QRect(0, last.top + last.height, width(), foldHeight);
}

// Compares y alone. The band of the fold button belongs to no row, so a point there gives -1, as
// does one below the last row.
int JournalLinesTable::rowAt(QPoint point) const {
    const std::vector<Placed> placed = place(width());
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (point.y() >= placed[i].top && point.y() < placed[i].top + placed[i].height) return static_cast<int>(i);
    return -1;
}

QVariant JournalLinesTable::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: a scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

// Boxes are worked out as if the text ran left to right and mirrored by `visualRect` just before
// drawing, so one set of sums serves both directions.
void JournalLinesTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.setLayoutDirection(direction);
    const QRect whole = rect();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(whole).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.save();
    // Keeps the fills of the heading and the hovered row inside the rounded corners. The border is
    // drawn after `restore`, so that no row covers it.
    painter.setClipPath(clip);
    const std::vector<Placed> placed = place(width());
    const int column = firstColumnWidth(width());
    const FigureColumns fit = columns(width());
    const int amount = static_cast<int>(std::floor(fit.widths.front()));
    // The figures fit their cells, less the cells' room at either side, all at one size.
    const double figureRoom = amount - 16 * fit.scale;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& row = placed[i];
        const bool header = i == 0;
        const bool total = options_.showTotal && i + 1 == placed.size();
        const bool link = options_.linksAccounts && isLineRow(static_cast<int>(i));
        const bool hovered = link && hovered_ == static_cast<int>(i);
        const QRect box(0, row.top, width(), row.height);
        if (header) painter.fillRect(box, Theme::color(ColorRole::bgElevated));
        if (hovered) painter.fillRect(box, Theme::color(ColorRole::bgHover));
        QFont font = header ? Theme::caption() : total ? Theme::uiMedium() : Theme::ui();
        font.setUnderline(hovered);
        const ColorRole accountRole = header ? ColorRole::textTertiary
                                      : total ? ColorRole::textSecondary
                                      : hovered ? ColorRole::accentText
                                                : ColorRole::textPrimary;
        const int textHeight = TextBlock::height(font, row.account.size()) +
                               (row.sub.isEmpty() ? 0 : 1 + TextBlock::height(Theme::amount(10), row.sub.size()));
        const int top = row.top + (row.height - textHeight) / 2;
        const int accountHeight = TextBlock::height(font, row.account.size());
        TextBlock::draw(painter, QRect(cellPadding, top, column, accountHeight), whole, direction, row.account, font,
                        accountRole, Qt::AlignLeading);
        if (hovered) {
            const int textWidth = Painting::textWidth(font, row.account.front());
            const QPixmap arrow = Icons::pixmap(QStringLiteral("arrow.up.right"), qRound(Icons::pixelsForPoints(9)),
                                                Icons::Weight::semibold, ColorRole::accentText, direction,
                                                devicePixelRatioF());
            const QSizeF size = QSizeF(arrow.size()) / arrow.devicePixelRatio();
            const QRect logical(cellPadding + std::min(textWidth, column) + 4, top + 2, qRound(size.width()), qRound(size.height()));
            painter.drawPixmap(QStyle::visualRect(direction, whole, logical).topLeft(), arrow);
        }
        if (!row.sub.isEmpty())
            TextBlock::draw(painter, QRect(cellPadding, top + accountHeight + 1, column, textHeight - accountHeight - 1), whole,
                            direction, row.sub, Theme::amount(10), ColorRole::textTertiary, Qt::AlignLeading);
        const QFont figures =
            header ? Painting::fitting(Theme::caption(), {rows_[i].debit, rows_[i].credit}, figureRoom)
                   : figures_.font(Theme::amount(12, total ? QFont::DemiBold : QFont::Normal), figureRoom);
        const ColorRole figureRole = header ? ColorRole::textTertiary : ColorRole::textPrimary;
        painter.setFont(figures);
        painter.setPen(Theme::color(figureRole));
        // At a width of 360 with columns of 96, `right` is 348: the credit covers 252 to 348 and
        // the debit 148 to 244, with 8 between them.
        const int right = width() - cellPadding;
        const QRect debit(right - 2 * amount - cellSpacing, row.top, amount, row.height);
        const QRect credit(right - amount, row.top, amount, row.height);
        Painting::drawText(painter, QStyle::visualRect(direction, whole, debit), Qt::AlignTrailing | Qt::AlignVCenter,
                           rows_[i].debit);
        Painting::drawText(painter, QStyle::visualRect(direction, whole, credit), Qt::AlignTrailing | Qt::AlignVCenter,
                           rows_[i].credit);
        Painting::hairline(painter, QRectF(box), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }
    const QRect fold = foldRect();
    if (!fold.isEmpty()) {
        const QString label =
            EntryDetailModel::Lines::foldLabel(expanded_, entry_.lines.size() - shown_.size());
        const QPixmap chevron = Icons::pixmap(expanded_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                                              qRound(Icons::pixelsForPoints(10)), Icons::Weight::semibold,
                                              ColorRole::accentText, direction, devicePixelRatioF());
        const QSizeF size = QSizeF(chevron.size()) / chevron.devicePixelRatio();
        const QRect icon(cellPadding, fold.top() + (fold.height() - qRound(size.height())) / 2, qRound(size.width()),
                         qRound(size.height()));
        painter.drawPixmap(QStyle::visualRect(direction, whole, icon).topLeft(), chevron);
        painter.setFont(foldFont());
        painter.setPen(Theme::color(ColorRole::accentText));
        const QRect text(cellPadding + icon.width() + 6, fold.top(), width() - 2 * cellPadding - icon.width() - 6, fold.height());
        Painting::drawText(painter, QStyle::visualRect(direction, whole, text), Qt::AlignLeading | Qt::AlignVCenter, label);
        Painting::hairline(painter, QRectF(fold), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }
    painter.restore();
    painter.setPen(QPen(Theme::color(ColorRole::border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(whole).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    cursor_->paint(painter);
}

// Rows that are not links count as none, so `hovered_` is a line row or -1, and the table repaints
// just when that changes.
void JournalLinesTable::mouseMoveEvent(QMouseEvent* event) {
    int row = rowAt(event->position().toPoint());
    if (!options_.linksAccounts || !isLineRow(row)) row = -1;
    if (row != hovered_) {
        hovered_ = row;
        setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void JournalLinesTable::leaveEvent(QEvent* event) {
    hovered_ = -1;
    unsetCursor();
    update();
    QWidget::leaveEvent(event);
}

// The base class comes first because its handler ignores the event, which would undo an `accept`
// made earlier.
void JournalLinesTable::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    if (foldRect().contains(point)) {
        event->accept();
        toggle();
        return;
    }
    const int row = rowAt(point);
    if (!options_.linksAccounts || !isLineRow(row) || !onOpen) return;
    // Taken here, so the click goes to no parent: opening the account shows another screen,
    // which deletes this table with its page before the click has ended.
    event->accept();
    // Has to stay the last statement, since the table may be gone when the call returns.
    onOpen(entry_.lines[shown_[static_cast<std::size_t>(row - 1)]]);
}

// The tooltip depends on the row under the pointer, so it is chosen here; returning true ends the
// event even when there is nothing to show.
bool JournalLinesTable::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (options_.linksAccounts && isLineRow(rowAt(help->pos())))
            QToolTip::showText(help->globalPos(), EntryDetailModel::Lines::linkHelp(entry_.date), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace kelvo

#include "moc_JournalLinesTable.cpp"
