/*
 * Builds the first state of a set of books, either from one fixed chart or from a chart put
 * together for a business. For the latter, short lists of account codes are joined according to
 * template and tax style, and each code is looked up in one master table that supplies type, group
 * and name. Names pass through the caller's translation on the way into the records, while codes
 * stay as written, because the later steps find accounts by code. The tax codes are made before
 * the chart is sorted, since they take the tax account from the end of the unsorted list.
 */
#include "core/books/StarterBooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/base/TextKey.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"

namespace kelvo {

namespace {

/// One account of the starter chart; `name` is the source text for every template but where
/// the template or tax style names it (4000, 6200, 2100). Every name the starter books store
/// is marked as a key of the translation tables, so books made in another language get it in
/// that language.
struct StarterAccount {
    // Key of the row: the code lists, `sourceName` and the control accounts all refer to an
    // account by this text.
    std::string_view code;
    // Empty for 2100, 4000 and 6200 in the starter chart, where `sourceName` supplies the text
    // instead.
    std::string_view name;
    AccountType type;
    std::string_view group; // empty: none
    // Also decides whether the account gets a currency; the credit card 2200 counts as a money
    // account here although it is a liability.
    bool isBank;
};

// The group is stored as plain text on each account, so rows that belong together must carry
// exactly the same text; the constants keep it so.
constexpr std::string_view currentAssets = textKey("Current assets");
constexpr std::string_view fixedAssets = textKey("Fixed assets");
constexpr std::string_view currentLiabilities = textKey("Current liabilities");

// A pool to pick from, not a chart in itself: a row reaches the books only when one of the code
// lists below names it. Codes must stay unique, because `row` returns the first match. The size
// must follow the number of rows, as a larger one would leave blank rows at the end.
constexpr std::array<StarterAccount, 33> starterChart{{
    {"1010", textKey("Bank account"), AccountType::asset, currentAssets, true},
    {"1100", textKey("Cash on hand"), AccountType::asset, currentAssets, true},
    {"1200", textKey("Accounts Receivable"), AccountType::asset, currentAssets, false},
    {"1300", textKey("Inventory"), AccountType::asset, currentAssets, false},
    {"1400", textKey("Prepaid expenses"), AccountType::asset, currentAssets, false},
    {"1500", textKey("Equipment"), AccountType::asset, fixedAssets, false},
    {"1510", textKey("Accumulated depreciation"), AccountType::asset, fixedAssets, false},
    {"2000", textKey("Accounts Payable"), AccountType::liability, currentLiabilities, false},
    {"2100", "", AccountType::liability, currentLiabilities, false},
    {"2200", textKey("Credit card"), AccountType::liability, currentLiabilities, true},
    {"2300", textKey("Accrued expenses"), AccountType::liability, currentLiabilities, false},
    {"2400", textKey("Customer deposits"), AccountType::liability, currentLiabilities, false},
    {"3000", textKey("Owner’s Equity"), AccountType::equity, "", false},
    {"3100", textKey("Retained Earnings"), AccountType::equity, "", false},
    {"3200", textKey("Owner’s drawings"), AccountType::equity, "", false},
    {"4000", "", AccountType::income, "", false},
    {"4100", textKey("Other income"), AccountType::income, "", false},
    {"4200", textKey("Shipping charged"), AccountType::income, "", false},
    {"5000", textKey("Cost of goods sold"), AccountType::expense, "", false},
    {"5100", textKey("Contractors"), AccountType::expense, "", false},
    {"5200", textKey("Shipping & fulfilment"), AccountType::expense, "", false},
    {"5300", textKey("Payment processing fees"), AccountType::expense, "", false},
    {"6000", textKey("Payroll"), AccountType::expense, "", false},
    {"6100", textKey("Software & subscriptions"), AccountType::expense, "", false},
    {"6200", "", AccountType::expense, "", false},
    {"6300", textKey("Marketing"), AccountType::expense, "", false},
    {"6400", textKey("Travel"), AccountType::expense, "", false},
    {"6500", textKey("Professional fees"), AccountType::expense, "", false},
    {"6600", textKey("Depreciation"), AccountType::expense, "", false},
    {"6700", textKey("Learning & books"), AccountType::expense, "", false},
    {"6800", textKey("Bank fees"), AccountType::expense, "", false},
    {"6900", textKey("Other expenses"), AccountType::expense, "", false},
    {"7900", textKey("Foreign exchange gain/loss"), AccountType::income, "", false},
}};

// Accounts of every template. The control accounts 1200, 2000 and 7900 are looked up by code after
// the chart is built, so dropping one from this list would leave that control account unset
// without an error.
constexpr std::array<std::string_view, 10> baseCodes{"1010", "1200", "2000", "3000", "3100",
                                                     "4000", "6100", "6800", "6900", "7900"};
// Added for every template but `minimal`. A code must not also stand in the base list or in a
// template's own list, since the lists are joined without removing duplicates and the account
// would be made twice.
constexpr std::array<std::string_view, 7> commonCodes{"1100", "2200", "3200", "4100", "6300", "6400", "6500"};
// With the base and common lists this gives 10 + 7 + 9 = 26 accounts before the tax account.
constexpr std::array<std::string_view, 9> servicesCodes{"1400", "1500", "1510", "2300", "2400",
                                                        "5100", "6000", "6200", "6600"};
// With the base and common lists this gives 10 + 7 + 10 = 27 accounts before the tax account.
constexpr std::array<std::string_view, 10> productsCodes{"1300", "1500", "1510", "4200", "5000",
                                                         "5200", "5300", "6000", "6200", "6600"};
// With the base and common lists this gives 10 + 7 + 2 = 19 accounts before the tax account.
constexpr std::array<std::string_view, 2> freelancerCodes{"6200", "6700"};

// The codes a template adds beyond the shared lists. The span points into the constant arrays
// above, which live as long as the program, so it may be kept freely.
std::span<const std::string_view> ownCodes(ChartTemplate chartTemplate) {
    switch (chartTemplate) {
    case ChartTemplate::services: return servicesCodes;
    case ChartTemplate::products: return productsCodes;
    case ChartTemplate::freelancer: return freelancerCodes;
    case ChartTemplate::minimal: return {};
    }
    // Reached only for a value outside the enumeration, which then adds nothing, as `minimal`
    // does.
    return {};
}

// The chart of `emptyBooks`.
constexpr std::array<StarterAccount, 24> emptyBooksChart{{
    {"1010", "Bank account", AccountType::asset, "Current assets", true},
    {"1100", "Cash on hand", AccountType::asset, "Current assets", true},
    {"1200", "Accounts Receivable", AccountType::asset, "Current assets", false},
    {"1400", "Prepaid Expenses", AccountType::asset, "Current assets", false},
    {"1500", "Equipment", AccountType::asset, "Fixed assets", false},
    {"1510", "Accumulated Depreciation", AccountType::asset, "Fixed assets", false},
    {"2000", "Accounts Payable", AccountType::liability, "", false},
    {"2100", "Sales Tax Payable", AccountType::liability, "", false},
    {"2200", "Credit Card", AccountType::liability, "", true},
    {"2300", "Accrued Expenses", AccountType::liability, "", false},
    {"3000", "Owner\u2019s Equity", AccountType::equity, "", false},
    {"3100", "Retained Earnings", AccountType::equity, "", false},
    {"4000", "Sales", AccountType::income, "", false},
    {"4100", "Other Income", AccountType::income, "", false},
    {"5000", "Cost of Sales", AccountType::expense, "", false},
    {"6000", "Payroll", AccountType::expense, "", false},
    {"6100", "Software", AccountType::expense, "", false},
    {"6200", "Rent & Office", AccountType::expense, "", false},
    {"6300", "Marketing", AccountType::expense, "", false},
    {"6400", "Travel", AccountType::expense, "", false},
    {"6500", "Professional Fees", AccountType::expense, "", false},
    {"6600", "Depreciation", AccountType::expense, "", false},
    {"6900", "Other Expenses", AccountType::expense, "", false},
    {"7900", "Foreign Exchange Gain/Loss", AccountType::income, "", false},
}};

// The account `source` describes, with a fresh id; a money account holds `reporting`.
Account accountFrom(const StarterAccount& source, std::string name, std::optional<std::string> group,
                    const CurrencyCode& reporting) {
    Account account;
    // A fresh id on each call: two books made from the same row share no account id.
    account.id = Uuid::random();
    account.code = std::string(source.code);
    // Name and group arrive ready to store, so whether they are translated is the caller's choice.
    account.name = std::move(name);
    account.type = source.type;
    account.group = std::move(group);
    account.isBank = source.isBank;
    // Other accounts keep the initial value of `currencies`.
    if (source.isBank) account.currencies = {reporting};
    return account;
}

// The master row of `code`. The code must be in `starterChart`: the search result is dereferenced
// without a check, so a code added to one of the lists needs its row there first.
const StarterAccount& row(std::string_view code) {
    return *std::find_if(starterChart.begin(), starterChart.end(),
                         [&](const StarterAccount& r) { return r.code == code; });
}

/// The source text of an account's name, for the accounts the template or tax style names.
std::string_view sourceName(const StarterAccount& account, ChartTemplate chartTemplate, TaxStyle tax) {
    // Without a tax style the chart has no 2100, so the choice here matters only for `salesTax`
    // and `vat`.
    if (account.code == "2100") return tax == TaxStyle::vat ? textKey("VAT payable") : textKey("Sales tax payable");
    if (account.code == "4000") {
        switch (chartTemplate) {
        case ChartTemplate::products: return textKey("Product sales");
        case ChartTemplate::freelancer: return textKey("Client work");
        // Covers `services` and `minimal`.
        default: return textKey("Sales");
        }
    }
    if (account.code == "6200") {
        switch (chartTemplate) {
        case ChartTemplate::products: return textKey("Rent & storage");
        case ChartTemplate::freelancer: return textKey("Home office");
        // In practice this is the name for `services`, as `minimal` has no account 6200.
        default: return textKey("Rent & office");
        }
    }
    return account.name;
}

// A tax code with a fresh id. The rate is stored as given, with no range check; an exempt code
// passes neither a payable account nor a filing schedule.
TaxCode taxCode(std::string code, std::string name, Decimal rate, TaxCode::Kind kind, std::optional<Uuid> account,
                std::optional<FilingSchedule> filing) {
    TaxCode result;
    result.id = Uuid::random();
    result.code = std::move(code);
    result.name = std::move(name);
    result.rate = rate;
    result.kind = kind;
    result.payableAccountID = account;
    result.filing = filing;
    return result;
}

// The id of the first account with `code`, or none when the chart lacks it. It searches by code,
// so it gives the same answer before and after sorting.
std::optional<Uuid> idWithCode(const std::vector<Account>& accounts, std::string_view code) {
    const auto found = std::find_if(accounts.begin(), accounts.end(), [&](const Account& a) { return a.code == code; });
    if (found == accounts.end()) return std::nullopt;
    return found->id;
}

} // namespace

// Copies the fixed chart row by row in its stored order, which is already ascending by code. The
// names go in as written, without translation. Unlike `starter`, it makes no tax codes, although
// the chart has account 2100, and leaves the control accounts unset.
Workspace emptyBooks(std::string name, CurrencyCode reporting) {
    RecordList<Account> chart;
    chart.reserve(emptyBooksChart.size());
    for (const StarterAccount& row : emptyBooksChart) {
        chart.append(accountFrom(row, std::string(row.name),
                                 row.group.empty() ? std::nullopt : std::optional(std::string(row.group)), reporting));
    }
    // `reporting` may be moved only now, because the loop above reads it for each money account.
    return Workspace(Uuid::random(), std::move(name), std::move(reporting), std::move(chart), {}, {}, {}, {},
                     std::nullopt, std::nullopt);
}

Workspace starter(std::string name, CurrencyCode reporting, ChartTemplate chartTemplate, TaxStyle tax, Decimal taxRate,
                  const StoredNames& names) {
    // An empty `std::function` throws when called, hence the test. A group's text is looked up
    // again for each account in it, so a mapping that varied between calls would split one group
    // into several.
    const auto stored = [&](std::string_view text) { return names ? names(text) : std::string(text); };

    std::vector<std::string_view> codes(baseCodes.begin(), baseCodes.end());
    // Example: `services` with sales tax joins 10 + 7 + 9 codes and then 2100, giving 27 accounts;
    // `minimal` without tax stays at 10.
    if (chartTemplate != ChartTemplate::minimal) codes.insert(codes.end(), commonCodes.begin(), commonCodes.end());
    const auto own = ownCodes(chartTemplate);
    codes.insert(codes.end(), own.begin(), own.end());
    // Must stay the last code added, because the tax codes below take the last account as their
    // payable account.
    if (tax != TaxStyle::none) codes.push_back("2100");

    std::vector<Account> accounts;
    accounts.reserve(codes.size());
    for (std::string_view code : codes) {
        const StarterAccount& source = row(code);
        accounts.push_back(accountFrom(source, stored(sourceName(source, chartTemplate, tax)),
                                       source.group.empty() ? std::nullopt : std::optional(stored(source.group)),
                                       reporting));
    }

    std::vector<TaxCode> taxCodes;
    const Decimal exemptRate;
    if (tax == TaxStyle::salesTax) {
        // The chart is still in the order of `codes`, so the last account is 2100. After the sort
        // below it would be 7900.
        const Uuid payable = accounts.back().id;
        taxCodes.push_back(taxCode("SALES", stored(textKey("Sales tax")), taxRate, TaxCode::Kind::sales, payable,
                                   FilingSchedule{FilingSchedule::Every::quarterly, 31, 4}));
        taxCodes.push_back(taxCode("EXEMPT", stored(textKey("Exempt")), exemptRate, TaxCode::Kind::exempt,
                                   std::nullopt, std::nullopt));
    } else if (tax == TaxStyle::vat) {
        // Same rule as for sales tax: the last account is 2100 until the sort. Sales and purchase
        // VAT both point to it.
        const Uuid payable = accounts.back().id;
        const FilingSchedule monthly{FilingSchedule::Every::monthly, 31, 4};
        taxCodes.push_back(
            taxCode("VAT", stored(textKey("VAT on sales")), taxRate, TaxCode::Kind::sales, payable, monthly));
        taxCodes.push_back(
            taxCode("VAT-IN", stored(textKey("VAT on purchases")), taxRate, TaxCode::Kind::purchase, payable, monthly));
        taxCodes.push_back(taxCode("EXEMPT", stored(textKey("Exempt or zero-rated")), exemptRate,
                                   TaxCode::Kind::exempt, std::nullopt, std::nullopt));
    }

    // Compares codes as text, which matches their numeric order because they all have four digits.
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const Account& a, const Account& b) { return a.code < b.code; });
    // Ids are copied out here because the accounts are moved into the books below. All three codes
    // are in the base list, so they are found for every template.
    ControlAccounts chosen{idWithCode(accounts, "1200"), idWithCode(accounts, "2000"), idWithCode(accounts, "7900")};

    // Built before `reporting` is moved into the books on the next statement.
    RateTable rates(reporting, {});
    Workspace books(Uuid::random(), std::move(name), std::move(reporting), RecordList<Account>(std::move(accounts)), {},
                    {}, RecordList<TaxCode>(std::move(taxCodes)), {}, std::move(rates), std::nullopt);
    books.controlAccounts = chosen;
    books.tax = TaxSettings();
    return books;
}

} // namespace kelvo
