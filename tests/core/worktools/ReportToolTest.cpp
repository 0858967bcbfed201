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

// A list of texts and nulls as "[a,b,null]".
std::string listText(const JSONValue* list) {
    std::string text = "[";
    for (const JSONValue& each : *list->array()) {
        if (text.size() > 1) text += ",";
        text += each.string().value_or("null");
    }
    return text + "]";
}

// A row as "style label [values]", with the columns a section names after it.
std::string rowText(const JSONValue& row) {
    std::string text =
        row["style"]->string().value_or("") + " " + row["label"]->string().value_or("") + " " + listText(row["values"]);
    if (row["columns"] != nullptr) text += " columns " + listText(row["columns"]);
    return text;
}

// Each sale stands under the report's columns; the income of a holding under gross, tax withheld
// and net, which its section row names, so the tax withheld never reads as a sale's cost.
TEST(ReportToolTest, RealizedGainsGiveTheIncomeUnderColumnsOfItsOwn) {
    ReportShop shop;
    const std::string bank = shop.code("Bank account");
    (void)shop.run("save_holding", args(R"({"name":"Acme","symbol":"ACM","type":"stocks"})"), AgentPermission::allow);
    for (const std::string trade :
         {R"("kind":"buy","quantity":"100","price":"10","date":"2026-12-01")",
          R"("kind":"sell","quantity":"40","price":"125","date":"2026-12-05")",
          R"("kind":"income","amount":"300","tax_withheld":"45","date":"2026-12-07")"}) {
        const ToolOutcome outcome = shop.run(
            "record_trade", args(R"({"holding":"ACM","cash_account_code":")" + bank + "\"," + trade + "}"),
            AgentPermission::allow);
        ASSERT_EQ(statusOf(outcome), "posted") << trade;
    }
    const JSONValue answer = shop.report(R"({"kind":"realized_gains","from":"2026-12-01","to":"2026-12-31"})");
    EXPECT_EQ(listText(answer["columns"]), "[Quantity,Proceeds,Cost,Gain]");
    std::vector<std::string> rows;
    for (const JSONValue& row : *answer["rows"]->array()) rows.push_back(rowText(row));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "section Sales []",
                        "group Acme \u00B7 ACM []",
                        "detail Sold 40 shares [40,5000,400,4600]",
                        "subtotal Total Acme [null,5000,400,4600]",
                        "total Total realized gains [null,5000,400,4600]",
                        "section Income \u00B7 gross, tax withheld and net [] columns [Gross,Tax withheld,Net]",
                        "item Acme \u00B7 ACM [300,45,255]",
                        "total Total income [300,45,255]",
                        "grand Realized gains and income [null,null,null,4855]",
                    }));
}

// Whether every row of a report answer has only empty cells.
bool hasNoFigures(const JSONValue& answer) {
    for (const JSONValue& row : *answer["rows"]->array()) {
        for (const JSONValue& value : *row["values"]->array()) {
            if (!value.isNull()) return false;
        }
    }
    return true;
}

// A period that ends before the books start has no figures in any period report, as the report
// screen shows none ("Before your books start"): the cells are empty, the cash check passes, and
// a note says why. A period that reaches the first day of the books is reported from that day,
// its note naming the entries dated before it.
TEST(ReportToolTest, PeriodsBeforeTheBooksStartHaveNoFigures) {
    ReportShop shop;
    const std::string bank = shop.code("Bank account");
    (void)shop.run("save_holding", args(R"({"name":"Acme","symbol":"ACM","type":"stocks"})"), AgentPermission::allow);
    for (const std::string trade : {R"("kind":"buy","quantity":"10","price":"10","date":"2026-03-02")",
                                    R"("kind":"sell","quantity":"4","price":"30","date":"2026-03-20")"}) {
        ASSERT_EQ(statusOf(shop.run("record_trade",
                                    args(R"({"holding":"ACM","cash_account_code":")" + bank + "\"," + trade + "}"),
                                    AgentPermission::allow)),
                  "posted");
    }
    // JE-1051, a sale of 100.00 into the bank, is of 2026-03-05; the books start on 2026-07-01.
    shop.books.profile.openingDate = day("2026-06-30");
    const std::string note =
        "2026-03-01 \u2013 2026-03-31 is before the books start (2026-07-01), so there is nothing to report for it yet.";
    const std::string leftOut = "Entries dated before the books start (2026-07-01) count in the opening balances, "
                                "not in this period: JE-1052, JE-1051, JE-1053.";
    for (const char* kind : {"cash_flow", "realized_gains"}) {
        SCOPED_TRACE(kind);
        const JSONValue before =
            shop.report(R"({"kind":")" + std::string(kind) + R"(","from":"2026-03-01","to":"2026-03-31"})");
        EXPECT_TRUE(hasNoFigures(before));
        ASSERT_NE(before["note"], nullptr);
        EXPECT_EQ(before["note"]->string(), note);
        const JSONValue reaching =
            shop.report(R"({"kind":")" + std::string(kind) + R"(","from":"2026-03-01","to":"2026-07-01"})");
        EXPECT_FALSE(hasNoFigures(reaching));
        // The cash flow counts from the books' first day and names what it leaves out before it.
        if (std::string(kind) == "cash_flow") {
            ASSERT_NE(reaching["note"], nullptr);
            EXPECT_EQ(reaching["note"]->string(), leftOut);
        } else {
            EXPECT_EQ(reaching["note"], nullptr);
        }
    }
    const JSONValue cash = shop.report(R"({"kind":"cash_flow","from":"2026-03-01","to":"2026-03-31"})");
    ASSERT_NE(cash["check"], nullptr);
    EXPECT_EQ(cash["check"]->operator[]("passed")->flag(), true);
    EXPECT_EQ(cash["check"]->operator[]("difference")->string(), "0");

    const JSONValue profit =
        shop.run("get_profit_and_loss", args(R"({"from":"2026-03-01","to":"2026-03-31"})"), AgentPermission::allow)
            .result;
    EXPECT_EQ(profit.text(), R"({"currency":"USD","expenses":[],"from":"2026-03-01","income":[],"net_income":null,)"
                             R"("note":")" + note + R"(","to":"2026-03-31","total_expenses":null,"total_income":null})");
    const JSONValue reached =
        shop.run("get_profit_and_loss", args(R"({"from":"2026-03-01","to":"2026-07-01"})"), AgentPermission::allow)
            .result;
    // As the report screen's profit and loss: the March sale is before the books' first day.
    EXPECT_EQ(reached["total_income"]->string(), "0");
    // It names the entries of income and expenses it leaves out, not the buy, which moved cash only.
    ASSERT_NE(reached["note"], nullptr);
    EXPECT_EQ(reached["note"]->string(), "Entries dated before the books start (2026-07-01) count in the opening "
                                         "balances, not in this period: JE-1051, JE-1053.");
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
