#pragma once

#include <QDBusConnection>
#include <QString>

namespace kelvo {

/// The number on the program's launcher icon, told to docks and task bars that read the
/// Unity launcher entry (KDE Plasma, Dash to Dock and others): the signal
/// `com.canonical.Unity.LauncherEntry.Update` on the session bus for the program's desktop
/// entry, with "count" and "count-visible". Stock GNOME shows nothing; the bell in the window
/// stays the place where the count is read. Without a session bus nothing is sent.
class LauncherBadge {
public:
    /// The badge of the desktop entry `desktopEntry` ("kelvo" names "application://kelvo.desktop").
    explicit LauncherBadge(QDBusConnection bus, QString desktopEntry = QStringLiteral("kelvo"));

    /// Shows `count` on the icon, or no badge when it is not above zero.
    void update(int count);

private:
    QDBusConnection bus_;
    QString uri_;
};

} // namespace kelvo
