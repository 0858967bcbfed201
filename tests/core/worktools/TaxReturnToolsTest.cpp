#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "support/JournalRecords.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// The shop with 20.00 of sales tax collected on an invoice of 2026-03-01.
struct TaxShop : WorkShop {
    TaxShop() { (void)issued(draft({{"Design", "1", "100", std::nullopt, vat.id}})); }

    JSONValue salesTaxReturn() {
        const ToolOutcome returns = run("get_tax_returns", args("{}"), AgentPermission::ask);
        for (const JSONValue& each : *returns.result.array()) {
            if (each["account_code"]->string() == "2100" && each["period_start"]->string() == "2026-01-01") {
                return each;
            }
        }
        ADD_FAILURE() << "no return";
        return JSONValue();
    }

    /// A posted entry of `amount` from the bank to the sales tax account on `date`; its number.
    std::string paidToTaxOffice(const char* date, const char* amount) {
        const JournalEntry entry = makeEntry(
            date, {line(account("Sales Tax Payable"), amount, "0"), line(account("Bank account"), "0", amount)},
            nextEntryNumber(books, day(date)), "Tax office");
        record(books, entry);
        return entry.number;
    }
};

const std::string payArgs = R"({"account_code":"2100","period_start":"2026-01-01","from_account_code":"1010")";

TEST(TaxReturnToolsTest, ListsTheReturnsWithTheirFigures) {
    TaxShop shop;
    const JSONValue taxReturn = shop.salesTaxReturn();
    ASSERT_NE(taxReturn.object(), nullptr);
    EXPECT_EQ(taxReturn["collected"]->string(), "20");
    EXPECT_EQ(taxReturn["account"]->string(), "2100 \u00B7 Sales Tax Payable");
    EXPECT_EQ(taxReturn["codes"]->text(), "[\"VAT\"]");
    EXPECT_EQ(taxReturn["kind"]->string(), "sales");
    EXPECT_EQ(taxReturn["paid_so_far"]->string(), "0");
    EXPECT_EQ(taxReturn["filing"], nullptr);
    EXPECT_EQ(taxReturn["period"]->string()->rfind("2026-01-01 \u2013 ", 0), 0u);
}

// The payment entry is numbered on the day the tool runs, as the window's payment sheet and
// every other agent entry number theirs, whatever day the payment is dated.
TEST(TaxReturnToolsTest, PaysInPartsAndNumbersOnTheDayItRuns) {
    TaxShop shop;
    shop.books.numbering.yearly = true;
    const std::string expected = nextEntryNumber(shop.books, shop.today);
    ASSERT_NE(expected, nextEntryNumber(shop.books, day("2027-01-05")));
    const ToolOutcome part =
        shop.run("pay_tax_return", args(payArgs + R"(,"amount":"5","date":"2027-01-05"})"), AgentPermission::allow);
    EXPECT_EQ(statusOf(part), "part_paid");
    EXPECT_EQ(part.result["entry_number"]->string(), expected);
    EXPECT_EQ(part.result["paid_so_far"]->string(), "5");
    const ToolOutcome rest =
        shop.run("pay_tax_return", args(payArgs + R"(,"date":"2026-03-10"})"), AgentPermission::allow);
    EXPECT_EQ(statusOf(rest), "paid");
    EXPECT_EQ(rest.result["amount"]->string(), "15");
    EXPECT_EQ(rest.result["paid_so_far"]->string(), "20");
    EXPECT_EQ(shop.refusal("pay_tax_return", args(payArgs + "}"), AgentPermission::allow),
              "That return is already paid.");
    const JSONValue paidReturn = shop.salesTaxReturn();
    ASSERT_NE(paidReturn["filing"], nullptr);
    EXPECT_EQ((*paidReturn["filing"])["payments"]->array()->size(), 2u);
}

TEST(TaxReturnToolsTest, PayingRefusals) {
    TaxShop shop;
    const Workspace before = shop.books;
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"account_code":"2100"})", "period_start is required, e.g. 2026-10-01"},
        {R"({"account_code":"2100","period_start":"2026-02-01","from_account_code":"1010"})",
         "No tax return for 2100 \u00B7 Sales Tax Payable starting 2026-02-01. Call get_tax_returns for the periods."},
        // An amount given that pays nothing is the agent's to mend, while the return still owes.
        {payArgs + R"(,"amount":"0"})", "amount must be above zero"},
        {payArgs + R"(,"amount":"-5"})", "amount must be above zero"},
        {payArgs + R"(,"amount":-5})", "amount must be above zero"},
        {payArgs + R"(,"amount":"0.001"})", "amount must be above zero"},
    };
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("pay_tax_return", args(input), AgentPermission::allow), message) << input;
    }
    EXPECT_EQ(shop.books, before);
}

// A return that owes nothing takes no payment, whatever amount is given, as the window offers
// none for it: paid, it read as tax reclaimed in its own period and its payment was lost.
TEST(TaxReturnToolsTest, AReturnThatOwesNothingTakesNoPayment) {
    WorkShop shop;
    const Workspace before = shop.books;
    for (const char* amount : {"", R"(,"amount":"5")", R"(,"amount":5)"}) {
        const std::string refusal =
            shop.refusal("pay_tax_return", args(payArgs + amount + "}"), AgentPermission::allow);
        EXPECT_TRUE(refusal.starts_with("Nothing is owed for 2100 2026-01-01 \u2013 ")) << refusal;
        EXPECT_TRUE(refusal.ends_with(": use payment nothing_owed.")) << refusal;
    }
    EXPECT_EQ(shop.books, before);
}

// A tax is paid from the accounts the window's payment sheet offers: bank and cash, cards, and
// the account of a tax an owner paid personally; any other is refused, naming what is taken.
TEST(TaxReturnToolsTest, PaysOnlyFromTheAccountsThePaymentSheetOffers) {
    const std::string takes = " can't pay a tax: from_account_code takes a bank, cash or card account in USD, or 3000 "
                              "\u00B7 Owner\u2019s Equity for tax an owner paid personally.";
    const std::vector<std::pair<const char*, std::string>> cases{
        {"1010", "paid"},
        {"2200", "paid"},
        {"3000", "paid"},
        {"3100", "3100 \u00B7 Retained Earnings" + takes},
        {"3300", "3300 \u00B7 Partner capital" + takes},
        {"6100", "6100 \u00B7 Software" + takes},
    };
    for (const auto& [code, expected] : cases) {
        TaxShop shop;
        // An owner's equity account that is not the one of a tax paid personally.
        shop.books.accounts.append(makeAccount("3300", "Partner capital", AccountType::equity));
        const Workspace before = shop.books;
        const JSONValue input =
            args(R"({"account_code":"2100","period_start":"2026-01-01","from_account_code":")" + std::string(code) +
                 "\"}");
        if (expected == "paid") {
            EXPECT_EQ(statusOf(shop.run("pay_tax_return", input, AgentPermission::allow)), "paid") << code;
        } else {
            EXPECT_EQ(shop.refusal("pay_tax_return", input, AgentPermission::allow), expected);
            EXPECT_EQ(shop.books, before) << code;
        }
    }
}

TEST(TaxReturnToolsTest, Filing) {
    TaxShop shop;
    const std::string fileArgs = R"({"account_code":"2100","period_start":"2026-01-01")";
    for (const char* payment : {R"(,"payment":"paid"})", R"(,"payment":5})", "}"}) {
        EXPECT_EQ(shop.refusal("file_tax_return", args(fileArgs + payment), AgentPermission::allow),
                  "payment must be nothing_owed, not_paid or entry");
    }
    // No entry_number is an entry the books do not have, told where the numbers are.
    EXPECT_EQ(shop.refusal("file_tax_return", args(fileArgs + R"(,"payment":"entry"})"), AgentPermission::allow),
              "No entry  \u2014 use search_entries to find its number.");
    EXPECT_EQ(shop.refusal("file_tax_return", args(fileArgs + R"(,"filed_on":"soon","payment":"x"})"),
                           AgentPermission::allow),
              "Dates must be YYYY-MM-DD, got soon");
    EXPECT_EQ(shop.refusal("file_tax_return", args(fileArgs + R"(,"payment":"entry","entry_number":"JE-1051"})"),
                           AgentPermission::allow)
                  .rfind("That entry can't pay 2100 2026-01-01 \u2013 ", 0),
              0u);
    const ToolOutcome filed =
        shop.run("file_tax_return", args(fileArgs + R"(,"payment":"not_paid"})"), AgentPermission::allow);
    EXPECT_EQ(statusOf(filed), "filed_not_paid");
    const JSONValue taxReturn = shop.salesTaxReturn();
    ASSERT_NE(taxReturn["filing"], nullptr);
    EXPECT_TRUE((*taxReturn["filing"])["paid_on"]->isNull());
    EXPECT_EQ(taxReturn["paid_so_far"]->string(), "0");
}

// Filing with an entry that pays only part of the return says so, with the amount the filing
// now holds; the entry that pays the rest makes it paid.
TEST(TaxReturnToolsTest, FilingWithAnEntryThatPaysPartSaysPartPaid) {
    TaxShop shop;
    const auto payment = [&](const char* date, const char* amount) { return shop.paidToTaxOffice(date, amount); };
    const auto file = [&](const std::string& number) {
        return shop.run("file_tax_return",
                        args(R"({"account_code":"2100","period_start":"2026-01-01","payment":"entry","entry_number":")" +
                             number + "\"}"),
                        AgentPermission::allow);
    };
    const ToolOutcome part = file(payment("2026-03-06", "15"));
    EXPECT_EQ(statusOf(part), "part_paid");
    EXPECT_EQ(part.result["amount"]->string(), "15");
    EXPECT_EQ(shop.salesTaxReturn()["status"]->string(), "part_paid");
    const ToolOutcome rest = file(payment("2026-03-07", "5"));
    EXPECT_EQ(statusOf(rest), "paid");
    EXPECT_EQ(rest.result["amount"]->string(), "20");
}

// The entries that may already have paid a return are offered while it is owed, the first five
// of them; a return paid through the tool offers none, whatever came into its account since.
TEST(TaxReturnToolsTest, PossiblePaymentsAreTheFirstFiveWhileTheReturnIsOwed) {
    const auto intoTheTaxAccount = [](TaxShop& shop) {
        for (const char* amount : {"1", "1.5", "2", "2.5", "3", "0.5"}) (void)shop.paidToTaxOffice("2026-03-05", amount);
    };
    TaxShop owed;
    EXPECT_EQ(owed.salesTaxReturn()["possible_payments"], nullptr);
    intoTheTaxAccount(owed);
    const JSONValue listed = owed.salesTaxReturn();
    ASSERT_NE(listed["possible_payments"], nullptr);
    ASSERT_EQ(listed["possible_payments"]->array()->size(), 5u);
    for (const JSONValue& candidate : *listed["possible_payments"]->array()) {
        EXPECT_EQ(candidate["memo"]->string(), "Tax office");
        EXPECT_EQ(candidate["same_amount"]->flag(), false);
    }

    TaxShop paid;
    ASSERT_EQ(statusOf(paid.run("pay_tax_return", args(payArgs + "}"), AgentPermission::allow)), "paid");
    intoTheTaxAccount(paid);
    EXPECT_EQ(paid.salesTaxReturn()["possible_payments"], nullptr);
}

} // namespace
} // namespace kelvo
