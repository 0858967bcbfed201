#include <gtest/gtest.h>

#include "app/l10n/RegionPreferences.h"
#include "core/json/JSONValue.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The first weekday is the stored number from 1 (Sunday) to 7 (Saturday), read as a whole
// number as every stored setting is, else Monday,
// and Monday in every snapshot run; applying the preferences hands it to the calendars.
TEST(RegionPreferencesTest, TheWeekStartsOnMondayUnlessStoredAndTheCalendarsTakeWhatIsApplied) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    const struct {
        const char* name;
        std::optional<JSONValue> stored;
        int mine;
    } cases[] = {{"nothing stored", std::nullopt, 2}, {"Sunday", JSONValue(1.0), 1}, {"Saturday", JSONValue(7.0), 7},
                 {"out of range", JSONValue(9.0), 2}, {"a fraction, read as its whole part", JSONValue(7.9), 7},
                 {"a text of digits", JSONValue("3"), 3}, {"a text of words", JSONValue("Sunday"), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) preferences.set("weekStart", *c.stored);
        EXPECT_EQ(RegionPreferences::weekStart(preferences, false), c.mine);
        EXPECT_EQ(RegionPreferences::weekStart(preferences, true), 2);
        RegionPreferences::apply(preferences, false);
        EXPECT_EQ(RegionPreferences::firstWeekday(), c.mine);
        RegionPreferences::apply(preferences, true);
        EXPECT_EQ(RegionPreferences::firstWeekday(), 2);
    }
}

// Spanish on an American computer lays amounts out as Spanish does in the United States, but
// shortens them in Spanish's own words, never in that region's "K"; a computer that speaks the
// interface's language keeps its region's words.
TEST(RegionPreferencesTest, ShortAmountsTakeTheInterfacesWordsOnAComputerOfAnotherLanguage) {
    test::TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    const test::ScopedNumberLocale numbers;
    const test::ScopedLanguage inSpanish(AppLanguage::es);
    RegionPreferences::apply(preferences, true); // a snapshot run's computer: en_US
    EXPECT_EQ(Format::state().locale.identifier(), "es_US");
    EXPECT_EQ(Format::compact(test::dec("16900"), CurrencyCode::usd()), "$16.9\u00A0mil");
    RegionPreferences::setSnapshotRegion("MX"); // a Mexican computer speaks Spanish
    RegionPreferences::apply(preferences, true);
    EXPECT_EQ(Format::state().locale.identifier(), "es_MX");
    EXPECT_EQ(Format::compact(test::dec("16900"), CurrencyCode::usd()).find("mil"), std::string::npos);
    RegionPreferences::setSnapshotRegion(std::nullopt);
}

} // namespace
} // namespace kelvo
