/*
 * Sends a notification in two asynchronous steps: `post` checks that the service is registered and
 * asks for its capabilities, and the handler of that answer hands the texts to `notify`, which
 * sends the message itself. The answer decides only whether the body is escaped.
 */
#include "app/services/DesktopNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace kelvo {

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage call(const QString& method) { return QDBusMessage::createMethodCall(notificationsService, notificationsPath, notificationsService, method); }

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

bool DesktopNotifications::available() const {
    if (!bus_.isConnected() || !bus_.interface()) return false;
    // Waits for the bus to answer; a failed query reads as false, so `post` then sends nothing.
    return bus_.interface()->isServiceRegistered(notificationsService).value();
}

QString DesktopNotifications::escapedMarkup(QString text) {
    // The ampersand goes first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

void DesktopNotifications::post(const QString& identifier, const QString& title, const QString& body) {
    if (!available()) return;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call(QStringLiteral("GetCapabilities"))), this);
    // The texts are captured by value because the handler runs after `post` has returned; with
    // `this` as context it does not run once the object is gone.
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this, identifier, title, body](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<QStringList> capabilities = *w;
            w->deleteLater();
            // A service that does not answer may still show plain text; markup is assumed then,
            // escaping being harmless where it is not read.
            const bool markup = capabilities.isError() || capabilities.value().contains(QStringLiteral("body-markup"));
            notify(identifier, title, body, markup);
        });
}

void DesktopNotifications::notify(const QString& identifier, const QString& title, const QString& body, bool markup) {
    QDBusMessage message = call(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("kelvo"));
    hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    hints.insert(QStringLiteral("x-kelvo-id"), identifier);
    // The service expects these arguments in this order and of these types: the unsigned 0
    // replaces no earlier notification, the empty list offers no actions, and -1 leaves the
    // display time to the service.
    message << QStringLiteral("Kelvo") << 0U << QStringLiteral("kelvo") << title
            << (markup ? escapedMarkup(body) : body) << QStringList() << hints << -1;
    // The answer (the notification's number) is not needed.
    bus_.asyncCall(message);
}

} // namespace kelvo
