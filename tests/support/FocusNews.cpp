/*
 * Switches the platform plugin's accessibility on or off through Qt's private interface, doing
 * nothing when the platform or its accessibility object is missing.
 */
#include "support/FocusNews.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace kelvo::test {

void listenAsAScreenReader(bool on) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr)
        accessibility->setActive(on);
}

} // namespace kelvo::test
