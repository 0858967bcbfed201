#pragma once

#include <QColor>
#include <QDBusVariant>
#include <QEasingCurve>
#include <QFont>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// Tells every window to repaint when the appearance or the accent changes. One per process.
class ThemeNotifier : public QObject {
    Q_OBJECT
public:
    /// The process's notifier, made on first use on the main thread.
    static ThemeNotifier& instance();
Q_SIGNALS:
    /// The appearance or the accent changed; widgets repaint (colours are resolved when painted).
    void changed();

private Q_SLOTS:
    // The settings portal reports a changed setting (colour scheme, animations).
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

/// The palette, fonts, motion and shadows of the window app. Colours are resolved from roles
/// each time they are painted; nothing keeps a resolved colour. Main thread only.
class Theme {
public:
    /// The role's colour in the current appearance and accent.
    [[nodiscard]] static QColor color(ColorRole role);
    /// The role's colour in a given appearance and accent (tests, previews of other accents).
    [[nodiscard]] static QColor color(ColorRole role, Appearance appearance, AccentColor accent);

    /// The appearance drawn now.
    [[nodiscard]] static Appearance appearance();
    /// The hook through which the app's store hands the user's appearance setting.
    static void setAppearanceSetting(AppearanceSetting setting);
    /// The accent drawn now (initially the stored one, read once).
    [[nodiscard]] static AccentColor accent();
    /// The store sets the accent the user picked.
    static void setAccent(AccentColor accent);

    /// Takes the settings portal's `color-scheme` answer (none: no answer) and the platform
    /// palette's lightness, which "system" follows; repaints when the result changes.
    static void setSystemAppearanceHints(std::optional<std::uint32_t> portalColorScheme,
                                         std::optional<bool> paletteIsDark);
    /// Starts asking the settings portal for the colour scheme and reduced motion, without
    /// blocking and only where a session bus is there, and follows its changes.
    static void watchDesktop();

    /// True in snapshot runs: no animation, final states drawn.
    [[nodiscard]] static bool isSnapshot();
    static void setSnapshot(bool snapshot);
    /// True when the desktop asks for reduced motion (or in snapshot runs).
    [[nodiscard]] static bool reducesMotion();
    static void setReducesMotion(bool reduce);

    // Fonts, by pixel size, from the families the program installs.
    [[nodiscard]] static QFont ui();       ///< 13, regular
    [[nodiscard]] static QFont uiMedium(); ///< 13, medium
    [[nodiscard]] static QFont uiSmall();  ///< 12, regular
    [[nodiscard]] static QFont caption();  ///< 11, medium
    /// The interface font at `pixels` and `weight`.
    [[nodiscard]] static QFont system(double pixels, QFont::Weight weight = QFont::Normal);
    /// The font of amounts and codes: monospaced; in Arabic a font whose digits are of equal width.
    [[nodiscard]] static QFont amount(double pixels, QFont::Weight weight = QFont::Normal);
    /// Gives the application's own font (menus, fields, every widget without a font of the
    /// kit) the interface language's face after the desktop's, as the kit's fonts have it, so
    /// Japanese reads in the Japanese face whatever the computer's locale. Call after the
    /// interface language changes; nothing without a window application.
    static void followLanguage();

    /// The black shadow colour of floating cards and paper, with its appearance's opacity.
    [[nodiscard]] static QColor shadow(FloatingShadow kind);
};

/// The animation curves and their durations in milliseconds.
namespace Motion {
[[nodiscard]] QEasingCurve drawer();
inline constexpr int drawerMs = 240;
[[nodiscard]] QEasingCurve press();
inline constexpr int pressMs = 120;
[[nodiscard]] QEasingCurve toast();
inline constexpr int toastMs = 220;
/// A damped spring (response 0.4 s, damping 0.65).
[[nodiscard]] QEasingCurve success();
inline constexpr int successMs = 600;
/// The duration to use: 0 when motion is reduced.
[[nodiscard]] int duration(int milliseconds);
} // namespace Motion

/// The accent text stored under "accent" in the user's preferences (none when there is none or
/// no preferences can be found); read once, when the accent is first drawn.
[[nodiscard]] std::optional<std::string> storedAccentText();

} // namespace kelvo
