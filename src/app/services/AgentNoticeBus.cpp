/*
 * Sends each agent notice as a D-Bus signal on the session bus, and drops it when the bus is not
 * connected.
 */
#include "app/services/AgentNoticeBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

namespace kelvo {

AgentNotices sessionBusNotices() {
    return [](const AgentNotice& notice) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        const QString name = QString::fromStdString(notice.name);
        // Splits at the last dot: "com.kelvo.agent.workspaceRequest" gives the interface
        // "com.kelvo.agent" and the member "workspaceRequest".
        const qsizetype dot = name.lastIndexOf(u'.');
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/com/kelvo/agent"), name.left(dot), name.mid(dot + 1));
        QVariantMap info;
        for (const auto& [key, value] : notice.info)
            info.insert(QString::fromStdString(key), QString::fromStdString(value));
        // The order, text then map, is what the slots of `AgentNoticeWatch` take.
        signal << QString::fromStdString(notice.object.value_or("")) << info;
        bus.send(signal);
    };
}

} // namespace kelvo
