#pragma once

// A real top-level window at the sizes the app is tried at.

#include <QMainWindow>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

namespace kelvo::test {

/// The default window and the least one; a sheet's test runs in both.
struct WindowSize {
    const char* name;
    QSize size;
};
inline constexpr WindowSize windowSizes[] = {{"default", QSize(1440, 900)}, {"least", QSize(1050, 540)}};

/// A main window of `size` with an empty content widget, shown, active (it has the keyboard)
/// and exposed before the constructor returns. Owns what is put in it.
class TestWindow : public QMainWindow {
public:
    explicit TestWindow(WindowSize size) {
        setCentralWidget(new QWidget);
        resize(size.size);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        EXPECT_EQ(this->size(), size.size) << size.name;
    }
    /// The window's content, where a test puts the page under its sheets.
    [[nodiscard]] QWidget* content() const { return centralWidget(); }
};

} // namespace kelvo::test
