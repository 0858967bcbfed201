/*
 * Checks the option lists behind the account and currency pickers: their order, headings, labels,
 * details and field texts. The account tests run over one constant set of accounts and mostly
 * reduce the result to pairs of number and heading. The currency tests index into the built list,
 * whose first group holds the currencies passed in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/views/kit/model/PickerOptions.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The code puts each type in its own thousand, so codes sort by the enum's order first and by n
// second: a type with value 0 and n = 2 gives 1002, value 1 and n = 5 gives 2005.
Account account(std::uint64_t n, AccountType type, std::vector<CurrencyCode> currencies = {}, bool archived = false) {
    Account a;
    a.id = test::id(n);
    a.code = std::to_string(1000 * (static_cast<int>(type) + 1) + static_cast<int>(n));
    a.name = "Account " + std::to_string(n);
    a.type = type;
    a.currencies = std::move(currencies);
    a.isArchived = archived;
    return a;
}

// The types are mixed, so a list grouped by type cannot come from keeping this order. Account 4 is
// the only archived one, and account 2 the only one with currencies.
const RecordList<Account> books = {
    account(1, AccountType::expense),   account(2, AccountType::asset, {CurrencyCode::eur(), CurrencyCode::usd()}),
    account(3, AccountType::income),    account(4, AccountType::asset, {}, true),
    account(5, AccountType::liability), account(6, AccountType::equity),
    account(7, AccountType::asset),
};

// Tries the ids 1 to 7 against each option, so an option that matches none of them drops out of
// the result without a failure. A missing section reads as an empty string.
std::vector<std::pair<std::uint64_t, std::string>>
idsAndSections(const std::vector<SelectOption<std::optional<Uuid>>>& options) {
    std::vector<std::pair<std::uint64_t, std::string>> result;
    for (const auto& option : options)
        for (std::uint64_t n = 1; n <= 7; ++n)
            if (option.value == test::id(n)) result.emplace_back(n, option.section.value_or(""));
    return result;
}

TEST(AccountPickerTest, GroupsByTypeInOrderSkippingArchivedAccounts) {
    // A null filter lets accounts of each type through, and an empty type list gives no type the
    // lead.
    const auto options = PickerOptions::accounts(books, nullptr, {});
    EXPECT_EQ(idsAndSections(options),
              (std::vector<std::pair<std::uint64_t, std::string>>{
                  {2, "Assets"}, {7, "Assets"}, {5, "Liabilities"}, {6, "Equity"}, {3, "Income"}, {1, "Expenses"}}));
    EXPECT_EQ(options[0].label, books[1].displayName());
    EXPECT_EQ(options[0].detail, "EUR \u00B7 USD");
    EXPECT_EQ(options[1].detail, "");
}

TEST(AccountPickerTest, FirstTypesLeadAndTheRestShareOneHeading) {
    // Only the leading type keeps its own heading. The others stay in their usual order, assets to
    // income, under one shared heading.
    const auto options = PickerOptions::accounts(books, nullptr, {AccountType::expense});
    EXPECT_EQ(idsAndSections(options), (std::vector<std::pair<std::uint64_t, std::string>>{{1, "Expenses"},
                                                                                           {2, "Other accounts"},
                                                                                           {7, "Other accounts"},
                                                                                           {5, "Other accounts"},
                                                                                           {6, "Other accounts"},
                                                                                           {3, "Other accounts"}}));
}

TEST(AccountPickerTest, TheFilterNeverBringsBackArchivedAccounts) {
    const auto options =
        PickerOptions::accounts(books, [](const Account& a) { return a.type == AccountType::asset; }, {});
    // Account 4 passes this filter, being an asset, yet stays out because it is archived.
    EXPECT_EQ(idsAndSections(options),
              (std::vector<std::pair<std::uint64_t, std::string>>{{2, "Assets"}, {7, "Assets"}}));
}

// The texts of parts (an account's currencies, a wide currency field) join with the
// interface's separator: plain in a left-to-right interface, each part isolated and the dot
// set wider in a right-to-left one.
TEST(CurrencyPickerTest, PartsJoinTheInterfacesWay) {
    const std::string fsi = "\u2068", pdi = "\u2069";
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const test::ScopedFormatLanguage formatsInLanguage(language);
        const bool rightToLeft = std::string(language) == "ar";
        // Taken from the code under test, so the check below covers how the parts are joined, not
        // what the dollar is called in Arabic.
        const std::string name = PickerOptions::currencyInfo(CurrencyCode::usd(), language).name;
        const auto part = [&](const std::string& text) { return rightToLeft ? fsi + text + pdi : text; };
        const std::string gap = rightToLeft ? "\u2002\u00B7\u2002" : " \u00B7 ";
        const auto accounts = PickerOptions::accounts(books, nullptr, {});
        EXPECT_EQ(accounts[0].detail, part("EUR") + gap + part("USD"));
        EXPECT_EQ(accounts[1].detail, "");
        const auto currencies = PickerOptions::currencies({CurrencyCode::usd()}, true, language);
        EXPECT_EQ(currencies[0].fieldLabel, part("USD") + gap + part(name));
        // The narrow field holds a single part, so it gets neither separator nor isolates, in
        // Arabic too.
        EXPECT_EQ(PickerOptions::currencies({CurrencyCode::usd()}, false, language)[0].fieldLabel, "USD");
    }
}

TEST(CurrencyPickerTest, EachCurrencyAppearsOnceInItsFirstGroup) {
    // USD is given twice, as the first argument and in the list. It leads once, EUR follows, and
    // index 2 is already in the next group.
    const auto offered = PickerOptions::offeredFirst(CurrencyCode::usd(), {CurrencyCode::eur(), CurrencyCode::usd()});
    const auto options = PickerOptions::currencies(offered, true, "en");
    ASSERT_GE(options.size(), 3u);
    EXPECT_EQ(options[0].value, CurrencyCode::usd());
    EXPECT_EQ(options[0].section, "In these books");
    EXPECT_EQ(options[1].value, CurrencyCode::eur());
    EXPECT_EQ(options[2].section, "Common");
    // Counts over the whole list, so USD repeated under a later heading would fail here.
    EXPECT_EQ(
        std::count_if(options.begin(), options.end(), [](const auto& o) { return o.value == CurrencyCode::usd(); }), 1);
    EXPECT_EQ(options[0].label, "US Dollar");
    EXPECT_EQ(options[0].code, "USD");
    EXPECT_EQ(options[0].fieldLabel, "USD \u00B7 US Dollar");
    EXPECT_EQ(options[0].detail, CurrencyCode::usd().symbol());
    EXPECT_NE(std::find(options[0].keywords.begin(), options[0].keywords.end(), "United States"),
              options[0].keywords.end());
    EXPECT_EQ(options.back().section, "All currencies");

    const auto narrow = PickerOptions::currencies({CurrencyCode::eur()}, false, "en");
    EXPECT_EQ(narrow[0].fieldLabel, "EUR");
}

TEST(CurrencyPickerTest, NamesFollowTheLanguageAndSignsEqualToTheCodeAreLeftOut) {
    EXPECT_EQ(PickerOptions::currencyInfo(CurrencyCode::eur(), "de").name, "Euro");
    EXPECT_EQ(PickerOptions::currencyInfo(CurrencyCode::usd(), "de").name, "US-Dollar");
    EXPECT_EQ(PickerOptions::currencyInfo(CurrencyCode::usd(), "en").name, "US Dollar");
    for (const CurrencyCode& code : CurrencyCode::all()) {
        const auto info = PickerOptions::currencyInfo(code, "en");
        // A currency whose sign would only repeat its code has no symbol at all, so there is
        // something to compare only where one is set.
        if (info.symbol) {
            EXPECT_NE(*info.symbol, code.rawValue());
        }
    }
}

TEST(CurrencyPickerTest, TheOptionalPickerStartsWithTheEmptyChoice) {
    const auto options = PickerOptions::optionalCurrencies(std::nullopt, {CurrencyCode::eur()}, "None", "en");
    ASSERT_GE(options.size(), 2u);
    // The empty choice has neither value nor heading, so it stands above the first group.
    EXPECT_EQ(options[0].value, std::nullopt);
    EXPECT_EQ(options[0].label, "None");
    EXPECT_EQ(options[0].section, std::nullopt);
    EXPECT_EQ(options[1].value, CurrencyCode::eur());
    EXPECT_EQ(options[1].section, "In these books");
}

} // namespace
} // namespace kelvo
