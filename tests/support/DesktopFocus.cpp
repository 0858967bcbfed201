/*
 * Reports a window activation to Qt through the interface platform plugins use, delivered
 * synchronously.
 */
#include "support/DesktopFocus.h"

#include <qpa/qwindowsysteminterface.h>

namespace kelvo::test {

void giveKeyboardTo(QWindow* window) {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window, Qt::ActiveWindowFocusReason);
}

} // namespace kelvo::test
