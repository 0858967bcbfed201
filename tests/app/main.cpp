#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/views/kit/StyleSheet.h"

// App tests need one QApplication for the whole process; they run offscreen, with HOME and the
// XDG folders in a temporary folder so no test touches the user's own files or settings.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    // The runtime folder (chat keys, sockets) is the test's own too, closed to others.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // A test that needs a session bus starts itself again under a private one, marked so.
    if (!qEnvironmentVariableIsSet("KELVO_PRIVATE_SESSION_BUS")) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    kelvo::StyleSheet::install(); // widgets are grabbed over the theme's own background
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
