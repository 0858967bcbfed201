/*
 * Paints and runs click-to-open lists: a button that opens one, the list itself, menus hung from a
 * widget or a rectangle, and the button's usual label. A pick by pointer, keys or assistive
 * technology goes through `choose`, which turns down rows that are off, then through `onPick` to
 * the owner, which runs the row's action. The list hands over only an index, which the owner looks
 * up in its own copy of the items, so both copies must keep the same order. An action or a closing
 * can destroy the list or the button, so code after a pick touches no member unchecked.
 */
#include "app/views/kit/controls/Dropdown.h"

#include <algorithm>

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/layout/ScrollFade.h"

namespace kelvo {

namespace {

constexpr int rowHeight = 28;
constexpr int dropdownRowGap = 1;
constexpr int margin = 4;
// The tallest a dropdown's scroll area gets before its rows scroll. Ten rows without dividers need
// 297 and fit; eleven need 326 and are cut to 320.
constexpr int dropdownMaxHeight = 320;
// A divider's room: its hairline with `margin` above and below.
constexpr int dividerRoom = 2 * margin + 1;

} // namespace

DropdownListView::DropdownListView(std::vector<DropdownItem> items, int width, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), width_(width) {
    setObjectName(QStringLiteral("dropdownRows"));
    // Row positions read these counts, so they must be there before a row's rectangle is asked
    // for.
    countDividers();
    // Without tracking, moves arrive only while a button is held, and the highlight would not
    // follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Painting::followTheme(this);
    // The callbacks read `items_` when they are called, so they hold good after `setItems`. They
    // are told apart by place alone: the fourth (can be chosen) and the sixth (is highlighted)
    // both turn an index into a bool, so swapping them would be easy to miss.
    PaintedRows rows{[this] { return static_cast<int>(items_.size()); },
                     [this](int index) { return items_[static_cast<std::size_t>(index)].title; },
                     [this](int index) { return rowRect(static_cast<std::size_t>(index)); },
                     [this](int index) { return offBecause(static_cast<std::size_t>(index)).isEmpty(); },
                     [this](int index) { choose(static_cast<std::size_t>(index)); }, // may delete this list
                     [this](int index) { return hovered_ == static_cast<std::size_t>(index); }};
    rows.description = [this](int index) { return offBecause(static_cast<std::size_t>(index)); };
    exposeRows(this, std::move(rows));
}

// Asked afresh at each call and kept nowhere, so painting, keys, pointer and tooltips all go by
// the lock's state at that moment. An index past the end gives an empty reason too, so emptiness
// alone does not prove that the row exists.
QString DropdownListView::offBecause(std::size_t index) const {
    return index < items_.size() && items_[index].changesBooks ? BooksLock::reasonIn(this) : QString();
}

void DropdownListView::choose(std::size_t index) {
    if (offBecause(index).isEmpty() && onPick) onPick(index); // may delete this list
}

// The indices are signed so that going up from row 0 reaches -1 and ends the loop; an unsigned
// index would wrap round to a huge number. A start outside the list gives none at once, which is
// why Up on the first row and Down on the last leave the highlight where it is instead of going
// round.
std::optional<std::size_t> DropdownListView::onRow(std::ptrdiff_t from, std::ptrdiff_t step) const {
    for (std::ptrdiff_t at = from; at >= 0 && at < static_cast<std::ptrdiff_t>(items_.size()); at += step)
        if (offBecause(static_cast<std::size_t>(at)).isEmpty()) return static_cast<std::size_t>(at);
    return std::nullopt;
}

bool DropdownListView::event(QEvent* event) {
    // A row that is off says why under the pointer.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<std::size_t> row = rowAt(help->pos());
        const QString why = row ? offBecause(*row) : QString();
        if (why.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), why, this, rowRect(*row));
        return true;
    }
    return QWidget::event(event);
}

// Must add up the same room that `paintRow` uses, or titles get elided. A plain row takes 8 + 16 +
// 8 = 32 around its title, so a title 100 wide asks for 32 + 100 + 1 = 133; in a list that wide
// `paintRow` leaves the title 101, one pixel to spare against rounding.
int DropdownListView::widthShowingWhole(const std::vector<DropdownItem>& items, int least) {
    int width = least;
    for (const DropdownItem& item : items) {
        // The row's room around its title, as `paintRow` lays it out: the list's margin and the
        // row's inset on both sides, the gap after the title, a check box or a symbol before it
        // and a selection mark after it.
        int room = 2 * margin + 16 + 8;
        // A check box rules out the symbol, in the same order as in `paintRow`, so a row that has
        // both set is given room for the check box only.
        if (item.isOn) room += 14 + 8;
        else if (item.symbol) room += 16 + 8;
        if (item.selected) room += qRound(Icons::pixelsForPoints(10)) + 8;
        width = std::max(width, room + Painting::textWidth(Theme::ui(), item.title) + 1);
    }
    return width;
}

void DropdownListView::setItems(std::vector<DropdownItem> items) {
    items_ = std::move(items);
    countDividers();
    // The highlight is kept by index, not by title, so it stays at its place even if another row
    // now stands there. It is dropped only when the list has become too short for it.
    if (hovered_ && *hovered_ >= items_.size()) hovered_.reset();
    updateGeometry();
    update();
    rowsChanged(this);
}

// Takes an index that must lie in the list and does not ask whether the row is off; callers that
// should pass over such rows go through `onRow` first. The walk up the parents is needed because a
// scroll area puts its viewport between itself and the list.
void DropdownListView::highlight(std::size_t index) {
    hovered_ = index;
    update();
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            ScrollFade::reveal(scroll, rowRect(index));
            break;
        }
    currentRowChanged(this, static_cast<int>(index));
}

// `typed_` gathers the letters, so a second key narrows the search instead of starting a new one.
// The search covers rows that are off as well: such a row can be highlighted, but `choose` still
// refuses to pick it.
void DropdownListView::typeAhead(const QString& text) {
    const std::string& typed = typed_.add(text.toStdString());
    if (const std::optional<std::size_t> match = TypeAhead::firstBeginning(
            items_.size(), [this](std::size_t row) { return items_[row].title.toStdString(); }, typed)) {
        highlight(*match);
        return;
    }
    // Nothing begins so: nothing is marked, so Return picks nothing the user did not mean.
    hovered_.reset();
    update();
}

void DropdownListView::keyPressEvent(QKeyEvent* event) {
    const std::size_t count = items_.size();
    if (count == 0) return QWidget::keyPressEvent(event);
    // Space has two meanings: in the middle of typing it belongs to the title being typed, as in
    // "Save as", and otherwise it falls through to the switch and picks the highlighted row.
    if (TypeAhead::types(event->text(), event->modifiers()) && (event->key() != Qt::Key_Space || typed_.goesOn())) {
        typeAhead(event->text());
        return;
    }
    // The keys go over the rows that are off.
    const auto go = [this](std::optional<std::size_t> row) {
        if (row) highlight(*row);
    };
    const auto at = [](std::size_t row) { return static_cast<std::ptrdiff_t>(row); };
    switch (event->key()) {
    // With nothing highlighted, Down starts at the first row and Up at the last; otherwise the
    // search starts one row beyond the current one, as `onRow` counts its start as a candidate.
    case Qt::Key_Down: go(hovered_ ? onRow(at(*hovered_) + 1, 1) : onRow(0, 1)); return;
    case Qt::Key_Up: go(hovered_ ? onRow(at(*hovered_) - 1, -1) : onRow(at(count) - 1, -1)); return;
    case Qt::Key_Home: go(onRow(0, 1)); return;
    case Qt::Key_End: go(onRow(at(count) - 1, -1)); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (hovered_) choose(*hovered_); // may delete this list
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void DropdownListView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A highlight that is already there, set by typing for example, wins over the starting row
    // chosen below.
    if (hovered_ || items_.empty() || !KeysWatch::lastPressByKey()) return;
    // Opened from the keys: a Return picks at once what the keys stand on, as in a menu of the
    // system's; the pointer's opening leaves the rows to the pointer.
    const auto chosen = std::find_if(items_.begin(), items_.end(), [](const DropdownItem& item) { return item.selected; });
    // The current choice is taken even when it is off, so the keys start from where the user
    // stands; only the fallback to the first row passes over rows that are off.
    hovered_ = chosen != items_.end() ? std::optional(static_cast<std::size_t>(chosen - items_.begin())) : onRow(0, 1);
    if (!hovered_) return;
    update();
    // Told after the list's own focus, which the window tells once the focus moved.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && hovered_) currentRowChanged(this, static_cast<int>(*hovered_));
    });
}

// The last row's top already counts the rows, gaps and dividers above it, so only its own height
// and the bottom margin are added. Three rows without dividers give 62 + 28 + 4 = 94.
QSize DropdownListView::sizeHint() const {
    if (items_.empty()) return QSize(width_, 2 * margin);
    return QSize(width_, rowTop(items_.size() - 1) + rowHeight + margin);
}

// Rows step by 28 + 1 = 29, and a divider adds 9. Row 1 starts at 4 + 29 = 33; row 2 with a
// divider before it starts at 4 + 58 + 9 = 71. An index beyond the counted rows is taken to have
// no dividers above it.
int DropdownListView::rowTop(std::size_t index) const {
    const int dividers = index < dividersAbove_.size() ? dividersAbove_[index] : 0;
    return margin + static_cast<int>(index) * (rowHeight + dropdownRowGap) + dividers * dividerRoom;
}

// A running total, so `rowTop` needs no loop. Dividers before rows 0 and 2 of four rows give 0, 0,
// 1, 1: the first row's is not counted, and `paintEvent` does not draw it either. Must run again
// whenever `items_` is replaced.
void DropdownListView::countDividers() {
    dividersAbove_.assign(items_.size(), 0);
    for (std::size_t at = 1; at < items_.size(); ++at)
        dividersAbove_[at] = dividersAbove_[at - 1] + (items_[at].dividerBefore ? 1 : 0);
}

QRect DropdownListView::rowRect(std::size_t index) const {
    const QRect logical(margin, rowTop(index), width() - 2 * margin, rowHeight);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

// The gaps, the margins and the divider's room belong to no row, so a point there gives none, and
// a click there picks nothing.
std::optional<std::size_t> DropdownListView::rowAt(QPoint point) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (rowRect(i).contains(point)) return i;
    return std::nullopt;
}

void DropdownListView::mouseMoveEvent(QMouseEvent* event) {
    std::optional<std::size_t> row = rowAt(event->position().toPoint());
    // A row that is off counts as no row here, so moving onto it also clears the highlight of the
    // row just left.
    if (row && !offBecause(*row).isEmpty()) row.reset();
    if (row == hovered_) return;
    hovered_ = row;
    update();
}

void DropdownListView::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void DropdownListView::mouseReleaseEvent(QMouseEvent* event) {
    // The row under the release counts; where the press fell is not remembered.
    const std::optional<std::size_t> row = rowAt(event->position().toPoint());
    if (row && event->button() == Qt::LeftButton) choose(*row); // may delete this list
}

void DropdownListView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0 && items_[i].dividerBefore) {
            // Puts the hairline in the middle of the room that `rowTop` left. For a row starting
            // at 71 the line is at 66, with four pixels free above it (62 to 65) and four below
            // (67 to 70).
            const int y = rowTop(i) - margin - 1;
            painter.fillRect(QRect(margin, y, width() - 2 * margin, 1), Theme::color(ColorRole::border));
        }
        paintRow(painter, i);
    }
}

// Lays the row out from left to right, with `x` moving in from the left and `right` from the
// right, and mirrors each rectangle through `visual` only when it is drawn. The steps must
// therefore stay in unmirrored coordinates, or right-to-left layouts would be flipped twice. A
// change to the widths here needs the same change in `widthShowingWhole`.
void DropdownListView::paintRow(QPainter& painter, std::size_t index) const {
    const DropdownItem& item = items_[index];
    const QRect box = rowRect(index);
    if (hovered_ == index)
        Painting::roundedBox(painter, QRectF(box), 5, Theme::color(ColorRole::bgActive), QColor(), 0);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect logical(margin + 8, box.top(), width() - 2 * margin - 16, rowHeight);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    const int middle = box.center().y();
    int x = logical.left();
    const bool off = !offBecause(index).isEmpty();
    const ColorRole tone = off                ? ColorRole::textDisabled
                           : item.destructive ? ColorRole::negative
                                              : ColorRole::textPrimary;
    if (item.isOn) {
        const QRect check = visual(QRect(x, middle - 7, 14, 14));
        const bool on = *item.isOn;
        Painting::roundedBox(painter, QRectF(check), 4, on ? Theme::color(ColorRole::accent) : QColor(Qt::transparent),
                             Theme::color(ColorRole::borderStrong), on ? 0 : 1);
        if (on) {
            const QPixmap mark =
                Painting::symbol(this, QStringLiteral("checkmark"), 8, Icons::Weight::bold, ColorRole::onAccent);
            // The pixmap may hold more pixels than it covers on a high-density screen, so it is
            // centred by its device-independent size.
            const QSizeF size = mark.deviceIndependentSize();
            painter.drawPixmap(
                QPointF(check.center().x() + 0.5 - size.width() / 2, check.center().y() + 0.5 - size.height() / 2),
                mark);
        }
        x += 14 + 8;
    } else if (item.symbol) {
        const QPixmap mark = Painting::symbol(this, *item.symbol, 11, Icons::Weight::regular,
                                              off                ? ColorRole::textDisabled
                                              : item.destructive ? ColorRole::negative
                                                                 : ColorRole::textSecondary);
        const QSizeF size = mark.deviceIndependentSize();
        const QRect frame = visual(QRect(x, middle - 8, 16, 16));
        painter.drawPixmap(QPointF(frame.center().x() + 0.5 - size.width() / 2, middle + 0.5 - size.height() / 2),
                           mark);
        x += 16 + 8;
    }
    int right = logical.right();
    if (item.selected) {
        const QPixmap mark =
            Painting::symbol(this, QStringLiteral("checkmark"), 10, Icons::Weight::bold, ColorRole::accentText);
        const int side = qRound(mark.deviceIndependentSize().width());
        // `QRect::right()` is the last pixel inside the rectangle, not the edge after it, hence
        // the + 1 here and in the title's width below.
        const QRect frame = visual(QRect(right - side + 1, middle - side / 2, side, side));
        painter.drawPixmap(frame.topLeft(), mark);
        right -= side + 8;
    }
    painter.setFont(Theme::ui());
    painter.setPen(Theme::color(tone));
    // In a list too narrow for its marks the width would turn negative; it is held at zero, and
    // the title is elided to that.
    const QRect title = visual(QRect(x, box.top(), std::max(0, right - 8 - x + 1), rowHeight));
    Painting::drawText(painter, title, Qt::AlignLeading | Qt::AlignVCenter,
                       painter.fontMetrics().elidedText(item.title, Qt::ElideRight, title.width()));
}

ADropdown::ADropdown(QWidget* label, QWidget* parent) : KitButton(parent), label_(label) {
    setObjectName(QStringLiteral("dropdown"));
    label_->setParent(this);
    // Clicks pass through the label to the button beneath, whose `onClick` opens the list.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onClick = [this] { toggle(); };
    // Named by what its label shows until its owner names it.
    if (auto* standard = qobject_cast<DropdownButtonLabel*>(label_)) {
        // The meaning can be null for a symbol without one; with no title either, the name stays
        // empty and no fallback is set.
        const char* meaning = symbolMeaning(standard->symbol());
        const QString name = standard->title() ? *standard->title() : meaning ? trKit(meaning) : QString();
        if (!name.isEmpty()) nameAsFallback(name);
    }
}

void ADropdown::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!isOpen() && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        toggle();
        return;
    }
    // A letter opens the list at the first row that begins with it; where none does, nothing.
    const std::string typed = event->text().toStdString();
    // The button looks through its own items first, because the list does not exist until `toggle`
    // builds it. The letter is then handed to the new list, so that the next ones typed there go
    // on from it. Space is left to `KitButton`.
    if (!isOpen() && isEnabled() && key != Qt::Key_Space && TypeAhead::types(event->text(), event->modifiers()) &&
        TypeAhead::firstBeginning(
            props_.items.size(), [this](std::size_t row) { return props_.items[row].title.toStdString(); }, typed)) {
        toggle();
        if (list_) list_->typeAhead(event->text());
        return;
    }
    KitButton::keyPressEvent(event);
}

namespace {

// Two rows show the same (what choosing them does may differ: it is taken over either way).
bool showSame(const DropdownItem& a, const DropdownItem& b) {
    return a.title == b.title && a.symbol == b.symbol && a.destructive == b.destructive && a.isOn == b.isOn &&
           a.selected == b.selected && a.changesBooks == b.changesBooks;
}

} // namespace

// The comparison has to come before the move, which empties `props`. When the rows show the same,
// the open list keeps its old copy of the items, yet a pick still runs the new action, as `pick`
// looks it up in `props_`.
void ADropdown::setProps(Props props) {
    const bool same = props.width == props_.width && props.staysOpen == props_.staysOpen &&
                      std::equal(props.items.begin(), props.items.end(), props_.items.begin(), props_.items.end(), showSame);
    props_ = std::move(props);
    // The rows' actions are taken over; an open list whose rows show the same is left alone.
    if (list_ && !same) {
        list_->setItems(props_.items);
        // The list's parent is the scroll area's viewport, and the viewport's parent is the scroll
        // area itself. Its height was fixed at opening, so it has to be set again when the number
        // of rows changes, before the layer fits the popover anew.
        if (QWidget* scroll = list_->parentWidget() ? list_->parentWidget()->parentWidget() : nullptr)
            scroll->setFixedHeight(std::min(dropdownMaxHeight, list_->sizeHint().height()));
        OverlayLayer::of(this)->refit();
    }
}

QSize ADropdown::sizeHint() const { return label_->sizeHint(); }

bool ADropdown::event(QEvent* event) {
    // The label is no widget of a layout of ours: its change of size reaches only this button,
    // which passes it on, so the row it stands in gives it the room the new title takes.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return KitButton::event(event);
}

void ADropdown::resizeEvent(QResizeEvent* event) {
    label_->setGeometry(rect());
    KitButton::resizeEvent(event);
}

void ADropdown::toggle() {
    popover_.toggle(this, Edge::bottom, [this] {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("dropdownList"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        auto* view = new DropdownListView(props_.items, props_.width);
        // The keys go to the rows; the scroll area is no stop of its own.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFocusProxy(view);
        view->setAccessibleName(accessibleName());
        // The list belongs to the popover, not to this button, so its callback holds a guarded
        // pointer and does nothing once the button is gone.
        const QPointer<ADropdown> self(this);
        view->onPick = [self](std::size_t index) {
            if (self) self->pick(index);
        };
        scroll->setWidget(view);
        new ScrollFade(scroll, ColorRole::bgElevated); // shows at the cut edge that the list scrolls
        scroll->setFixedSize(props_.width, std::min(dropdownMaxHeight, view->sizeHint().height()));
        // A `QPointer`, so it turns null by itself when the closed popover's list is deleted;
        // `setProps` relies on that to tell whether there is a list to refresh.
        list_ = view;
        return scroll;
    });
}

void ADropdown::pick(std::size_t index) {
    if (index >= props_.items.size()) return;
    // Copied, because the action may call `setProps`, which replaces the items while the action is
    // still running. For the same reason `staysOpen` is read afterwards, from the props then in
    // force.
    const DropdownItem item = props_.items[index];
    const QPointer<ADropdown> self(this);
    if (item.action) item.action(); // may rebuild the screen and delete this dropdown
    if (!self) return;
    if (props_.staysOpen && item.isOn) return;
    popover_.close();
}

void openDropdownMenu(QWidget* anchor, std::vector<DropdownItem> items, int width, std::function<void()> closed) {
    OverlayLayer* layer = OverlayLayer::of(anchor);
    if (!layer) return;
    const auto factory = [items = std::move(items), layer, width, name = anchor->accessibleName()]() -> QWidget* {
        auto* view = new DropdownListView(items, width);
        view->setAccessibleName(name);
        view->onPick = [items, layer](std::size_t index) {
            // The action is copied out before the popover goes: dismissing it can destroy the
            // list, and with it this callback and the items it captured. After that only the local
            // copy is touched.
            const std::function<void()> action = items.at(index).action;
            layer->dismissPopovers(); // takes the list with it
            if (action) action();
        };
        return view;
    };
    // An anchor marked as opening a menu (a panel's More) is heard open while it is.
    const QPointer<QWidget> opener(anchor);
    layer->openPopover(anchor, Edge::bottom, factory, [opener, closed = std::move(closed)] {
        setPopupOpen(opener, false);
        if (closed) closed();
    });
    setPopupOpen(anchor, true);
}

void openDropdownMenu(QWidget* within, const QRect& place, const QString& name, std::vector<DropdownItem> items,
                      int width) {
    // What the menu hangs from: a spot over the place that takes no clicks, gone with the menu.
    auto* spot = new QWidget(within);
    spot->setAccessibleName(name);
    spot->setAttribute(Qt::WA_TransparentForMouseEvents);
    spot->setGeometry(place);
    spot->show();
    const QPointer<QWidget> guard(spot);
    openDropdownMenu(spot, std::move(items), width, [guard] {
        // The spot may already have gone with its parent, hence the guard. `deleteLater` keeps it
        // alive until control is back in the event loop, so the closing code that led here does
        // not lose its anchor midway.
        if (guard) guard->deleteLater();
    });
}

DropdownButtonLabel::DropdownButtonLabel(QString symbol, std::optional<QString> title, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), title_(std::move(title)) {
    setObjectName(QStringLiteral("dropdownLabel"));
    // The title it shows is said by the label's own element, whatever the dropdown is called.
    if (title_) setAccessibleName(*title_);
    setFixedHeight(28);
    Painting::followTheme(this);
}

// Adds up the same steps as `paintEvent`: 10 at each end, the symbol and the chevron, 5 after the
// symbol and, with a title, its width and 5 more. A title 60 wide thus adds 65. The two must
// change together, or the chevron runs out of the border or leaves a gap.
QSize DropdownButtonLabel::sizeHint() const {
    int width = 10 + qRound(Icons::pixelsForPoints(11)) + 5;
    if (title_) width += Painting::textWidth(Theme::uiMedium(), *title_) + 5;
    return QSize(width + qRound(Icons::pixelsForPoints(8)) + 10, 28);
}

void DropdownButtonLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
    const Qt::LayoutDirection direction = layoutDirection();
    // Positions are reckoned from the left and mirrored on drawing, so in a right-to-left layout
    // the symbol stands at the right and the chevron at the left.
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
    int x = 10;
    const int middle = height() / 2;
    const QPixmap icon = Painting::symbol(this, symbol_, 11, Icons::Weight::regular, ColorRole::textSecondary);
    const int side = qRound(icon.deviceIndependentSize().width());
    painter.drawPixmap(visual(QRect(x, middle - side / 2, side, side)).topLeft(), icon);
    x += side + 5;
    if (title_) {
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(ColorRole::textSecondary));
        const int w = Painting::textWidth(painter.font(), *title_);
        Painting::drawText(painter, visual(QRect(x, 0, w, height())), Qt::AlignLeading | Qt::AlignVCenter, *title_);
        x += w + 5;
    }
    const QPixmap chevron =
        Painting::symbol(this, QStringLiteral("chevron.down"), 8, Icons::Weight::bold, ColorRole::textTertiary);
    const int chevronSide = qRound(chevron.deviceIndependentSize().width());
    painter.drawPixmap(visual(QRect(x, middle - chevronSide / 2, chevronSide, chevronSide)).topLeft(), chevron);
}

} // namespace kelvo

#include "moc_Dropdown.cpp"
