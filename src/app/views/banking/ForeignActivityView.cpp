/*
 * Draws the foreign-currency heading and its rows in a single widget, with the toggle link as its
 * only child made here. `setProps` replaces the data and drops the cached rows; `rowAt` then
 * builds a row when painting or the accessible tree first asks for it. Mouse and keyboard both end
 * in `onOpen` with the entry's id and date. The heading takes the first 32 units of height and the
 * rows follow at a fixed height, so positions and row indexes are turned into each other by
 * arithmetic.
 */
#include "app/views/banking/ForeignActivityView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// The row positions, the hit test and the painting all start from this offset, so the three move
// together if it changes.
constexpr int headerHeight = 32;

} // namespace

ForeignActivityView::ForeignActivityView(QWidget* parent) : QWidget(parent), toggle_(new LinkButton(this)) {
    setObjectName(QStringLiteral("foreignActivity"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toggle_->setObjectName(QStringLiteral("foreignToggle"));
    toggle_->onClick = [this] {
        if (onToggle) onToggle();
    };
    Painting::followTheme(this);
    // The heading, then each shown row said by its words, pressed to open its entry as a click does.
    PaintedRows rows{
        [this] { return props_.pairs.empty() ? 0 : 1 + static_cast<int>(std::min(props_.shown, props_.pairs.size())); },
        [this](int index) {
            // Index 0 is the heading, so exposed rows run one ahead of the data: index 3 speaks
            // for `pairs[2]`.
            if (index == 0) return kelvo::tr("Foreign-currency activity");
            const ForeignActivity::Row& row = rowAt(static_cast<std::size_t>(index - 1));
            return SpokenText::joined({row.memo, row.subtitle, row.amount, row.native});
        },
        [this](int index) {
            if (index == 0) return QRect(0, 0, width(), headerHeight);
            // The rectangle `paintEvent` uses for the same row; index 1 starts right under the
            // heading.
            return QRect(0, headerHeight + (index - 1) * BankingPaint::listRowHeight, width(),
                         BankingPaint::listRowHeight);
        },
        [](int index) { return index > 0; },
        [this](int index) {
            // The heading opens nothing, and without this test index 0 less one would become a
            // huge unsigned index.
            if (index <= 0) return;
            const JournalEntry& entry = *props_.pairs[static_cast<std::size_t>(index - 1)].entry;
            if (onOpen) onOpen(entry.id, entry.date);
        }};
    // "Show all" stays in the tree beside the rows; Tab reaches the rows, the arrows go from
    // one to the next and Return or Space opens its entry.
    rows.keepsChildren = true;
    exposeRows(this, std::move(rows));
    cursor_ = new RowCursor(this);
    // Focus comes by Tab only, so a click opens an entry without moving the keyboard focus here.
    setFocusPolicy(Qt::TabFocus);
    // "Show all", drawn in the heading above the rows, is reached before them.
    TabOrder::afterItsChildren(this);
    setAccessibleName(kelvo::tr("Foreign-currency activity"));
}

// Reports the row the cursor is on as the cursor rectangle, so whoever asks for it gets the row
// and not the whole view.
QVariant ForeignActivityView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

void ForeignActivityView::setProps(Props props) {
    props_ = std::move(props);
    // The cache is keyed by position in the old pairs. It has to be emptied before `rowsChanged`,
    // or old text could be given for new rows.
    rows_.clear();
    toggle_->setVisible(props_.toggle.has_value());
    if (props_.toggle) toggle_->setTitle(*props_.toggle);
    // Without pairs the whole view goes, heading included.
    setVisible(!props_.pairs.empty());
    rowsChanged(this);
    cursor_->rowsChanged();
    // A new title can change the link's width, and it is held to the trailing edge, so it has to
    // be placed again.
    placeToggle();
    updateGeometry();
    update();
}

// Counts `shown` as given, where painting limits it to the number of pairs; the caller has to keep
// it within that number for the height to fit the rows.
QSize ForeignActivityView::sizeHint() const {
    if (props_.pairs.empty()) return {0, 0};
    return {600, headerHeight + static_cast<int>(props_.shown) * BankingPaint::listRowHeight};
}

void ForeignActivityView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeToggle();
}

// Places the link at the trailing end of the heading, which is the left inset in right-to-left
// layouts. A link 20 high gets y = 6.
void ForeignActivityView::placeToggle() {
    const QSize size = toggle_->sizeHint();
    const int x = layoutDirection() == Qt::RightToLeft ? static_cast<int>(BankingPaint::pageInset)
                                                       : width() - static_cast<int>(BankingPaint::pageInset) - size.width();
    toggle_->setGeometry(x, (headerHeight - size.height()) / 2, size.width(), size.height());
}

// Builds a row's texts on first use and keeps them until the next `setProps`, so rows that are
// never shown or read cost nothing. The index must be below the number of pairs.
const ForeignActivity::Row& ForeignActivityView::rowAt(std::size_t index) const {
    auto found = rows_.find(index);
    if (found == rows_.end()) found = rows_.emplace(index, ForeignActivity::row(*props_.figures, props_.pairs[index])).first;
    return found->second;
}

void ForeignActivityView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int y = static_cast<int>(event->position().y()) - headerHeight;
    // Has to come before the division: a click 5 above the first row gives -5, which divides to 0
    // and would open that row.
    if (y < 0) return;
    const auto index = static_cast<std::size_t>(y / BankingPaint::listRowHeight);
    // Below the last shown row there is nothing to open, even if more pairs exist behind the
    // toggle.
    if (index >= props_.shown || index >= props_.pairs.size()) return;
    const JournalEntry& entry = *props_.pairs[index].entry;
    if (onOpen) onOpen(entry.id, entry.date);
}

void ForeignActivityView::paintEvent(QPaintEvent* event) {
    if (props_.pairs.empty()) return;
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const double dpr = devicePixelRatioF();
    const QRectF header(0, 0, width(), headerHeight);
    painter.fillRect(header, Theme::color(ColorRole::bgSidebar));
    Painting::hairline(painter, header, Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    const BankingPaint::Mirror hm{header, direction == Qt::RightToLeft};
    BankingPaint::symbol(painter, hm.at(BankingPaint::pageInset, 0, 14, headerHeight), QStringLiteral("arrow.left.arrow.right"), 11,
                         ColorRole::textTertiary, direction, dpr);
    // Room kept for the link, so that the heading text ends before it.
    const double toggleWidth = props_.toggle ? toggle_->sizeHint().width() + 8 : 0;
    BankingPaint::line(painter, hm.at(BankingPaint::pageInset + 14 + 8, 0, width() - 2 * BankingPaint::pageInset - 22 - toggleWidth - 8, headerHeight),
                       kelvo::tr("Foreign-currency activity"), Theme::uiMedium(), ColorRole::textPrimary);

    const QRect visible = event->rect();
    const std::size_t count = std::min(props_.shown, props_.pairs.size());
    // Starts at the first row inside the area to repaint. If rows were 50 high, a top of 140 would
    // give (140 - 32) / 50 = 2. The lower bound covers an area that begins in the heading.
    const int first = std::max(0, (visible.top() - headerHeight) / BankingPaint::listRowHeight);
    for (std::size_t i = static_cast<std::size_t>(first); i < count; ++i) {
        const double top = headerHeight + static_cast<double>(i) * BankingPaint::listRowHeight;
        // The rows go downward, so the first one below the area ends the work.
        if (top > visible.bottom()) break;
        const QRectF rect(0, top, width(), BankingPaint::listRowHeight);
        const BankingPaint::Mirror m{rect, direction == Qt::RightToLeft};
        const ForeignActivity::Row& row = rowAt(i);
        BankingPaint::symbol(painter, m.at(BankingPaint::pageInset, top, 16, BankingPaint::listRowHeight),
                             row.incoming ? QStringLiteral("arrow.down.left") : QStringLiteral("arrow.up.right"), 11,
                             row.incoming ? ColorRole::positive : ColorRole::textTertiary, direction, dpr);
        const QFont amountFont = Theme::amount(12.5, QFont::DemiBold);
        const QFont nativeFont = Theme::amount(10.5);
        // Both amounts share the wider of their two widths, so they line up at the trailing edge
        // and the text beside them has one limit.
        const double amountWidth = std::max(BankingPaint::width(amountFont, row.amount), BankingPaint::width(nativeFont, row.native));
        const double amountX = width() - BankingPaint::pageInset - amountWidth;
        BankingPaint::line(painter, m.at(amountX, top + 7, amountWidth + 1, 18), row.amount, amountFont, row.amountColor,
                           Qt::AlignTrailing);
        BankingPaint::line(painter, m.at(amountX, top + 27, amountWidth + 1, 14), row.native, nativeFont,
                           ColorRole::textTertiary, Qt::AlignTrailing);
        const double textX = BankingPaint::pageInset + 16 + 12;
        // The memo and subtitle get what the amounts leave, less a gap of 12, and nothing at all
        // when the view is too narrow.
        const double textWidth = std::max(0.0, amountX - 12 - textX);
        BankingPaint::line(painter, m.at(textX, top + 6, textWidth, 18), row.memo, Theme::uiMedium(), ColorRole::textPrimary);
        BankingPaint::line(painter, m.at(textX, top + 26, textWidth, 16), row.subtitle, Theme::uiSmall(),
                           ColorRole::textTertiary);
        Painting::hairline(painter, rect, Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }
    // Drawn last, so that the rows do not cover the cursor.
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_ForeignActivityView.cpp"
