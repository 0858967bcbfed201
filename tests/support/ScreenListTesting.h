#pragma once

#include "app/store/ScreenRegistry.h"

namespace kelvo {

/// The tests' way to fill a window's services with the screens, or stand-ins, a test needs:
/// the one key outside the program's list of screens, defined here alone (the app's files may
/// not name it). The services outlive the registry.
struct ScreenListTesting {
    [[nodiscard]] static ScreenRegistry registry(ShellServices& services) {
        return ScreenRegistry(services, ScreenListKey{});
    }
};

} // namespace kelvo
