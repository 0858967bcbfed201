#include "app/views/kit/lists/ListView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ViewContext.h"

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
    rows.items = true;
    // A row the user ticks says whether it is ticked: its model's check state.
    rows.checked = [this](int row) -> std::optional<bool> {
        const QVariant state = model()->index(row, modelColumn(), rootIndex()).data(Qt::CheckStateRole);
        if (!state.isValid()) return std::nullopt;
        return state.toInt() == Qt::Checked;
    };
    exposeRows(this, std::move(rows));
}

void ListView::setModel(QAbstractItemModel* model) {
    if (this->model()) disconnect(this->model(), nullptr, this, nullptr);
    QListView::setModel(model);
    if (!model) return;
    // Whatever changes the rows makes their elements again when next asked.
    const auto changed = [this] { rowsChanged(this); };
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

int ListView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && pressable(index)) press(index); // may delete this list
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
    QListView::keyPressEvent(event);
}

QModelIndex ListView::pressableFrom(int row, int step) const {
    for (const int count = rowCount(); row >= 0 && row < count; row += step)
        if (const QModelIndex index = model()->index(row, modelColumn(), rootIndex()); pressable(index)) return index;
    return {};
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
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
    QListView::currentChanged(current, previous);
    if (hasFocus() && current.isValid()) currentRowChanged(this, current.row());
}

void ListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (currentIndex().isValid()) currentRowChanged(this, currentIndex().row());
}

} // namespace kelvo

#include "moc_ListView.cpp"
