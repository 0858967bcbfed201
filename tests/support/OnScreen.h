#pragma once

// Whether the user can see a control whole.

#include <gtest/gtest.h>

class QWidget;

namespace kelvo::test {

/// True when `widget` is shown and lies whole inside its window and inside the visible
/// rectangle of every widget it sits in (a scroll area's viewport clips what it scrolls); else
/// a message naming the widget and what hides or cuts it.
[[nodiscard]] ::testing::AssertionResult isOnScreen(const QWidget* widget);

} // namespace kelvo::test
