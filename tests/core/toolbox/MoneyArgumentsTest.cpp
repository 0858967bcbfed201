#include <gtest/gtest.h>

#include <string>

#include "support/EveryToolCalls.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Every tool that books an amount reads it to its currency's smallest unit, so no line, payment,
// term or trade holds a fraction of a cent that reports rounding each line would drop: a finer
// amount is refused in the words of the argument and the currency, and the books stay as they
// were.
TEST(MoneyArgumentsTest, EveryToolThatBooksAnAmountRefusesOneFinerThanItsCurrency) {
    WorkShop shop;
    const std::string invoice = shop.issued(shop.draft({{"Design", "1", "100"}}, "2026-03-01")).number;
    (void)shop.run("save_holding", args(R"({"name":"Apple","type":"stocks"})"), AgentPermission::allow);
    const std::string bank = shop.code("Bank account");
    const std::string sales = shop.code("Sales");
    const std::string software = shop.code("Software");
    const std::string line = R"({"account_code":")" + software + R"(","unit_price":"100"})";

    const struct {
        const char* tool;
        std::string arguments;
        std::string sentence;
    } cases[] = {
        {"draft_journal_entry",
         R"({"lines":[{"account_code":")" + bank + R"(","debit":"5.001"},{"account_code":")" + sales +
             R"(","credit":"5.001"}]})",
         "debit 5.001 has more decimals than USD uses (2)."},
        {"record_transactions",
         R"({"transactions":[{"date":"2026-03-06","amount":"-1.005","bank_account_code":")" + bank +
             R"(","account_code":")" + software + R"("}]})",
         "Transaction 1: amount -1.005 has more decimals than USD uses (2)."},
        {"record_payment", R"({"number":")" + invoice + R"(","bank_account_code":")" + bank + R"(","amount":"33.333"})",
         "amount 33.333 has more decimals than USD uses (2)."},
        {"draft_document",
         R"({"kind":"bill","lines":[)" + line +
             R"(],"payment_plan":{"terms":[{"due_date":"2026-04-01","amount":"33.333"},)"
             R"({"due_date":"2026-05-01","amount":"66.667"}]}})",
         "amount 33.333 has more decimals than USD uses (2)."},
        {"draft_document",
         R"({"kind":"invoice","currency":"JPY","rate":"0.0065","lines":[{"account_code":")" + sales +
             R"(","unit_price":"1000","discount_amount":"12.5"}]})",
         "discount_amount 12.5 has more decimals than JPY uses (0)."},
        {"save_recurring",
         R"({"name":"Rent","frequency":"monthly","day":15,"amount":"1200.001","debit_account_code":")" + software +
             R"(","credit_account_code":")" + bank + R"("})",
         "amount 1200.001 has more decimals than USD uses (2)."},
        {"record_trade",
         R"({"holding":"Apple","kind":"income","amount":"2.505","cash_account_code":")" + bank + R"("})",
         "amount 2.505 has more decimals than USD uses (2)."},
        {"record_trade",
         R"({"holding":"Apple","kind":"buy","quantity":"1.5","price":"10.1234","fees":"0.125","cash_account_code":")" +
             bank + R"("})",
         "fees 0.125 has more decimals than USD uses (2)."},
        {"reconcile_account",
         R"({"bank_account_code":")" + bank + R"(","statement_date":"2026-03-05","statement_balance":"50.5001"})",
         "statement_balance 50.5001 has more decimals than USD uses (2)."},
        {"propose_setup",
         R"({"opening_balances":{"date":"2025-12-31","lines":[{"account_code":")" + bank +
             R"(","balance":"10.001"}]}})",
         "Opening line " + bank + ": balance 10.001 has more decimals than USD uses (2)."},
    };
    const Workspace before = shop.books;
    for (const auto& c : cases) {
        EXPECT_EQ(shop.refusal(c.tool, args(c.arguments), AgentPermission::allow), c.sentence) << c.tool;
        EXPECT_EQ(shop.books, before) << c.tool;
    }
    // A price and a quantity may be finer than a cent: the trade's money is what is kept to it.
    EXPECT_EQ(shop.refusal(
                  "record_trade",
                  args(R"({"holding":"Apple","kind":"buy","quantity":"1.5","price":"10.1234","cash_account_code":")" +
                       bank + R"("})"),
                  AgentPermission::allow),
              "");
}

// A number that does not read is refused by every tool that books one, and nothing changes:
// before, a payment of "abc" settled the whole balance, a line of quantity "two" held one unit,
// fees or a tax withheld of "n/a" were none and a price of "1,5" was fifteen.
TEST(MoneyArgumentsTest, EveryToolThatBooksANumberRefusesOneThatDoesNotRead) {
    WorkShop shop;
    const std::string invoice = shop.issued(shop.draft({{"Design", "1", "100"}}, "2026-03-01")).number;
    (void)shop.run("save_holding", args(R"({"name":"Apple","type":"stocks"})"), AgentPermission::allow);
    const std::string bank = shop.code("Bank account");
    const std::string sales = shop.code("Sales");
    const std::string refused = " doesn't read as a number; write it with a point for decimals, e.g. 12.5.";
    const auto line = [&](const std::string& fields) {
        return R"({"kind":"invoice","lines":[{"account_code":")" + sales + R"(","description":"Design",)" + fields +
               "}]}";
    };
    const struct {
        const char* tool;
        std::string arguments;
        std::string sentence;
    } cases[] = {
        {"record_payment", R"({"number":")" + invoice + R"(","bank_account_code":")" + bank + R"(","amount":"abc"})",
         "amount abc" + refused},
        {"record_payment", R"({"number":")" + invoice + R"(","bank_account_code":")" + bank + R"(","amount":"1,5"})",
         "amount 1,5" + refused},
        {"draft_document", line(R"("unit_price":"100","quantity":"two")"), "quantity two" + refused},
        {"draft_document", line(R"("unit_price":"1,5")"), "unit_price 1,5" + refused},
        {"draft_document", line(R"("unit_price":"100","discount_percent":"ten")"), "discount_percent ten" + refused},
        {"record_trade",
         R"({"holding":"Apple","kind":"buy","quantity":"2","price":"10","fees":"n/a","cash_account_code":")" + bank +
             R"("})",
         "fees n/a" + refused},
        {"record_trade",
         R"({"holding":"Apple","kind":"income","amount":"10","tax_withheld":"n/a","cash_account_code":")" + bank +
             R"("})",
         "tax_withheld n/a" + refused},
        {"draft_journal_entry",
         R"({"lines":[{"account_code":")" + bank + R"(","debit":"9","currency":"EUR","rate":"0,9"},{"account_code":")" +
             sales + R"(","credit":"9","currency":"EUR","rate":"0,9"}]})",
         "rate 0,9" + refused},
    };
    const Workspace before = shop.books;
    for (const auto& c : cases) {
        EXPECT_EQ(shop.refusal(c.tool, args(c.arguments), AgentPermission::allow), c.sentence) << c.arguments;
        EXPECT_EQ(shop.books, before) << c.arguments;
    }
}


// Every amount an agent books that takes no minus (a payment, refund, fee, price, quantity,
// budget, rate, split, term, discount or debit), sent as -45 in a call that otherwise succeeds,
// is refused and the books stay as they were, so a minus never books another figure: before, a
// trade's fees of -45 were booked as a cost 45 lower than the trade's. (The amounts that carry
// their own sign, a bank transaction, a statement balance, a goal or a scenario's change, are
// left out.)
TEST(MoneyArgumentsTest, EveryAmountThatTakesNoMinusRefusesANegativeOne) {
    const struct {
        const char* tool;
        const char* path;  ///< where the amount stands in the call, as a JSON list of keys and places
        const char* added; ///< a member the call needs for the amount to be read, as JSON text
    } cases[] = {
        {"record_payment", R"(["amount"])", "{}"},
        {"record_refund", R"(["amount"])", "{}"},
        {"record_trade", R"(["fees"])", "{}"},
        {"record_trade", R"(["quantity"])", "{}"},
        {"record_trade", R"(["price"])", "{}"},
        {"record_trade", R"(["amount"])", R"({"kind":"income"})"},
        {"record_trade", R"(["tax_withheld"])", R"({"kind":"income","amount":"10"})"},
        {"record_trade", R"(["split_ratio"])", R"({"kind":"split"})"},
        {"record_trade", R"(["opening_value"])", R"({"kind":"opening"})"},
        {"set_prices", R"(["prices",0,"price"])", "{}"},
        {"save_budget", R"(["monthly"])", "{}"},
        {"save_recurring", R"(["amount"])", "{}"},
        {"set_exchange_rate", R"(["units_per_reporting"])", "{}"},
        {"pay_tax_return", R"(["amount"])", "{}"},
        {"draft_journal_entry", R"(["lines",0,"debit"])", "{}"},
        {"draft_journal_entry", R"(["lines",1,"credit"])", "{}"},
        {"record_journal_entries", R"(["entries",0,"lines",0,"debit"])", "{}"},
        {"edit_draft_entry", R"(["lines",0,"debit"])", R"({"lines":[{"account_code":"1010","debit":"5"},)"
                                                     R"({"account_code":"4000","credit":"5"}]})"},
        {"draft_document", R"(["lines",0,"discount_amount"])", "{}"},
        {"draft_document", R"(["lines",0,"discount_percent"])", "{}"},
        {"draft_document", R"(["payment_plan","terms",0,"amount"])",
         R"({"payment_plan":{"terms":[{"due_date":"2026-04-01","amount":"1"},{"due_date":"2026-05-01","amount":"4"}]}})"},
        {"record_transactions", R"(["transactions",0,"splits",0,"amount"])",
         R"({"transactions":[{"date":"2026-03-08","amount":"-4","bank_account_code":"1010",)"
         R"("splits":[{"account_code":"6100","amount":"1"},{"account_code":"6200","amount":"3"}]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.path);
        const JSONValue::Array path = *args(c.path).array();
        EveryToolBooks shop;
        JSONValue::Object input = *shop.calls().at(c.tool).object();
        const JSONValue added = args(c.added);
        for (const auto& [name, value] : *added.object()) input.insert_or_assign(name, value);
        // The value at the path, made -45.
        std::function<JSONValue(const JSONValue&, std::size_t)> negative = [&](const JSONValue& at, std::size_t step) {
            if (step == path.size()) return JSONValue("-45");
            if (const std::optional<std::string_view> name = path[step].stringView()) {
                JSONValue::Object members = *at.object();
                members[std::string(*name)] = negative(members[std::string(*name)], step + 1);
                return JSONValue(std::move(members));
            }
            JSONValue::Array elements = *at.array();
            const auto i = static_cast<std::size_t>(*path[step].integer());
            elements[i] = negative(elements[i], step + 1);
            return JSONValue(std::move(elements));
        };
        const JSONValue call = negative(JSONValue(std::move(input)), 0);
        const Workspace before = shop.books;
        EXPECT_NE(shop.callRefusal(c.tool, call, AgentPermission::allow), "") << call.text();
        EXPECT_EQ(shop.books, before);
    }
}

} // namespace
} // namespace kelvo
