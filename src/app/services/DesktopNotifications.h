#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace kelvo {

/// Desktop notifications through the freedesktop notification service
/// (`org.freedesktop.Notifications` on the session bus). Titles and bodies carry names from the
/// books and from agent programs: where the service reads markup in bodies ("body-markup"
/// among its capabilities), "&", "<" and ">" of a body are escaped, so a name shows as written
/// and never as markup. Failures of the service are silent. Main thread.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(QDBusConnection bus, QObject* parent = nullptr);

    /// The service is on the bus now.
    [[nodiscard]] bool available() const;
    /// Shows one notification; `identifier` ("kelvo.date.…", "kelvo.now.…") goes with it as
    /// the hint "x-kelvo-id". Asks for the service's capabilities first, without waiting.
    void post(const QString& identifier, const QString& title, const QString& body);

    /// `text` with "&", "<" and ">" written as markup entities.
    [[nodiscard]] static QString escapedMarkup(QString text);

private:
    void notify(const QString& identifier, const QString& title, const QString& body, bool markup);
    QDBusConnection bus_;
};

} // namespace kelvo
