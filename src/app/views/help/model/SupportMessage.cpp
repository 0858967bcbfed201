/*
 * Builds the support mail from build settings and the system's name, with an empty version shown
 * as 1.0.0 and an empty build as dev.
 */
#include "app/views/help/model/SupportMessage.h"

#include <QSysInfo>

#ifndef KELVO_SUPPORT_ADDRESS
// A build may define its own value, which must be a quoted literal for `QStringLiteral`.
#define KELVO_SUPPORT_ADDRESS "support@kelvo.example"
#endif
#ifndef KELVO_APP_VERSION
#define KELVO_APP_VERSION ""
#endif
#ifndef KELVO_APP_BUILD
#define KELVO_APP_BUILD ""
#endif

namespace kelvo::SupportMessage {

QString address() { return QStringLiteral(KELVO_SUPPORT_ADDRESS); }

MailMessage mail(const QString& to, const QString& version, const QString& build, const QString& system) {
    // One `arg` call fills all three places in a single pass, so a "%1" inside a value stays as
    // text.
    const QString body = QStringLiteral("\n\n--\nKelvo %1 (%2)\n%3").arg(version, build, system);
    return MailMessage{to.toStdString(), "Kelvo support", body.toStdString()};
}

MailMessage mail() {
    const QString version = QStringLiteral(KELVO_APP_VERSION);
    const QString build = QStringLiteral(KELVO_APP_BUILD);
    return mail(address(), version.isEmpty() ? QStringLiteral("1.0.0") : version,
                build.isEmpty() ? QStringLiteral("dev") : build, QSysInfo::prettyProductName());
}

} // namespace kelvo::SupportMessage
