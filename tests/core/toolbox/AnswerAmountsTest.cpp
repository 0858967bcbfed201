#include <gtest/gtest.h>

#include <string>

#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "support/ToolAnswers.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

// Books in Kuwaiti dinars, which count three decimals, worked by an agent alone.
struct DinarShop {
    Workspace books = emptyBooks("Gulf Studio", CurrencyCode("KWD"));
    LocalDate today = day("2026-03-10");

    JSONValue run(std::string_view tool, std::string_view arguments) {
        return AgentToolbox::run(tool, JSONValue::parse(arguments), books, today, "Probe", AgentPermission::allow)
            .result;
    }
};

// What an agent is told of an amount is what the books hold, to the fil, and a quantity is
// written as it is: an agent pays the balance it reads, and 854.019 dinars read as 854.02 once
// overpaid it, 0.001 read as 0 left an invoice open that read as settled, and a holding of
// 0.00412345 bitcoin read as none.
TEST(AnswerAmountsTest, AmountsKeepTheirCurrencysDecimalsAndQuantitiesAllOfTheirs) {
    DinarShop shop;
    const JSONValue opened = shop.run(
        "propose_setup",
        R"({"opening_balances":{"date":"2025-12-31","lines":[{"account_code":"1010","balance":"3000.125"}]}})");
    EXPECT_EQ(answerField(opened, "opening_entry"), "JE-0001 on 2025-12-31, total 3000.125 KWD");
    EXPECT_EQ(answerField(opened, "difference_to").substr(0, 14), "-3000.125 on 3");

    const JSONValue drafted =
        shop.run("draft_document", R"({"kind":"invoice","contact_name":"Al Noor","issue":true,)"
                                   R"("issue_date":"2026-03-01","lines":[)"
                                   R"({"description":"Logo","quantity":"2","unit_price":"350.25",)"
                                   R"("account_code":"4000"},{"description":"Print",)"
                                   R"("unit_price":"42.125","account_code":"4000"}]})");
    EXPECT_EQ(answerField(drafted, "total"), "742.625");
    const std::string number = answerField(drafted, "number");
    const JSONValue paid = shop.run("record_payment", R"({"number":")" + number +
                                                          R"(","amount":"742.624","bank_account_code":"1010",)"
                                                          R"("date":"2026-03-05"})");
    EXPECT_EQ(answerField(paid, "amount"), "742.624");
    const JSONValue listed = (*shop.run("list_documents", R"({"kind":"invoice","filter":"unpaid"})").array())[0];
    EXPECT_EQ(answerField(listed, "total"), "742.625");
    EXPECT_EQ(answerField(listed, "balance_due"), "0.001");
    EXPECT_EQ(answerField(listed, "balance_due_reporting"), "0.001");
    EXPECT_EQ(answerField((*listed["payments"]->array())[0], "amount"), "742.624");

    const JSONValue sheet = shop.run("get_balance_sheet", R"({"as_of":"2026-03-31"})");
    EXPECT_EQ(answerField((*sheet["assets"]->array())[0], "amount"), "3742.749");
    EXPECT_EQ(answerField(sheet, "total_assets"), "3742.75");
    const JSONValue month = shop.run("get_profit_and_loss", R"({"from":"2026-03-01","to":"2026-03-31"})");
    EXPECT_EQ(answerField(month, "net_income"), "742.625");

    (void)shop.run("save_holding", R"({"name":"Bitcoin","symbol":"BTC","type":"crypto"})");
    const JSONValue bought = shop.run("record_trade", R"({"holding":"BTC","kind":"buy","quantity":"0.00412345",)"
                                                      R"("price":"30000.5","cash_account_code":"1010",)"
                                                      R"("date":"2026-03-06"})");
    EXPECT_EQ(answerField(bought, "quantity_held"), "0.00412345");
    const JSONValue holding = (*shop.run("list_holdings", "{}")["holdings"]->array())[0];
    EXPECT_EQ(answerField(holding, "quantity"), "0.00412345");
    EXPECT_EQ(answerField(holding, "cost"), "123.706");

    EXPECT_EQ(answerField(shop.run("get_overview", "{}"), "receivables_outstanding"), "0.001");
    (void)shop.run("save_budget", R"({"account_code":"6100","monthly":"120.125"})");
    const JSONValue planned = shop.run("get_goals_and_budgets", "{}");
    EXPECT_EQ(answerField((*planned["budgets_this_month"]->array())[0], "monthly_budget"), "120.125");

    // A report's money keeps the fils too, and the shares sold in realized gains their count.
    (void)shop.run("record_trade", R"({"holding":"BTC","kind":"sell","quantity":"0.00212345","price":"31000",)"
                                   R"("cash_account_code":"1010","date":"2026-03-07"})");
    const auto values = [&](std::string_view report, std::string_view label) {
        const JSONValue answer = shop.run("get_report", report);
        for (const JSONValue& row : *answer["rows"]->array()) {
            if (answerField(row, "label").find(label) == std::string::npos) continue;
            std::string text;
            for (const JSONValue& value : *row["values"]->array()) text += (text.empty() ? "" : " ") + value.text();
            return text;
        }
        return "(no row " + std::string(label) + ")";
    };
    EXPECT_EQ(values(R"({"kind":"trial_balance","to":"2026-03-31"})", "1200"), R"("0.001" null)");
    EXPECT_EQ(values(R"({"kind":"trial_balance","to":"2026-03-31"})", "Total"), R"("3744.872" "3744.872")");
    EXPECT_EQ(values(R"({"kind":"realized_gains","from":"2026-03-01","to":"2026-03-31"})", "Sold"),
              R"("0.00212345" "65.827" "63.705" "2.122")");
}

// A document in another currency is told in dinars to the fil as well: 100 US dollars at 3 to
// the dinar are 33.333 dinars owed, not 33.33.
TEST(AnswerAmountsTest, AForeignDocumentsBalanceInTheBooksCurrencyKeepsItsDecimals) {
    DinarShop shop;
    (void)shop.run("draft_document", R"({"kind":"invoice","contact_name":"Al Noor","issue":true,"currency":"USD",)"
                                     R"("rate":"3","issue_date":"2026-03-01","lines":[)"
                                     R"({"description":"Logo","unit_price":"100","account_code":"4000"}]})");
    const JSONValue listed = (*shop.run("list_documents", R"({"kind":"invoice"})").array())[0];
    EXPECT_EQ(answerField(listed, "balance_due"), "100");
    EXPECT_EQ(answerField(listed, "balance_due_reporting"), "33.333");
    EXPECT_EQ(answerField(shop.run("get_overview", "{}"), "receivables_outstanding"), "33.333");
}

} // namespace
} // namespace kelvo
