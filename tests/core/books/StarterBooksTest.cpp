/*
 * Builds starter books through starter() from a name, a currency, a chart template, a tax style
 * and a rate, and checks what comes out. One test crosses the templates with the tax styles and
 * takes each result on through a ledger, a balance sheet and an encode and decode round trip. The
 * others pin exact codes, names and filing schedules for single combinations, and the last passes
 * in a naming function and counts what it is asked. The tests share no books, just two small
 * helpers that list codes in stored order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/books/StarterBooks.h"
#include "core/chart/ControlChecks.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Contact.h"
#include "support/ServicesBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Keeps the stored order and any repeated code, because callers test sorting, uniqueness and
// positions on the result.
std::vector<std::string> codesOf(const Workspace& books) {
    std::vector<std::string> codes;
    for (const Account& account : books.accounts) codes.push_back(account.code);
    return codes;
}

// Order counts here too: the result is compared with an exact list, so EXEMPT before SALES would
// fail.
std::vector<std::string> taxCodesOf(const Workspace& books) {
    std::vector<std::string> codes;
    for (const TaxCode& code : books.taxCodes) codes.push_back(code.code);
    return codes;
}

// Lookup by name is exact in letter case: "Freelancer" gives no value instead of the nearest
// match.
TEST(StarterBooksTest, RawTextsAreTheCaseNames) {
    EXPECT_EQ(enumFromName<ChartTemplate>("freelancer"), ChartTemplate::freelancer);
    EXPECT_EQ(enumFromName<ChartTemplate>("Freelancer"), std::nullopt);
    EXPECT_EQ(enumFromName<TaxStyle>("salesTax"), TaxStyle::salesTax);
    EXPECT_EQ(enumFromName<TaxStyle>("salestax"), std::nullopt);
    EXPECT_EQ(enumName(TaxStyle::vat), "vat");
}

/// Every template with every tax style gives sound books: a sorted chart of unique codes, the
/// control accounts each allowed their role, tax codes on an existing liability, a ledger that
/// posts an opening entry into a balanced balance sheet, and a books file that reads back.
TEST(StarterBooksTest, EveryTemplateAndTaxStyleGivesSoundBooks) {
    // Sizes are those without tax. A tax style adds one account, the payable account 2100, so
    // services with VAT expects 26 + 1 = 27 while minimal without tax stays at 10. Both maps are
    // read with at(), which throws for a missing key, so a new template or tax style needs its row
    // here.
    const std::map<ChartTemplate, std::size_t> sizes{{ChartTemplate::services, 26},
                                                     {ChartTemplate::products, 27},
                                                     {ChartTemplate::freelancer, 19},
                                                     {ChartTemplate::minimal, 10}};
    const std::map<TaxStyle, std::vector<std::string>> codes{
        {TaxStyle::none, {}}, {TaxStyle::salesTax, {"SALES", "EXEMPT"}}, {TaxStyle::vat, {"VAT", "VAT-IN", "EXEMPT"}}};
    for (const auto& [chartTemplate, templateName] : enumCases(ChartTemplate{})) {
        for (const auto& [tax, taxName] : enumCases(TaxStyle{})) {
            // Goes with the checks below, since a failure inside the two loops would not otherwise
            // tell which combination it came from.
            const std::string label = std::string(templateName) + " / " + std::string(taxName);
            const Workspace books = starter("Shop", CurrencyCode::eur(), chartTemplate, tax, dec("0.2"));
            EXPECT_EQ(books.name, "Shop") << label;
            EXPECT_EQ(books.version, 1) << label;
            EXPECT_EQ(books.accounts.size(), sizes.at(chartTemplate) + (tax == TaxStyle::none ? 0 : 1)) << label;
            EXPECT_EQ(taxCodesOf(books), codes.at(tax)) << label;
            EXPECT_TRUE(books.entries.empty() && books.contacts.empty() && books.documents.empty()) << label;
            EXPECT_EQ(books.tax, TaxSettings()) << label;
            EXPECT_EQ(books.numbering, NumberingSettings()) << label;
            // The rate table starts without rates but already carries the chosen currency as its
            // base, so it differs from a table made for another currency.
            EXPECT_EQ(books.rates, RateTable(CurrencyCode::eur(), {})) << label;
            EXPECT_EQ(books.closedThrough, std::nullopt) << label;

            const auto chart = codesOf(books);
            EXPECT_TRUE(std::is_sorted(chart.begin(), chart.end())) << label;
            // The sort check alone would accept equal neighbours such as 2000, 2000. A set drops
            // repeats, so equal sizes prove that no code occurs twice.
            EXPECT_EQ(std::set<std::string>(chart.begin(), chart.end()).size(), chart.size()) << label;
            std::set<Uuid> ids;
            for (const Account& account : books.accounts) {
                ids.insert(account.id);
                // Codes are ordered as text, and numbers of one length sort the same way as text
                // and as numbers.
                EXPECT_EQ(account.code.size(), 4u) << label;
                // A bank account is limited to the books' currency; the others get an empty
                // currency list.
                EXPECT_EQ(account.currencies,
                          account.isBank ? std::vector{CurrencyCode::eur()} : std::vector<CurrencyCode>{})
                    << label << " " << account.code;
                // Groups belong to assets and liabilities alone, so an equity, income or expense
                // account with a group fails as surely as an asset without one.
                const bool grouped = account.type == AccountType::asset || account.type == AccountType::liability;
                EXPECT_EQ(account.group.has_value(), grouped) << label << " " << account.code;
                EXPECT_FALSE(account.isArchived);
            }
            EXPECT_EQ(ids.size(), books.accounts.size()) << label;

            // An assertion that stops the test, because the next lines dereference the optional.
            ASSERT_TRUE(books.controlAccounts) << label;
            EXPECT_EQ(books.controlAccounts->receivable, withCode(books, "1200").id) << label;
            EXPECT_EQ(books.controlAccounts->payable, withCode(books, "2000").id) << label;
            EXPECT_EQ(books.controlAccounts->exchange, withCode(books, "7900").id) << label;
            // Asks the opposite way round: from the account id to its role, where the lines above
            // went from the role to the id.
            EXPECT_EQ(accountRole(books, withCode(books, "1200").id), AccountRole::receivable) << label;
            EXPECT_EQ(accountRole(books, withCode(books, "2000").id), AccountRole::payable) << label;
            EXPECT_EQ(accountRole(books, withCode(books, "7900").id), AccountRole::exchange) << label;
            for (const TaxCode& code : books.taxCodes) {
                // An exempt code has no rate, account or filing. The checks below the continue
                // expect a rate of 0.2 and account 2100, so they must not run for it.
                if (code.kind == TaxCode::Kind::exempt) {
                    EXPECT_TRUE(code.rate.isZero() && !code.payableAccountID && !code.filing) << label;
                    continue;
                }
                EXPECT_EQ(code.rate, dec("0.2")) << label;
                // Under VAT this holds for both VAT and VAT-IN, which post to the same account.
                EXPECT_EQ(code.payableAccountID, withCode(books, "2100").id) << label;
                EXPECT_EQ(withCode(books, "2100").type, AccountType::liability) << label;
            }

            Ledger ledger = ledgerOf(books);
            JournalEntry opening;
            opening.id = Uuid::random();
            opening.number = "JE-0001";
            opening.date = day("2024-01-01");
            opening.memo = "Opening balances";
            opening.status = EntryStatus::posted;
            // The signs carry the two sides: 500 on the bank and -500 on equity add up to zero,
            // and the bank side alone then appears as total assets of 500.
            JournalLine bank = line(withCode(books, "1010"), "500", CurrencyCode::eur());
            JournalLine owner = line(withCode(books, "3000"), "-500", CurrencyCode::eur());
            opening.lines = {bank, owner};
            // Without this entry in the ledger the sheet below would say nothing, so a refusal
            // ends the test here.
            ASSERT_NO_THROW(ledger.record(opening)) << label;
            const BalanceSheet sheet = balanceSheet(ledger, day("2024-12-31"));
            EXPECT_TRUE(sheet.isBalanced()) << label;
            EXPECT_EQ(sheet.totalAssets(), dec("500")) << label;

            // Compares whole workspaces, so a field lost or altered in the stored form shows up
            // even if no line above looks at it.
            EXPECT_EQ(Workspace::decode(books.encoded()), books) << label;
        }
    }
}

TEST(StarterBooksTest, MinimalWithoutTaxHasTheTenBaseAccounts) {
    // A rate of 0.1 is passed along with no tax style. It has no effect: neither a tax code nor
    // account 2100 appears.
    const Workspace books = starter("", CurrencyCode::usd(), ChartTemplate::minimal, TaxStyle::none, dec("0.1"));
    EXPECT_EQ(codesOf(books), (std::vector<std::string>{"1010", "1200", "2000", "3000", "3100", "4000", "6100", "6800",
                                                        "6900", "7900"}));
    EXPECT_EQ(withCode(books, "4000").name, "Sales");
    EXPECT_EQ(std::count_if(books.accounts.begin(), books.accounts.end(), [](const Account& a) { return a.isBank; }),
              1);
    EXPECT_TRUE(books.taxCodes.empty());
    // Follows from the single bank account counted above: being the only one is itself a role.
    EXPECT_EQ(accountRole(books, withCode(books, "1010").id), AccountRole::onlyBank);
}

TEST(StarterBooksTest, TemplatesNameTheirOwnAccounts) {
    const Workspace services = starter("S", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::vat, dec("0.2"));
    const auto chart = codesOf(services);
    // These positions show that 2100 is put in its place by code, between 2000 and 2200, and not
    // added at the end of the chart.
    EXPECT_EQ(chart[6], "2000");
    EXPECT_EQ(chart[7], "2100");
    EXPECT_EQ(chart[8], "2200");
    EXPECT_EQ(withCode(services, "2100").name, "VAT payable");
    EXPECT_EQ(withCode(services, "6200").name, "Rent & office");
    EXPECT_EQ(services.taxCodes[0].payableAccountID, services.taxCodes[1].payableAccountID);
    // The schedule depends on the tax style: monthly for VAT here, quarterly for sales tax below.
    EXPECT_EQ(services.taxCodes[0].filing, (FilingSchedule{FilingSchedule::Every::monthly, 31, 4}));
    EXPECT_EQ(services.taxCodes[1].kind, TaxCode::Kind::purchase);
    EXPECT_EQ(services.taxCodes[2].name, "Exempt or zero-rated");
    // The apostrophe is the typographic one, so a plain ' in the name would not match.
    EXPECT_EQ(withCode(services, "3000").name, "Owner\u2019s Equity");
    EXPECT_EQ(withCode(services, "1510").type, AccountType::asset);
    // The exchange account counts as income although its code comes after those of the 6000 range.
    EXPECT_EQ(withCode(services, "7900").type, AccountType::income);

    const Workspace products =
        starter("P", CurrencyCode::usd(), ChartTemplate::products, TaxStyle::salesTax, dec("-1"));
    // The 27 accounts of the template plus 2100 for sales tax.
    EXPECT_EQ(products.accounts.size(), 28u);
    EXPECT_EQ(withCode(products, "4000").name, "Product sales");
    EXPECT_EQ(withCode(products, "6200").name, "Rent & storage");
    EXPECT_EQ(withCode(products, "2100").name, "Sales tax payable");
    EXPECT_EQ(products.taxCodes[0].filing, (FilingSchedule{FilingSchedule::Every::quarterly, 31, 4}));
    EXPECT_EQ(products.taxCodes[0].rate, dec("-1")); // stored unchanged
    EXPECT_TRUE(products.taxCodes[1].rate.isZero());

    const Workspace freelancer = starter("F", CurrencyCode::usd(), ChartTemplate::freelancer, TaxStyle::none, dec("0"));
    const auto freelancerChart = codesOf(freelancer);
    EXPECT_EQ(freelancerChart.size(), 19u);
    EXPECT_EQ(withCode(freelancer, "4000").name, "Client work");
    EXPECT_EQ(withCode(freelancer, "6200").name, "Home office");
    // The freelancer chart leaves these codes out altogether; withCode() is no use for showing
    // that an account is absent, so the codes are counted.
    EXPECT_EQ(std::count(freelancerChart.begin(), freelancerChart.end(), "6000"), 0);
    EXPECT_EQ(std::count(freelancerChart.begin(), freelancerChart.end(), "6600"), 0);
}

TEST(StarterBooksTest, NamesPassThroughTheCallersFunctionOncePerStoredText) {
    std::map<std::string, int> asked;
    // Counts every request by its source text and puts the rest in brackets, so a translated name
    // is easy to tell from a raw one. Two texts become "Income" on purpose: accounts whose names
    // end up equal must still stay separate accounts.
    const auto translate = [&](std::string_view text) {
        ++asked[std::string(text)];
        return text == "Sales" || text == "Other income" ? std::string("Income") : "[" + std::string(text) + "]";
    };
    const Workspace books =
        starter("Books", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::salesTax, dec("0.07"), translate);
    EXPECT_EQ(books.name, "Books");
    EXPECT_EQ(withCode(books, "1200").name, "[Accounts Receivable]");
    EXPECT_EQ(withCode(books, "1200").group, "[Current assets]");
    EXPECT_EQ(withCode(books, "4000").name, withCode(books, "4100").name); // two texts, one name
    EXPECT_EQ(books.taxCodes[0].name, "[Sales tax]");
    // The name was translated but the code was not, as codes identify records and must not change
    // with the language.
    EXPECT_EQ(books.taxCodes[0].code, "SALES");
    EXPECT_EQ(asked["Current assets"], 4); // 1010, 1100, 1200, 1400: once per account
    EXPECT_EQ(asked["Current liabilities"], 5);
    EXPECT_EQ(asked["Bank account"], 1);
    // Uses count() because asked["1200"] would itself insert the key with a zero.
    EXPECT_EQ(asked.count("1200"), 0u);
    // The control accounts still point to the right records after translation, so their links do
    // not hang on the English names.
    EXPECT_EQ(books.controlAccounts->receivable, withCode(books, "1200").id);
}

} // namespace
} // namespace kelvo
