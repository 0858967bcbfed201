/*
 * Checks how AgentToolbox turns the loose JSON arguments of a tool call into typed values, and how
 * it words a change for the person approving it. The first tests hand single arguments to the
 * readers for periods, dates, accounts, currencies, numbers and money, and to the lookups of
 * entries, documents and brands; they compare the value read or the exact refusal. The last two
 * cover describe, which picks a summary with placeholders and the texts to fill them, and
 * describedValues, which tells from that summary what kind of value each placeholder holds. Most
 * are tables of rows run through one loop, where an empty refusal means the input must be
 * accepted.
 */
#include <gtest/gtest.h>
#include <span>
#include <utility>
#include <vector>

#include "core/records/Brand.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Runs one reader and gives the message of its ToolError, or an empty string when it returned.
// Callers pass a lambda that assigns the result to an outer variable, so one run yields both the
// refusal and the value; after a refusal that variable keeps its initial state.
std::string readingRefusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const ToolError& error) {
        return error.message();
    }
    return "";
}

TEST(ToolArgumentsTest, Periods) {
    AgentShop shop;
    const LocalDate today = day("2026-03-10");
    using Range = std::pair<std::optional<LocalDate>, std::optional<LocalDate>>;
    // An empty range with an empty refusal means that no period was asked for, which is accepted;
    // an empty range with a refusal means nothing could be read. Either end of a range may be
    // open, as when from comes without to.
    struct Case {
        const char* name;
        JSONValue input;
        DatePreset::Use use;
        std::optional<Range> range;
        const char* refusal = "";
    };
    // Use decides how some periods read: All time is a range on a list but is refused for a
    // report, which needs a from and to or another period.
    const auto list = DatePreset::Use::list;
    const auto report = DatePreset::Use::periodReport;
    // Named periods may run past today: on March 10, month to date reads as March 1 to 31, while
    // Year to date on a list stops at March 10. A blank period counts as left out, so it may stand
    // beside from, but a named one may not. Dates need exactly four, two and two digits and a day
    // that exists; 20256-1-01 has the right ten characters and is still refused.
    const std::vector<Case> cases{
        {"nothing", JSONValue::makeObject({}), list, std::nullopt},
        {"blank period is none", JSONValue::makeObject({{"period", "   "}, {"from", "2025-03-01"}}), list,
         Range{day("2025-03-01"), std::nullopt}},
        {"alias", JSONValue::makeObject({{"period", "month to date"}}), list,
         Range{day("2026-03-01"), day("2026-03-31")}},
        {"capitals", JSONValue::makeObject({{"period", "THIS QUARTER"}}), list,
         Range{day("2026-01-01"), day("2026-03-31")}},
        {"year to date on a list", JSONValue::makeObject({{"period", "Year to date"}}), list,
         Range{day("2026-01-01"), day("2026-03-10")}},
        {"both", JSONValue::makeObject({{"period", "This month"}, {"to", "2026-03-03"}}), list, std::nullopt,
         "Pass either period or from/to, not both"},
        {"unknown", JSONValue::makeObject({{"period", "Next year "}}), report, std::nullopt,
         "Unknown period Next year . Use one of: This month, Last month, This quarter, Last quarter, This year, Year "
         "to date, Last year, Last 12 months; or from and to as YYYY-MM-DD."},
        {"all time report", JSONValue::makeObject({{"period", "All time"}}), report, std::nullopt,
         "All time isn't a report period. Pass from and to, or another period."},
        {"all time list", JSONValue::makeObject({{"period", "All time"}}), list,
         Range{day("2026-03-05"), day("2026-03-10")}},
        {"month 13", JSONValue::makeObject({{"from", "2026-13-01"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2026-13-01"},
        {"February 30", JSONValue::makeObject({{"from", "2023-02-30"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2023-02-30"},
        {"a leap day out of a leap year", JSONValue::makeObject({{"to", "2025-02-29"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2025-02-29"},
        {"April 31", JSONValue::makeObject({{"to", "2026-04-31"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2026-04-31"},
        {"day 0", JSONValue::makeObject({{"from", "2026-01-00"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2026-01-00"},
        {"another form", JSONValue::makeObject({{"from", "30/02/2023"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 30/02/2023"},
        {"a five-digit year", JSONValue::makeObject({{"from", "99999-01-01"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 99999-01-01"},
        {"one-digit month and day", JSONValue::makeObject({{"to", "2025-6-1"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 2025-6-1"},
        {"a five-digit year of the right length", JSONValue::makeObject({{"to", "20256-1-01"}}), list, std::nullopt,
         "Dates must be YYYY-MM-DD, got 20256-1-01"},
    };
    for (const Case& each : cases) {
        // Declared inside the loop so that each row starts empty; a refused row must not see the
        // range read by the row before it.
        std::optional<Range> range;
        EXPECT_EQ(readingRefusal([&] { range = AgentToolbox::period(each.input, shop.books, today, each.use); }),
                  each.refusal)
            << each.name;
        EXPECT_EQ(range, each.range) << each.name;
    }
}

// The range starts at the earliest posted entry and ends at the later of today and the last posted
// one. The posted entry of May 1 moves the end beyond March 10, while the draft of January 2025
// leaves the start at March 5.
TEST(ToolArgumentsTest, AllTimeOnAListSpansThePostedEntriesAndToday) {
    AgentShop shop;
    JournalEntry late = shop.entry("JE-1060", EntryStatus::posted);
    late.date = day("2026-05-01");
    shop.books.entries.append(late);
    JournalEntry early = shop.entry("JE-1040", EntryStatus::draft);
    early.date = day("2025-01-01");
    shop.books.entries.append(early);
    const auto range = AgentToolbox::period(JSONValue::makeObject({{"period", "All time"}}), shop.books,
                                            day("2026-03-10"), DatePreset::Use::list);
    EXPECT_EQ(range, (std::pair{std::optional(day("2026-03-05")), std::optional(day("2026-05-01"))}));
}

TEST(ToolArgumentsTest, AsOfBasisAccountAndCurrency) {
    AgentShop shop;
    const LocalDate today = day("2026-03-10");
    // Letter case is ignored and this wording is accepted although the refusal below doesn't list
    // it. For these books it means December 31 of the year before today.
    const JSONValue lastYear("end of last FISCAL year");
    EXPECT_EQ(AgentToolbox::asOf(&lastYear, shop.books, today), day("2025-12-31"));
    const JSONValue todayText("today");
    EXPECT_EQ(AgentToolbox::asOf(&todayText, shop.books, today), today);
    // A null pointer stands for an argument the call left out and gives today.
    EXPECT_EQ(AgentToolbox::asOf(nullptr, shop.books, today), today);
    // A number isn't taken as a date even when its digits spell one; the refusal quotes it as
    // text.
    const JSONValue digits(20260101);
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::asOf(&digits, shop.books, today); }),
              "as_of must be YYYY-MM-DD or one of: Today, End of last month, End of last quarter, End of last year, "
              "End of this year, got 20260101");
    const JSONValue shortMonth("2025-6-30");
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::asOf(&shortMonth, shop.books, today); }),
              "as_of must be YYYY-MM-DD or one of: Today, End of last month, End of last quarter, End of last year, "
              "End of this year, got 2025-6-30");
    const JSONValue missingDay("2023-02-30");
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::asOf(&missingDay, shop.books, today); }),
              "as_of must be YYYY-MM-DD or one of: Today, End of last month, End of last quarter, End of last year, "
              "End of this year, got 2023-02-30");

    // Leaving the basis out means accrual. Unlike the date phrases above, the two words are
    // matched with their case, so Cash is refused.
    EXPECT_EQ(AgentToolbox::basis(nullptr), ReportBasis::accrual);
    const JSONValue cash("cash");
    EXPECT_EQ(AgentToolbox::basis(&cash), ReportBasis::cash);
    const JSONValue capital("Cash");
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::basis(&capital); }), "basis must be accrual or cash");

    const Account& bank = shop.account("Bank account");
    // Agents may send a code as a JSON number, while accounts keep it as text; both must lead to
    // the same account.
    const JSONValue byNumber = JSONValue::makeObject({{"bank_account_code", JSONValue(std::stoll(bank.code))}});
    EXPECT_EQ(AgentToolbox::account(byNumber, "bank_account_code", shop.books).id, bank.id);
    // An account the call leaves out is asked for by the argument's own name, never another's;
    // a code it sends, an empty or blank one too, is looked up and told where the codes are.
    for (const auto& [input, refusal] : std::vector<std::pair<std::string, std::string>>{
             {R"({})", "bank_account_code is required"},
             {R"({"bank_account_code":null})", "bank_account_code is required"},
             {R"({"bank_account_code":true})", "bank_account_code is required"},
             {R"({"account_code":"1010"})", "bank_account_code is required"},
             {R"({"bank_account_code":""})", "No account with code . Call list_accounts to see valid codes."},
             {R"({"bank_account_code":" \t"})", "No account with code  \t. Call list_accounts to see valid codes."},
             {R"({"bank_account_code":"9999"})", "No account with code 9999. Call list_accounts to see valid codes."}}) {
        // The rows are raw strings, so the backslash and t in the blank code are decoded by the
        // JSON parser into a real tab. The refusal repeats it untrimmed, which is why the expected
        // text holds a tab as well.
        const JSONValue call = JSONValue::parse(input);
        EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::account(call, "bank_account_code", shop.books); }), refusal)
            << input;
    }

    // A currency is trimmed and put in capitals. A blank or a value that isn't text gives none
    // rather than a refusal, so a caller that needs a currency has to check for it.
    for (const auto& [written, stored] :
         std::vector<std::pair<JSONValue, std::optional<std::string>>>{{JSONValue(" eur\t"), "EUR"},
                                                                       {JSONValue(""), std::nullopt},
                                                                       {JSONValue(" \t"), std::nullopt},
                                                                       {JSONValue(true), std::nullopt}}) {
        // The result is turned into its raw text so that none and a code can be compared with the
        // table in one step.
        const std::optional<CurrencyCode> code = AgentToolbox::currency(&written);
        EXPECT_EQ(code ? std::optional(code->rawValue()) : std::nullopt, stored) << written.text();
    }
}

// A number the agent gives is read as the decimal text it is, or refused in the argument's
// words: never taken as none (which a payment reads as the whole balance and a line as one unit)
// nor as another number, as a comma that groups no thousands would make it ("1,5" is no 15).
TEST(ToolArgumentsTest, ANumberIsReadAsWrittenOrRefused) {
    const std::string refused = " doesn't read as a number; write it with a point for decimals, e.g. 12.5.";
    // Rows that expect neither a value nor a refusal are those where nothing was given: null, an
    // empty string and blanks. Commas pass only where they split off groups of three, so 1,234,567
    // reads as a number while 1234,567 and 1,2345 don't. A JSON number and the same number as text
    // must read alike, as 12.5 does.
    const struct {
        JSONValue value;
        std::optional<Decimal> read;
        std::string refusal = "";
    } cases[] = {
        {JSONValue("12.5"), dec("12.5")},
        {JSONValue(12.5), dec("12.5")},
        {JSONValue("-1,250.50"), dec("-1250.5")},
        {JSONValue("1,234,567"), dec("1234567")},
        {JSONValue("1e3"), dec("1000")},
        {JSONValue(), std::nullopt},
        {JSONValue(""), std::nullopt},
        {JSONValue(" \t"), std::nullopt},
        {JSONValue("ten"), std::nullopt, "quantity ten" + refused},
        {JSONValue("1,5"), std::nullopt, "quantity 1,5" + refused},
        {JSONValue("12,50"), std::nullopt, "quantity 12,50" + refused},
        {JSONValue("1,2345"), std::nullopt, "quantity 1,2345" + refused},
        {JSONValue("1234,567"), std::nullopt, "quantity 1234,567" + refused},
        {JSONValue("1,25.5"), std::nullopt, "quantity 1,25.5" + refused},
        {JSONValue("1.234,5"), std::nullopt, "quantity 1.234,5" + refused},
        {JSONValue(",5"), std::nullopt, "quantity ,5" + refused},
        {JSONValue("12.3.4"), std::nullopt, "quantity 12.3.4" + refused},
        {JSONValue("10 EUR"), std::nullopt, "quantity 10 EUR" + refused},
        {JSONValue("NaN"), std::nullopt, "quantity NaN" + refused},
        {JSONValue(true), std::nullopt, "quantity true" + refused},
        {JSONValue::parse("[1]"), std::nullopt, "quantity [1]" + refused},
    };
    for (const auto& c : cases) {
        std::optional<Decimal> read;
        EXPECT_EQ(readingRefusal([&] { read = AgentToolbox::decimal(&c.value, "quantity"); }), c.refusal)
            << c.value.text();
        // Checked beside the refusal, so that a reader which threw after storing a value, or
        // accepted the text as another number, would be caught.
        EXPECT_EQ(read, c.read) << c.value.text();
    }
    // An argument that is missing altogether reads the same as null: none, without a refusal.
    EXPECT_EQ(AgentToolbox::decimal(nullptr, "quantity"), std::nullopt);
}

// Money is read to its currency's smallest unit: what is zero there is zero, what is finer is
// refused, and what does not read is refused too.
TEST(ToolArgumentsTest, MoneyIsKeptToTheCurrencysSmallestUnit) {
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode jpy("JPY");
    const CurrencyCode kwd("KWD");
    // The limit comes from the currency: two decimals for USD, none for JPY, three for KWD. Extra
    // zeros do no harm, so 1.000 USD is 1. An amount of 0.004 USD also has a third decimal but
    // reads as zero, while 0.005 is refused; in JPY 0.4 is zero and 1500.5 is refused.
    const struct {
        JSONValue value;
        CurrencyCode currency;
        std::optional<Decimal> read;
        const char* refusal = "";
    } cases[] = {
        {JSONValue("-1,250.50"), usd, dec("-1250.5")},
        {JSONValue(12.5), usd, dec("12.5")},
        {JSONValue("1.000"), usd, dec("1")},
        {JSONValue("-0.0000000000000000000000000000000000000001"), usd, Decimal()},
        {JSONValue("0.004"), usd, Decimal()},
        {JSONValue("0.005"), usd, std::nullopt, "amount 0.005 has more decimals than USD uses (2)."},
        {JSONValue("-1.005"), usd, std::nullopt, "amount -1.005 has more decimals than USD uses (2)."},
        {JSONValue(-1.005), usd, std::nullopt, "amount -1.005 has more decimals than USD uses (2)."},
        {JSONValue("1500"), jpy, dec("1500")},
        {JSONValue("0.4"), jpy, Decimal()},
        {JSONValue("1500.5"), jpy, std::nullopt, "amount 1500.5 has more decimals than JPY uses (0)."},
        {JSONValue("1.234"), kwd, dec("1.234")},
        {JSONValue("1.2345"), kwd, std::nullopt, "amount 1.2345 has more decimals than KWD uses (3)."},
        {JSONValue("ten"), usd, std::nullopt,
         "amount ten doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {JSONValue(true), usd, std::nullopt,
         "amount true doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {JSONValue(), usd, std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<Decimal> read;
        // Text that isn't a number gets the same words as from the plain number reader, under the
        // argument's name, here amount.
        EXPECT_EQ(readingRefusal([&] { read = AgentToolbox::money(&c.value, c.currency, "amount"); }), c.refusal)
            << c.value.text();
        EXPECT_EQ(read, c.read) << c.value.text();
    }
    EXPECT_EQ(AgentToolbox::money(nullptr, usd, "amount"), std::nullopt);
}

TEST(ToolArgumentsTest, Lookups) {
    AgentShop shop;
    // Entry numbers match in any case but aren't trimmed: the trailing space below makes the
    // lookup fail, and the refusal keeps it, which accounts for the two spaces before the dash.
    EXPECT_EQ(AgentToolbox::entry("je-1050", shop.books).number, "JE-1050");
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::entry("JE-1050 ", shop.books); }),
              "No entry JE-1050  \u2014 use search_entries to find its number.");
    const BusinessDocument draft = shop.draft({{"Design", "1", "10"}});
    shop.books.documents.append(draft);
    // Documents, unlike entries, are looked up after trimming, and a draft is reached by its id.
    // The refusal below shows the trimmed text, INV-9 without its spaces.
    EXPECT_EQ(AgentToolbox::document(" " + draft.id.toString() + "\t", shop.books).id, draft.id);
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::document(" INV-9 ", shop.books); }),
              "No invoice or bill INV-9 \u2014 use list_documents (drafts are found by their id).");

    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Studio";
    shop.books.brands.append(brand);
    // The name of the business itself gives no brand id. That isn't a failed lookup, since an
    // unknown name throws; the refusal below lists Shop ahead of the saved brand.
    const JSONValue own("shop");
    EXPECT_EQ(AgentToolbox::brandID(&own, shop.books), std::nullopt);
    const JSONValue studio(" STUDIO ");
    EXPECT_EQ(AgentToolbox::brandID(&studio, shop.books), brand.id);
    // A number is looked up as its text, so the refusal names 7 as the brand that wasn't found.
    const JSONValue seven(7);
    EXPECT_EQ(readingRefusal([&] { (void)AgentToolbox::brandID(&seven, shop.books); }),
              "No brand called 7. Brands: Shop, Studio.");
}

TEST(ChangeDescriptionsTest, Phrasings) {
    AgentShop shop;
    const Account& software = shop.account("Software");
    // Has to be in the books before the rows run: save_brand is worded as a change when the name
    // is known, in any case, and as an addition when it isn't.
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Studio";
    shop.books.brands.append(brand);
    using Args = std::vector<std::string>;
    // The arguments fill the summary's placeholders from left to right, so their order matters as
    // much as their text.
    struct Case {
        const char* tool;
        JSONValue input;
        const char* summary;
        Args arguments;
    };
    // Describing doesn't refuse: an unknown account code stays as sent, a missing price becomes an
    // empty text, and an input that isn't an object still gives Post with one empty argument.
    // Known codes become the account's display name, and amounts lose their grouping, so 1,250.50
    // shows as 1250.5. Some wordings depend on what was given: record_payment without an amount is
    // a payment in full, a blank new name removes the old one, and remove sent as the text true
    // isn't taken as a removal.
    const std::vector<Case> cases{
        {"recategorize_entry",
         JSONValue::makeObject(
             {{"number", "JE-1"}, {"from_account_code", std::stoll(software.code)}, {"to_account_code", "9999"}}),
         "Move %@ from %@ to %@",
         {"JE-1", software.displayName(), "9999"}},
        {"record_payment",
         JSONValue::makeObject({{"number", "INV-1"}, {"amount", "1,250.50"}}),
         "Record a payment of %@ on %@",
         {"1250.5", "INV-1"}},
        {"record_payment", JSONValue::makeObject({{"number", "INV-1"}}), "Record the payment of %@ in full", {"INV-1"}},
        // What approving pays shows when the agent gave it.
        {"pay_tax_return",
         JSONValue::makeObject({{"account_code", "9999"}, {"period_start", "2026-01-01"}, {"from_account_code", "1010"},
                                {"amount", 100.5}}),
         "Pay %@ on the %@ return from %@ from %@",
         {"100.5", "9999", "2026-01-01", shop.account("Bank account").displayName()}},
        {"pay_tax_return",
         JSONValue::makeObject({{"account_code", "9999"}, {"period_start", "2026-01-01"}, {"from_account_code", "1010"}}),
         "Pay the %@ return from %@ from %@",
         {"9999", "2026-01-01", shop.account("Bank account").displayName()}},
        {"set_exchange_rate",
         JSONValue::makeObject({{"currency", "eur"}, {"units_per_reporting", 0.9}}),
         "Set the %@ rate to %@ per %@ today",
         {"EUR", "0.9", "USD"}},
        {"set_exchange_rate",
         JSONValue::makeObject({{"currency", "eur"}, {"units_per_reporting", 0.9}, {"date", "2026-03-01"}}),
         "Set the %@ rate to %@ per %@ on %@",
         {"EUR", "0.9", "USD", "2026-03-01"}},
        {"record_trade",
         JSONValue::makeObject({{"holding", "ACME"}, {"amount", "12"}}),
         "Record income of %@ from %@",
         {"12", "ACME"}},
        {"record_trade",
         JSONValue::makeObject({{"kind", "buy"}, {"holding", "ACME"}, {"quantity", 3}}),
         "Buy %@ %@ at %@",
         {"3", "ACME", ""}},
        {"rename_account_group",
         JSONValue::makeObject({{"name", "Old"}, {"new_name", "   "}}),
         "Remove the name \u201c%@\u201d",
         {"Old"}},
        {"rename_holding_name",
         JSONValue::makeObject({{"name", "Old"}, {"new_name", " New \t name "}}),
         "Rename \u201c%@\u201d to \u201c%@\u201d",
         {"Old", "New name"}},
        {"save_brand", JSONValue::makeObject({{"name", "studio"}}), "Change the brand \u201c%@\u201d", {"studio"}},
        {"save_brand", JSONValue::makeObject({{"name", "Other"}}), "Add the brand \u201c%@\u201d", {"Other"}},
        {"set_prices",
         JSONValue::makeObject({{"prices", JSONValue::makeArray({1, 2, 3, 4, 5})}}),
         "Set prices for %@ holdings",
         {"5"}},
        {"import_trades",
         JSONValue::makeObject({{"file", "/home/me/trades.csv/"}}),
         "Import trades from %@",
         {"trades.csv"}},
        {"import_trades", JSONValue::makeObject({}), "Import trades from a CSV file", {}},
        {"revalue_holdings", JSONValue::makeObject({}), "Revalue investments at today\u2019s prices", {}},
        {"save_goal",
         JSONValue::makeObject({{"name", "Cash"}, {"remove", "true"}}),
         "Save the goal \u201c%@\u201d",
         {"Cash"}},
        {"file_tax_return",
         JSONValue::makeObject({{"payment", "Entry"}}),
         "Mark the %@ return from %@ filed with nothing to pay",
         {"", ""}},
        {"update_quote",
         JSONValue::makeObject({{"number", "Q-1"}, {"status", "accepted"}}),
         "Turn quote %@ into an invoice",
         {"Q-1"}},
        {"post_entry", JSONValue("not an object"), "Post %@", {""}},
        {"list_accounts", JSONValue::makeObject({}), "list_accounts", {}},
    };
    for (const Case& each : cases) {
        // The summary is used again below as the input to describedValues, which ties the two
        // functions together: rewording a summary in one can lose its value kinds in the other.
        const auto [summary, arguments] = AgentToolbox::describe(each.tool, each.input, shop.books);
        EXPECT_EQ(summary, each.summary) << each.tool << " " << each.input.text();
        EXPECT_EQ(arguments, each.arguments) << each.tool << " " << each.input.text();
        // A summary that says what its values are says it of each of them.
        const std::span<const DescribedValue> values = AgentToolbox::describedValues(summary);
        // An empty list means the values are plain texts, or that there are none, so the counts
        // are compared only when kinds are given.
        if (!values.empty()) EXPECT_EQ(values.size(), arguments.size()) << summary;
    }
    // A tool without a phrasing is described by its bare name, as list_accounts is above. Every
    // tool that can wait for approval must therefore give something other than its name, even for
    // a null input; adding one to queueable calls for a phrasing too.
    for (const std::string& name : AgentToolbox::queueable()) {
        EXPECT_NE(AgentToolbox::describe(name, JSONValue(), shop.books).first, name) << name << " has a phrasing";
    }
}

// The values of a waiting change are written by what the summary says they are, never by
// their look: the holding of a trade is its ticker even when it is all digits ("7203").
TEST(ChangeDescriptionsTest, EachSummarySaysWhatItsValuesAre) {
    using V = DescribedValue;
    // Kinds are listed in placeholder order. Buy has number, text, amount: a quantity, then the
    // ticker, then the price. Where every value is a text the list is empty instead of repeating
    // that kind, and a summary without placeholders gives an empty list as well.
    const std::vector<std::pair<const char*, std::vector<V>>> cases{
        {"Buy %@ %@ at %@", {V::number, V::text, V::amount}},
        {"Sell %@ %@ at %@", {V::number, V::text, V::amount}},
        {"Record income of %@ from %@", {V::amount, V::text}},
        {"Record a payment of %@ on %@", {V::amount, V::text}},
        {"Pay %@ on the %@ return from %@ from %@", {V::amount, V::text, V::date, V::text}},
        {"Budget %@ a month for %@", {V::amount, V::text}},
        {"Set the %@ rate to %@ per %@ on %@", {V::text, V::number, V::text, V::date}},
        {"Mark the %@ return from %@ filed, paid by %@", {V::text, V::date, V::text}},
        {"Revalue investments at %@ prices", {V::date}},
        {"Set prices for %@ holdings", {V::number}},
        // Numbers, names and files are texts.
        {"Add the holding \u201c%@\u201d", {}},
        {"Rename \u201c%@\u201d to \u201c%@\u201d", {}},
        {"Post %@", {}},
        {"Move %@ from %@ to %@", {}},
        {"Import trades from %@", {}},
        {"list_accounts", {}},
    };
    for (const auto& [summary, values] : cases) {
        const std::span<const DescribedValue> given = AgentToolbox::describedValues(summary);
        // A span has no equality operator, so its elements are copied into a vector to compare
        // both length and order.
        EXPECT_EQ(std::vector<V>(given.begin(), given.end()), values) << summary;
    }
}

} // namespace
} // namespace kelvo
