#include <QGuiApplication>
#include <gtest/gtest.h>

// The localisation tests run in a graphical application (offscreen), so that switching the
// language can be seen in Qt's own texts and in the layout direction.
int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
