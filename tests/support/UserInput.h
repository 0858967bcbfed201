#pragma once

// Keys and clicks as a user makes them, with the event loop run after each: a control that
// queues its work for the next turn (a form rebuilt, a list filtered) has done it before the
// next key, as between a user's key presses.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kelvo::test {

/// Lets the events queued so far run, and those they queue in turn (posted events, timers of
/// no delay, deferred deletes), as the event loop does between two keys.
inline void letEventsRun() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qWait(0);
    }
}

namespace userInput {

// What a key goes to in `window`'s window now.
inline QWidget* keyTarget(QWidget* window) {
    QWidget* top = window->window();
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == top ? focus : top;
}

inline void sendKey(QWidget* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWidget> guard(window);
    QTest::sendKeyEvent(QTest::Press, keyTarget(window), key, text, modifiers);
    letEventsRun();
    if (!guard) return; // the key closed the window
    QTest::sendKeyEvent(QTest::Release, keyTarget(window), key, text, modifiers);
    letEventsRun();
}

} // namespace userInput

/// Types `text` one character at a time, a press and a release each, into whatever has the
/// focus in `window`'s window when that key comes (the window itself when nothing has), and
/// lets the events run after each press and each release: the keys go where the user's keys
/// would go, also when a key moved the focus.
inline void typeText(QWidget* window, const QString& text) {
    for (const QChar character : text) {
        // Printable ASCII keys have the code of their capital; other letters have none.
        const bool ascii = character.unicode() >= 0x20 && character.unicode() < 0x7f;
        const auto key = ascii ? static_cast<Qt::Key>(character.toUpper().unicode()) : Qt::Key_unknown;
        const Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        userInput::sendKey(window, key, QString(character), modifiers);
    }
}

/// Presses and releases `key` with `modifiers` as `typeText` sends a character.
inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(0x1b));
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Backspace)
        text = QString(QChar(0x08));
    if (modifiers & Qt::ControlModifier) text.clear();
    userInput::sendKey(window, key, text, modifiers);
}

/// Clicks the middle of `control` with the left button, then lets the events run.
inline void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    letEventsRun();
}

} // namespace kelvo::test
