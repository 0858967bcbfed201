/*
 * Runs the save_recurring and list_recurring tools against small sets of books and checks how
 * repeating entries and invoices are stored, dated and described. A request starts as JSON text,
 * goes through the tool with a permission, and is then judged twice: by the tool's own answer and
 * by the item left in shop.books.recurring. Books are built fresh inside each test, and per case
 * where one case could colour the next. Refused requests are held against a copy of the books
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include "core/records/RecurringItem.h"
#include "core/recurring/RecurringRuns.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Left without its closing brace, so it isn't valid JSON until a caller appends "}" or further
// members that end in one.
const std::string rent = R"({"name":"Rent","frequency":"monthly","day":15,"amount":"900","debit_account_code":"6200",)"
                         R"("credit_account_code":"1010")";

// The rent item with the members of `change` (",\"key\":value}", as they would follow its own)
// in place of its own: a request gives each key once.
std::string rentWith(const std::string& change) {
    JSONValue::Object members = *JSONValue::parse(rent + "}").object();
    // The first character is dropped because it is the joining comma: ,"times":12} becomes
    // {"times":12}. A change must therefore start with a comma and end with its brace; an empty
    // one would make substr throw.
    const JSONValue changed = JSONValue::parse("{" + change.substr(1));
    // Overwriting matters here: a plain insert would keep the rent's own "monthly" when a case
    // passes "weekly", and the case would test the unchanged item.
    for (const auto& [key, value] : *changed.object()) members.insert_or_assign(key, value);
    return JSONValue(std::move(members)).text();
}

// Saves with the allow permission but lists with ask, so reading items is also shown to work
// without full permission.
struct RecurringShop : WorkShop {
    JSONValue listed(std::size_t at = 0) {
        // Returned by value because the array belongs to a temporary outcome that is gone once
        // this statement ends; a reference would dangle.
        return (*run("list_recurring", args("{}"), AgentPermission::ask).result.array())[at];
    }
    std::string save(const std::string& input) {
        return statusOf(run("save_recurring", args(input), AgentPermission::allow));
    }
};

// Follows one item from an empty list through an add and a change. No start is passed, so the
// schedule begins on the shop's day, 2026-03-10, and the first day 15 after it is 2026-03-15.
// Nothing has run yet, so all 12 times remain.
TEST(RecurringToolsTest, AddsListsAndChangesByName) {
    RecurringShop shop;
    EXPECT_EQ(shop.run("list_recurring", args("{}"), AgentPermission::allow).result.text(), "[]");
    EXPECT_EQ(shop.save(rentWith(R"(,"times":12})")), "added");
    const JSONValue item = shop.listed();
    EXPECT_EQ(item["schedule"]->string(), "monthly on day 15");
    EXPECT_EQ(item["next"]->string(), "2026-03-15");
    EXPECT_EQ(item["debit"]->string(), "6200 \u00B7 Rent & Office");
    EXPECT_EQ(item["when_due"]->string(), "create_draft");
    EXPECT_EQ(item["makes"]->string(), "entry");
    EXPECT_EQ(item["remaining"]->integer(), 12);
    EXPECT_TRUE(item["repeating_invoice"]->isNull());

    // The name is matched without regard to case or surrounding spaces, and the stored spelling
    // "Rent" survives. Members left out keep their values: day 15 is not sent again, yet it is
    // still in the new schedule.
    const ToolOutcome changed =
        shop.run("save_recurring", args(R"({"name":"  rent ","interval":2,"when_due":"post","paused":true})"),
                 AgentPermission::allow);
    EXPECT_EQ(changed.result["name"]->string(), "Rent");
    EXPECT_EQ(statusOf(changed), "changed");
    EXPECT_EQ(shop.listed()["schedule"]->string(), "every 2 months on day 15");
    EXPECT_EQ(shop.listed()["when_due"]->string(), "post");
    EXPECT_TRUE(shop.listed()["next"]->isNull()) << "paused";
    // A second item here would mean the change was saved as an add.
    ASSERT_EQ(shop.books.recurring.size(), 1u);
}

// An item that runs rarely, or starts far ahead, is dated for agents as the Recurring screen
// dates it: its next run is looked for as far as the screen looks, not 400 days.
TEST(RecurringToolsTest, ARareItemsNextRunIsTheOneTheScreenShows) {
    // These dates lie more than 400 days after the shop's day. Eighteen months from 2026-01-15 is
    // 2027-07-15, and every second December from 2025 skips 2026 and lands on 2027-12-01.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(,"frequency":"yearly","month":12,"day":1,"interval":2,"start":"2025-12-01"})", "2027-12-01"},
        {R"(,"frequency":"monthly","day":15,"start":"2027-09-15"})", "2027-09-15"},
        {R"(,"frequency":"monthly","day":15,"interval":18,"start":"2026-01-15"})", "2027-07-15"},
        {R"(,"frequency":"yearly","month":1,"day":5,"interval":5,"start":"2026-01-05"})", "2031-01-05"},
    };
    for (const auto& [schedule, next] : cases) {
        RecurringShop shop;
        // Cuts the rent back to its name, then adds the amount and accounts again, so that the
        // case's own schedule members are the first and sole ones of their keys.
        ASSERT_EQ(shop.save(rent.substr(0, rent.find(",\"frequency\"")) +
                            R"(,"amount":"900","debit_account_code":"6200","credit_account_code":"1010")" + schedule),
                  "added")
            << schedule;
        // The date is worked out directly and also read from the tool, and both are held to the
        // same literal, so the two can't drift together unnoticed.
        const std::optional<LocalDate> shown = nextRunAfter(shop.books.recurring[0], shop.today);
        ASSERT_TRUE(shown.has_value()) << schedule;
        EXPECT_EQ(shown->toString(), next) << schedule;
        EXPECT_EQ(shop.listed()["next"]->string(), next) << schedule;
    }
}

TEST(RecurringToolsTest, FrequenciesAndTheirLimits) {
    // Months and days out of range are pulled to the nearest limit for yearly and monthly items:
    // month 13 gives 12, day 0 gives 1 and day 40 gives 31. Weekly days are not treated this way;
    // Refusals shows day 15 turned down.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(,"frequency":"yearly","month":13,"day":31})", "yearly on 12/31"},
        {R"(,"frequency":"monthly","day":0})", "monthly on day 1"},
        {R"(,"frequency":"monthly","day":40})", "monthly on day 31"},
        {R"(,"frequency":"quarterly","month":1,"day":15,"interval":2})", "quarterly from month 1, day 15"},
        {R"(,"frequency":"weekly","day":2})", "weekly on weekday 2"},
        {R"(,"frequency":"daily","interval":30,"start":"2026-03-01"})", "every 30 days from 2026-03-01"},
    };
    for (const auto& [change, schedule] : cases) {
        RecurringShop shop;
        ASSERT_EQ(shop.save(rent + "}"), "added");
        // Each case changes a saved monthly item instead of adding one, so it also covers moving
        // from one frequency to another.
        EXPECT_EQ(shop.save(R"({"name":"Rent")" + change), "changed") << change;
        EXPECT_EQ(shop.listed()["schedule"]->string(), schedule) << change;
    }
    RecurringShop shop;
    ASSERT_EQ(shop.save(rentWith(R"(,"frequency":"daily","interval":1})")), "added");
    // An interval of 1 is stored as no interval, although a daily request must still pass one, as
    // Refusals shows.
    EXPECT_EQ(shop.books.recurring[0].interval, std::nullopt);
    // Every day is one day, never "every 1 days".
    EXPECT_EQ(shop.listed()["schedule"]->string(), "every day from 2026-03-10");
}

TEST(RecurringToolsTest, Refusals) {
    RecurringShop shop;
    // The second case is refused because these books hold no item named Rent, so the request
    // counts as an add and lacks its required members. With such an item present, the same text
    // would be a change.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name":" "})", "name is required"},
        {R"({"name":"Rent","amount":"5"})",
         "A new recurring item needs frequency, amount, debit_account_code and credit_account_code."},
        {rentWith(R"(,"frequency":"weekly","day":15})"), "For weekly, day is the weekday 1\u20137 (1 = Sunday)"},
        {rentWith(R"(,"frequency":"fortnightly"})"), "frequency must be daily, weekly, monthly, quarterly or yearly"},
        {rentWith(R"(,"frequency":"daily"})"), "daily needs interval: the number of days between each, e.g. 30"},
        {rentWith(R"(,"interval":0})"), "interval must be between 1 and 366"},
        {rentWith(R"(,"interval":367})"), "interval must be between 1 and 366"},
        {rentWith(R"(,"times":-1})"), "times can't be negative"},
        {rentWith(R"(,"amount":"0"})"), "amount must be above zero"},
        {rentWith(R"(,"currency":"EUR"})"), "No EUR rate is entered. Pass rate or set one with set_exchange_rate."},
        {rentWith(R"(,"currency":"EUR","rate":"0"})"),
         "No EUR rate is entered. Pass rate or set one with set_exchange_rate."},
        {rentWith(R"(,"credit_account_code":"6200"})"), "The debit and credit accounts must differ."},
        {R"({"name":"Hosting","bill_from":"INV-0001"})", ""},
    };
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "100"}}));
    ASSERT_EQ(invoice.number, "INV-0001");
    // Copied after the invoice is issued, since issuing changes the books too.
    const Workspace before = shop.books;
    for (const auto& [input, message] : cases) {
        const std::string expected = message.empty() ? "INV-0001 is an invoice: use invoice_from." : message;
        EXPECT_EQ(shop.refusal("save_recurring", args(input), AgentPermission::allow), expected) << input;
    }
    // One comparison after the loop is enough: a trace left by one of the refused requests would
    // still show here.
    EXPECT_EQ(shop.books, before);
}

// The rate comes from the books when the request names a currency without a rate, and a rate in
// the request wins over it. The currency is accepted in lower case and stored as EUR.
TEST(RecurringToolsTest, ForeignItemsTakeTheirRateAgainOnEveryChange) {
    RecurringShop shop;
    shop.books.rates.set(ExchangeRate{CurrencyCode("EUR"), day("2026-03-01"), dec("0.9")});
    ASSERT_EQ(shop.save(rentWith(R"(,"currency":"eur"})")), "added");
    EXPECT_EQ(shop.books.recurring[0].amount.currency, CurrencyCode("EUR"));
    EXPECT_EQ(shop.books.recurring[0].rate, dec("0.9"));
    EXPECT_EQ(shop.save(R"({"name":"Rent","paused":true,"rate":"0.95"})"), "changed");
    EXPECT_EQ(shop.books.recurring[0].rate, dec("0.95"));
    // An amount sent without a currency is taken in USD, so the item stops being foreign and its
    // rate becomes 1. To keep it in euros, a caller has to send the currency again with the new
    // amount.
    EXPECT_EQ(shop.save(R"({"name":"Rent","amount":"950"})"), "changed");
    EXPECT_EQ(shop.books.recurring[0].amount.currency, CurrencyCode::usd());
    EXPECT_EQ(shop.books.recurring[0].rate, dec("1"));
}

// With invoice_from, the request needs no frequency, amount or account codes, which a new entry
// item can't do without.
TEST(RecurringToolsTest, RepeatsAnInvoice) {
    RecurringShop shop;
    const BusinessDocument invoice = shop.issued(shop.draft({{"Retainer", "1", "1000"}}));
    const std::string number = invoice.number;
    const ToolOutcome added =
        shop.run("save_recurring", args(R"({"name":"Retainer","invoice_from":")" + number + R"(","day":1,"times":3})"),
                 AgentPermission::allow);
    EXPECT_EQ(statusOf(added), "added");
    EXPECT_EQ(added.result["repeats"]->string(), number);
    const JSONValue item = shop.listed();
    EXPECT_EQ(item["makes"]->string(), "invoice");
    EXPECT_EQ(item["repeating_invoice"]->operator[]("customer")->string(), "Acme");
    EXPECT_EQ(item["repeating_invoice"]->operator[]("copied_from")->string(), number);
    EXPECT_EQ(item["remaining"]->integer(), 3);
    // Set to the day before the start, so the start day itself doesn't count as already generated.
    EXPECT_EQ(shop.books.recurring[0].generatedThrough, shop.books.recurring[0].start.addingDays(-1));
}

// A repeating invoice's answer adds up: its lines' nets (after their discounts) to its subtotal,
// and the subtotal and the tax of the lines' codes to the item's amount, each line naming its code.
TEST(RecurringToolsTest, ARepeatingInvoiceAddsUpToItsAmount) {
    RecurringShop shop;
    // The first line carries the VAT code and the second none, so the tax of 200 comes from the
    // 1000 alone. The second line is 3 × 33.33 = 99.99, and 10 percent off leaves 89.99 after
    // rounding, which gives the subtotal 1089.99 and the amount 1289.99.
    BusinessDocument sale = shop.draft({{"Retainer", "1", "1000", std::nullopt, shop.vat.id}, {"Hosting", "3", "33.33"}});
    sale.lines[1].discount = LineDiscount{LineDiscountKind::percent, dec("10")};
    const BusinessDocument invoice = shop.issued(sale);
    (void)shop.run("save_recurring", args(R"({"name":"Retainer","invoice_from":")" + invoice.number + R"(","day":1})"),
                   AgentPermission::allow);
    // Kept in a named variable because made and lines below refer into it.
    const JSONValue item = shop.listed();
    const JSONValue& made = *item["repeating_invoice"];
    const JSONValue::Array& lines = *made["lines"]->array();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["tax_code"]->string(), "VAT");
    EXPECT_TRUE(lines[1]["tax_code"]->isNull());
    EXPECT_EQ(lines[1]["discount_percent"]->string(), "10");
    Decimal nets;
    // Added as decimals, not floating point, so the comparison with the subtotal is exact to the
    // cent.
    for (const JSONValue& line : lines) nets += *Decimal::parse(*line["net"]->string());
    EXPECT_EQ(nets, *Decimal::parse(*made["subtotal"]->string()));
    EXPECT_EQ(made["subtotal"]->string(), "1089.99");
    EXPECT_EQ(made["tax"]->string(), "200");
    EXPECT_EQ(*Decimal::parse(*made["subtotal"]->string()) + *Decimal::parse(*made["tax"]->string()),
              *Decimal::parse(*item["amount"]->string()));
}

} // namespace
} // namespace kelvo
