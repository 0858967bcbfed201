#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/l10n/AppLanguage.h"
#include "core/base/EnumCases.h"
#include "core/money/Locale.h"

namespace kelvo {

class Preferences;

/// How numbers and money are written: as this computer's region writes them, or in one of four
/// fixed styles. The raw values are what the preferences keep under "numberStyle"; a fixed
/// style's raw value is also its sample.
enum class NumberStyle : std::uint8_t { region, comma, dot, space, apostrophe };

constexpr auto enumCases(NumberStyle) {
    return std::to_array<EnumCase<NumberStyle>>({{NumberStyle::region, "region"},
                                                 {NumberStyle::comma, "1,234.56"},
                                                 {NumberStyle::dot, "1.234,56"},
                                                 {NumberStyle::space, "1 234,56"},
                                                 {NumberStyle::apostrophe, "1'234.56"}});
}

/// The user's region preferences and what they set in the formats: the locale of every number
/// and money text (`Format::state().locale`) and whether it is a fixed style, and the first
/// weekday of every calendar (`firstWeekday`). The store applies them when it is made and
/// whenever the interface language changes; the settings when the number style or the first
/// weekday changes. Main thread.
class RegionPreferences {
public:
    RegionPreferences() = delete;

    /// The stored number style: `region` when "numberStyle" is missing or no raw value, and
    /// always in a snapshot run (whose figures never depend on this computer).
    [[nodiscard]] static NumberStyle numberStyle(const Preferences& preferences, bool snapshotRun);

    /// The locale of a fixed style ("en_US", "de_DE", "fr_FR", "de_CH"); none for `region`.
    [[nodiscard]] static std::optional<Locale> fixedLocale(NumberStyle style);

    /// The locale the region style writes numbers in, for the interface language `language`
    /// (concrete) on a computer whose numbers follow `system`: the language with the system's
    /// region ("US" without one) when that writes the same decimal and grouping marks as the
    /// system; else the first fixed style that does; else `system` itself. The marks the user
    /// knows win over the language.
    [[nodiscard]] static Locale regionNumbers(AppLanguage language, const Locale& system);

    /// This computer's number locale (LC_ALL, LC_NUMERIC, LANG; "en_US" without one), never the
    /// machine's in a snapshot run: there "en_US" in every interface language, the locale the
    /// run's amounts are written in, so the computer's sample and the figures on screen agree;
    /// in a run given a region (`setSnapshotRegion`) the interface language in use in that
    /// region ("fr_FR" in the French run over the worst-case books).
    [[nodiscard]] static Locale systemNumbers(bool snapshotRun);
    /// The region of a snapshot run's computer ("FR"); none: the run's own "en_US". Set at the
    /// start of the run, on the main thread.
    static void setSnapshotRegion(std::optional<std::string> region);

    /// The first weekday the user chose (1 Sunday, 2 Monday, … 7 Saturday): the whole number
    /// stored under "weekStart" when it is 1 to 7, else 2; always 2 in a snapshot run.
    [[nodiscard]] static int weekStart(const Preferences& preferences, bool snapshotRun);

    /// The first weekday the calendars of the window draw their weeks from, as last applied
    /// (`weekStart`); 2 until preferences are applied.
    [[nodiscard]] static int firstWeekday() noexcept;

    /// Sets the formats' number locale from the stored style and the interface language in use
    /// (`L10n::language()`), and marks it fixed for every style but `region`; and the calendars'
    /// first weekday from the stored one.
    static void apply(const Preferences& preferences, bool snapshotRun);
};

} // namespace kelvo
