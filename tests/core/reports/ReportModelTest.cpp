/*
 * Checks the report model itself, apart from the books: looking up values, the figures a report
 * holds, its key, the table written for the prompt, and equality with hashing. Reports are put
 * together by hand from a few columns and rows, so each expected result can be read from the
 * literals beside it. Much of it concerns blanks, which must stay distinct from zero from the
 * lookup through to the hash.
 */
#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "core/reports/Report.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// The dates are fixed to January 2024, so columns made here differ only in kind and in the year
// flag.
ReportColumn column(ReportColumnKind kind, bool isYear = false) {
    return ReportColumn{.kind = kind, .from = day("2024-01-01"), .to = day("2024-01-31"), .isYear = isYear};
}

TEST(ReportModelTest, SummaryColumnFollowsTheColumnKinds) {
    using K = ReportColumnKind;
    // The total column wins where there is one, then the last of several years, otherwise the
    // first column. Without columns the answer is still 0, so it is no proof that a column exists
    // at that index.
    const struct {
        const char* name;
        std::vector<ReportColumn> columns;
        int expected;
    } cases[] = {
        {"none", {}, 0},
        {"months with total", {column(K::period), column(K::period), column(K::total)}, 2},
        {"three years", {column(K::period, true), column(K::period, true), column(K::period, true)}, 2},
        {"comparison", {column(K::period), column(K::period)}, 0},
        {"one position", {column(K::asOf)}, 0},
    };
    for (const auto& c : cases) {
        Report report{.columns = c.columns};
        EXPECT_EQ(report.summaryColumn(), c.expected) << c.name;
    }
    // A bare test that all columns are of one kind would hold for an empty list, so this case must
    // be ruled out on its own.
    const Report empty;
    EXPECT_FALSE(empty.hasPeriodColumns());
    EXPECT_FALSE(empty.isByYear());
}

TEST(ReportModelTest, ValueReadsOnlyTheFirstRowWithTheId) {
    Report report{.columns = {column(ReportColumnKind::period), column(ReportColumnKind::period)}};
    // Two rows share an id on purpose. The first one has a blank where the second has a value.
    report.rows = {computedRow("net", "Net income", ReportRowStyle::grand, {dec("5"), std::nullopt}),
                   computedRow("net", "Net income", ReportRowStyle::grand, {dec("7"), dec("8")})};
    EXPECT_EQ(report.value("net", 0), dec("5"));
    EXPECT_EQ(report.value("net", 1), std::nullopt) << "missing stays missing, the later row is not read";
    // An index past the end, a negative index and an unknown id give no value instead of failing,
    // so callers needn't check first.
    EXPECT_EQ(report.value("net", 5), std::nullopt);
    EXPECT_EQ(report.value("net", -1), std::nullopt);
    EXPECT_EQ(report.value("gross", 0), std::nullopt);
}

TEST(ReportModelTest, FiguresHoldMagnitudesZerosAndChanges) {
    Report report;
    // 1200 and -1200 count as one figure because signs are dropped. The zero is a figure, the
    // blank beside it is not.
    report.rows = {computedRow("a", "A", ReportRowStyle::item, {dec("1200"), dec("-1200")}),
                   computedRow("b", "B", ReportRowStyle::item, {dec("1500"), dec("1200")}),
                   computedRow("c", "C", ReportRowStyle::item, {dec("0"), std::nullopt})};
    EXPECT_EQ(report.figures(), (std::unordered_set<Decimal>{dec("1200"), dec("1500"), dec("0")}));
    // Changes are the first value less the second: 1200 less -1200 gives 2400, and 1500 less 1200
    // gives 300. Row c has no second value and adds no change.
    report.showsChange = true;
    EXPECT_EQ(report.figures(),
              (std::unordered_set<Decimal>{dec("1200"), dec("1500"), dec("0"), dec("2400"), dec("300")}));
    // The change of 2400 is in the set above but doesn't count here; only the values of the rows
    // do.
    EXPECT_EQ(report.largestFigure(), dec("1500"));
}

TEST(ReportModelTest, KeyNamesKindColumnDatesAndCashBasis) {
    Report aging{.kind = ReportKind::receivablesAging};
    for (int i = 0; i < 6; ++i) {
        // The start is left unset, so each part of the key begins with the two dots. The label
        // doesn't enter the key.
        aging.columns.push_back({.kind = ReportColumnKind::label, .label = "Total", .to = day("2025-03-31")});
    }
    EXPECT_EQ(aging.key(),
              "receivablesAging|..2025-03-31|..2025-03-31|..2025-03-31|..2025-03-31|..2025-03-31|..2025-03-31");
    Report profit{.kind = ReportKind::profitAndLoss, .columns = {column(ReportColumnKind::period)}};
    EXPECT_EQ(profit.key(), "profitAndLoss|2024-01-01..2024-01-31");
    // The default basis adds nothing to the key; only cash is appended. A cash report therefore
    // can't be mistaken for the one above.
    profit.basis = ReportBasis::cash;
    EXPECT_EQ(profit.key(), "profitAndLoss|2024-01-01..2024-01-31|cash");
}

TEST(ReportModelTest, PromptTableMarksColumnsBeforeTheBooksStart) {
    Report report{.columns = {column(ReportColumnKind::period), column(ReportColumnKind::period)}, .showsChange = true};
    // The second column is unavailable although the total row still holds a 40 in it. The table
    // prints n/a for that cell, while the change is worked out from the stored values: 100 less 40
    // is 60.
    report.columns[1].available = false;
    report.rows = {
        computedRow("income", "Income", ReportRowStyle::section),
        ReportRow{.id = "income.4000", .label = "4000 · Sales", .values = {dec("-12.50"), std::nullopt}, .indent = 1},
        computedRow("income.total", "Total income", ReportRowStyle::total, {dec("100"), dec("40")})};
    const std::string table =
        report.promptTable({"Jan 2024", "Dec 2023"}, [](const ReportRow& row) { return row.label; });
    // A section has a blank line before it and is written in capitals, an indent of 1 becomes two
    // spaces, and trailing zeros go. The sales row lacks a second value, so it ends without a
    // change.
    EXPECT_EQ(table, "Line | Jan 2024 | Dec 2023 | Change\n"
                     "\nINCOME\n"
                     "  4000 · Sales | -12.5 | n/a\n"
                     "Total income (total) | 100 | n/a | 60");
}

TEST(ReportModelTest, AgingOwedRowIsOwedElseTheLastRow) {
    Report report;
    // A report without rows gives a null pointer, which callers have to allow for.
    EXPECT_EQ(report.agingOwedRow(), nullptr);
    report.rows = {computedRow("owed", "Total owed to you", ReportRowStyle::total),
                   computedRow("total", "Balance", ReportRowStyle::grand)};
    EXPECT_EQ(report.agingOwedRow()->id, "owed");
    // With the "owed" row gone, the last row takes its place.
    report.rows.erase(report.rows.begin());
    EXPECT_EQ(report.agingOwedRow()->id, "total");
}

TEST(ReportModelTest, RowsColumnsAndChecksHashAsTheyCompare) {
    // Amounts compare by value, so a row read back with trailing zeros is the same row; a blank
    // cell is not a zero, and every other field tells rows apart.
    const ReportRow base{.id = "income.4000",
                         .label = "4000 · Sales",
                         .translate = false,
                         .values = {dec("1.5"), std::nullopt},
                         .accountID = Uuid::random(),
                         .indent = 1};
    ReportRow trailingZero = base;
    trailingZero.values[0] = dec("1.50");
    EXPECT_EQ(trailingZero, base);
    // Equal rows must hash alike, or an unordered set would keep 1.5 and 1.50 as two rows.
    EXPECT_EQ(std::hash<ReportRow>{}(trailingZero), std::hash<ReportRow>{}(base));

    // Each change touches one field of a copy, so a field forgotten in the comparison fails under
    // its own name.
    const struct {
        const char* name;
        std::function<void(ReportRow&)> change;
    } changes[] = {
        {"blank becomes zero", [](ReportRow& r) { r.values[1] = dec("0"); }},
        {"one value fewer", [](ReportRow& r) { r.values.pop_back(); }},
        {"id", [](ReportRow& r) { r.id = "income.4001"; }},
        {"translated", [](ReportRow& r) { r.translate = true; }},
        {"argument", [](ReportRow& r) { r.argument = ""; }},
        {"style", [](ReportRow& r) { r.style = ReportRowStyle::detail; }},
        {"document", [](ReportRow& r) { r.documentID = Uuid::random(); }},
        {"date", [](ReportRow& r) { r.date = day("2024-01-31"); }},
        {"indent", [](ReportRow& r) { r.indent = 2; }},
    };
    // The set grows as the loop runs, so a changed row must differ from the base and from the rows
    // changed before it.
    std::unordered_set<ReportRow> rows{base};
    for (const auto& c : changes) {
        ReportRow changed = base;
        c.change(changed);
        EXPECT_NE(changed, base) << c.name;
        EXPECT_TRUE(rows.insert(changed).second) << c.name;
    }
    // The row with 1.50 is found as the base already stored, so nothing is inserted.
    EXPECT_FALSE(rows.insert(trailingZero).second);

    ReportColumn month = column(ReportColumnKind::period);
    ReportColumn unavailable = month;
    unavailable.available = false;
    ReportColumn noStart = month;
    noStart.from.reset();
    // Four columns go in and three remain: the last is equal to the first, while availability and
    // a missing start each make a different column.
    const std::unordered_set<ReportColumn> columns{month, unavailable, noStart, column(ReportColumnKind::period)};
    EXPECT_EQ(columns.size(), 3U);

    const ReportCheck check{.label = "Debits equal credits", .passed = false, .difference = dec("0.10")};
    const ReportCheck same{.label = "Debits equal credits", .passed = false, .difference = dec("0.1")};
    EXPECT_EQ(std::hash<ReportCheck>{}(check), std::hash<ReportCheck>{}(same));
    // The first two are one check, since 0.10 equals 0.1. The third shares only the label and
    // leaves the result and the difference at their defaults.
    const std::unordered_set<ReportCheck> checks{check, same, ReportCheck{.label = "Debits equal credits"}};
    EXPECT_EQ(checks.size(), 2U);
}

TEST(ReportModelTest, RawValuesAreExactCaseNames) {
    EXPECT_EQ(enumFromName<ReportLayout>("byQuarter"), ReportLayout::byQuarter);
    // Names are matched with their case, and one that doesn't match gives no value instead of a
    // default.
    EXPECT_EQ(enumFromName<ReportLayout>("ByQuarter"), std::nullopt);
    EXPECT_EQ(enumFromName<ReportComparison>("previousYear"), ReportComparison::previousYear);
    EXPECT_EQ(enumFromName<ReportRowStyle>("Grand"), std::nullopt);
    EXPECT_EQ(enumFromName<ReportKind>("cashFlow"), ReportKind::cashFlow);
}

} // namespace
} // namespace kelvo
