/*
 * Checks the month arithmetic and the wording behind the analytics screen without opening a
 * window. The label tests call the text functions directly with fixed dates, some under a chosen
 * language and number style. The model tests post sales into small in-memory books, index them as
 * AnalyticsBooks and pass that index to buildAnalyticsModel with today, a day in the selected
 * month and a range length in months. Sales therefore have to be posted before the index that a
 * model is built from. The report and question tests check what is handed on from a period or a
 * finished model.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestBooks.h"
#include "app/views/analytics/model/AnalyticsModel.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"

namespace kelvo::analytics_model_test {
namespace {

using namespace test;

LocalDate day(int year, int month, int date) { return LocalDate(year, month, date); }

// Only the month and year of both ends reach the text: a year the two ends share is written once,
// at the end, and two ends in one month fold into a single name, so 1 to 31 March gives "Mar
// 2025".
TEST(AnalyticsRangeTextTest, WritesOneMonthARangeInOneYearOrAcrossYears) {
    const struct {
        LocalDate from;
        LocalDate to;
        const char* text;
    } cases[] = {{day(2025, 1, 1), day(2025, 6, 30), "Jan\u2013Jun 2025"},
                 {day(2024, 11, 1), day(2025, 4, 1), "Nov 2024\u2013Apr 2025"},
                 {day(2025, 3, 1), day(2025, 3, 31), "Mar 2025"}};
    for (const auto& row : cases) EXPECT_EQ(analyticsRangeText(row.from, row.to), QString::fromUtf8(row.text));
}

// The quarter comes from the month, so 10 May falls in Q2 and 31 December in Q4. The short form
// keeps two digits of the year including a leading zero: 2009 becomes ’09, not ’9.
TEST(AnalyticsRangeTextTest, QuarterLabelsInFullAndShort) {
    EXPECT_EQ(quarterLabel(day(2025, 5, 10), false), QStringLiteral("Q2 2025"));
    EXPECT_EQ(quarterLabel(day(2025, 5, 10), true), QString::fromUtf8("Q2 \u201925"));
    EXPECT_EQ(quarterLabel(day(2009, 12, 31), true), QString::fromUtf8("Q4 \u201909"));
    EXPECT_EQ(quarterLabel(day(2026, 1, 1), false), QStringLiteral("Q1 2026"));
}

// The range and quarter labels are the interface language's words with the number style's digits:
// an Arabic interface names its quarters in Arabic, in Latin digits beside Latin amounts.
TEST(AnalyticsRangeTextTest, LabelsTakeTheLanguagesWordsAndTheNumberStylesDigits) {
    // Arabic stands here twice with different number styles: the words must stay the same while
    // the digits change from 2025 to ٢٠٢٥, which shows that the two settings act apart.
    const struct {
        AppLanguage language;
        const char* numbers;
        const char* range;
        const char* quarter;
        const char* shortQuarter;
    } cases[] = {
        {AppLanguage::ar, "en_US", "يناير–يونيو 2025", "الربع الثاني 2025", "الربع الثاني 25"},
        {AppLanguage::ar, "ar_EG", "يناير–يونيو ٢٠٢٥", "الربع الثاني ٢٠٢٥", "الربع الثاني ٢٥"},
        {AppLanguage::de, "de_DE", "Jan–Jun 2025", "Q2 2025", "Q2 ’25"},
        {AppLanguage::fr, "fr_FR", "janv.–juin 2025", "T2 2025", "T2 ’25"},
        {AppLanguage::ja, "en_US", "2025年1月–6月", "2025/Q2", "25年Q2"},
        {AppLanguage::zh, "en_US", "2025年1月–6月", "2025年第2季度", "25年2季度"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + c.numbers);
        const test::ScopedLanguage inLanguage(c.language);
        const test::ScopedNumberLocale style{Locale(c.numbers), true};
        EXPECT_EQ(analyticsRangeText(day(2025, 1, 1), day(2025, 6, 30)).toStdString(), c.range);
        EXPECT_EQ(quarterLabel(day(2025, 5, 10), false).toStdString(), c.quarter);
        // Not const, since the marks are removed in place. Only the short label is stripped before
        // comparing; the range and the full quarter must match exactly as returned.
        QString shortQuarter = quarterLabel(day(2025, 5, 10), true);
        // The marks that keep each part's direction in a right-to-left sentence aside.
        shortQuarter.removeIf([](QChar m) { return (m >= QChar(0x2066) && m <= QChar(0x2069)) || m == QChar(0x200F); });
        EXPECT_EQ(shortQuarter.toStdString(), c.shortQuarter);
    }
}

// A range never opens with a capital beside a month without one: French, Spanish and Portuguese
// write both its months in lower case, wherever it stands ("nov 2025–oct 2026", never
// "Nov 2025–oct 2026"); German writes its nouns with one.
TEST(AnalyticsRangeTextTest, BothMonthsOfARangeAreWrittenInOneCase) {
    // The ranges across years end on the last day of April here and on its first day in the
    // earlier test; both must read as April.
    const struct {
        AppLanguage language;
        const char* inYear;
        const char* acrossYears;
    } cases[] = {
        {AppLanguage::fr, "janv.–juin 2025", "nov. 2024–avr. 2025"},
        {AppLanguage::es, "ene–jun 2025", "nov 2024–abr 2025"},
        {AppLanguage::pt, "jan.–jun. 2025", "nov. de 2024–abr. de 2025"},
        {AppLanguage::de, "Jan–Jun 2025", "Nov. 2024–Apr. 2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(analyticsRangeText(day(2025, 1, 1), day(2025, 6, 30)).toStdString(), c.inYear);
        EXPECT_EQ(analyticsRangeText(day(2024, 11, 1), day(2025, 4, 30)).toStdString(), c.acrossYears);
    }
}

TEST(AnalyticsRangeTest, StoredRangeOtherThanTheChoicesShowsTwelve) {
    // The choices are 6, 12 and 24. A larger number is not brought down to the nearest choice: 36
    // shows 12, as do zero, a negative number and 7.
    const struct {
        int stored;
        int shown;
    } cases[] = {{6, 6}, {12, 12}, {24, 24}, {36, 12}, {0, 12}, {-6, 12}, {7, 12}};
    for (const auto& row : cases) EXPECT_EQ(AnalyticsRange::effective(row.stored), row.shown) << row.stored;

    // Declared before the preferences, so the folder outlives them: locals are destroyed in
    // reverse order.
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(AnalyticsRange::stored(preferences), 12);
    AnalyticsRange::store(preferences, 36);
    EXPECT_EQ(AnalyticsRange::stored(preferences), 36); // the export takes it as stored
}

// Offsets count calendar months back from today's month, so they are zero or negative. From June
// 2026, books starting on 2 March reach back to -3; books without a start, or starting after
// today, allow no paging at all.
TEST(AnalyticsRangeTest, PickedMonthsStayWithinTheBooksAndToday) {
    const LocalDate today = day(2026, 6, 15);
    const int earliest = AnalyticsRange::earliestOffset(day(2026, 3, 2), today);
    EXPECT_EQ(earliest, -3);
    EXPECT_EQ(AnalyticsRange::earliestOffset(std::nullopt, today), 0);
    EXPECT_EQ(AnalyticsRange::earliestOffset(day(2026, 9, 1), today), 0);
    // August would be +2 and is held at 0, while 30 June is later than today but in the same
    // month, so it is 0 anyway. January 2025 would be -17 and stops at the earliest offset, -3.
    const struct {
        LocalDate picked;
        int offset;
    } cases[] = {{day(2026, 8, 1), 0}, {day(2026, 6, 30), 0}, {day(2026, 4, 20), -2}, {day(2025, 1, 1), -3}};
    for (const auto& row : cases)
        EXPECT_EQ(AnalyticsRange::pickOffset(row.picked, today, earliest), row.offset) << row.picked.toString();
    EXPECT_EQ(AnalyticsRange::selectedMonth(today, -2), day(2026, 4, 1));
}

TEST(AnalyticsModelTest, BooksStartingInsideTheRangeCountFromTheirFirstMonth) {
    AnalyticsTestBooks books;
    books.sale("2026-03-10", "100");
    books.sale("2026-05-10", "200");
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel m = buildAnalyticsModel(indexed, books.today, books.today, 12);
    EXPECT_EQ(m.months.size(), 12U);
    // March to June: April and June count although nothing was posted in them, because months are
    // counted from the first entry on. The eight months before March stay in the list of twelve
    // but are not booked.
    EXPECT_EQ(m.booked().size(), 4U);
    EXPECT_EQ(m.rangeFrom(), day(2026, 3, 1));
    EXPECT_EQ(m.rangeLabel(), QStringLiteral("since Mar 2026"));
    EXPECT_EQ(m.rangeShort(), QStringLiteral("since Mar"));
    EXPECT_EQ(m.asOf, books.today);
    EXPECT_FALSE(m.isFirstMonth());
    EXPECT_TRUE(buildAnalyticsModel(indexed, books.today, day(2026, 3, 1), 12).isFirstMonth());

    const AnalyticsModel full = buildAnalyticsModel(indexed, books.today, books.today, 6);
    EXPECT_EQ(full.booked().size(), 4U);
    // This sale moves the start of the books before January 2026, so the six months lie wholly
    // inside them and the label turns from "since" to a plain length.
    books.sale("2025-01-10", "50");
    const AnalyticsBooks older(books.books);
    const AnalyticsModel sixMonths = buildAnalyticsModel(older, books.today, books.today, 6);
    EXPECT_EQ(sixMonths.rangeLabel(), QStringLiteral("6 months"));
    EXPECT_EQ(sixMonths.rangeShort(), QStringLiteral("6 mo"));
    EXPECT_EQ(sixMonths.rangeFrom(), day(2026, 1, 1));
}

TEST(AnalyticsModelTest, BooksWithoutEntriesHaveNoStartAndShowTheirFirstMonth) {
    AnalyticsTestBooks books;
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel m = buildAnalyticsModel(indexed, books.today, books.today, 12);
    EXPECT_FALSE(m.start);
    EXPECT_TRUE(m.isFirstMonth());
    // With no first entry to shorten it, the range keeps its full twelve months, July 2025 to June
    // 2026.
    EXPECT_EQ(m.rangeFrom(), day(2025, 7, 1));
    EXPECT_EQ(AnalyticsRange::earliestOffset(m.start, books.today), 0);
}

TEST(AnalyticsModelTest, APastMonthRunsToItsLastDay) {
    AnalyticsTestBooks books;
    books.today = day(2024, 6, 15);
    books.sale("2023-01-10", "100");
    const AnalyticsBooks indexed(books.books);
    // February 2024 has 29 days, and any day of the month selects it: the 10th gives the month
    // starting on the 1st. The current month, by contrast, ends at today.
    EXPECT_EQ(buildAnalyticsModel(indexed, books.today, day(2024, 2, 10), 12).asOf, day(2024, 2, 29));
    EXPECT_EQ(buildAnalyticsModel(indexed, books.today, day(2024, 2, 10), 12).month, day(2024, 2, 1));
}

TEST(AnalyticsModelTest, TwentyFourMonthsGroupTheChartByQuarter) {
    AnalyticsTestBooks books;
    books.sale("2024-01-10", "100");
    books.sale("2026-05-10", "300");
    books.sale("2026-04-02", "200");
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel m = buildAnalyticsModel(indexed, books.today, day(2026, 5, 1), 24);
    EXPECT_TRUE(m.quarterly);
    ASSERT_EQ(m.chart.size(), 8U);
    EXPECT_EQ(m.chart.back().start, day(2026, 4, 1));
    EXPECT_EQ(m.selected.start, day(2026, 4, 1));
    // May is selected, but the selected bar is the whole quarter: 300 from May plus 200 from
    // April. The previous period stays a month, April alone, and the cash months stay at twelve
    // however long the range is.
    EXPECT_EQ(m.selected.revenue, dec("500"));
    EXPECT_EQ(m.previous.start, day(2026, 4, 1));
    EXPECT_EQ(m.previous.end, day(2026, 4, 30));
    EXPECT_EQ(m.cashMonths.size(), 12U);
}

TEST(AnalyticsModelTest, PagingWithinTheRangeKeepsTheChartAndPagingFurtherMovesIt) {
    AnalyticsTestBooks books;
    books.sale("2024-01-10", "100");
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel now = buildAnalyticsModel(indexed, books.today, books.today, 6);
    // January is the oldest of the six months ending in June, so the chart still holds it and
    // stays put, while the list of months ends at the selected one.
    const AnalyticsModel back = buildAnalyticsModel(indexed, books.today, day(2026, 1, 1), 6);
    EXPECT_EQ(back.chart.back().start, day(2026, 6, 1));
    EXPECT_EQ(back.chart, now.chart);
    EXPECT_EQ(back.cashMonths, now.cashMonths);
    EXPECT_EQ(back.months.back().start, day(2026, 1, 1));
    // December 2025 is one month outside that chart, so the chart and the cash months now end
    // there. The prior period ends six months earlier, in June 2025.
    const AnalyticsModel far = buildAnalyticsModel(indexed, books.today, day(2025, 12, 1), 6);
    EXPECT_EQ(far.chart.back().start, day(2025, 12, 1));
    EXPECT_EQ(far.cashMonths.back().start, day(2025, 12, 1));
    EXPECT_EQ(far.prior.back().start, day(2025, 6, 1));
}

TEST(AnalyticsReportsTest, OneMonthOpensSingleElseTheRangeByMonthOrQuarter) {
    // Set to known values so the loop can tell that choosing a period leaves the comparison and
    // the preset as they were.
    ReportOptions kept;
    kept.comparison = ReportComparison::previousYear;
    kept.preset = DatePreset::lastMonth;
    // Twelve months are still laid out by month. The last case touches thirteen, December 2024 to
    // December 2025, and goes by quarter although its final month is partial.
    const struct {
        LocalDate from;
        LocalDate to;
        std::optional<LocalDate> month;
        ReportLayout layout;
    } cases[] = {{day(2025, 3, 1), day(2025, 3, 31), day(2025, 3, 1), ReportLayout::single},
                 {day(2025, 1, 1), day(2025, 12, 31), std::nullopt, ReportLayout::byMonth},
                 {day(2024, 1, 1), day(2025, 12, 31), std::nullopt, ReportLayout::byQuarter},
                 {day(2024, 12, 1), day(2025, 12, 15), std::nullopt, ReportLayout::byQuarter}};
    for (const auto& row : cases) {
        const ReportOptions options = AnalyticsReports::periodOptions(kept, row.from, row.to);
        EXPECT_EQ(options.month, row.month) << row.from.toString();
        EXPECT_EQ(options.layout, row.layout) << row.from.toString();
        // A period is held either as a month or as custom dates, never both. The custom end keeps
        // the exact day given, such as 15 December, and is not moved to the month's end.
        EXPECT_EQ(options.customFrom.has_value(), !row.month.has_value());
        if (!row.month) {
            EXPECT_EQ(options.customTo, row.to);
        }
        EXPECT_EQ(options.comparison, ReportComparison::previousYear);
        EXPECT_EQ(options.preset, DatePreset::lastMonth);
    }
}

// The month before is named even though the one sale was in January and neither February nor March
// has an entry.
TEST(AnalyticsModelTest, TheQuestionNamesTheMonthBeforeAndTheMonth) {
    AnalyticsTestBooks books;
    books.today = day(2025, 3, 20);
    books.sale("2025-01-10", "100");
    const AnalyticsBooks indexed(books.books);
    const AnalyticsModel m = buildAnalyticsModel(indexed, books.today, books.today, 12);
    EXPECT_EQ(explainQuestion(m), QStringLiteral("Explain what moved net income between February 2025 and March 2025: "
                                                 "which accounts and contacts changed, and why."));
}

} // namespace
} // namespace kelvo::analytics_model_test
