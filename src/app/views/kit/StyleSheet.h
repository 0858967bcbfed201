#pragma once

#include <QPalette>
#include <QString>

namespace kelvo {

/// The palette and the one style sheet of the stock widgets, generated from `Theme`; applied to
/// the application at start and again whenever the theme changes. Screens never style
/// themselves.
namespace StyleSheet {

/// The palette of the current appearance and accent.
[[nodiscard]] QPalette palette();
/// The style sheet of the current appearance and accent.
[[nodiscard]] QString text();
/// Applies both to the application and follows `ThemeNotifier::changed`; call once at start.
void install();

} // namespace StyleSheet

} // namespace kelvo
