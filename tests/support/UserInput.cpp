/*
 * Turns typed text, single keys and clicks into Qt test events and runs the event loop after each
 * one. Text and single keys share one path: the press goes to the focused widget, events run, then
 * the release looks its target up again, since the press may have moved the focus. Clicks go
 * straight to the given control.
 */
#include "support/UserInput.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace kelvo::test {

namespace {

// What a key goes to in `window`'s window now.
QWidget* keyTarget(QWidget* window) {
    QWidget* top = window->window();
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == top ? focus : top;
}

void sendKey(QWidget* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // Handlers run by the press may delete `window`; the guard then turns null, where the raw
    // pointer would dangle.
    const QPointer<QWidget> guard(window);
    QTest::sendKeyEvent(QTest::Press, keyTarget(window), key, text, modifiers);
    settle();
    if (!guard) return; // the key closed the window
    QTest::sendKeyEvent(QTest::Release, keyTarget(window), key, text, modifiers);
    settle();
}

} // namespace

void settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        // The general call above leaves deferred deletes queued, so they are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qWait(0);
    }
}

void typeText(QWidget* window, const QString& text) {
    for (const QChar character : text) {
        // Printable ASCII keys have the code of their capital; other letters have none.
        const bool ascii = character.unicode() >= 0x20 && character.unicode() < 0x7f;
        // 'a' (0x61) becomes 'A' (0x41), the value of Qt::Key_A; 'é' becomes Key_unknown and is
        // carried by the text alone.
        const auto key = ascii ? static_cast<Qt::Key>(character.toUpper().unicode()) : Qt::Key_unknown;
        const Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        sendKey(window, key, QString(character), modifiers);
    }
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(0x1b));
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Backspace)
        text = QString(QChar(0x08));
    // Control+Return thus arrives as a key without "\r".
    if (modifiers & Qt::ControlModifier) text.clear();
    sendKey(window, key, text, modifiers);
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    settle();
}

} // namespace kelvo::test
