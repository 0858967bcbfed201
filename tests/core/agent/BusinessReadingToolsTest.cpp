#include <gtest/gtest.h>

#include "AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

JSONValue perform(AgentShop& shop, std::string_view name, const JSONValue& input = JSONValue::makeObject({})) {
    const ToolOutcome outcome = AgentToolbox::run(name, input, shop.books, shop.today, "A", AgentPermission::ask);
    EXPECT_FALSE(outcome.changed) << name;
    return outcome.result;
}

std::string text(const JSONValue& value, std::string_view key) {
    const JSONValue* member = value[key];
    return member != nullptr ? member->string().value_or("?") : "absent";
}

TEST(TaxSummaryToolTest, OwedCollectedAndTheIncomeTaxReserve) {
    AgentShop shop;
    // JE-1051 already made 100 of sales this month; this one adds 100 more with 20 of tax.
    (void)postSale(shop, {{"Bank account", "120", "0"}, {"Sales", "0", "100", shop.vat.id},
                          {"Sales Tax Payable", "0", "20"}});
    TaxCode input;
    input.id = Uuid::random();
    input.code = "IN";
    input.name = "Input tax";
    input.rate = dec("0.125");
    input.kind = TaxCode::Kind::purchase;
    input.payableAccountID = shop.account("Accrued Expenses").id;
    shop.books.taxCodes.append(input);
    TaxCode shared = shop.vat;
    shared.id = Uuid::random();
    shared.code = "VAT2";
    shop.books.taxCodes.append(shared);
    TaxCode exempt;
    exempt.id = Uuid::random();
    exempt.code = "EX";
    exempt.kind = TaxCode::Kind::exempt;
    shop.books.taxCodes.append(exempt);
    JournalEntry prepaid = shop.entry("JE-1060", EntryStatus::posted);
    prepaid.lines[0].accountID = shop.account("Accrued Expenses").id;
    prepaid.lines[0].debit = dec("8");
    prepaid.lines[1].accountID = shop.account("Bank account").id;
    prepaid.lines[1].credit = dec("8");
    shop.books.entries.append(prepaid);
    shop.books.tax.incomeTaxRate = dec("0.25");
    shop.books.tax.paidByYear["2026-01-01"] = dec("10");

    const JSONValue answer = perform(shop, "get_tax_summary", JSONValue::makeObject({{"ignored", 1}}));
    EXPECT_EQ(answer.object()->size(), 9u);
    const JSONValue::Array& codes = *answer["tax_codes"]->array();
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_EQ(codes[0].object()->size(), 7u);
    EXPECT_EQ(text(codes[0], "code"), "VAT");
    EXPECT_EQ(text(codes[0], "kind"), "sales");
    EXPECT_EQ(text(codes[0], "rate"), "0.2");
    EXPECT_EQ(text(codes[0], "owed_now"), "20");
    EXPECT_EQ(text(codes[0], "collected_this_month"), "20");
    EXPECT_EQ(text(codes[0], "paid_this_month"), "0");
    EXPECT_EQ(text(codes[1], "rate"), "0.125");
    EXPECT_EQ(text(codes[1], "owed_now"), "-8");
    EXPECT_EQ(text(codes[2], "owed_now"), "20") << "a shared account shows its whole balance on each code";
    EXPECT_EQ(text(codes[3], "owed_now"), "0");
    EXPECT_EQ(text(answer, "income_tax_rate"), "0.25");
    EXPECT_EQ(text(answer, "profit_year_to_date"), "200");
    EXPECT_EQ(text(answer, "income_tax_estimate"), "50");
    EXPECT_EQ(text(answer, "income_tax_already_paid"), "10");
    EXPECT_EQ(text(answer, "income_tax_still_to_set_aside"), "40");
    EXPECT_EQ(text(answer, "total_to_set_aside"), "80");
    EXPECT_EQ(text(answer, "fiscal_year_start"), "2026-01-01");
    EXPECT_EQ(text(answer, "note"), "Estimates from the user's own rates. Not tax advice.");

    // Paid beyond the estimate: nothing left to set aside, never a negative amount.
    shop.books.tax.paidByYear["2026-01-01"] = dec("75");
    EXPECT_EQ(text(perform(shop, "get_tax_summary"), "income_tax_still_to_set_aside"), "0");
}

TEST(TaxSummaryToolTest, FiscalYearsAndLosses) {
    struct Case {
        const char* today;
        int startMonth;
        const char* yearStart;
    };
    for (const Case& each : {Case{"2025-03-15", 4, "2024-04-01"}, Case{"2025-04-01", 4, "2025-04-01"},
                             Case{"2025-12-31", 1, "2025-01-01"}}) {
        AgentShop shop;
        shop.books.taxCodes.clear();
        shop.books.entries.clear();
        shop.today = day(each.today);
        shop.books.tax.fiscalYearStartMonth = each.startMonth;
        JournalEntry cost = shop.entry("JE-1", EntryStatus::posted);
        cost.date = shop.today;
        cost.lines[0].accountID = shop.account("Software").id;
        cost.lines[1].accountID = shop.account("Bank account").id;
        std::swap(cost.lines[1].debit, cost.lines[1].credit);
        shop.books.entries.append(cost);
        const JSONValue answer = perform(shop, "get_tax_summary");
        EXPECT_EQ(text(answer, "fiscal_year_start"), each.yearStart) << each.today;
        EXPECT_TRUE(answer["tax_codes"]->array()->empty());
        EXPECT_EQ(text(answer, "profit_year_to_date"), "-100");
        EXPECT_EQ(text(answer, "income_tax_estimate"), "0");
        EXPECT_EQ(text(answer, "income_tax_still_to_set_aside"), "0");
        EXPECT_EQ(text(answer, "total_to_set_aside"), "0");
    }
}

} // namespace
} // namespace kelvo
