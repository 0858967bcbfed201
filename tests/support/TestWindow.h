#pragma once

// A real top-level window at the sizes the app is tried at.

#include <QMainWindow>

namespace kelvo::test {

/// A window size the app is tried at, with its name for a test's trace.
struct WindowSize {
    int width;
    int height;
    const char* name;
};
/// The window's default size and the least it can be made.
inline constexpr WindowSize defaultWindow{1440, 900, "1440x900"};
inline constexpr WindowSize leastWindow{1050, 540, "1050x540"};
inline constexpr WindowSize windowSizes[] = {defaultWindow, leastWindow};

/// A main window of `size` with an empty content widget, shown, active (it has the keyboard)
/// and exposed before the constructor returns. Owns what is put in it.
class TestWindow : public QMainWindow {
public:
    explicit TestWindow(WindowSize size);
    /// The window's content, where a test puts the page under its sheets.
    [[nodiscard]] QWidget* content() const { return centralWidget(); }
};

} // namespace kelvo::test
