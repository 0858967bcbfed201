/*
 * Runs the investment tools on sample books and checks their answers, their refusals and the
 * records they leave. Holdings are added first, trades and prices then build on them, and the list
 * and the revaluation are worked out from those. Amounts in the expectations follow from the
 * quantities, prices and rates given in the same test. Refusals are compared word for word, mostly
 * together with a copy of the workspace to show that nothing was written.
 */
#include <gtest/gtest.h>

#include "core/base/UnicodeText.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/PendingChange.h"
#include "core/worktools/InvestmentTools.h"
#include "support/AgentBooks.h"
#include "support/ToolAnswers.h"

namespace kelvo {
namespace {

using test::AgentShop;
using test::day;
using test::dec;
using test::statusOf;

/// The shop with an Apple holding (symbol AAPL) and the helpers that run the investment tools
/// under `allow`.
struct Portfolio : AgentShop {
    // The symbol is given in lower case on purpose; later tests find it stored as AAPL.
    Portfolio() {
        (void)allow("save_holding", JSONValue::makeObject({{"name", "Apple"}, {"type", "stocks"}, {"symbol", "aapl"}}));
    }

    ToolOutcome allow(std::string_view tool, const JSONValue& input) {
        return run(tool, input, AgentPermission::allow);
    }
    std::string refused(std::string_view tool, const JSONValue& input) {
        return refusal(tool, input, AgentPermission::allow);
    }
    // No cash account is passed, so these purchases also depend on the tool finding the one bank
    // account that fits by itself. Quantity and price are text, which keeps decimals such as 0.125
    // exact.
    ToolOutcome buy(const char* quantity, const char* price, const char* date = "2026-03-01") {
        return allow(
            "record_trade",
            JSONValue::makeObject(
                {{"holding", "Apple"}, {"kind", "buy"}, {"quantity", quantity}, {"price", price}, {"date", date}}));
    }
    // The row returned is a reference into the list passed in, so the caller must keep that list
    // in a variable for as long as the row is used.
    const JSONValue& holdingRow(const JSONValue& list, std::string_view name) {
        for (const JSONValue& row : *list["holdings"]->array()) {
            if (row["name"]->string() == name) return row;
        }
        // Throwing makes the test fail with the missing name, where returning some default row
        // would give a misleading mismatch.
        throw std::runtime_error("no holding row " + std::string(name));
    }
};

TEST(InvestmentToolsTest, EmptyBooksListZeroTotals) {
    AgentShop shop;
    // Reading needs no approval, so the list comes back under ask. With no holdings the totals are
    // written as "0", not left out, and the date is the shop's own today.
    const ToolOutcome outcome = shop.run("list_holdings", JSONValue::makeObject({}), AgentPermission::ask);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(test::answerField(outcome.result, "value"), "0");
    EXPECT_EQ(test::answerField(outcome.result, "cost"), "0");
    EXPECT_EQ(test::answerField(outcome.result, "cost_method"), "average");
    EXPECT_EQ(test::answerField(outcome.result, "as_of"), "2026-03-10");
    EXPECT_TRUE(outcome.result["holdings"]->array()->empty());
}

TEST(InvestmentToolsTest, HoldingsListShowsPositionsAndLeavesClosedOnesOut) {
    Portfolio shop;
    const ToolOutcome bought = shop.buy("0.125", "84");
    EXPECT_EQ(statusOf(bought), "posted");
    // A quantity is written as it is, never to a cent: 0.004 bitcoin once read as none.
    EXPECT_EQ(test::answerField(bought.result, "quantity_held"), "0.125");
    EXPECT_EQ(test::answerField(bought.result, "holding"), "Apple \u00b7 AAPL");

    JSONValue list = holdingList(shop.books, shop.today, false);
    const JSONValue& row = shop.holdingRow(list, "Apple");
    // Pins the number of fields in a row. Adding or dropping one in the list means changing this
    // count as well.
    EXPECT_EQ(row.object()->size(), 22u);
    EXPECT_EQ(row["rate_missing"]->flag(), false);
    // A null pointer means the key is absent: the note is written when a rate is missing, and here
    // none is.
    EXPECT_EQ(list["note"], nullptr);
    EXPECT_EQ(test::answerField(row, "quantity"), "0.125");
    // 0.125 at 84 costs 10.5.
    EXPECT_EQ(test::answerField(row, "cost"), "10.5");
    EXPECT_EQ(test::answerField(row, "average_cost"), "84");
    EXPECT_EQ(test::answerField(row, "type"), "stocks");
    EXPECT_EQ(test::answerField(row, "symbol"), "AAPL");
    // Buying at 84 doesn't count as a market price. Until one is set, the price and its date are
    // null and the price is reported as stale.
    EXPECT_EQ(test::answerField(row, "last_price"), "null");
    EXPECT_EQ(test::answerField(row, "price_date"), "null");
    EXPECT_EQ(row["price_is_stale"]->flag(), true);
    EXPECT_EQ(test::answerField(row, "account").substr(0, 4), "1610");

    (void)shop.allow(
        "record_trade",
        JSONValue::makeObject(
            {{"holding", "aapl"}, {"kind", "sell"}, {"quantity", "0.125"}, {"price", "90"}, {"date", "2026-03-05"}}));
    // Selling the full 0.125 brings the position to zero, which drops the holding from the list
    // unless closed ones are asked for.
    EXPECT_TRUE(holdingList(shop.books, shop.today, false)["holdings"]->array()->empty());
    // Assigning a new list ends the life of the row taken from the old one, so the checks below
    // look the row up again.
    list = holdingList(shop.books, shop.today, true);
    EXPECT_EQ(test::answerField(shop.holdingRow(list, "Apple"), "quantity"), "0");
    // With nothing held there is no quantity to divide the cost by, so the average is null, not
    // zero.
    EXPECT_EQ(test::answerField(shop.holdingRow(list, "Apple"), "average_cost"), "null");
    // The sale brought 0.125 × 90 = 11.25 against a cost of 10.5, a gain of 0.75.
    EXPECT_EQ(test::answerField(shop.holdingRow(list, "Apple"), "realized_this_year"), "0.75");
    // include_closed written as text reads as the flag it writes, as every flag of a call does.
    const ToolOutcome asText =
        shop.run("list_holdings", JSONValue::makeObject({{"include_closed", "true"}}), AgentPermission::allow);
    EXPECT_EQ(asText.result["holdings"]->array()->size(), 1U);
}

// A holding priced in riyals the books have no rate for is never added up as dollars: the list
// counts it at its cost, marks it and says which rate is missing.
TEST(InvestmentToolsTest, HoldingsWithoutARateCountAtCostAndSaySo) {
    // The purchase carries its own rate of 3.75, which fixes its cost in dollars, but that rate
    // isn't taken as the books' rate for later days.
    Portfolio shop;
    (void)shop.buy("10", "100");
    (void)shop.allow("save_holding",
                     JSONValue::makeObject({{"name", "Aramco"}, {"type", "stocks"}, {"currency", "SAR"}}));
    (void)shop.allow("record_trade", JSONValue::makeObject({{"holding", "Aramco"}, {"kind", "buy"}, {"quantity", "100"},
                                                            {"price", "30"}, {"rate", "3.75"}, {"date", "2026-03-01"},
                                                            {"cash_account_code", "1010"}}));
    (void)shop.allow("set_prices", JSONValue::parse(R"({"date": "2026-03-09", "prices": [{"holding": "Apple", "price": 110},
                                                        {"holding": "Aramco", "price": 32}]})"));
    const JSONValue list = holdingList(shop.books, shop.today, false);
    const JSONValue& riyal = shop.holdingRow(list, "Aramco");
    // 100 shares at 30 riyals are 3,000, and divided by 3.75 that is a cost of 800 dollars. The
    // new price of 32 can't be converted, so the value stays at 800 and the unrealized gain at 0.
    EXPECT_EQ(test::answerField(riyal, "value"), "800");
    EXPECT_EQ(test::answerField(riyal, "unrealized"), "0");
    EXPECT_EQ(riyal["rate_missing"]->flag(), true);
    EXPECT_EQ(shop.holdingRow(list, "Apple")["rate_missing"]->flag(), false);
    EXPECT_EQ(test::answerField(list, "value"), "1900"); // 1,100 + the riyal holding's cost, not 3,200
    // The rate is looked for on the day of the list, 2026-03-10, not on 2026-03-09 when the price
    // was set.
    EXPECT_EQ(test::answerField(list, "note"),
              "No SAR rate on 2026-03-10: holdings priced in it count at cost in value (rate_missing). Ask the user "
              "for the rate, or set it with set_exchange_rate.");
}

TEST(InvestmentToolsTest, FiscalYearStartBoundsThisYearsGains) {
    Portfolio shop;
    // The fiscal year now starts in April, so the one that contains 2024-02-10 runs from April
    // 2023 to March 2024.
    shop.books.tax.fiscalYearStartMonth = 4;
    (void)shop.buy("10", "100", "2023-01-10");
    (void)shop.allow(
        "record_trade",
        JSONValue::makeObject(
            {{"holding", "Apple"}, {"kind", "sell"}, {"quantity", "1"}, {"price", "110"}, {"date", "2023-03-20"}}));
    (void)shop.allow(
        "record_trade",
        JSONValue::makeObject(
            {{"holding", "Apple"}, {"kind", "sell"}, {"quantity", "1"}, {"price", "120"}, {"date", "2023-05-20"}}));
    const JSONValue list = holdingList(shop.books, day("2024-02-10"), false);
    // The sale in March 2023 gained 10 but belongs to the year before; the one in May gained 120 −
    // 100 = 20. Counting by calendar year would give 0, and ignoring the bound would give 30.
    EXPECT_EQ(test::answerField(list, "realized_this_year"), "20");
}

TEST(InvestmentToolsTest, FindingAHolding) {
    Portfolio shop;
    (void)shop.allow("save_holding", JSONValue::makeObject(
                                         {{"name", "Gold"}, {"type", "metals"}, {"symbol", "XAU"}, {"archive", true}}));
    (void)shop.allow("save_holding", JSONValue::makeObject({{"name", "2030"}, {"type", "bonds"}}));
    // Takes JSON source, so a quoted text, a bare number and a flag can each be tried as the
    // argument. The name is returned as a copy, since the parsed value ends with the call.
    const auto found = [&](const char* value) {
        const JSONValue parsed = JSONValue::parse(value);
        return findHolding(&parsed, shop.books).name;
    };
    // An archived holding can still be found by its full name, whatever the case or the blanks
    // around it.
    EXPECT_EQ(found("\"  gold \""), "Gold");
    // A bare number is matched as the text it writes, so a bond named 2030 is found without
    // quotes.
    EXPECT_EQ(found("2030"), "2030");
    EXPECT_EQ(found("\"AaPl\""), "Apple");

    // Gives back an empty text when nothing is thrown, so a lookup that wrongly succeeds fails the
    // comparison.
    const auto refusal = [&](const char* value) {
        try {
            (void)found(value);
        } catch (const ToolError& error) {
            return error.message();
        }
        return std::string();
    };
    EXPECT_EQ(refusal("true"), "Name the holding");
    EXPECT_EQ(refusal("\"  \""), "Name the holding");
    // The symbol of an archived holding doesn't find it, unlike its name, and the holdings offered
    // leave it out. One without a symbol is listed by its name alone.
    EXPECT_EQ(refusal("\"xau\""), "No holding xau. Holdings: Apple \u00b7 AAPL, 2030.");

    // The one holding is archived, so the sentence says there are none yet instead of listing
    // nothing.
    AgentShop archivedOnly;
    (void)archivedOnly.run("save_holding",
                           JSONValue::makeObject({{"name", "Gold"}, {"type", "metals"}, {"archive", true}}),
                           AgentPermission::allow);
    EXPECT_EQ(archivedOnly.refusal("set_prices",
                                   JSONValue::parse(R"({"prices": [{"holding": "Silver", "price": "1"}]})"),
                                   AgentPermission::allow),
              "No holding Silver. There are none yet: add one with save_holding.");
}

// A trade on a holding the agent added while the user approves such changes waits for that
// approval; the agent was told there was no such holding and to add it, which it had.
TEST(InvestmentToolsTest, ATradeOnAHoldingWaitingForApprovalSaysSo) {
    // A plain shop without Apple is needed, so that the holding waiting for approval is the only
    // one there could be.
    AgentShop shop;
    (void)shop.run("save_holding",
                   JSONValue::makeObject({{"name", "Orange SA"}, {"symbol", "ORA"}, {"type", "stocks"}}),
                   AgentPermission::ask);
    // The copy below must already contain this pending change, otherwise the later comparisons
    // would prove nothing about it.
    ASSERT_EQ(shop.books.pending.size(), 1u);
    const Workspace before = shop.books;
    // Once by symbol and once by name, with odd case or blanks. The sentence repeats the name as
    // the caller spelled it, apart from the blanks around it.
    for (const char* named : {"ora", " Orange SA "}) {
        for (const AgentPermission permission : {AgentPermission::ask, AgentPermission::allow}) {
            EXPECT_EQ(shop.refusal("record_trade",
                                   JSONValue::makeObject({{"holding", named},
                                                          {"kind", "buy"},
                                                          {"quantity", "10"},
                                                          {"price", "10.5"},
                                                          {"cash_account_code", "1010"}}),
                                   permission),
                      std::string(UnicodeText::trimmingBlanks(named)) +
                          " waits for the user to approve adding it (save_holding). Record its trades once they "
                          "have: list_proposals shows what they decided.")
                << named;
            // The trade isn't queued behind the holding: even under ask the pending list still has
            // just the one change.
            EXPECT_EQ(shop.books, before);
        }
    }
    // A name that matches nothing pending gets the usual answer, and the waiting holding isn't
    // counted among those that exist.
    EXPECT_EQ(
        shop.refusal("record_trade",
                     JSONValue::makeObject({{"holding", "Total"}, {"kind", "buy"}, {"quantity", "1"}, {"price", "1"}}),
                     AgentPermission::allow),
        "No holding Total. There are none yet: add one with save_holding.");
}

TEST(InvestmentToolsTest, RecordTradeRefusals) {
    Portfolio shop;
    (void)shop.allow("save_holding",
                     JSONValue::makeObject({{"name", "Nestle"}, {"type", "stocks"}, {"currency", "CHF"}}));
    const Workspace before = shop.books;
    // Inputs paired with the exact sentence. The kind is matched by case, so "Buy" is refused.
    // Withheld tax is tried above the amount, equal to it and below zero, which covers both ends
    // of the permitted range. Apple has no trades yet, so selling 5 is more than the 0 held.
    const std::vector<std::pair<const char*, std::string>> cases{
        {R"({"kind": "buy"})", "Name the holding"},
        {R"({"holding": "Apple", "kind": "Buy"})", "kind must be buy, sell, income, fee, already_held or split"},
        {R"({"holding": "Apple", "kind": "buy", "cash_account_code": "4000", "quantity": 1, "price": 1})",
         "4000 \u00b7 Sales isn't a bank or cash account"},
        {R"({"holding": "Apple", "kind": "buy", "date": "1 March", "quantity": 1, "price": 1})",
         "Dates must be YYYY-MM-DD, got 1 March"},
        {R"({"holding": "Apple", "kind": "buy", "quantity": "ten", "price": 1})",
         "quantity ten doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        // The engine would ask for an amount that is there: the tax withheld is what is wrong.
        {R"({"holding": "Apple", "kind": "income", "amount": "10", "tax_withheld": "20"})",
         "tax_withheld must be 0 or more and less than amount, which is the income before the tax was kept back."},
        {R"({"holding": "Apple", "kind": "income", "amount": "10", "tax_withheld": "10"})",
         "tax_withheld must be 0 or more and less than amount, which is the income before the tax was kept back."},
        {R"({"holding": "Apple", "kind": "income", "amount": "10", "tax_withheld": "-1"})",
         "tax_withheld must be 0 or more and less than amount, which is the income before the tax was kept back."},
        {R"({"holding": "Nestle", "kind": "buy", "cash_account_code": "1010", "quantity": 1, "price": 1})",
         "Nestle is in CHF: pass rate, or set the exchange rate first."},
        // A rate given must read above zero: the entry's amounts are divided by it.
        {R"({"holding": "Nestle", "kind": "buy", "cash_account_code": "1010", "quantity": 1, "price": 1, "rate": "0"})",
         "Nestle is in CHF: pass rate, or set the exchange rate first."},
        {R"({"holding": "Nestle", "kind": "buy", "cash_account_code": "1010", "quantity": 1, "price": 1, "rate": "abc"})",
         "rate abc doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {R"({"holding": "Apple", "kind": "sell", "quantity": 5, "price": 1})",
         "That\u2019s more than the 0 held on that date."},
    };
    for (const auto& [input, sentence] : cases) {
        EXPECT_EQ(shop.refused("record_trade", JSONValue::parse(input)), sentence) << input;
        // Compared after each input, so a failure points at the one that wrote something.
        EXPECT_EQ(shop.books, before) << input;
    }
    // The holding refused above is accepted once the rate is usable. "1,000" is read as one
    // thousand, and the rate is stored on the trade just as it was given.
    const ToolOutcome foreign = shop.allow(
        "record_trade",
        JSONValue::parse(
            R"({"holding": "Nestle", "kind": "buy", "cash_account_code": "1010", "quantity": "1,000", "price": 1, "rate": "1.08"})"));
    EXPECT_EQ(statusOf(foreign), "posted");
    EXPECT_EQ(shop.books.trades.back().rate, dec("1.08"));
    EXPECT_EQ(shop.books.trades.back().quantity, dec("1000"));
}

TEST(InvestmentToolsTest, RecordTradeChoosesTheCashAccount) {
    Portfolio shop;
    // With cash on hand archived and the card a liability, the only open bank asset account is
    // in dollars; a euro holding still goes through it.
    Account cash = shop.account("Cash on hand");
    cash.isArchived = true;
    // Accounts are replaced by position, so the index has to be found from the id first.
    for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
        if (shop.books.accounts[at].id == cash.id) shop.books.accounts.replace(at, cash);
    }
    (void)shop.allow("save_holding",
                     JSONValue::makeObject({{"name", "Airbus"}, {"type", "stocks"}, {"currency", "EUR"}}));
    ToolOutcome outcome = shop.allow(
        "record_trade",
        JSONValue::parse(R"({"holding": "Airbus", "kind": "buy", "quantity": 1, "price": 10, "rate": "0.9"})"));
    // No account was named in the call, yet the trade records the bank account, because it was the
    // only candidate left.
    EXPECT_EQ(shop.books.trades.back().cashAccountID, shop.account("Bank account").id);

    // A second bank account in neither currency leaves the choice open.
    Account savings = shop.account("Bank account");
    // The copy needs an id and a code of its own, or it would stand for the same account. Pounds
    // match neither the euro holding nor the dollar books, so neither account is the better
    // choice.
    savings.id = Uuid::random();
    savings.code = "1090";
    savings.name = "Savings";
    savings.currencies = {CurrencyCode("GBP")};
    shop.books.accounts.append(savings);
    EXPECT_EQ(shop.refused("record_trade",
                           JSONValue::parse(
                               R"({"holding": "Airbus", "kind": "buy", "quantity": 1, "price": 10, "rate": "0.9"})")),
              "cash_account_code is required: which bank account did the money move through?");
    // Reinvested income needs none.
    outcome = shop.allow(
        "record_trade",
        JSONValue::parse(
            R"({"holding": "Airbus", "kind": "income", "amount": 3, "reinvested": true, "quantity": "0.1", "rate": "0.9"})"));
    // The income buys 0.1 more of the holding and no money passes through a bank account, so the
    // choice that was open above doesn't matter.
    EXPECT_EQ(statusOf(outcome), "posted");
}

TEST(InvestmentToolsTest, SplitsOpeningsAndSales) {
    Portfolio shop;
    // The date an already held position falls back on when the call gives none, as the next trade
    // shows.
    shop.books.profile.openingDate = day("2024-01-01");
    ToolOutcome outcome =
        shop.allow("record_trade",
                   JSONValue::parse(R"({"holding": "Apple", "kind": "already_held", "quantity": 10, "price": 50})"));
    EXPECT_EQ(shop.books.trades.back().date, day("2024-01-01"));
    // The tool's word already_held is stored as an opening trade.
    EXPECT_EQ(shop.books.trades.back().kind, TradeKind::opening);

    outcome = shop.allow(
        "record_trade",
        JSONValue::parse(R"({"holding": "Apple", "kind": "split", "split_ratio": 2, "date": "2026-01-02"})"));
    // A split moves no money, so it is recorded, not posted, and the answer has no entry number.
    // The 10 held become 20 at a ratio of 2.
    EXPECT_EQ(statusOf(outcome), "recorded");
    EXPECT_EQ(test::answerField(outcome.result, "number"), "absent");
    EXPECT_EQ(test::answerField(outcome.result, "quantity_held"), "20");

    outcome = shop.allow(
        "record_trade",
        JSONValue::parse(R"({"holding": "Apple", "kind": "sell", "quantity": 4, "price": 20, "date": "2026-02-01"})"));
    // The 10 shares cost 500 in all, which after the split is 25 each. Selling 4 at 20 brings 80
    // against a cost of 100, a loss of 20, and leaves 16.
    EXPECT_EQ(test::answerField(outcome.result, "realized_gain"), "-20");
    EXPECT_EQ(test::answerField(outcome.result, "quantity_held"), "16");
    EXPECT_EQ(test::answerField(outcome.result, "message"),
              "Posted and marked as made by Claude Code. The user can undo it in Activity.");
    // The posted entry carries the agent as its source, which is what the message tells the user.
    EXPECT_EQ(shop.books.entries.back().source, EntrySource::agent("Claude Code"));
}

TEST(InvestmentToolsTest, SavingHoldings) {
    Portfolio shop;
    ToolOutcome outcome = shop.allow("save_holding", JSONValue::makeObject({{"name", "  apple "}, {"unit", "shares"}}));
    // The name is matched without regard to case or blanks, so this changes Apple and doesn't add
    // a second holding. The stored spelling stays as it was.
    EXPECT_EQ(statusOf(outcome), "changed");
    EXPECT_EQ(test::answerField(outcome.result, "name"), "Apple");
    const Holding& apple = shop.books.holdings.front();
    // An argument left out keeps its value: the symbol survives a call that sets just the unit.
    EXPECT_EQ(apple.symbol, "AAPL");
    EXPECT_EQ(apple.unit, "shares");

    outcome =
        shop.allow("save_holding",
                   JSONValue::parse(R"({"name": "Apple", "symbol": "", "rate": "0", "payment_every_months": "3"})"));
    // An empty symbol clears it, which is different from leaving it out. The interval written as
    // the text "3" is read as the number 3.
    EXPECT_FALSE(shop.books.holdings.front().symbol.has_value());
    EXPECT_EQ(shop.books.holdings.front().paymentEveryMonths, 3);
    (void)shop.allow("save_holding",
                     JSONValue::parse(R"({"name": "Apple", "payment_every_months": 0, "rate": "4.25"})"));
    // An interval of 0 clears it, so the field is empty instead of holding a zero.
    EXPECT_FALSE(shop.books.holdings.front().paymentEveryMonths.has_value());
    EXPECT_EQ(shop.books.holdings.front().rate, dec("4.25"));

    outcome =
        shop.allow("save_holding", JSONValue::parse(R"({"name": "Tower", "type": "realEstate", "currency": " eur "})"));
    EXPECT_EQ(statusOf(outcome), "added");
    // The currency is stored as the gate checked it: trimmed, upper case.
    EXPECT_EQ(shop.books.holdings.back().currency.rawValue(), "EUR");
    // The spelling realEstate is accepted as well as the real_estate that the refusal below
    // offers.
    EXPECT_EQ(shop.books.holdings.back().type, InvestmentType::realEstate);

    (void)shop.buy("1", "10");
    // Apple has a trade from here on, and the refusals to change its type and currency depend on
    // that.
    const Workspace before = shop.books;
    // Apple's wrong type is refused for its spelling, since types are matched by case, and "funds"
    // because trades exist. Pear is unknown, so it would be a new holding and must say what type
    // it is.
    const std::vector<std::pair<const char*, std::string>> cases{
        {R"({"name": "  "})", "name is required"},
        {R"({"name": "Apple", "type": "Stocks"})",
         "type must be one of stocks, funds, bonds, deposits, metals, crypto, real_estate, other"},
        {R"({"name": "Pear"})", "A new holding needs a type"},
        {R"({"name": "Apple", "type": "funds"})",
         "Apple has trades, so its type can't change. Add a new holding instead."},
        {R"({"name": "Apple", "currency": "EUR"})", "Apple has trades in USD, so its currency can't change."},
        {R"({"name": "Apple", "maturity": "soon"})", "Dates must be YYYY-MM-DD, got soon"},
    };
    for (const auto& [input, sentence] : cases) {
        EXPECT_EQ(shop.refused("save_holding", JSONValue::parse(input)), sentence) << input;
        EXPECT_EQ(shop.books, before) << input;
    }
    // Bonds follow the books' valuation for their type (cost) once their own choice is cleared.
    (void)shop.allow("save_holding", JSONValue::parse(R"({"name": "Bund", "type": "bonds", "valued_at": "market"})"));
    (void)shop.allow("save_holding", JSONValue::parse(R"({"name": "Bund", "valued_at": "type_default"})"));
    // An empty valuation means the holding has no choice of its own and follows the one for its
    // type.
    EXPECT_FALSE(shop.books.holdings.back().valuation.has_value());
}

TEST(InvestmentToolsTest, RenamingHeldAtAndGroups) {
    Portfolio shop;
    (void)shop.allow("save_holding", JSONValue::parse(R"({"name": "Apple", "group": "Treasury", "held_at": "IBKR"})"));
    (void)shop.allow(
        "save_holding",
        JSONValue::parse(R"({"name": "Gold", "type": "metals", "group": "Treasury", "held_at": "Vault"})"));

    ToolOutcome outcome = shop.allow(
        "rename_holding_name", JSONValue::parse(R"({"kind": "group", "name": "treasury", "new_name": "Reserve"})"));
    // "treasury" matches the stored Treasury, and the new name is given to both holdings in the
    // group.
    EXPECT_EQ(statusOf(outcome), "renamed");
    EXPECT_EQ(test::answerField(outcome.result, "name"), "Reserve");
    EXPECT_EQ(test::answerField(outcome.result, "message"), "2 holdings renamed.");
    EXPECT_EQ(shop.books.holdings.back().group, "Reserve");

    outcome = shop.allow("rename_holding_name",
                         JSONValue::parse(R"({"kind": "held_at", "name": "vault", "new_name": "ibkr"})"));
    // Because IBKR is already in use, renaming to "ibkr" joins the two and keeps the spelling that
    // was there. The message counts the one holding that moved, not the one already at IBKR.
    EXPECT_EQ(statusOf(outcome), "merged");
    EXPECT_EQ(test::answerField(outcome.result, "message"), "1 holding joined IBKR, which was already in use.");
    EXPECT_EQ(shop.books.holdings.back().heldAt, "IBKR");

    // A name is removed by an empty new name, never by one left out.
    EXPECT_EQ(shop.refused("rename_holding_name", JSONValue::parse(R"({"kind": "group", "name": "Reserve"})")),
              "new_name is required: the new name, or an empty text to remove the name.");
    // The refused call left the group in place, so a forgotten argument can't wipe a name.
    EXPECT_EQ(shop.books.holdings.back().group, "Reserve");
    outcome = shop.allow("rename_holding_name",
                         JSONValue::parse(R"({"kind": "group", "name": "Reserve", "new_name": "   "})"));
    // A new name made of blanks counts as empty and removes the group from both holdings.
    EXPECT_EQ(statusOf(outcome), "removed");
    EXPECT_EQ(test::answerField(outcome.result, "message"),
              "2 holdings no longer have a name here; nothing else changed. The user can undo it in Activity.");
    EXPECT_FALSE(shop.books.holdings.back().group.has_value());
    (void)shop.allow("save_holding", JSONValue::parse(R"({"name": "Bund", "type": "bonds", "held_at": "Bank"})"));
    outcome = shop.allow("rename_holding_name",
                         JSONValue::parse(R"({"kind": "held_at", "name": "Bank", "new_name": ""})"));
    // With a single holding the sentence changes its verb as well as its noun, so both forms are
    // pinned.
    EXPECT_EQ(test::answerField(outcome.result, "message"),
              "1 holding no longer has a name here; nothing else changed. The user can undo it in Activity.");

    // The names in use are listed for the kind asked about: places such as IBKR still exist, but
    // no group does.
    EXPECT_EQ(
        shop.refused("rename_holding_name", JSONValue::parse(R"({"kind": "group", "name": "Nope", "new_name": "x"})")),
        "No such name. In use: none.");
    // The kind of name is never guessed: another word or none would rename the held-at place of
    // the same spelling.
    const Workspace before = shop.books;
    for (const char* input : {R"({"kind": "groups", "name": "IBKR", "new_name": "x"})", R"({"name": "IBKR", "new_name": "x"})"}) {
        EXPECT_EQ(shop.refused("rename_holding_name", JSONValue::parse(input)), "kind must be held_at or group") << input;
    }
    EXPECT_EQ(shop.books, before);
}

TEST(InvestmentToolsTest, PricesAreSetTogetherOrNotAtAll) {
    Portfolio shop;
    (void)shop.allow("save_holding", JSONValue::parse(R"({"name": "Gold", "type": "metals"})"));
    ToolOutcome outcome =
        shop.allow("set_prices",
                   JSONValue::parse(R"({"date": "2026-03-01", "prices": [{"holding": "AAPL", "price": "1,234.50"}]})"));
    EXPECT_EQ(statusOf(outcome), "set");
    // The answer writes the price without the comma or the trailing zero, and the stored price
    // below is the same number.
    EXPECT_EQ(test::answerField(outcome.result["prices"]->array()->front(), "price"), "1234.5");
    EXPECT_EQ(test::answerField(outcome.result["prices"]->array()->front(), "holding"), "Apple \u00b7 AAPL");
    EXPECT_EQ(shop.books.holdings.front().prices.back().price, dec("1234.50"));
    // The price remembers the agent that set it as its source.
    EXPECT_EQ(shop.books.holdings.front().prices.back().source, "Claude Code");

    const Workspace before = shop.books;
    // The good price for Gold comes first on purpose: if prices were stored one by one, it would
    // already be in the books when Apple's −1 is refused.
    EXPECT_EQ(
        shop.refused(
            "set_prices",
            JSONValue::parse(R"({"prices": [{"holding": "Gold", "price": "5"}, {"holding": "Apple", "price": -1}]})")),
        "Apple needs a price");
    EXPECT_EQ(shop.books, before) << "the first price is not kept";
    EXPECT_EQ(shop.refused("set_prices", JSONValue::parse(R"({"prices": []})")),
              "prices needs at least one holding and price");
    // Zero is a valid price, for a holding that is worth nothing; it is the negative one that is
    // refused.
    EXPECT_EQ(statusOf(shop.allow("set_prices", JSONValue::parse(R"({"prices": [{"holding": "Gold", "price": 0}]})"))),
              "set");
}

TEST(InvestmentToolsTest, RevaluingHoldings) {
    Portfolio shop;
    (void)shop.buy("10", "100");
    ToolOutcome outcome = shop.allow("revalue_holdings", JSONValue::parse(R"({"date": "2026-03-01"})"));
    // No market price has been set, so there is no difference to post. The call succeeds but
    // reports that it changed nothing.
    EXPECT_EQ(statusOf(outcome), "nothing_to_book");
    EXPECT_FALSE(outcome.changed);

    (void)shop.allow("set_prices",
                     JSONValue::parse(R"({"date": "2026-03-09", "prices": [{"holding": "Apple", "price": "112.5"}]})"));
    outcome = shop.allow("revalue_holdings", JSONValue::parse(R"({"date": "2026-03-09"})"));
    EXPECT_EQ(statusOf(outcome), "posted");
    // 10 shares at 112.5 are worth 1,125 against a cost of 1,000, so 125 is posted.
    EXPECT_EQ(test::answerField(outcome.result, "change"), "125");
    EXPECT_FALSE(test::answerField(outcome.result, "number").empty());
    // The market's prices of a day to come are not known: a revaluation after today is refused.
    EXPECT_NE(shop.refused("revalue_holdings", JSONValue::parse(R"({"date": "2999-12-31"})")).find("today or earlier"),
              std::string::npos);
}

TEST(InvestmentToolsTest, ChangingToolsWaitForApprovalUnderAsk) {
    Portfolio shop;
    const Workspace before = shop.books;
    const ToolOutcome outcome =
        shop.run("record_trade", JSONValue::parse(R"({"holding": "Apple", "kind": "buy", "quantity": 1, "price": 1})"),
                 AgentPermission::ask);
    EXPECT_EQ(statusOf(outcome), "waiting_for_approval");
    // The trades are compared on their own because the books as a whole do differ: the waiting
    // call was added to the pending list.
    EXPECT_EQ(shop.books.trades, before.trades);
    EXPECT_EQ(shop.books.pending.size(), 1u);
    // A name outside the family is not its own, whatever the permission.
    ToolCall call{"list_brands", JSONValue::makeObject({}), shop.books, shop.today,
                  "Claude Code", AgentPermission::off};
    // The empty result comes even with the permission off, so the family looks at the name before
    // the permission.
    EXPECT_FALSE(investmentToolFamily().run(call).has_value());
}

} // namespace
} // namespace kelvo
