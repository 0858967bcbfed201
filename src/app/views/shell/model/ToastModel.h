#pragma once

#include <QString>

#include "app/store/Toast.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// How long a toast stays when nothing replaces or closes it, in milliseconds.
inline constexpr int toastLifetimeMs = 5000;
/// The widest a toast is drawn, in points; a longer text goes on to more lines.
inline constexpr double toastMaxWidth = 560;

/// What the toast at the foot of the window shows.
struct ToastFace {
    QString symbol;
    /// `info` for "sparkles", else `textSecondary`.
    ColorRole symbolRole = ColorRole::textSecondary;
    QString text;
    /// The action button's translated title; empty when the toast has no action button (it
    /// needs both a title and an action).
    QString actionTitle;
    friend bool operator==(const ToastFace&, const ToastFace&) = default;
};

[[nodiscard]] ToastFace toastFace(const Toast& toast);

/// The timings of the launch screen in milliseconds: the progress bar's fill and the moment
/// the screen lets go. With reduced motion the bar is full at once and the screen goes sooner.
struct LaunchTiming {
    int fillMs = 700;
    int releaseMs = 800;
    friend bool operator==(const LaunchTiming&, const LaunchTiming&) = default;
};

[[nodiscard]] LaunchTiming launchTiming(bool reducesMotion) noexcept;

/// The launch screen's line: "Opening %@…" with the books' name.
[[nodiscard]] QString launchLine(const std::string& booksName);

} // namespace kelvo
