/*
 * Checks the month-end pack from the choice of its parts to its numbered pages, together with the
 * forecast and analytics pages. The layout tests feed the demo books through one helper that fixes
 * the day and the month, then read page numbers, contents entries and cover texts from the result.
 * Others call the page builders directly, or open export choices on a store built for a given day.
 * Expected texts are exact English, so they rely on the format language the fixture holds, and a
 * test that needs another language switches it for a scope of its own.
 */
#include <gtest/gtest.h>

#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/ExportSheetModel.h"
#include "app/views/reports/model/ForecastPrint.h"
#include "app/views/reports/model/MonthEndPack.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::month_end_pack_test {
namespace {

using test::day;

// GoogleTest builds a new fixture object for each test, so the members below are constructed
// afresh and destroyed with it.
class MonthEndPackTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // Lays out December 2026 as seen on its last day, which is why the expected texts name
    // December 2026 and, for the month before, November 2026. Comparison is on unless a test
    // passes false.
    PackLayout pack(const Workspace& books, const std::set<PackPart>& parts, bool compare = true) const {
        return MonthEndPack::layout(ReportContext{books, day("2026-12-31")}, day("2026-12-01"), parts, {}, compare,
                                    measurer);
    }
    // Passed to each layout by pack(). It may stand below that use because member function bodies
    // see the whole class, and it is reached as const there.
    report_test::FixedPrintMeasurer measurer;
};

// Follows one full pack through its three views of the same numbering: the cover's frame, the
// frames of the pages and the page numbers in the contents.
TEST_F(MonthEndPackTest, PagesAreNumberedAcrossThePackInItsFixedOrder) {
    const Workspace books = SampleData::demo();
    const PackLayout all = pack(books, defaultPackParts());
    // The assertion stops the test here if there is no cover, since the lines below dereference
    // the optional.
    ASSERT_TRUE(all.coverFrame);
    EXPECT_EQ(all.coverFrame->page, 1);
    const int total = all.pageCount();
    EXPECT_EQ(all.coverFrame->pages, total);
    // The disclaimer belongs to the last page alone, and with five statements behind it the cover
    // is not the last.
    EXPECT_FALSE(all.coverFrame->disclaimer);
    // Trial balance before receivables, whatever the parts' own order.
    std::vector<ReportKind> kinds;
    for (const PackStatement& statement : all.statements) kinds.push_back(statement.printed.report.kind);
    EXPECT_EQ(kinds, (std::vector<ReportKind>{ReportKind::profitAndLoss, ReportKind::balanceSheet, ReportKind::cashFlow,
                                              ReportKind::trialBalance, ReportKind::receivablesAging}));
    // The cover has taken page 1, so the first statement page must be 2 and each later one a
    // single step on, with no restart at a new statement.
    int expected = 2;
    for (const PackLayout::Page& page : all.pages) {
        EXPECT_EQ(page.frame.page, expected++);
        EXPECT_EQ(page.frame.pages, total);
        // Compares two booleans: the disclaimer must be there when the page number equals the
        // total and be absent on each earlier page.
        EXPECT_EQ(page.frame.disclaimer.has_value(), page.frame.page == total);
    }
    // The contents name each statement with its first page.
    ASSERT_EQ(all.cover.contents.size(), 5u);
    EXPECT_EQ(std::get<2>(all.cover.contents.front()), 2);
    for (std::size_t i = 0; i < all.pages.size(); ++i) {
        // A body index of 0 marks the first page of a statement. Continuation pages are skipped
        // because the contents give only the page a statement starts on.
        if (all.pages[i].body != 0) continue;
        // The page's statement index is used directly on the contents, so both must keep the same
        // order.
        EXPECT_EQ(std::get<2>(all.cover.contents[all.pages[i].statement]), all.pages[i].frame.page);
    }

    // Without the cover the first statement starts on page 1; commentary alone makes no pages.
    std::set<PackPart> noCover = defaultPackParts();
    noCover.erase(PackPart::cover);
    const PackLayout bare = pack(books, noCover);
    // With no cover there is no cover frame at all, and the numbering moves up by one instead of
    // leaving page 1 empty.
    EXPECT_FALSE(bare.coverFrame);
    EXPECT_EQ(bare.pages.front().frame.page, 1);
    EXPECT_EQ(pack(books, {PackPart::commentary}).pageCount(), 0);
    // Commentary is an option on the statements: it is off when the part is left out of the set,
    // even though a statement is printed.
    EXPECT_FALSE(pack(books, {PackPart::profitAndLoss}).options.commentary);
}

// In Chinese the month before stands in brackets after its amount, not "distributed in" it as
// accounts are in groups, and the basis joins its sentences straight after each full stop.
TEST_F(MonthEndPackTest, TheCoverWritesAnAmountInAMonthAsItsLanguageDoes) {
    const Workspace books = SampleData::demo();
    const test::ScopedLanguage inChinese(AppLanguage::zh);
    // The local variable hides the fixture's method of the same name from its own initializer on,
    // so the call has to go through this->.
    const PackLayout pack = this->pack(books, {PackPart::cover, PackPart::profitAndLoss}, false);
    ASSERT_FALSE(pack.cover.figures.empty());
    const QString detail = std::get<2>(pack.cover.figures[0]);
    // The pack is for December 2026, so the month before is 2026年11月, November, and the full-width
    // brackets must be the last thing in the detail.
    EXPECT_TRUE(detail.endsWith(QString::fromUtf8("（2026年11月）"))) << detail.toStdString();
    EXPECT_FALSE(detail.contains(QString::fromUtf8("分布于"))) << detail.toStdString();
    // A blank after the ideographic full stop would mean the sentences were joined the way English
    // joins them.
    EXPECT_FALSE(pack.cover.basis.contains(QString::fromUtf8("。 "))) << pack.cover.basis.toStdString();
}

// The last argument to pack() turns comparison off. The statement then loses its change column,
// while the cover still needs November's amounts for its own details.
TEST_F(MonthEndPackTest, TheCoverReadsTheMonthBeforeEvenWithoutComparison) {
    const Workspace books = SampleData::demo();
    const PackLayout pack = this->pack(books, {PackPart::cover, PackPart::profitAndLoss}, false);
    EXPECT_FALSE(pack.statements.front().printed.report.showsChange);
    // Four figures are needed before the first and the last are read by index, hence an assertion
    // that ends the test.
    ASSERT_EQ(pack.cover.figures.size(), 4u);
    EXPECT_EQ(std::get<0>(pack.cover.figures[0]).toStdString(), "Income");
    EXPECT_TRUE(std::get<2>(pack.cover.figures[0]).endsWith(QStringLiteral(" in November 2026")))
        << std::get<2>(pack.cover.figures[0]).toStdString();
    EXPECT_EQ(std::get<0>(pack.cover.figures[3]).toStdString(), "Checks");
    EXPECT_EQ(pack.cover.monthTitle.toStdString(), "December 2026");
}

TEST_F(MonthEndPackTest, ChecksAndMarksFollowTheBooks) {
    Workspace books = SampleData::demo();
    // The indexes used below follow the pack's order: 1 is the balance sheet, 2 the cash flow and
    // 4 the receivables aging.
    const std::vector<Report> reports = MonthEndPack::reports(books, day("2026-12-01"), defaultPackParts(), true);
    ASSERT_EQ(reports.size(), 5u);
    // The check is an optional text, dereferenced here because this statement is expected to have
    // one.
    EXPECT_EQ(MonthEndPack::check(books, reports[1])->toStdString(), "Balanced");
    EXPECT_EQ(MonthEndPack::check(books, reports[2])->toStdString(), "Matches the banks");
    EXPECT_TRUE(MonthEndPack::check(books, reports[4])->startsWith(QStringLiteral("Matches ")));
    // The control account's code and name are one piece: isolated in Arabic, so the sentence
    // cannot set the code after the name; as they stand elsewhere.
    const QString account = QStringLiteral("1200 \u00B7 Accounts Receivable");
    // U+2068 opens a directional isolate and U+2069 closes it. Only the Arabic piece is wrapped in
    // the pair; the English and German ones are the bare account text.
    const struct {
        const char* language;
        QString piece;
    } languages[] = {{"ar", QChar(0x2068) + account + QChar(0x2069)}, {"en", account}, {"de", account}};
    for (const auto& c : languages) {
        const test::ScopedFormatLanguage formatsInLanguage(c.language);
        // Falling back to an empty text turns a missing check into a failed comparison with a
        // message, where dereferencing an empty optional would be undefined.
        const QString text = MonthEndPack::check(books, reports[4]).value_or(QString());
        EXPECT_TRUE(text.contains(c.piece)) << c.language << ": " << text.toStdString();
        // The count must match the piece's own, one in Arabic and none in the others, so a second
        // isolate or a stray one elsewhere in the sentence fails too.
        EXPECT_EQ(text.count(QChar(0x2068)), c.piece.count(QChar(0x2068))) << c.language;
    }

    // A pack is final only if the closed day reaches the end of its month. December 31 does;
    // December 15 leaves half the month open, so the mark stays off although part of it is closed;
    // no closed day gives no closing sentence to expect.
    const struct {
        std::optional<LocalDate> closed;
        bool final;
        const char* basis;
    } cases[] = {
        {day("2026-12-31"), true, "Books are closed through Dec 31, 2026, so every figure in this pack is final."},
        {day("2026-12-15"), false, "Books are closed through Dec 15, 2026; December 2026 figures may still change."},
        {std::nullopt, false, "December 2026 figures may still change."},
    };
    for (const auto& c : cases) {
        // The books are changed in place, so the layout has to be made again in each pass to pick
        // up the new closed day.
        books.closedThrough = c.closed;
        const PackLayout laid = pack(books, defaultPackParts());
        EXPECT_EQ(laid.coverFrame->mark->isFinal, c.final);
        // Cover and statement pages must carry the same mark, or a printed page taken on its own
        // would contradict the cover.
        for (const PackLayout::Page& page : laid.pages) EXPECT_EQ(page.frame.mark->isFinal, c.final);
        EXPECT_TRUE(laid.cover.basis.contains(QString::fromUtf8(c.basis))) << laid.cover.basis.toStdString();
    }
}

TEST_F(MonthEndPackTest, ANewPackStartsOnTheMonthJustEnded) {
    // A month counts as ended on its last day already: December 31 gives December, while December
    // 30 still gives November. March 1 gives February.
    EXPECT_EQ(MonthEndPack::initialMonth(day("2026-12-31")), day("2026-12-01"));
    EXPECT_EQ(MonthEndPack::initialMonth(day("2026-12-30")), day("2026-11-01"));
    EXPECT_EQ(MonthEndPack::initialMonth(day("2026-03-01")), day("2026-02-01"));

    // A report's sheet opened on the pack starts on the month just ended; opened on the report,
    // a later switch to the pack starts on today's month.
    report_test::StoreFixture fixture;
    ExportTarget report;
    // The second and third rows share a day and differ only in whether the sheet opens on the
    // pack: November if it does, December, today's month, if not.
    for (const auto& [today, pack, month] : {std::tuple{"2026-12-31", true, "2026-12-01"},
                                             std::tuple{"2026-12-30", true, "2026-11-01"},
                                             std::tuple{"2026-12-30", false, "2026-12-01"}}) {
        AppStore& store = fixture.over(SampleData::demo(), day(today));
        const ExportChoices choices = ExportChoices::initial(store, report, pack);
        EXPECT_EQ(choices.pack, pack);
        EXPECT_EQ(choices.month, day(month)) << today;
    }
}

TEST_F(MonthEndPackTest, TheMonthsOfferedStartWithTheBooks) {
    report_test::StoreFixture fixture;
    // The list runs from the current month, March 2025, back to the month that holds the day after
    // the opening or closed date. An opening on December 31 gives January 1, so January is last;
    // one on January 15 still gives January; a closing on January 31 gives February 1, so January
    // drops out.
    const struct {
        std::optional<LocalDate> opening;
        std::optional<LocalDate> closed;
        std::vector<LocalDate> months;
    } cases[] = {
        {day("2024-12-31"), std::nullopt, {day("2025-03-01"), day("2025-02-01"), day("2025-01-01")}},
        {day("2025-01-15"), std::nullopt, {day("2025-03-01"), day("2025-02-01"), day("2025-01-01")}},
        {std::nullopt, day("2025-01-31"), {day("2025-03-01"), day("2025-02-01")}},
    };
    for (const auto& c : cases) {
        Workspace books = SampleData::demo();
        books.profile.openingDate = c.opening;
        books.closedThrough = c.closed;
        AppStore& store = fixture.over(books, day("2025-03-15"));
        EXPECT_EQ(ExportSheetModel::packMonths(store), c.months);
    }
    // With neither an opening date nor a closed day there is nothing to bound the list, and it
    // stops at twelve months.
    Workspace open = SampleData::demo();
    open.profile.openingDate.reset();
    open.closedThrough.reset();
    EXPECT_EQ(ExportSheetModel::packMonths(fixture.over(open, day("2025-03-15"))).size(), 12u);
}

// The result converts to true when the export is blocked. The same choices are changed step by
// step, so each expectation depends on the changes before it.
TEST_F(MonthEndPackTest, APackNeedsAStatement) {
    ExportTarget target;
    target.kind = ExportTarget::Kind::pack;
    ExportChoices choices;
    choices.pack = true;
    // Cover and commentary only accompany statements, so a pack made of these two has nothing to
    // print.
    choices.parts = {PackPart::cover, PackPart::commentary};
    EXPECT_TRUE(ExportSheetModel::cannotExport(target, choices));
    choices.parts.insert(PackPart::trialBalance);
    EXPECT_FALSE(ExportSheetModel::cannotExport(target, choices));
    // The parts were accepted just above, so the refusal below can come only from protection with
    // this five-character password.
    choices.protect = true;
    choices.password = "12345";
    EXPECT_TRUE(ExportSheetModel::cannotExport(target, choices));
}

TEST_F(MonthEndPackTest, TheForecastPageFollowsTheStatementsAndIsCounted) {
    const Workspace books = SampleData::demo();
    // The set is given without regard to order; the layout decides that the forecast goes last.
    const PackLayout laid = pack(books, {PackPart::cover, PackPart::profitAndLoss, PackPart::forecast});
    EXPECT_TRUE(laid.forecast);
    // The sum is the cover, the statement pages and one forecast page. The forecast is held apart
    // from the list of pages, so it has to be added by hand.
    EXPECT_EQ(laid.pageCount(), 1 + static_cast<int>(laid.pages.size()) + 1);
    ASSERT_FALSE(laid.cover.contents.empty());
    EXPECT_EQ(std::get<0>(laid.cover.contents.back()).toStdString(), "Cash forecast");
    EXPECT_EQ(std::get<2>(laid.cover.contents.back()), laid.pageCount());
    // The last page is the forecast's, so no statement page carries the disclaimer.
    for (const PackLayout::Page& page : laid.pages) EXPECT_FALSE(page.frame.disclaimer);
}

TEST_F(MonthEndPackTest, TheForecastPageShowsSixMonthsAndHowItIsBuilt) {
    const Workspace books = SampleData::demo();
    const LocalDate today = day("2026-12-31");
    // The sign comes from the value before rounding: -0.4 rounds to 0 but keeps its minus, whereas
    // a true zero has no sign. The minus is U+2212, not the hyphen.
    const struct {
        const char* value;
        const char* text;
    } signs[] = {{"1234.4", "+1,234"}, {"-0.4", "\u22120"}, {"0", "0"}, {"-1500", "\u22121,500"}};
    for (const auto& c : signs) EXPECT_EQ(ForecastPrint::signedWhole(test::dec(c.value)).toStdString(), c.text);

    // Twelve months are forecast, starting with the month after today, so a day in December 2026
    // gives January 2027 first. The empty last argument means no scenario.
    const std::vector<ForecastRow> rows = ForecastPrint::rows(books, today, std::nullopt);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().month, day("2027-01-01"));
    const ForecastPage full = ForecastPrint::page(books, today, rows, std::nullopt);
    // The chart has one value more than there are rows, a starting point before the first month:
    // 12 rows give 13 values, and no rows still give 1. The table stops at six months.
    EXPECT_EQ(full.chartValues.size(), 13u);
    EXPECT_EQ(full.table.size(), 6u);
    EXPECT_EQ(full.total.front().toStdString(), "Six months");
    EXPECT_EQ(full.bullets.size(), 4u);
    // The two cash figures look at the sixth and the twelfth row, June and December 2027.
    EXPECT_EQ(std::get<0>(full.figures[0]).toStdString(), "Cash · June 2027");
    EXPECT_EQ(std::get<0>(full.figures[1]).toStdString(), "Cash · December 2027");

    const std::vector<ForecastRow> four(rows.begin(), rows.begin() + 4);
    const ForecastPage short4 = ForecastPrint::page(books, today, four, std::nullopt);
    EXPECT_EQ(short4.table.size(), 4u);
    EXPECT_EQ(short4.total.front().toStdString(), "Six months");
    // The monthly average divides by the months counted: four months of +600 average +600, as
    // six do.
    std::vector<ForecastRow> even(rows.begin(), rows.begin() + 6);
    // In and out are overwritten so that each month nets exactly +600, which makes the average
    // easy to foresee.
    for (ForecastRow& row : even) {
        row.cashIn = test::dec("600");
        row.cashOut = test::dec("0");
    }
    const std::vector<ForecastRow> evenFour(even.begin(), even.begin() + 4);
    // Four months sum to 2,400 and 2,400 / 4 is 600; six sum to 3,600 and 3,600 / 6 is 600 as
    // well. A fixed divisor of six would give 400 for the shorter run.
    EXPECT_EQ(std::get<2>(ForecastPrint::page(books, today, evenFour, std::nullopt).figures[2]),
              std::get<2>(ForecastPrint::page(books, today, even, std::nullopt).figures[2]));
    const ForecastPage none = ForecastPrint::page(books, today, {}, std::nullopt);
    EXPECT_TRUE(none.table.empty());
    EXPECT_EQ(none.chartValues.size(), 1u);

    // Three adjustments of one kind differ only in title and switch, so the bullets show how each
    // of the two is treated.
    Scenario scenario;
    scenario.name = "Hire";
    Adjustment on;
    on.kind = Adjustment::Kind::addExpense;
    on.isOn = true;
    Adjustment titled = on;
    titled.title = "Designer";
    Adjustment off = on;
    off.isOn = false;
    scenario.adjustments = {on, titled, off};
    // With a scenario the bullets list its changes in place of the four general rules. The one
    // switched off is left out, which leaves two.
    const ForecastPage changed = ForecastPrint::page(books, today, rows, scenario);
    EXPECT_EQ(std::string(changed.rulesCaption), "Changes in this scenario");
    ASSERT_EQ(changed.bullets.size(), 2u);
    // An adjustment without a title is named by its kind; one with a title shows just that.
    EXPECT_EQ(changed.bullets[0].toStdString(), "New monthly expense");
    EXPECT_EQ(changed.bullets[1].toStdString(), "Designer");

    const std::string csv = ForecastPrint::csv(books, rows);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "Month,Money in,Money out,Net,Ending cash");
    // One heading line and twelve months make 13 line ends, so the last line must be closed by one
    // too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 13);
}

TEST_F(MonthEndPackTest, AnalyticsSectionsGroupIntoAtMostTwoPages) {
    using S = AnalyticsSection;
    // Investments count only when there are holdings: asked for alone without any, they leave no
    // page at all. Trends and costs share one page.
    const struct {
        std::set<S> sections;
        bool holdings;
        std::size_t pages;
    } cases[] = {{allAnalyticsSections(), true, 2}, {allAnalyticsSections(), false, 2}, {{S::investments}, false, 0},
                 {{S::revenue}, true, 1}, {{S::trends, S::costs}, true, 1}};
    for (const auto& c : cases) EXPECT_EQ(analyticsPageGroups(c.sections, c.holdings).size(), c.pages);
    // With no holdings the second page still exists, since other sections fill it, but investments
    // must be gone from it.
    EXPECT_FALSE(analyticsPageGroups(allAnalyticsSections(), false)[1].contains(S::investments));

    EXPECT_EQ(printedMonthSpan(day("2025-03-01"), day("2025-03-01")).toStdString(), "Mar 2025");
    // The year is written once when both ends share it and twice when they do not; a span of one
    // month has no dash at all.
    EXPECT_EQ(printedMonthSpan(day("2025-01-01"), day("2025-03-01")).toStdString(), "Jan\u2013Mar 2025");
    EXPECT_EQ(printedMonthSpan(day("2024-11-01"), day("2025-03-01")).toStdString(), "Nov 2024\u2013Mar 2025");
    // The year of a span within one year takes the digits of the amounts it heads: Latin beside
    // Latin amounts in Arabic, never Arabic-Indic beside them.
    const QString arabic = [&] {
        // The lambda keeps the Arabic format language to this one call; it ends when the text is
        // returned.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return printedMonthSpan(day("2026-01-01"), day("2026-12-01"));
    }();
    EXPECT_TRUE(arabic.endsWith(QStringLiteral("2026"))) << arabic.toStdString();
    // U+0662 is the Arabic-Indic digit two, which 2026 would contain if it were written in those
    // digits.
    EXPECT_FALSE(arabic.contains(QChar(u'\u0662'))) << arabic.toStdString();
    // Where the year leads its month it leads the span once, as the language writes it.
    const test::ScopedFormatLanguage formatsInJapanese("ja");
    EXPECT_EQ(printedMonthSpan(day("2025-01-01"), day("2025-03-01")).toStdString(), "2025年1月\u20133月");
}

TEST_F(MonthEndPackTest, TheAnalyticsPageReadsTheMonthsOfItsRange) {
    const Workspace books = SampleData::demo();
    // Twelve months are asked for with December 2026 as the chosen month. This period is printed
    // by month and also supplies the start date used at the end.
    const AnalyticsPeriod period = AnalyticsPeriod::of(books, day("2026-12-31"), day("2026-12-01"), 12);
    ASSERT_EQ(period.months.size(), 12u);
    const AnalyticsPageContent page = AnalyticsPrint::page(books, period, allAnalyticsSections());
    ASSERT_EQ(page.trends.size(), 4u);
    EXPECT_TRUE(std::get<0>(page.trends[0]).startsWith(QStringLiteral("Revenue · ")));
    EXPECT_EQ(page.profitCaption->toStdString(), "Profit by month");
    ASSERT_TRUE(page.costs);
    // The cost list is capped at six rows and the source list below at five, however many accounts
    // the books have.
    EXPECT_LE(page.costs->rows.size(), 6u);
    // Cost of revenue (codes from 5) is no operating cost.
    for (const Account& account : books.accounts) {
        // Only accounts whose code starts with 5 are looked up; none of their names may turn up
        // among the operating costs.
        if (!account.code.starts_with('5')) continue;
        for (const auto& [name, value] : page.costs->rows) EXPECT_NE(name.toStdString(), account.name);
    }
    ASSERT_TRUE(page.sources);
    EXPECT_LE(page.sources->rows.size(), 5u);
    EXPECT_EQ(page.cash.size(), 4u);

    // A 24-month range prints quarters; the books' first month has nothing to compare.
    const AnalyticsPeriod longer = AnalyticsPeriod::of(books, day("2026-12-31"), day("2026-12-01"), 24);
    EXPECT_TRUE(longer.quarterly);
    const AnalyticsPageContent quarters = AnalyticsPrint::page(books, longer, {AnalyticsSection::profit});
    EXPECT_EQ(quarters.profitCaption->toStdString(), "Profit by quarter");
    ASSERT_FALSE(quarters.profitRows.empty());
    EXPECT_TRUE(quarters.profitRows.front().front().startsWith(u'Q'));
    ASSERT_TRUE(period.start);
    // Choosing the month the books start in makes it the first month, so the section that compares
    // with an earlier month stays empty although it was asked for.
    const AnalyticsPeriod first = AnalyticsPeriod::of(books, day("2026-12-31"), *period.start, 12);
    EXPECT_TRUE(first.isFirstMonth());
    EXPECT_FALSE(AnalyticsPrint::page(books, first, {AnalyticsSection::moved}).moved);
}

} // namespace
} // namespace kelvo::month_end_pack_test
