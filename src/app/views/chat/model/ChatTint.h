#pragma once

#include <QColor>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The colour of a back end's dot: a theme role, or the Claude Code orange (#D97757), which no
/// role holds.
struct ChatTint {
    ColorRole role = ColorRole::textSecondary;
    bool claudeOrange = false;

    /// The orange of Claude Code.
    static constexpr QRgb orange = 0xD97757;

    friend bool operator==(const ChatTint&, const ChatTint&) = default;
};

} // namespace kelvo
