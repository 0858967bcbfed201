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

TEST(CurrencyCodeInterningTest, EqualCodesShareOneText) {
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

TEST(CurrencyCodeInterningTest, OrderAndHashGoByTextNotByWhenInterned) {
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

TEST(CurrencyCodeInterningTest, ConcurrentConstructionInternsEachTextOnce) {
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
                    if (round == 0) mine[index] = text;
                    else if (mine[index] != text) mine[index] = nullptr;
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

} // namespace
} // namespace kelvo
