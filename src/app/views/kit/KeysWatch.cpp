/*
 * Filters the application's events, turning key and mouse presses into two flags that the static
 * readers fetch through one shared object; presses made before the first use of that object go
 * unseen.
 */
#include "app/views/kit/KeysWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kelvo {

bool KeysWatch::byKeys() { return instance().byKeys_; }

bool KeysWatch::lastPressByKey() { return instance().lastPressByKey_; }

KeysWatch& KeysWatch::instance() {
    static KeysWatch* watch = [] {
        auto* made = new KeysWatch;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *watch;
}

bool KeysWatch::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut's key (Ctrl+F6) is seen as its override, before any key press.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        lastPressByKey_ = true;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A letter typed after a click sets lastPressByKey_ but leaves byKeys_ false; only these
        // keys turn that on.
        const bool moves = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down ||
                           key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_F6;
        if (moves && !byKeys_) setByKeys(true);
    } else if (event->type() == QEvent::MouseButtonPress) {
        lastPressByKey_ = false;
        if (byKeys_) setByKeys(false);
    }
    // The base filter returns false, so watching a press never consumes it.
    return QObject::eventFilter(watched, event);
}

void KeysWatch::setByKeys(bool on) {
    // Stored before the signal goes out, so a slot that calls byKeys() reads the new value.
    byKeys_ = on;
    Q_EMIT changed(on);
}

} // namespace kelvo

#include "moc_KeysWatch.cpp"
