#include "app/views/kit/KeysInSight.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kelvo {

namespace {

// The part of `control` the keys are on, in its coordinates: the row of a list (which answers
// it as its cursor), else the whole control.
QRect keysPart(QWidget* control) {
    const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect plain = control->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (qobject_cast<QAbstractItemView*>(control) && !cursor.isEmpty() && cursor != plain) {
        // A list's row, in its viewport's coordinates.
        const auto* view = static_cast<QAbstractItemView*>(control);
        return QRect(view->viewport()->mapTo(control, cursor.topLeft()), cursor.size());
    }
    return control->rect();
}


} // namespace

KeysInSight::KeysInSight(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("keysInSight"));
    window->installEventFilter(this);
    // What a click gave the keys to is where the pointer is: in sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == window_->window() && QGuiApplication::mouseButtons() == Qt::NoButton) revealSoon();
    });
}

void KeysInSight::watch(QWidget* window) {
    if (!window || window->findChild<KeysInSight*>(QStringLiteral("keysInSight"), Qt::FindDirectChildrenOnly)) return;
    new KeysInSight(window);
}

void KeysInSight::reveal(QWidget* control) {
    if (!control || !control->isVisible()) return;
    // A list that scrolls its own rows shows the row the keys are on.
    if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->currentIndex().isValid()) {
        const QRect row = view->visualRect(view->currentIndex());
        if (!row.isEmpty() && !view->viewport()->rect().contains(row)) view->scrollTo(view->currentIndex());
    }
    const QRect part = keysPart(control);
    // Then every scroll area around it, the innermost first: a little clear of their edges.
    constexpr int clear = 8;
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
        // What does not fit the view (a long text) is left where the user has it.
        const QRect shown = part;
        if (shown.height() > area->viewport()->height() || shown.width() > area->viewport()->width()) continue;
        const QRect seen(control->mapTo(area->viewport(), shown.topLeft()), shown.size());
        if (area->viewport()->rect().contains(seen)) continue;
        const QPoint centre = control->mapTo(area->widget(), shown.center());
        area->ensureVisible(centre.x(), centre.y(), std::min(shown.width() / 2 + clear, area->viewport()->width() / 2),
                            std::min(shown.height() / 2 + clear, area->viewport()->height() / 2));
    }
}

void KeysInSight::revealSoon() {
    if (due_) return;
    due_ = true;
    // Once the turn's changes are laid out (a layout places what it was given a turn later).
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            due_ = false;
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window() == window_->window()) reveal(focus);
        });
    });
}

bool KeysInSight::eventFilter(QObject* watched, QEvent* event) {
    // A window of another size shows another part of what scrolls: the keys stay in it.
    if (watched == window_ && event->type() == QEvent::Resize) revealSoon();
    return QObject::eventFilter(watched, event);
}

} // namespace kelvo

#include "moc_KeysInSight.cpp"
