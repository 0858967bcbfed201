/*
 * Answers what colour, font or motion a painted part uses now, from one process-wide state of
 * inputs: the user's setting and accent, the desktop's hints, and two motion flags. The appearance
 * is worked out from these inputs at each request. The setters for appearance, accent and hints
 * read the old result, store the input and let `notifyIfChanged` compare. `watchDesktop` feeds the
 * same setters later, from the event loop, as the portal's answers and signals arrive. Fonts
 * depend on the interface language in `Format::state()`, so a font made earlier keeps its old
 * families when the language changes.
 */
#include "app/views/kit/Theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPalette>
#include <QWidget>

#include <cmath>

#include "app/views/kit/ScriptFaces.h"
#include "core/base/Error.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

struct ThemeState {
    AppearanceSetting setting = AppearanceSetting::system;
    // Empty until the portal answers, which is distinct from any number it may send.
    std::optional<std::uint32_t> portalColorScheme;
    std::optional<bool> paletteIsDark;
    // Empty until `accent` is first asked for, which then fills it from the preferences.
    std::optional<AccentColor> accent;
    bool snapshot = false;
    bool reduceMotion = false;
};

// Built on first use, so it doesn't depend on the order in which static objects are initialised.
ThemeState& state() {
    static ThemeState s;
    return s;
}

QColor toQColor(Rgba value) {
    // This constructor ignores alpha and gives an opaque colour, so alpha is set apart.
    QColor c(QRgb(value.rgb));
    c.setAlphaF(static_cast<float>(value.alpha));
    return c;
}

// Call after the new value is stored, with the results read before. It compares resolved values,
// so an input that leaves the outcome as it was causes no repaint.
void notifyIfChanged(Appearance before, AccentColor accentBefore) {
    if (Theme::appearance() != before || Theme::accent() != accentBefore) Q_EMIT ThemeNotifier::instance().changed();
}

// `name`, then the interface language's face and the faces of the other scripts: the letters
// of that language the family does not write come from its own face rather than from the one
// the system's locale prefers (a Japanese interface's kanji in the Chinese face on a computer set
// to Chinese, say).
QFont family(const QString& name, double pixels, QFont::Weight weight) {
    QFont font;
    font.setFamilies(ScriptFaces::families(Format::state().language, {name}));
    // Qt refuses a pixel size of 0 or less: 12.5 becomes 13, while 0.4 rounds to 0 and is raised
    // to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString uiFamily() {
    const QString face = ScriptFaces::of(Format::state().language);
    return face.isEmpty() ? QStringLiteral("Inter") : face;
}

// The settings portal's answers: the value of a Read reply is a variant inside a variant.
QVariant unwrapPortal(const QVariant& value) {
    QVariant v = value;
    // Peels as many layers as there are: a Read reply's inner variant goes, and a value already
    // bare, as the signal's is after `value.variant()`, passes through.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

} // namespace

ThemeNotifier& ThemeNotifier::instance() {
    static ThemeNotifier* notifier = new ThemeNotifier; // lives for the process
    return *notifier;
}

QColor Theme::color(ColorRole role) { return color(role, appearance(), accent()); }

QColor Theme::color(ColorRole role, Appearance appearance, AccentColor accent) {
    return toQColor(resolveColor(role, appearance, accent));
}

Appearance Theme::appearance() {
    const ThemeState& s = state();
    return resolveAppearance(s.setting, s.portalColorScheme, s.paletteIsDark);
}

void Theme::setAppearanceSetting(AppearanceSetting setting) {
    const Appearance before = appearance();
    state().setting = setting;
    notifyIfChanged(before, accent());
}

AccentColor Theme::accent() {
    auto& stored = state().accent;
    if (!stored) {
        // `text` owns the characters that the view handed to `accentFromStored` points into, so it
        // must outlive that call.
        const auto text = storedAccentText();
        stored = accentFromStored(text ? std::optional<std::string_view>(*text) : std::nullopt);
    }
    return *stored;
}

void Theme::setAccent(AccentColor value) {
    // Goes through `accent` rather than the state, so the stored accent is loaded first and a
    // first pick is compared with what would have been drawn.
    const AccentColor before = accent();
    state().accent = value;
    notifyIfChanged(appearance(), before);
}

// Replaces both hints at once: a caller that knows one must pass the other back as it stands, or
// it is lost.
void Theme::setSystemAppearanceHints(std::optional<std::uint32_t> portalColorScheme,
                                     std::optional<bool> paletteIsDark) {
    const Appearance before = appearance();
    state().portalColorScheme = portalColorScheme;
    state().paletteIsDark = paletteIsDark;
    notifyIfChanged(before, accent());
}

void Theme::watchDesktop() {
    // No session bus (tests, CI, a bare X server): nothing to ask, and nothing waits.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
    const auto read = [=](const QString& nameSpace, const QString& key, std::function<void(const QVariant&)> take) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
        call << nameSpace << key;
        // The notifier owns the watcher, as it outlives the call. A portal that doesn't answer
        // within 2000 ms finishes with an error, which leaves the state untouched.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), &ThemeNotifier::instance());
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, take](QDBusPendingCallWatcher*) {
            QDBusPendingReply<QVariant> reply = *watcher;
            if (!reply.isError()) take(unwrapPortal(reply.value()));
            // Deleted later because the watcher is still emitting `finished` here.
            watcher->deleteLater();
        });
    };
    // The palette hint is read when the reply arrives, not when the question is sent, so one set
    // in between is kept.
    read(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
         [](const QVariant& v) { setSystemAppearanceHints(v.toUInt(), state().paletteIsDark); });
    read(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"),
         [](const QVariant& v) { setReducesMotion(!v.toBool()); });
    // Live changes: the portal's SettingChanged signal.
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), &ThemeNotifier::instance(),
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

// The signal comes for settings of every namespace; those not matched here are ignored.
void ThemeNotifier::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    const QVariant v = unwrapPortal(value.variant());
    if (nameSpace == u"org.freedesktop.appearance" && key == u"color-scheme")
        Theme::setSystemAppearanceHints(v.toUInt(), state().paletteIsDark);
    else if (nameSpace == u"org.gnome.desktop.interface" && key == u"enable-animations")
        Theme::setReducesMotion(!v.toBool());
}

bool Theme::isSnapshot() { return state().snapshot; }
void Theme::setSnapshot(bool snapshot) { state().snapshot = snapshot; }
// Snapshot mode lies over the desktop's wish without overwriting it, so switching it off brings
// that wish back.
bool Theme::reducesMotion() { return state().reduceMotion || state().snapshot; }
void Theme::setReducesMotion(bool reduce) { state().reduceMotion = reduce; }

QFont Theme::ui() { return system(13, QFont::Normal); }
QFont Theme::uiMedium() { return system(13, QFont::Medium); }
QFont Theme::uiSmall() { return system(12, QFont::Normal); }
QFont Theme::caption() { return system(11, QFont::Medium); }
QFont Theme::system(double pixels, QFont::Weight weight) { return family(uiFamily(), pixels, weight); }

QFont Theme::amount(double pixels, QFont::Weight weight) {
    // Qt cannot turn on tabular figures: Arabic amounts use Noto Sans Arabic, whose digits are
    // of equal width; everything else the monospaced family.
    if (Format::isRightToLeft(Format::state().language))
        return family(QStringLiteral("Noto Sans Arabic"), pixels, weight);
    QFont font = family(QStringLiteral("JetBrains Mono"), pixels, weight);
    // Has Qt look for another fixed-width family if the named one isn't installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}

void Theme::followLanguage() {
    // The cast also fails for an application without widgets, which has no widget font to set.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    // The desktop's font as the application started, before any language's face was added.
    static const QStringList desktopFamilies = QApplication::font().families();
    QFont font = QApplication::font();
    // Starts from the desktop's families, not the current ones, so faces of languages used before
    // don't pile up.
    const QStringList families = ScriptFaces::families(Format::state().language, desktopFamilies);
    // Setting the font makes widgets update theirs, so an unchanged list stops here.
    if (font.families() == families) return;
    font.setFamilies(families);
    QApplication::setFont(font);
}

QColor Theme::shadow(FloatingShadow kind) {
    QColor c(Qt::black);
    c.setAlphaF(static_cast<float>(shadowOpacity(kind, appearance())));
    return c;
}

namespace Motion {

namespace {
QEasingCurve bezier(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The curve starts at (0, 0) by itself; Qt needs the last point to be (1, 1).
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

// A spring with 0.4 s response and 0.65 damping fraction over the animation's duration.
qreal spring(qreal t) {
    // Turns progress 0 to 1 into 0 to 0.6 s. The value starts at 0, peaks near 1.07 at about t =
    // 0.44 and ends near 0.997, so whatever it drives must bear going past its end value.
    const double seconds = t * (successMs / 1000.0);
    const double omega = 2 * M_PI / 0.4;
    const double zeta = 0.65;
    const double decay = std::exp(-zeta * omega * seconds);
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 - decay * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}
} // namespace

QEasingCurve drawer() { return bezier(0.32, 0.72, 0, 1); }
QEasingCurve press() { return bezier(0.23, 1, 0.32, 1); }
QEasingCurve toast() { return bezier(0.23, 1, 0.32, 1); }
QEasingCurve success() {
    QEasingCurve curve;
    // A custom curve is a bare function that isn't told the duration: `spring` assumes
    // `successMs`, and another duration would stretch its response.
    curve.setCustomType(spring);
    return curve;
}
// With 0 a Qt animation goes straight to its end value, so callers need no separate path for
// reduced motion.
int duration(int milliseconds) { return Theme::reducesMotion() ? 0 : milliseconds; }

} // namespace Motion

std::optional<std::string> storedAccentText() {
    try {
        return Preferences::standard().value("accent").string();
    } catch (const Error&) {
        return std::nullopt; // no home folder: nothing is stored, the default accent holds
    }
}

} // namespace kelvo

#include "moc_Theme.cpp"
