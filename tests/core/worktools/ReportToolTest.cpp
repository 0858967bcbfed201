#include <gtest/gtest.h>

#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

struct ReportShop : WorkShop {
    ReportShop() { today = day("2026-12-16"); }
    JSONValue report(std::string_view input) { return run("get_report", args(input), AgentPermission::ask).result; }
};

TEST(ReportToolTest, PeriodReportsFillTheirDates) {
    ReportShop shop;
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {R"({"kind":"cash_flow"})", "2026-12-01", "2026-12-31"},
        {R"({"kind":"cash_flow","from":"2026-12-10"})", "2026-12-10", "2026-12-16"},
        {R"({"kind":"cash_flow","from":"2027-01-05"})", "2027-01-05", "2027-01-05"},
        {R"({"kind":"realized_gains","to":"2026-11-20"})", "2026-11-01", "2026-11-20"},
        {R"({"kind":"cash_flow","period":"Last month"})", "2026-11-01", "2026-11-30"},
    };
    for (const auto& [input, from, to] : cases) {
        const JSONValue answer = shop.report(input);
        EXPECT_EQ(answer["from"]->string(), from) << input;
        EXPECT_EQ(answer["to"]->string(), to) << input;
        EXPECT_EQ(answer["as_of"], nullptr) << input;
        EXPECT_EQ(answer["currency"]->string(), "USD");
    }
    EXPECT_EQ((*shop.report(R"({"kind":"cash_flow"})")["columns"]->array())[0].string(),
              "2026-12-01 \u2013 2026-12-31");
}

TEST(ReportToolTest, AsOfReports) {
    ReportShop shop;
    EXPECT_EQ(shop.report(R"({"kind":"trial_balance"})")["as_of"]->string(), "2026-12-16");
    EXPECT_EQ(shop.report(R"({"kind":"trial_balance","to":"2026-06-30"})")["as_of"]->string(), "2026-06-30");
    const JSONValue balance = shop.report(R"({"kind":"trial_balance","as_of":"End of last month"})");
    EXPECT_EQ(balance["as_of"]->string(), "2026-11-30");
    EXPECT_EQ(balance["from"], nullptr);
    ASSERT_NE(balance["check"], nullptr);
    EXPECT_EQ(balance["check"]->operator[]("passed")->flag(), true);
    const JSONValue aging = shop.report(R"({"kind":"aging_receivables"})");
    EXPECT_EQ(aging["check"], nullptr);
    EXPECT_NE(aging["columns"]->array()->size(), 0u);
}

TEST(ReportToolTest, RowsCarryLabelsStylesAndMoney) {
    ReportShop shop;
    // JE-1051 is a posted 100.00 sale into the bank.
    const JSONValue answer = shop.report(R"({"kind":"trial_balance"})");
    bool sawBank = false;
    for (const JSONValue& row : *answer["rows"]->array()) {
        EXPECT_NE(row["style"]->string(), std::nullopt);
        EXPECT_EQ(row["values"]->array()->size(), answer["columns"]->array()->size());
        if (row["label"]->string()->find("Bank account") != std::string::npos) {
            sawBank = true;
            EXPECT_EQ((*row["values"]->array())[0].string(), "100");
        }
    }
    EXPECT_TRUE(sawBank);
}

TEST(ReportToolTest, Refusals) {
    ReportShop shop;
    const std::string kindMessage =
        "kind must be cash_flow, trial_balance, aging_receivables, aging_payables or realized_gains";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({})", kindMessage},
        {R"({"kind":"profit_and_loss"})", kindMessage},
        {R"({"kind":"Cash_flow"})", kindMessage},
        {R"({"kind":"cash_flow","from":"2026-12-10","to":"2026-12-01"})", "from must be on or before to"},
        {R"({"kind":"cash_flow","period":"Last month","from":"2026-01-01"})",
         "Pass either period or from/to, not both"},
        {R"({"kind":"trial_balance","to":"30/06/2026"})", "Dates must be YYYY-MM-DD, got 30/06/2026"},
        {R"({"kind":"cash_flow","from":"2026-13-01"})", "Dates must be YYYY-MM-DD, got 2026-13-01"},
        {R"({"kind":"cash_flow","from":"2026-02-01","to":"2026-02-30"})", "Dates must be YYYY-MM-DD, got 2026-02-30"},
    };
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("get_report", args(input), AgentPermission::allow), message) << input;
    }
    EXPECT_EQ(shop.refusal("get_report", args(R"({"kind":"cash_flow","as_of":"someday"})"), AgentPermission::allow)
                  .rfind("as_of must be YYYY-MM-DD or one of: ", 0),
              0u);
}

} // namespace
} // namespace kelvo
