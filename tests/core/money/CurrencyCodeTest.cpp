#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cctype>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/money/CurrencyCode.h"

namespace kelvo {
namespace {

TEST(CurrencyCodeTest, EqualCodesShareOneText) {
    const struct {
        std::vector<std::string> spellings;
    } cases[] = {
        {{"USD", "usd", "Usd", "uSD"}},
        {{"STRASSE", "straße", "Straße"}},
        {{"A B", "a b"}},
        {{"", std::string()}},
    };
    for (const auto& c : cases) {
        const CurrencyCode first(c.spellings.front());
        for (const std::string& spelling : c.spellings) {
            const CurrencyCode code(spelling);
            EXPECT_EQ(&code.rawValue(), &first.rawValue()) << spelling;
            EXPECT_EQ(code, first) << spelling;
        }
    }
    EXPECT_EQ(&CurrencyCode("").rawValue(), &CurrencyCode().rawValue());
    EXPECT_EQ(sizeof(CurrencyCode), sizeof(void*));

    const CurrencyCode original = CurrencyCode::eur();
    const CurrencyCode copy = original; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(&copy.rawValue(), &original.rawValue());
    EXPECT_NE(CurrencyCode::eur(), CurrencyCode::usd());
}

TEST(CurrencyCodeTest, OrderAndHashGoByTextNotByWhenInterned) {
    // Interned in reverse order, so pool addresses give no hint of the text order.
    const CurrencyCode late("INTERN-ORDER-Z");
    const CurrencyCode early("intern-order-a");
    std::vector<CurrencyCode> codes = {late, CurrencyCode(), early, CurrencyCode("intern-order-m")};
    std::sort(codes.begin(), codes.end());
    std::vector<std::string> texts;
    for (const CurrencyCode& code : codes) texts.push_back(code.rawValue());
    EXPECT_EQ(texts, (std::vector<std::string>{"", "INTERN-ORDER-A", "INTERN-ORDER-M", "INTERN-ORDER-Z"}));
    EXPECT_EQ(early <=> early, std::strong_ordering::equal);
    EXPECT_EQ(std::hash<CurrencyCode>{}(early), std::hash<std::string>{}("INTERN-ORDER-A"));
}

TEST(CurrencyCodeTest, ConcurrentConstructionInternsEachTextOnce) {
    // Texts no other test uses: three-letter ones (the upper-case fast path, and lower-case in
    // half the threads) and longer ones that always go through case mapping.
    std::vector<std::string> texts;
    for (char letter = 'A'; letter <= 'Z'; ++letter) texts.push_back(std::string("ZQ") + letter);
    for (int i = 0; i < 40; ++i) texts.push_back("Pool-Test-" + std::to_string(i));

    constexpr int threads = 8;
    constexpr int rounds = 50;
    const std::size_t before = CurrencyCode::internedCount();
    std::vector<std::vector<const std::string*>> seen(threads, std::vector<const std::string*>(texts.size()));
    std::barrier start(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            auto& mine = seen[static_cast<std::size_t>(t)];
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const std::size_t index = (i + static_cast<std::size_t>(t)) % texts.size();
                    std::string spelling = texts[index];
                    if (t % 2 == 1)
                        std::transform(spelling.begin(), spelling.end(), spelling.begin(),
                                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    const std::string* text = &CurrencyCode(spelling).rawValue();
                    // Every round must give the pointer of the first; a change is kept as null.
                    if (round == 0)
                        mine[index] = text;
                    else if (mine[index] != text)
                        mine[index] = nullptr;
                }
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(CurrencyCode::internedCount() - before, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string* expected = &CurrencyCode(texts[i]).rawValue();
        EXPECT_EQ(*expected, CurrencyCode(texts[i]).rawValue());
        for (int t = 0; t < threads; ++t) EXPECT_EQ(seen[static_cast<std::size_t>(t)][i], expected) << texts[i];
    }
}

TEST(CurrencyCodeTest, EveryTextBecomesAnUpperCaseCode) {
    EXPECT_EQ(CurrencyCode("usd"), CurrencyCode::usd());
    EXPECT_EQ(CurrencyCode("Usd").rawValue(), "USD");
    EXPECT_EQ(CurrencyCode("straße").rawValue(), "STRASSE");
    EXPECT_EQ(CurrencyCode("a b").rawValue(), "A B");
    EXPECT_EQ(CurrencyCode("").rawValue(), "");
    EXPECT_EQ(CurrencyCode::eur().rawValue(), "EUR");
    EXPECT_EQ(CurrencyCode::sgd().description(), "SGD");
    EXPECT_EQ(CurrencyCode::idr().rawValue(), "IDR");
}

TEST(CurrencyCodeTest, MinorUnitsFollowTheFixedLists) {
    const struct {
        const char* code;
        int minorUnits;
    } cases[] = {
        {"JPY", 0}, {"IDR", 0}, {"KRW", 0}, {"UYI", 0}, {"XPF", 0}, {"KWD", 3}, {"BHD", 3},
        {"LYD", 3}, {"EUR", 2}, {"USD", 2}, {"ABC", 2}, {"", 2},    {"jpy", 0},
        {"JP", 2},  {"JPYY", 2}, {"KWDX", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyCode(c.code).minorUnits(), c.minorUnits) << c.code;
}

TEST(CurrencyCodeTest, AllIsSortedWithoutMetalsFundsAndTestCodes) {
    const auto& all = CurrencyCode::all();
    ASSERT_GT(all.size(), 100u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    for (const char* excluded : {"XAU", "XAG", "XDR", "XTS", "XXX", "CHE", "UYI", "USN", "CLF"})
        EXPECT_FALSE(CurrencyCode(excluded).isKnown()) << excluded;
    for (const char* known : {"USD", "EUR", "SGD", "IDR", "JPY", "KWD", "CHF", "AED"})
        EXPECT_TRUE(CurrencyCode(known).isKnown()) << known;
    EXPECT_FALSE(CurrencyCode("ABC").isKnown());
}

TEST(CurrencyCodeTest, CommonIsTheFixedShortList) {
    const auto& common = CurrencyCode::common();
    ASSERT_EQ(common.size(), 23u);
    EXPECT_EQ(common.front(), CurrencyCode::usd());
    EXPECT_EQ(common[1], CurrencyCode::eur());
    EXPECT_EQ(common[5], CurrencyCode::sgd());
    EXPECT_EQ(common.back(), CurrencyCode("NZD"));
}

TEST(CurrencyCodeTest, SymbolPrefersKnownSignsThenLocaleDataThenTheCode) {
    EXPECT_EQ(CurrencyCode::knownSigns().size(), 62u);
    const struct {
        const char* code;
        const char* symbol;
    } cases[] = {
        {"USD", "US$"}, {"SGD", "S$"}, {"JPY", "¥"},   {"DKK", "kr."}, {"KES", "KSh"},
        {"CHF", "CHF"}, {"EUR", "€"},  {"XYZ", "XYZ"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyCode(c.code).symbol(), c.symbol) << c.code;
    // Not in the fixed table: the sign comes from the locale data of a region using it.
    EXPECT_NE(CurrencyCode("GEL").symbol(), "GEL");
}

// Rate texts write a currency by the sign US English gives it, whatever the interface language.
TEST(CurrencyCodeTest, SymbolTextIsTheUsEnglishSignOrTheCode) {
    const struct {
        const char* code;
        const char* sign;
    } cases[] = {
        {"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"},   {"CAD", "CA$"},
        {"IDR", "Rp"}, {"CHF", "CHF"}, {"XYZ", "XYZ"}, {"A B", "A B"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyCode(c.code).symbolText(), c.sign) << c.code;
}

TEST(CurrencyCodeTest, NamesComeFromTheLocaleDataOrAreTheCode) {
    EXPECT_EQ(CurrencyCode::usd().name("en"), "US Dollar");
    EXPECT_EQ(CurrencyCode::usd().name("de_DE"), "US-Dollar");
    EXPECT_EQ(CurrencyCode("XYZ").name("en"), "XYZ");
    EXPECT_EQ(CurrencyCode("A B").name("en"), "A B");
}

TEST(CurrencyCodeTest, CountriesAreSortedNamesOfRegionsUsingTheCurrency) {
    const auto euro = CurrencyCode::eur().countries("en");
    EXPECT_TRUE(std::is_sorted(euro.begin(), euro.end()));
    EXPECT_NE(std::find(euro.begin(), euro.end(), "Germany"), euro.end());
    EXPECT_NE(std::find(euro.begin(), euro.end(), "France"), euro.end());
    EXPECT_EQ(CurrencyCode::sgd().countries("en"), std::vector<std::string>{"Singapore"});
    const auto german = CurrencyCode::eur().countries("de");
    EXPECT_NE(std::find(german.begin(), german.end(), "Deutschland"), german.end());
    EXPECT_TRUE(CurrencyCode("XYZ").countries("en").empty());
}

TEST(CurrencyCodeTest, SuggestsTheCurrencyATypedTextMeans) {
    const struct {
        const char* text;
        const char* expected; // nullptr: no suggestion
    } cases[] = {
        {" S$ ", "SGD"},
        {"", nullptr},
        {" \t ", nullptr},
        {"eur", "EUR"},
        {"\tusd", "USD"},
        {"Rp", "IDR"},
        {"$", "USD"},
        {"€", "EUR"},
        {"dollar", "AUD"},
        {"germany", "EUR"},
        {"singapore dollar", "SGD"},
        {"yen", "JPY"},
        {"nothing like a currency", nullptr},
    };
    for (const auto& c : cases) {
        const auto suggestion = CurrencyCode::suggestion(c.text, "en");
        if (c.expected == nullptr) {
            EXPECT_FALSE(suggestion.has_value()) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(suggestion.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(suggestion->rawValue(), c.expected) << '"' << c.text << '"';
        }
    }
}

} // namespace
} // namespace kelvo
