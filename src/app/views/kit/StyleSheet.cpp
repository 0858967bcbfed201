/*
 * Turns Theme's colour roles into what Qt's stock widgets read, a QPalette and one
 * application-wide style sheet, and sets both on the application. install() makes the first light
 * or dark guess, starts Theme's watch of the desktop and applies once; after that
 * ThemeNotifier::changed runs apply() again. Nothing is cached here: palette() and text() ask
 * Theme for their colours on each call, so running them again is enough to follow a change.
 */
#include "app/views/kit/StyleSheet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "app/views/kit/Theme.h"

namespace kelvo::StyleSheet {

namespace {

// Alpha is written as a fraction with three decimals, so a translucent role keeps its
// transparency: red 255 at alpha 51 of 255 gives rgba(255,0,0,0.200). These place markers carry no
// L, so arg() ignores the locale and the decimal sign stays a point, as the style sheet syntax
// needs.
QString css(ColorRole role) {
    const QColor c = Theme::color(role);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

void apply() {
    QApplication::setPalette(palette());
    qApp->setStyleSheet(text());
    // A widget that paints with Theme::color itself, as SheetScaffold does, shows the new colours
    // only once it is painted again.
    for (QWidget* window : QApplication::topLevelWidgets()) window->update();
}

} // namespace

QPalette palette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole target, ColorRole role) {
        p.setColor(QPalette::All, target, Theme::color(role));
    };
    set(QPalette::Window, ColorRole::bgApp);
    set(QPalette::WindowText, ColorRole::textPrimary);
    set(QPalette::Base, ColorRole::bgSurface);
    set(QPalette::AlternateBase, ColorRole::bgHover);
    set(QPalette::Text, ColorRole::textPrimary);
    set(QPalette::PlaceholderText, ColorRole::textTertiary);
    set(QPalette::Button, ColorRole::bgElevated);
    set(QPalette::ButtonText, ColorRole::textSecondary);
    set(QPalette::Highlight, ColorRole::accentMark);
    set(QPalette::HighlightedText, ColorRole::onAccent);
    set(QPalette::ToolTipBase, ColorRole::bgElevated);
    set(QPalette::ToolTipText, ColorRole::textPrimary);
    set(QPalette::Link, ColorRole::accentText);
    set(QPalette::Mid, ColorRole::border);
    // These come after the calls for QPalette::All, which write the Disabled group too and would
    // overwrite them.
    p.setColor(QPalette::Disabled, QPalette::Text, Theme::color(ColorRole::textDisabled));
    p.setColor(QPalette::Disabled, QPalette::WindowText, Theme::color(ColorRole::textDisabled));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Theme::color(ColorRole::textDisabled));
    return p;
}

// The two pieces number their places separately, each from %1 for its own arg() call: %4 is
// borderStrong in the first and bgActive in the second. Colours are matched by position, so a new
// place needs its role at the same position in that piece's list.
QString text() {
    return QStringLiteral(
               "QToolTip { background: %1; color: %2; border: 1px solid %3; padding: 4px 6px; }\n"
               "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }\n"
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }\n"
               "QScrollBar::handle:vertical { background: %4; border-radius: 4px; min-height: 24px; margin: 2px; }\n"
               "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }\n"
               "QScrollBar::handle:horizontal { background: %4; border-radius: 4px; min-width: 24px; margin: 2px; }\n"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n"
               // Selected letters over the light accent tint keep the text colour: the palette's
               // colour for them is the one on a full accent fill, unreadable over the tint.
               "QLineEdit { selection-background-color: %5; selection-color: %2; }\n")
               .arg(css(ColorRole::bgElevated), css(ColorRole::textPrimary), css(ColorRole::border),
                    css(ColorRole::borderStrong), css(ColorRole::accentSubtle)) +
           // The window's menu bar and its menus (and a text field's own menu).
           QStringLiteral(
               "QMenuBar { background: %1; color: %2; border-bottom: 1px solid %3; padding: 1px 4px; }\n"
               "QMenuBar::item { background: transparent; padding: 4px 8px; border-radius: 5px; }\n"
               "QMenuBar::item:selected, QMenuBar::item:pressed { background: %4; color: %5; }\n"
               "QMenu { background: %6; color: %5; border: 1px solid %7; padding: 4px; }\n"
               "QMenu::item { padding: 5px 24px 5px 10px; border-radius: 5px; }\n"
               "QMenu::item:selected { background: %4; }\n"
               "QMenu::item:disabled { color: %8; }\n"
               "QMenu::separator { height: 1px; background: %3; margin: 4px 6px; }\n")
               .arg(css(ColorRole::bgSidebar), css(ColorRole::textSecondary), css(ColorRole::border),
                    css(ColorRole::bgActive), css(ColorRole::textPrimary), css(ColorRole::bgElevated),
                    css(ColorRole::borderStrong), css(ColorRole::textDisabled));
}

// The platform's palette has to be read before the first apply(), which replaces it with Theme's
// own. A window colour of lightness 32 counts as dark, one of 128 as light.
void install() {
    // "System" falls back on the platform palette's lightness until the portal answers.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    Theme::setSystemAppearanceHints(std::nullopt, window.lightness() < 128);
    Theme::watchDesktop();
    apply();
    QObject::connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, qApp, [] { apply(); });
}

} // namespace kelvo::StyleSheet
