/*
 * Checks how a picked period, layout and view settings become the dates, columns and badges of a
 * report, and how those choices are kept. The ReportSettings tests pass today and the fiscal
 * year's first month as arguments, so no result depends on the clock. The store tests write
 * through ReportOptionsStore::setOptions, then read back through options or straight from the
 * fixture's preferences, which shows what is kept and what is remembered. The last test follows
 * the options into the report that buildScreenReport returns.
 */
#include <gtest/gtest.h>

#include "app/store/state/ReportsState.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportSettings.h"
#include "support/ReportBooksSupport.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_settings_test {
namespace {

using test::day;
using namespace ReportSettings;

// Sets both ends because a start alone does not count as a picked range: picked then falls back to
// the preset.
ReportOptions customRange(const char* from, const char* to) {
    ReportOptions options;
    options.customFrom = day(from);
    options.customTo = day(to);
    return options;
}

// The 4 starts the fiscal year in April. April to May stays inside one fiscal quarter, so
// byQuarter is not offered, while May to July touches two (April to June, July to September) and
// gets it. The two cases offered byYear both begin on the fiscal year's first day and cover
// several months.
TEST(ReportSettingsTest, LayoutsFollowTheFiscalQuartersAndYearOfThePickedRange) {
    const LocalDate today = day("2026-06-15");
    const struct {
        const char* from;
        const char* to;
        std::vector<ReportLayout> layouts;
    } cases[] = {
        {"2025-04-01", "2025-04-30", {ReportLayout::single}},
        {"2025-04-01", "2025-05-31", {ReportLayout::single, ReportLayout::byMonth, ReportLayout::byYear}},
        {"2025-04-01", "2026-03-31",
         {ReportLayout::single, ReportLayout::byMonth, ReportLayout::byQuarter, ReportLayout::byYear}},
        {"2025-05-01", "2025-07-31", {ReportLayout::single, ReportLayout::byMonth, ReportLayout::byQuarter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        EXPECT_EQ(layouts(customRange(c.from, c.to), today, 4), c.layouts);
    }
}

TEST(ReportSettingsTest, TheByYearLayoutCoversThreeFiscalYearsUpToTheEarlierOfTodayAndTheEnd) {
    ReportOptions april = customRange("2025-04-01", "2026-03-31");
    april.layout = ReportLayout::byYear;
    // The picked fiscal year begins on 2025-04-01, and two more years before it put the start at
    // 2023-04-01. The picked end, 2026-03-31, lies after today, so today closes the range.
    EXPECT_EQ(range(april, day("2025-06-15"), 4), (DateRange{day("2023-04-01"), day("2025-06-15")}));
    ReportOptions calendar = customRange("2025-01-01", "2025-12-31");
    calendar.layout = ReportLayout::byYear;
    EXPECT_EQ(range(calendar, day("2025-03-10"), 1), (DateRange{day("2023-01-01"), day("2025-03-10")}));
}

TEST(ReportSettingsTest, AChosenLayoutComesBackWhenThePeriodAllowsItAgain) {
    ReportOptions options;
    options.month = day("2025-05-01");
    options.chosenLayout = ReportLayout::byQuarter;
    // One month cannot be split into quarters, so resolved sets layout to single. It leaves
    // chosenLayout alone, and that is what lets the choice return later.
    const ReportOptions month = resolved(options, day("2026-06-15"), 1);
    EXPECT_EQ(month.layout, ReportLayout::single);
    EXPECT_EQ(month.chosenLayout, ReportLayout::byQuarter);
    // Starts from the resolved copy, not from the first options, to show that the choice survives
    // a pass through resolved.
    ReportOptions year = month;
    year.month.reset();
    year.customFrom = day("2025-01-01");
    year.customTo = day("2025-12-31");
    EXPECT_EQ(resolved(year, day("2026-06-15"), 1).layout, ReportLayout::byQuarter);
}

TEST(ReportSettingsTest, PickedRangesAndAsOfDates) {
    const LocalDate today = day("2026-06-15");
    ReportOptions onlyStart;
    onlyStart.customFrom = day("2026-01-01");
    onlyStart.preset = DatePreset::lastMonth;
    // The lone start in January is ignored; the month before today's June gives the whole of May.
    EXPECT_EQ(picked(onlyStart, today, 1), (DateRange{day("2026-05-01"), day("2026-05-31")}));
    ReportOptions allTime;
    allTime.preset = DatePreset::allTime;
    // Without limits of its own, allTime gives the current month, up to June 30 and not cut at
    // today.
    EXPECT_EQ(picked(allTime, today, 1), (DateRange{day("2026-06-01"), day("2026-06-30")}));

    ReportOptions february;
    february.month = day("2024-02-01");
    // A past month is read at its last day, the 29th in the leap year 2024.
    EXPECT_EQ(asOfDate(february, today, 1), day("2024-02-29"));
    ReportOptions thisMonth;
    thisMonth.month = day("2026-06-01");
    // June 30 would lie in the future, so the current month is read as of today.
    EXPECT_EQ(asOfDate(thisMonth, today, 1), today);
    ReportOptions chosenDay = thisMonth;
    chosenDay.day = day("2026-03-03");
    // An explicit day wins over the month, even when it lies outside that month.
    EXPECT_EQ(asOfDate(chosenDay, today, 1), day("2026-03-03"));
}

TEST(ReportSettingsTest, RememberedSettingsReadMissingKeysAsDefaultsAndRefuseBadValues) {
    ViewSettings settings;
    settings.amounts = ReportScale::thousands;
    settings.basis = ReportBasis::cash;
    settings.showsCodes = false;
    settings.aging.periods = 6;
    settings.comparison = ReportComparison::previousYear;
    EXPECT_EQ(decode(encode(settings)), settings);
    // This text is what preferences hold, and decode refuses words it does not know, so a changed
    // text would make older entries unreadable.
    EXPECT_EQ(encode(settings)["amounts"]->string(), "In thousands");

    const std::optional<ViewSettings> partial = decode(JSONValue::parse(R"({"amounts":"In millions"})"));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->amounts, ReportScale::millions);
    EXPECT_TRUE(partial->showsCodes);
    EXPECT_FALSE(partial->showsEmpty);
    // One bad value refuses the whole object instead of falling back to a default for that key.
    // The cases cover unknown words, a string in place of a boolean, a bad value in a nested
    // object and an array at the top.
    for (const char* bad : {R"({"amounts":"Hundreds"})", R"({"showsCodes":"yes"})", R"({"basis":"Cash"})",
                            R"({"aging":{"ageBy":"dueDate"}})", R"([1])"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decode(JSONValue::parse(bad)));
    }
}

TEST(ReportSettingsTest, BadgesNameTheViewsThatCountDifferently) {
    ReportOptions options;
    EXPECT_FALSE(viewBadge(options, ReportKind::profitAndLoss));
    options.basis = ReportBasis::cash;
    EXPECT_EQ(viewBadge(options, ReportKind::balanceSheet), QStringLiteral("Cash basis"));
    EXPECT_FALSE(viewBadge(options, ReportKind::cashFlow));
    // The basis is still cash here, yet the payables aging names its own setting instead.
    options.agingView.ageBy = AgingOptions::AgeBy::invoiceDate;
    EXPECT_EQ(viewBadge(options, ReportKind::payablesAging), QStringLiteral("By invoice date"));
}

TEST(ReportOptionsStoreTest, TheAgingsShareOneEntryAndDefaultsRemoveTheRemembered) {
    report_test::StoreFixture fixture;
    test::ReportBooks books;
    AppStore& store = fixture.over(books.books, day("2026-06-15"));
    ReportOptions options;
    options.aging = DocumentKind::bill;
    options.amounts = ReportScale::thousands;
    ReportOptionsStore::setOptions(store, options, ReportKind::payablesAging);
    EXPECT_EQ(ReportOptionsStore::options(store, ReportKind::receivablesAging), options);
    // Both agings are stored under the receivables key, so the entry exists there although the
    // options were set for payables.
    const std::string key = "reportView." + books.books.id.toString() + ".receivablesAging";
    EXPECT_FALSE(fixture.preferences().value(key).isNull());
    EXPECT_TRUE(fixture.preferences().value("reportView." + books.books.id.toString() + ".payablesAging").isNull());

    options.amounts = ReportScale::full;
    // With amounts back at full, nothing differs from the defaults and the entry is removed. The
    // aging side is still bill, so it does not keep the entry alive.
    ReportOptionsStore::setOptions(store, options, ReportKind::receivablesAging);
    EXPECT_TRUE(fixture.preferences().value(key).isNull());
}

TEST(ReportOptionsStoreTest, RememberedSettingsApplyOnlyWithoutKeptOptionsAndNeverInSnapshots) {
    test::ReportBooks books;
    report_test::StoreFixture fixture;
    AppStore& store = fixture.over(books.books, day("2026-06-15"));
    ReportOptions options;
    options.basis = ReportBasis::cash;
    options.month = day("2026-02-01");
    ReportOptionsStore::setOptions(store, options, ReportKind::profitAndLoss);
    // Drops the kept options but not the remembered settings, so the next read starts from
    // preferences: the basis comes back, the picked month does not.
    ReportOptionsStore::forget(store, ReportKind::profitAndLoss);
    const ReportOptions back = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    EXPECT_EQ(back.basis, ReportBasis::cash);
    EXPECT_FALSE(back.month);

    report_test::StoreFixture snapshot;
    AppStore& rendering = snapshot.over(books.books, day("2026-06-15"), true);
    // Written straight to preferences because a store made for snapshots does not save; the read
    // below must still give the default basis.
    snapshot.preferences().set("reportView." + books.books.id.toString() + ".profitAndLoss",
                               ReportSettings::encode(ReportSettings::viewSettings(options)));
    EXPECT_EQ(ReportOptionsStore::options(rendering, ReportKind::profitAndLoss).basis, ReportBasis::accrual);
    ReportOptions thousands;
    thousands.amounts = ReportScale::thousands;
    ReportOptionsStore::setOptions(rendering, thousands, ReportKind::balanceSheet);
    EXPECT_TRUE(snapshot.preferences().value("reportView." + books.books.id.toString() + ".balanceSheet").isNull());
}

TEST(ReportOptionsStoreTest, ReportsFollowTheLayoutComparisonAndAgingSide) {
    test::ReportBooks books;
    const Account bank = books.account("1010", "Bank", AccountType::asset, true);
    const Account sales = books.account("4000", "Sales", AccountType::income);
    books.transfer("2026-03-10", bank, sales, "100");
    ReportOptions byMonth;
    byMonth.preset = DatePreset::yearToDate;
    byMonth.layout = ReportLayout::byMonth;
    byMonth.comparison = ReportComparison::previousYear;
    const Report months = buildScreenReport(books.books, day("2026-06-15"), ReportKind::profitAndLoss, byMonth);
    // Month columns leave no place for a change column, even with a comparison chosen; the same
    // options in the single layout bring it back.
    EXPECT_FALSE(months.showsChange);
    EXPECT_TRUE(months.hasPeriodColumns());
    ReportOptions single = byMonth;
    single.layout = ReportLayout::single;
    EXPECT_TRUE(buildScreenReport(books.books, day("2026-06-15"), ReportKind::profitAndLoss, single).showsChange);

    ReportOptions bills;
    bills.aging = DocumentKind::bill;
    // The aging side in the options overrides the kind asked for.
    EXPECT_EQ(buildScreenReport(books.books, day("2026-06-15"), ReportKind::receivablesAging, bills).kind,
              ReportKind::payablesAging);
    ReportOptions cash;
    cash.basis = ReportBasis::cash;
    EXPECT_EQ(buildScreenReport(books.books, day("2026-06-15"), ReportKind::profitAndLoss, cash).basis, ReportBasis::cash);
}

} // namespace
} // namespace kelvo::report_settings_test
