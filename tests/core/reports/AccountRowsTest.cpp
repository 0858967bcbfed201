/*
 * Checks how accountRows turns a list of accounts into ordered report rows with a total, and how
 * the column arithmetic treats missing values. A callback supplies each account's figures, and the
 * rows are flattened to id and indent so that order and nesting are compared at once. After the
 * row prefix come the column count, a switch for grouping and a switch that keeps empty accounts.
 */
#include <gtest/gtest.h>

#include "core/reports/AccountRows.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::dec;

Account account(const char* code, std::optional<std::string> group = std::nullopt, bool archived = false) {
    Account a;
    a.id = Uuid::random();
    a.code = code;
    a.name = std::string("Account ") + code;
    a.type = AccountType::expense;
    a.group = std::move(group);
    a.isArchived = archived;
    return a;
}

std::vector<std::string> ids(const AccountRows& rows) {
    std::vector<std::string> result;
    for (const ReportRow& row : rows.rows) result.push_back(row.id + "/" + std::to_string(row.indent));
    return result;
}

// Each account is worth 1 in a single column, so a total equals the number of accounts behind it.
const auto one = [](const Account&) { return ReportValues{dec("1")}; };

// As text 4000 precedes 410, because the second character 0 sorts below 1; as numbers the order
// would be reversed.
TEST(AccountRowsTest, CodesSortAsTextNotAsNumbers) {
    const std::vector<Account> accounts{account("4000"), account("410"), account("4010"), account("40")};
    const AccountRows rows = accountRows(accounts, "income", 1, false, false, one);
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"income.40/0", "income.4000/0", "income.4010/0", "income.410/0"}));
    EXPECT_EQ(rows.rows[0].label, "40 · Account 40");
    EXPECT_EQ(rows.total, (ReportValues{dec("4")}));
}

TEST(AccountRowsTest, GroupsComeInTheCodeOrderOfTheirFirstAccount) {
    const std::vector<Account> accounts{account("6300", "Travel"), account("6200", "Premises"), account("6100"),
                                        account("6000", "Premises")};
    const AccountRows rows = accountRows(accounts, "operating", 1, true, false, one);
    // Premises takes its place from 6000 and pulls 6200 ahead of the ungrouped 6100. Travel holds
    // one account and gets no total row.
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"operating.group.Premises/0", "operating.6000/1", "operating.6200/1",
                                                   "operating.group.Premises.total/1", "operating.6100/0",
                                                   "operating.group.Travel/0", "operating.6300/1"}));
    const ReportRow& subtotal = rows.rows[3];
    EXPECT_EQ(subtotal.label, "Total %@");
    EXPECT_EQ(subtotal.argument, "Premises");
    EXPECT_EQ(subtotal.style, ReportRowStyle::subtotal);
    EXPECT_EQ(subtotal.values, (ReportValues{dec("2")}));
}

TEST(AccountRowsTest, EmptyAccountsStayOnlyWhenAskedAndNotArchived) {
    // Zero and missing both count as empty here.
    const auto empty = [](const Account&) { return ReportValues{dec("0"), std::nullopt}; };
    const std::vector<Account> live{account("6000")};
    const std::vector<Account> archived{account("6000", std::nullopt, true)};
    EXPECT_EQ(accountRows(live, "x", 2, false, true, empty).rows.size(), 1U);
    EXPECT_EQ(accountRows(archived, "x", 2, false, true, empty).rows.size(), 0U);
    EXPECT_EQ(accountRows(live, "x", 2, false, false, empty).rows.size(), 0U);
    EXPECT_EQ(accountRows(archived, "x", 2, false, false, one).rows.size(), 1U) << "an archived account with figures";
    // Without accounts the total still has one missing value per column.
    EXPECT_EQ(accountRows({}, "x", 3, true, true, one).total, ReportValues(3));
}

TEST(AccountRowsTest, SumAndCombineKeepMissingApartFromZero) {
    // The second argument sets the width, so two columns become three, and a column without any
    // value stays missing.
    EXPECT_EQ(sumValues({{dec("1"), std::nullopt}, {dec("2"), std::nullopt}}, 3),
              (ReportValues{dec("3"), std::nullopt, std::nullopt}));
    EXPECT_EQ(sumValues({}, 0), ReportValues{});
    // A missing side counts as zero once the other side has a value: missing less 1 gives -1.
    EXPECT_EQ(subtractValues({dec("5"), std::nullopt, std::nullopt}, {dec("2"), dec("1"), std::nullopt}),
              (ReportValues{dec("3"), dec("-1"), std::nullopt}));
    EXPECT_EQ(addValues({dec("5")}, {dec("1"), dec("2")}), (ReportValues{dec("6")}));
}

} // namespace
} // namespace kelvo
