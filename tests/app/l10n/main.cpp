#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The localisation tests run in a graphical application (offscreen), so that switching the
// language can be seen in Qt's own texts and in the layout direction. With
// KELVO_L10N_WITHOUT_APPLICATION set they run with no application object at all, as the MCP
// server mode does; the tests that need one skip themselves.
int main(int argc, char** argv) {
    std::unique_ptr<QGuiApplication> app;
    if (std::getenv("KELVO_L10N_WITHOUT_APPLICATION") == nullptr) {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
