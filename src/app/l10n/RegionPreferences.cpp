#include "app/l10n/RegionPreferences.h"

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "app/l10n/L10n.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

// The language part of the language's raw value: "zh" for "zh-Hans".
std::string languageCode(AppLanguage language) {
    const std::string_view raw = enumName(resolved(language));
    return std::string(raw.substr(0, raw.find('-')));
}

bool sameMarks(const Locale& a, const Locale& b) {
    return a.decimalSeparator() == b.decimalSeparator() && a.groupingSeparator() == b.groupingSeparator();
}

// The region of a snapshot run's computer, main thread only.
std::optional<std::string>& snapshotRegion() {
    static std::optional<std::string> region;
    return region;
}

// The calendars' first weekday as last applied; read by the widgets on the main thread.
std::atomic<int> appliedWeekStart{2};

} // namespace

NumberStyle RegionPreferences::numberStyle(const Preferences& preferences, bool snapshotRun) {
    if (snapshotRun) return NumberStyle::region;
    const std::optional<std::string> stored = preferences.value("numberStyle").string();
    if (!stored) return NumberStyle::region;
    return enumFromName<NumberStyle>(*stored).value_or(NumberStyle::region);
}

std::optional<Locale> RegionPreferences::fixedLocale(NumberStyle style) {
    switch (style) {
    case NumberStyle::region: break;
    case NumberStyle::comma: return Locale("en_US");
    case NumberStyle::dot: return Locale("de_DE");
    case NumberStyle::space: return Locale("fr_FR");
    case NumberStyle::apostrophe: return Locale("de_CH");
    }
    return std::nullopt;
}

Locale RegionPreferences::regionNumbers(AppLanguage language, const Locale& system) {
    const Locale candidate(languageCode(language) + "_" + system.region().value_or("US"));
    if (sameMarks(candidate, system)) return candidate;
    for (NumberStyle style : {NumberStyle::comma, NumberStyle::dot, NumberStyle::space, NumberStyle::apostrophe}) {
        Locale fixed = *fixedLocale(style);
        if (sameMarks(fixed, system)) return fixed;
    }
    return system;
}

Locale RegionPreferences::systemNumbers(bool snapshotRun) {
    // A snapshot run's pictures never depend on the machine it runs on.
    if (snapshotRun) {
        if (const std::optional<std::string>& region = snapshotRegion())
            return Locale(languageCode(L10n::language()) + "_" + *region);
        return Locale("en_US");
    }
    return Format::numberStyleLocale(0);
}

void RegionPreferences::setSnapshotRegion(std::optional<std::string> region) { snapshotRegion() = std::move(region); }

int RegionPreferences::weekStart(const Preferences& preferences, bool snapshotRun) {
    if (snapshotRun) return 2;
    const std::optional<std::int64_t> stored = preferences.value("weekStart").integer();
    return stored && *stored >= 1 && *stored <= 7 ? static_cast<int>(*stored) : 2;
}

int RegionPreferences::firstWeekday() noexcept { return appliedWeekStart.load(std::memory_order_relaxed); }

void RegionPreferences::apply(const Preferences& preferences, bool snapshotRun) {
    appliedWeekStart.store(weekStart(preferences, snapshotRun), std::memory_order_relaxed);
    const NumberStyle style = numberStyle(preferences, snapshotRun);
    if (const std::optional<Locale> fixed = fixedLocale(style)) {
        Format::setNumberLocale(*fixed, true);
        return;
    }
    const AppLanguage language = L10n::language();
    const Locale system = systemNumbers(snapshotRun);
    // A locale of the interface language made for the region of a computer that speaks another
    // (es_US under Spanish on an American one) lays amounts out, but its short words ("K") are
    // that region's, not the user's: those come from the interface language.
    const std::string& named = system.identifier();
    const bool systemSpeaksIt = named.substr(0, named.find_first_of("_-@.")) == languageCode(language);
    Format::setNumberLocale(regionNumbers(language, system), false, systemSpeaksIt);
}

} // namespace kelvo
