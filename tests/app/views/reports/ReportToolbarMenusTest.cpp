/*
 * Checks the functions that turn report options into the Compare and Layout menus, and those that
 * write a picked choice back into the options. The fixture pins the books, the currency, the
 * fiscal year and today, so expected dates and titles can be written out literally. Each menu test
 * passes options to a builder and reads the returned button, rows and note. No widget is created:
 * clicks are stood in for by calling the pick functions directly.
 */
#include <gtest/gtest.h>

#include "app/views/kit/model/PeriodText.h"
#include "app/views/reports/model/ReportToolbarModel.h"
#include "core/money/Format.h"
#include "support/ReportBooksSupport.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"

namespace kelvo::report_toolbar_menus_test {
namespace {

using test::day;
using namespace ReportToolbarModel;

const QString likeForLike =
    QStringLiteral("Like-for-like dates: a period still running is compared with the same number of days.");

class ReportToolbarMenusTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // A January start makes the fiscal and calendar years coincide, so an end of last year falls
    // on December 31.
    void SetUp() override {
        Format::setReportingCurrency(CurrencyCode::usd());
        books.books.tax.fiscalYearStartMonth = 1;
    }
    // Built at each call from the fixture's current books and day, so a test may change either
    // before asking.
    [[nodiscard]] ReportContext context() const { return {books.books, today}; }
    // Options for May 2026, a month already over on the fixture's today, June 15. The preset keeps
    // its default, and the compared dates expected below follow from the two custom dates set
    // here.
    static ReportOptions may(ReportComparison comparison, ReportLayout layout = ReportLayout::single) {
        ReportOptions options;
        options.customFrom = day("2026-05-01");
        options.customTo = day("2026-05-31");
        options.comparison = comparison;
        options.layout = layout;
        return options;
    }
    static std::vector<QString> titles(const std::vector<ReportMenuRow>& rows) {
        std::vector<QString> shown;
        for (const ReportMenuRow& row : rows) shown.push_back(row.title);
        return shown;
    }
    // Position of the first selected row, or nothing when no row is selected, which the layout
    // test relies on.
    static std::optional<std::size_t> selected(const std::vector<ReportMenuRow>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].selected) return i;
        return std::nullopt;
    }
    test::ReportBooks books;
    LocalDate today = day("2026-06-15");
};

// The period before a whole month is the whole month before it: May 1 to 31 is compared with April
// 1 to 30, not with the 31 days from March 31 to April 30.
TEST_F(ReportToolbarMenusTest, APeriodReportComparesWithThePreviousPeriodOrTheSamePeriodLastYear) {
    const CompareMenu none = compareMenu(context(), ReportKind::profitAndLoss, may(ReportComparison::none), false);
    EXPECT_EQ(none.button.symbol, QStringLiteral("arrow.left.arrow.right"));
    EXPECT_EQ(none.button.lead, QStringLiteral("Compare:"));
    EXPECT_EQ(none.button.title, QStringLiteral("None"));
    EXPECT_EQ(none.button.width, 320);
    EXPECT_EQ(titles(none.rows),
              (std::vector<QString>{QStringLiteral("None"), QStringLiteral("Previous period"),
                                    QStringLiteral("Same period last year")}));
    // Runs parallel to the rows: the choice at index i belongs to the row at index i, so both
    // lists must keep the same order and length.
    EXPECT_EQ(none.comparisons, (std::vector<ReportComparison>{ReportComparison::none, ReportComparison::previousPeriod,
                                                               ReportComparison::previousYear}));
    EXPECT_EQ(selected(none.rows), 0U);
    // Choosing None compares with no dates, so its row has none to name.
    EXPECT_EQ(none.rows[0].detail, std::nullopt);
    // Each row names the dates its own comparison would show, whatever is in effect.
    EXPECT_EQ(none.rows[1].detail,
              QString::fromStdString(PeriodText::presetDates(day("2026-04-01"), day("2026-04-30"), today)));
    EXPECT_EQ(none.rows[2].detail,
              QString::fromStdString(PeriodText::presetDates(day("2025-05-01"), day("2025-05-31"), today)));
    EXPECT_EQ(none.note, likeForLike);
    for (const ReportMenuRow& row : none.rows) EXPECT_TRUE(row.enabled);

    // The button names the compared period rather than the choice.
    const CompareMenu previous =
        compareMenu(context(), ReportKind::profitAndLoss, may(ReportComparison::previousPeriod), false);
    // Row 1 spells out the range, while the button gives the month alone because April is covered
    // in full.
    EXPECT_EQ(previous.button.title, QStringLiteral("Apr 2026"));
    EXPECT_EQ(selected(previous.rows), 1U);
    EXPECT_EQ(compareMenu(context(), ReportKind::cashFlow, may(ReportComparison::previousYear), false).button.title,
              QStringLiteral("May 2025"));
}

TEST_F(ReportToolbarMenusTest, TheBalanceSheetComparesWithSingleDatesWhateverItsLayoutAndHasNoNote) {
    ReportOptions options = may(ReportComparison::previousYear, ReportLayout::byMonth);
    // The sheet is taken at June 15, 2026, so the month end before it is May 31 and the last year
    // end December 31, 2025. The May range from the helper has no part in these dates.
    options.asOf = AsOfPreset::today;
    const CompareMenu menu = compareMenu(context(), ReportKind::balanceSheet, options, false);
    EXPECT_EQ(titles(menu.rows), (std::vector<QString>{QStringLiteral("None"), QStringLiteral("End of previous month"),
                                                       QStringLiteral("End of last year")}));
    // The by-month layout leaves the choice standing here; the same layout on a profit and loss
    // report drops it to None, as the next test shows.
    EXPECT_EQ(selected(menu.rows), 2U);
    EXPECT_EQ(menu.rows[1].detail, QStringLiteral("May 31, 2026"));
    EXPECT_EQ(menu.rows[2].detail, QStringLiteral("Dec 31, 2025"));
    EXPECT_EQ(menu.note, std::nullopt);
}

TEST_F(ReportToolbarMenusTest, APeriodReportLaidOutInColumnsComparesWithNothing) {
    // The options still ask for the previous year, but the menu shows the comparison in effect,
    // which a by-month layout reduces to none.
    const CompareMenu menu = compareMenu(context(), ReportKind::profitAndLoss,
                                         may(ReportComparison::previousYear, ReportLayout::byMonth), false);
    EXPECT_EQ(menu.button.title, QStringLiteral("None"));
    EXPECT_EQ(selected(menu.rows), 0U);
}

TEST_F(ReportToolbarMenusTest, ACompactButtonCarriesItsTextsInTheTooltip) {
    // A tooltip appears only when the button is compact, since otherwise the texts are already on
    // it. Lead and title are joined by one space; without a lead the title stands alone, and with
    // neither the tooltip is empty.
    const struct {
        std::optional<QString> lead;
        QString title;
        bool compact;
        QString tooltip;
    } cases[] = {
        {QStringLiteral("Compare:"), QStringLiteral("Apr 2026"), true, QStringLiteral("Compare: Apr 2026")},
        {QStringLiteral("Compare:"), QStringLiteral("None"), false, QString()},
        {std::nullopt, QStringLiteral("Months"), true, QStringLiteral("Months")},
        {std::nullopt, QString(), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooltip.toStdString());
        EXPECT_EQ(menuTooltip({QStringLiteral("arrow.left.arrow.right"), c.lead, c.title, c.compact, 320}), c.tooltip);
    }
    // The same rule applied to a button the builder made, whose last argument asks for the compact
    // form.
    EXPECT_EQ(menuTooltip(compareMenu(context(), ReportKind::profitAndLoss, may(ReportComparison::none), true).button),
              QStringLiteral("Compare: None"));
}

TEST_F(ReportToolbarMenusTest, TheLayoutMenuIsCompactAndTitledByTheSelectedChoice) {
    const std::vector<std::pair<ReportLayout, QString>> choices =
        layoutChoices({ReportLayout::single, ReportLayout::byMonth, ReportLayout::byYear});
    const LayoutMenu months = layoutMenu(choices, ReportLayout::byMonth);
    EXPECT_EQ(months.button.symbol, QStringLiteral("rectangle.split.3x1"));
    EXPECT_EQ(months.button.lead, std::nullopt);
    EXPECT_TRUE(months.button.compact);
    EXPECT_EQ(months.button.width, 200);
    EXPECT_EQ(months.button.title, QStringLiteral("Months"));
    EXPECT_EQ(titles(months.rows),
              (std::vector<QString>{QStringLiteral("Total"), QStringLiteral("Months"), QStringLiteral("Years")}));
    EXPECT_EQ(selected(months.rows), 1U);
    for (const ReportMenuRow& row : months.rows) {
        EXPECT_EQ(row.detail, std::nullopt);
        EXPECT_TRUE(row.enabled);
    }
    // A selection none of the choices holds: no title, no tooltip, no row selected.
    const LayoutMenu quarters = layoutMenu(choices, ReportLayout::byQuarter);
    EXPECT_EQ(quarters.button.title, QString());
    EXPECT_EQ(menuTooltip(quarters.button), QString());
    EXPECT_EQ(selected(quarters.rows), std::nullopt);
}

TEST_F(ReportToolbarMenusTest, PicksChangeOnlyTheirOwnFields) {
    // The unrelated fields get values of their own so that a pick which rebuilt the options,
    // rather than copying them, would fail the whole-struct comparison.
    ReportOptions options = may(ReportComparison::none);
    options.amounts = ReportScale::thousands;
    options.basis = ReportBasis::cash;
    options.showsEmpty = true;
    options.showsCodes = false;
    ReportOptions expected = options;
    expected.comparison = ReportComparison::previousYear;
    EXPECT_EQ(pickComparison(options, ReportComparison::previousYear), expected);
    expected = options;
    expected.layout = ReportLayout::byQuarter;
    // A layout pick is written to two fields, the layout in use and the chosen one; a comparison
    // pick touches neither.
    expected.chosenLayout = ReportLayout::byQuarter;
    EXPECT_EQ(pickLayout(options, ReportLayout::byQuarter), expected);
}

// The absent column is passed through as an absent text, not as an empty string.
TEST_F(ReportToolbarMenusTest, NoComparedColumnGivesNoDates) { EXPECT_EQ(dates(context(), std::nullopt), std::nullopt); }

} // namespace
} // namespace kelvo::report_toolbar_menus_test
