#include "app/views/kit/lists/ListView.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/layout/ScrollFade.h"

namespace kelvo {

ListView::ListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setAutoFillBackground(false);
    Painting::followTheme(viewport());
    PaintedRows rows;
    rows.count = [this] { return rowCount(); };
    rows.text = [this](int row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        const QString spoken = index.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index.data(Qt::DisplayRole).toString() : spoken;
    };
    rows.rect = [this](int row) {
        const QRect place = visualRect(model()->index(row, modelColumn(), rootIndex()));
        return place.translated(viewport()->pos());
    };
    rows.pressable = [this](int row) { return pressable(model()->index(row, modelColumn(), rootIndex())); };
    rows.press = [this](int row) { press(model()->index(row, modelColumn(), rootIndex())); };
    rows.current = [this](int row) { return currentIndex().isValid() && currentIndex().row() == row; };
    rows.chosen = [this](int row) { return isChosen(model()->index(row, modelColumn(), rootIndex())); };
    rows.items = true;
    // A row the user ticks says whether it is ticked: its model's check state.
    rows.checked = [this](int row) -> std::optional<bool> {
        const QVariant state = model()->index(row, modelColumn(), rootIndex()).data(Qt::CheckStateRole);
        if (!state.isValid()) return std::nullopt;
        return state.toInt() == Qt::Checked;
    };
    exposeRows(this, std::move(rows));
    connect(&KeysWatch::instance(), &KeysWatch::changed, this, [this] {
        if (hasFocus()) viewport()->update();
    });
}

void ListView::setModel(QAbstractItemModel* model) {
    if (this->model()) disconnect(this->model(), nullptr, this, nullptr);
    QListView::setModel(model);
    if (!model) return;
    // Whatever changes the rows makes their elements again when next asked.
    const auto changed = [this] { rowsChanged(this); };
    // Set anew, the rows lose the current one: the keys stay on the chosen row, else on the
    // row they were on (a press that rebuilt the list keeps them where they pressed).
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { keptRow_ = currentIndex().isValid() ? currentIndex().row() : -1; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        const int chosen = chosenRow();
        const bool keptChosen = keptRow_ >= 0 && keptRow_ < rowCount() &&
                                isChosen(this->model()->index(keptRow_, modelColumn(), rootIndex()));
        if (keptChosen) {
            // Of the rows of the chosen record (a ledger's entry on several lines), the one the
            // keys were on.
            placeCurrent(keptRow_);
        } else if (chosen >= 0) {
            placeCurrent(chosen);
        } else if (keptRow_ >= 0 && rowCount() > 0) {
            const int row = std::min(keptRow_, rowCount() - 1);
            QModelIndex near = pressableFrom(row, 1);
            if (!near.isValid()) near = pressableFrom(row, -1);
            placeCurrent(near.isValid() ? near.row() : row);
        } else if (hasFocus()) {
            // The keys came into the list before it had rows (a tab shown, its rows set after):
            // they stand on its first row the keys work.
            placeCurrent(pressableFrom(0, 1).row());
        }
        keptRow_ = -1;
    });
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, changed);
    rowsChanged(this);
}

void ListView::followSnapshot(ViewContext& context) {
    const auto follow = [this, &context] {
        setVerticalScrollBarPolicy(context.isSnapshot() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    };
    follow();
    connect(&context, &ViewContext::changed, this, follow);
}

bool ListView::pressable(const QModelIndex&) const { return false; }

void ListView::press(const QModelIndex&) {}

bool ListView::isChosen(const QModelIndex&) const { return false; }

int ListView::chosenRow() const {
    for (int row = 0, count = rowCount(); row < count; ++row)
        if (isChosen(model()->index(row, modelColumn(), rootIndex()))) return row;
    return -1;
}

int ListView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && pressable(index)) press(index); // may delete this list
}

void ListView::mousePressEvent(QMouseEvent* event) {
    const int before = currentIndex().isValid() ? currentIndex().row() : chosenRow();
    QListView::mousePressEvent(event);
    const QModelIndex now = currentIndex();
    if (now.isValid() && !pressable(now)) {
        if (before >= 0) placeCurrent(before);
        else selectionModel()->clearCurrentIndex();
    }
}

void ListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (presses && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && pressable(current)) {
            event->accept();
            if (!event->isAutoRepeat()) press(current); // may delete this list
            return;
        }
    }
    // The moves it makes of the row the keys are on are the user's: a list whose choice follows
    // the keys chooses the row they go to.
    movingByKeys_ = true;
    edgeMove_.reset();
    QListView::keyPressEvent(event);
    movingByKeys_ = false;
    // Home and End reach the list's very start and end, the rows without an action before the
    // first row the keys stop on and after the last (an opening balance, a year's turn, a
    // closing balance) in sight with it.
    if (const std::optional<CursorAction> edge = std::exchange(edgeMove_, std::nullopt); edge && rowCount() > 0) {
        const QModelIndex end = model()->index(*edge == MoveEnd ? rowCount() - 1 : 0, modelColumn(), rootIndex());
        scrollTo(end, *edge == MoveEnd ? PositionAtBottom : PositionAtTop);
        revealRow(end, false);
        if (currentIndex().isValid()) revealRow(currentIndex(), false);
    }
}

QModelIndex ListView::pressableFrom(int row, int step) const {
    for (const int count = rowCount(); row >= 0 && row < count; row += step)
        if (const QModelIndex index = model()->index(row, modelColumn(), rootIndex()); pressable(index)) return index;
    return {};
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The rows are laid out as they now are before the keys move over them: a layout still due
    // (rows set anew) would leave the end where the rows before them ended, and the page keys
    // stepping by heights no row has.
    executeDelayedItemsLayout();
    if (action == MoveEnd || action == MoveHome) edgeMove_ = action;
    const QModelIndex moved = QListView::moveCursor(action, modifiers);
    if (!moved.isValid() || pressable(moved)) return moved;
    // A row without an action is no stop: the next one with an action the way the key went,
    // else the nearest the other way; a list without any keeps the plain move.
    int step = 1;
    switch (action) {
    case MoveUp:
    case MovePrevious:
    case MovePageUp:
    case MoveEnd: step = -1; break;
    case MoveDown:
    case MoveNext:
    case MovePageDown:
    case MoveHome: step = 1; break;
    default: step = currentIndex().isValid() && moved.row() < currentIndex().row() ? -1 : 1;
    }
    if (const QModelIndex ahead = pressableFrom(moved.row(), step); ahead.isValid()) return ahead;
    if (const QModelIndex behind = pressableFrom(moved.row(), -step); behind.isValid()) return behind;
    return moved;
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Past the list view's own, which tells assistive technologies the row is focused even
    // while the keys are elsewhere (a list refilled after a change made from its panel): the row
    // the keys are on is told below, only while the list has them.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    if (!hasFocus() || !current.isValid()) return;
    // Brought into sight before it is told, so a screen reader's highlight and a magnifier go
    // where it is drawn.
    revealCurrent(current);
    tellKeysRow(current.row());
    // The choice and its panel follow the keys to the row they moved to.
    if (movingByKeys_) chooseCurrentSoon();
}

void ListView::chooseCurrentSoon() {
    const QModelIndex current = currentIndex();
    if (!choiceFollowsKeys_ || !current.isValid() || !choosable(current) || isChosen(current)) return;
    // Once the move is done: the press may build the list anew. A later move takes its place.
    QTimer::singleShot(0, this, [this, row = QPersistentModelIndex(current)] {
        if (row.isValid() && row == currentIndex() && hasFocus() && !isChosen(row)) press(row);
    });
}

void ListView::revealCurrent(const QModelIndex& current) { revealRow(current, takingKeys_); }

void ListView::revealRow(const QModelIndex& current, bool unlessShown) {
    // A list as tall as its rows scrolls with the page around it: the page brings the row the
    // keys moved to into sight, clear of its fades. The row the keys come in on, as the list
    // takes them, is left where the window brought the list into sight, when it shows there.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget()) {
            const QRect row = visualRect(current).intersected(viewport()->rect());
            if (row.isEmpty()) break;
            if (unlessShown && scroll->viewport()->rect().contains(
                                   QRect(viewport()->mapTo(scroll->viewport(), row.topLeft()), row.size())))
                break;
            ScrollFade::reveal(scroll, QRect(viewport()->mapTo(scroll->widget(), row.topLeft()), row.size()));
            break;
        }
}

void ListView::placeCurrent(int row) {
    if (!model() || !selectionModel() || row < 0 || row >= rowCount()) return;
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    if (index == currentIndex()) return;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

void ListView::setSearch(const QString& query) {
    if (query == search_) return;
    search_ = query;
    newSearch_ = true;
}

void ListView::startAtFirstRow() {
    scrollToTop();
    if (!model() || !selectionModel()) return;
    if (const QModelIndex first = pressableFrom(0, 1); first.isValid()) placeCurrent(first.row());
    else selectionModel()->clearCurrentIndex();
}

void ListView::followChoice() {
    // A record may stand on several rows (a ledger's entry on a line of each account): keys on
    // one of them stay there.
    if (currentIndex().isValid() && isChosen(currentIndex())) return;
    const int chosen = chosenRow();
    if (chosen >= 0) placeCurrent(chosen);
}

void ListView::focusInEvent(QFocusEvent* event) {
    // The keys come in on the row of what is open (a record the change just made or chose), not
    // on the first row nor on the one they left; back from a menu or another window, where they
    // were.
    const bool back = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    watchPlace(true);
    takingKeys_ = true;
    if (!currentIndex().isValid() || !back) placeCurrent(chosenRow());
    QListView::focusInEvent(event);
    // With nothing chosen and no row of its own (its rows set anew since it last had the keys),
    // it comes in on its first row the keys work: a screen reader is told a row, not a list.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason)
        placeCurrent(pressableFrom(0, 1).row());
    takingKeys_ = false;
    // Come in by the user's keys on a row while nothing is chosen, they choose it.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        chosenRow() < 0)
        chooseCurrentSoon();
    // Said once the list itself is told focused (after this event), so a screen reader ends on
    // the row.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && currentIndex().isValid()) tellKeysRow(currentIndex().row());
    });
    viewport()->update();
}

void ListView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    watchPlace(false);
    viewport()->update(); // the ring goes
}

void ListView::watchPlace(bool on) {
    for (const QPointer<QWidget>& part : watched_)
        if (part) part->removeEventFilter(this);
    watched_.clear();
    if (!on) return;
    for (QWidget* up = parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        up->installEventFilter(this);
        watched_.emplace_back(up);
    }
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) tellPlaceSoon();
    return QListView::eventFilter(watched, event);
}

void ListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    tellPlaceSoon();
}

void ListView::tellPlaceSoon() {
    // Once this turn's layout is done: a list that lost the keys meanwhile (its page left) says
    // nothing, and one moved by steps is told once where it ends.
    if (!hasFocus() || std::exchange(placeTellQueued_, true)) return;
    QTimer::singleShot(0, this, [this] {
        placeTellQueued_ = false;
        if (isVisible()) tellPlace();
    });
}

QRect ListView::rowPlace(int row) const {
    const QRect place = visualRect(model()->index(row, modelColumn(), rootIndex())).intersected(viewport()->rect());
    return QRect(viewport()->mapToGlobal(place.topLeft()), place.size());
}

void ListView::tellKeysRow(int row) {
    toldPlace_ = rowPlace(row);
    currentRowChanged(this, row);
}

void ListView::tellPlace() {
    if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
    if (rowPlace(currentIndex().row()) != toldPlace_) tellKeysRow(currentIndex().row());
}

bool ListView::holdsKeys() const {
    if (hasFocus()) return true;
    const QWidget* focus = QApplication::focusWidget();
    return focus && viewport()->isAncestorOf(focus);
}

void ListView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (!holdsKeys() || !KeysWatch::byKeys()) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const QRect row = visualRect(current);
    if (row.isEmpty() || !row.intersects(event->rect())) return;
    QPainter painter(viewport());
    // Inside the list's edges, so a full-width row shows its whole ring.
    Painting::keysRing(painter, QRectF(row.intersected(viewport()->rect())));
}

} // namespace kelvo

#include "moc_ListView.cpp"
