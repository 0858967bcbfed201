/*
 * Sends one D-Bus signal for each update() call on a connected bus and expects no reply; the URI
 * fixed at construction tells listeners whose badge it is.
 */
#include "app/services/LauncherBadge.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace kelvo {

LauncherBadge::LauncherBadge(QDBusConnection bus, QString desktopEntry)
    : bus_(std::move(bus)), uri_(QStringLiteral("application://") + desktopEntry + QStringLiteral(".desktop")) {}

void LauncherBadge::update(int count) {
    if (!bus_.isConnected()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/com/kelvo/LauncherEntry"),
                                   QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    QVariantMap properties;
    // A count of -2 goes out as 0 with the badge hidden, 3 as 3 with it shown; the cast fixes the
    // value as a 64-bit integer on the bus.
    properties.insert(QStringLiteral("count"), QVariant::fromValue(static_cast<qint64>(std::max(count, 0))));
    properties.insert(QStringLiteral("count-visible"), count > 0);
    signal << uri_ << properties;
    bus_.send(signal);
}

} // namespace kelvo
