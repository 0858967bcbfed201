/*
 * Checks provider and model records and the catalogue that completes them: what a kind supplies
 * when a field is left out, which addresses count as local, how records are coded as JSON,
 * compared and hashed, and how a model's id leads to its prices. Two helpers build the records,
 * and each test then changes the few fields it is about.
 */
#include "core/provider/AIProvider.h"

#include <gtest/gtest.h>

#include "core/json/JsonCoding.h"
#include "core/provider/AICatalog.h"
#include "support/RecordCoding.h"

namespace kelvo {
namespace {

AIProvider providerAt(AIProviderKind kind, std::string baseURL, std::vector<AIModel> models = {}) {
    return AIProvider(Uuid::random(), kind, std::nullopt, std::move(baseURL), std::move(models), std::nullopt, "");
}

AIModel model(std::string id, std::optional<double> input = std::nullopt, std::optional<double> output = std::nullopt) {
    AIModel m;
    // Copied here and moved on the next line: the id serves as the title too, and after the move
    // its content could no longer be relied on.
    m.id = id;
    m.title = std::move(id);
    m.input = input;
    m.output = output;
    return m;
}

TEST(AIProviderKindTest, KindsCodeOnlyAsTheirExactRawText) {
    EXPECT_EQ(encodeJson(AIProviderKind::lmstudio), "\"lmstudio\"");
    test::expectDecodingError<AIProviderKind>("\"Ollama\"", DecodingErrorCase::unknownCase);
    test::expectDecodingError<AIProviderKind>("\"OpenAI\"", DecodingErrorCase::unknownCase);
    EXPECT_EQ(ProviderKinds::presets().front(), AIProviderKind::anthropic);
    EXPECT_EQ(ProviderKinds::presets().back(), AIProviderKind::custom);
}

TEST(AIProviderKindTest, SubtitlesAndDefaultsFollowTheKind) {
    EXPECT_EQ(ProviderKinds::subtitle(AIProviderKind::gemini), "Paid per use to Google Gemini");
    EXPECT_EQ(ProviderKinds::subtitle(AIProviderKind::azure), "Paid per use to Azure OpenAI");
    EXPECT_EQ(ProviderKinds::subtitle(AIProviderKind::local), ProviderKinds::subtitle(AIProviderKind::lmstudio));
    EXPECT_EQ(ProviderKinds::tagline(AIProviderKind::local), ProviderKinds::tagline(AIProviderKind::lmstudio));
    // Three rules hold for each preset: a kind needs a key exactly when it is not local, Anthropic
    // alone uses its own format, and Azure alone names a header. A new preset that breaks one of
    // them fails here.
    for (const AIProviderKind kind : ProviderKinds::presets()) {
        EXPECT_EQ(ProviderKinds::needsKey(kind), !ProviderKinds::isLocal(kind));
        EXPECT_EQ(ProviderKinds::format(kind) == AIFormat::anthropic, kind == AIProviderKind::anthropic);
        EXPECT_EQ(!ProviderKinds::authHeader(kind).empty(), kind == AIProviderKind::azure);
    }
    EXPECT_EQ(ProviderKinds::authStyle(AIProviderKind::azure), AIAuthStyle::header);
    EXPECT_EQ(ProviderKinds::authStyle(AIProviderKind::anthropic), AIAuthStyle::xApiKey);
    EXPECT_EQ(ProviderKinds::defaultBaseURL(AIProviderKind::local), "http://localhost:11434/v1");
    EXPECT_EQ(ProviderKinds::defaultBaseURL(AIProviderKind::custom), "");
}

TEST(AIProviderTest, NewProviderTakesItsKindsNameAndAddress) {
    const AIProvider azure(Uuid::random(), AIProviderKind::azure, std::nullopt, std::nullopt, {}, std::nullopt, "");
    EXPECT_EQ(azure.name, "Azure OpenAI");
    EXPECT_EQ(azure.baseURL, ProviderKinds::defaultBaseURL(AIProviderKind::azure));
    EXPECT_EQ(azure.authHeaderName(), "api-key");
    // This kind brings no name or address, so the stored name stays empty and displayName()
    // supplies the text to show.
    const AIProvider custom(Uuid::random(), AIProviderKind::custom, std::nullopt, std::nullopt, {}, std::nullopt, "");
    EXPECT_EQ(custom.name, "");
    EXPECT_EQ(custom.displayName(), "Other provider");
}

TEST(AIProviderTest, LocalAddressesAndLocalProviders) {
    struct Case {
        std::string baseURL;
        bool local;
        std::string host;
    };
    // "localhost" in capitals and names ending in ".localhost" are local, but
    // "localhost.example.com" only begins that way and is not. The brackets of an IPv6 address are
    // not part of the host. Text without a usable scheme is not local, and host() gives it back
    // whole.
    const std::vector<Case> cases{
        {"http://127.0.0.1:9999/v1", true, "127.0.0.1"},
        {"http://LOCALHOST:1234/v1", true, "LOCALHOST"},
        {"http://models.localhost/v1", true, "models.localhost"},
        {"http://[::1]:8080", true, "::1"},
        {"http://localhost.example.com/v1", false, "localhost.example.com"},
        {"localhost:11434/v1", false, "localhost:11434/v1"},
        {"not a url", false, "not a url"},
    };
    for (const Case& c : cases) {
        const AIProvider provider = providerAt(AIProviderKind::custom, c.baseURL);
        EXPECT_EQ(provider.isLocalAddress(), c.local) << c.baseURL;
        EXPECT_EQ(provider.host(), c.host) << c.baseURL;
    }
    AIProvider custom = providerAt(AIProviderKind::custom, "http://127.0.0.1:8080/v1");
    EXPECT_TRUE(custom.isLocal());
    EXPECT_FALSE(custom.needsKey());
    // The address stays a loopback one, but once models with prices are listed the provider no
    // longer counts as local.
    custom.models.push_back(model("m", 1, 2));
    custom.models.push_back(model("half", 1));
    EXPECT_FALSE(custom.isLocal());
    EXPECT_FALSE(custom.needsKey()); // a custom provider's key is optional
    // "half" has an input price and no output price. It still counts as unpriced, because both are
    // needed.
    ASSERT_EQ(custom.unpriced().size(), 1u);
    EXPECT_EQ(custom.unpriced()[0].id, "half");
    EXPECT_TRUE(providerAt(AIProviderKind::openai, "https://api.openai.com/v1").needsKey());
}

TEST(AIProviderTest, BlankHeaderNamesAreKeptButNotSent) {
    AIProvider provider = providerAt(AIProviderKind::custom, "https://x.test");
    provider.extraHeaders = std::vector<AIHeader>{{"  \t", "a"}, {" X-Team ", "b"}};
    // headers() leaves out the entry with a blank name but returns " X-Team " with its blanks, so
    // trimming is still to be done when a request is built. The stored list keeps both entries.
    ASSERT_EQ(provider.headers().size(), 1u);
    EXPECT_EQ(provider.headers()[0].name, " X-Team ");
    EXPECT_EQ(provider.extraHeaders->size(), 2u);
}

TEST(AIProviderTest, CodesWithRequiredAndOptionalKeys) {
    AIProvider provider =
        providerAt(AIProviderKind::openai, "https://api.openai.com/v1", AICatalog::defaults(AIProviderKind::openai));
    provider.monthlyLimit = 12.5;
    provider.keyHint = "abcd";
    provider.format = AIFormat::anthropic;
    provider.extraHeaders = std::vector<AIHeader>{{"X-A", "1"}};
    const std::string text = test::expectRoundTrip(provider);
    // An optional field that is unset leaves no key in the text at all, and reading a text without
    // that key gives an empty optional again.
    EXPECT_FALSE(test::hasKey(text, "query"));
    EXPECT_FALSE(test::hasKey(text, "authStyle"));

    const std::string minimal =
        R"({"id":"00000000-0000-0000-0000-000000000001","kind":"groq","name":"G","baseURL":"https://g","models":[],"keyHint":""})";
    EXPECT_FALSE(decodeJson<AIProvider>(minimal).query.has_value());
    // This text differs from the minimal one just in lacking keyHint, which shows that the key is
    // required even though its value may be empty. The one after it differs in the capital of
    // "Groq".
    test::expectDecodingError<AIProvider>(
        R"({"id":"00000000-0000-0000-0000-000000000001","kind":"groq","name":"G","baseURL":"https://g","models":[]})",
        DecodingErrorCase::missingKey);
    test::expectDecodingError<AIProvider>(
        R"({"id":"00000000-0000-0000-0000-000000000001","kind":"Groq","name":"G","baseURL":"https://g","models":[],"keyHint":""})",
        DecodingErrorCase::unknownCase);
}

TEST(AIProviderTest, EqualProvidersHashAlikeAndFieldsCount) {
    AIProvider provider =
        providerAt(AIProviderKind::openai, "https://a.test", AICatalog::defaults(AIProviderKind::openai));
    provider.extraHeaders = std::vector<AIHeader>{{"X", "1"}};
    AIProvider copy = provider;
    EXPECT_EQ(std::hash<AIProvider>{}(copy), std::hash<AIProvider>{}(provider));
    // One flag on the third model must be enough to change both the comparison and the hash, so
    // the hash has to reach into the list.
    copy.models[2].unavailable = true;
    EXPECT_NE(copy, provider);
    EXPECT_NE(std::hash<AIProvider>{}(copy), std::hash<AIProvider>{}(provider));
    copy = provider;
    // An empty query is not the same as an unset one, and the hash has to tell them apart.
    copy.query = "";
    EXPECT_NE(std::hash<AIProvider>{}(copy), std::hash<AIProvider>{}(provider));
}

TEST(AIModelTest, EstimatePerMessageUsesCacheReadOrInput) {
    AIModel m = model("m", 2, 10);
    // The sum is 48000 + 72000 + 15000 = 135000, which divided by 1e6 gives 0.135. With a
    // cacheRead price of 0.5 the middle term drops to 18000 and the result to 0.081. Without an
    // output price there is no estimate.
    EXPECT_DOUBLE_EQ(*m.estimatePerMessage(), (2 * 24000.0 + 2 * 36000.0 + 10 * 1500.0) / 1e6);
    m.cacheRead = 0.5;
    EXPECT_DOUBLE_EQ(*m.estimatePerMessage(), (2 * 24000.0 + 0.5 * 36000.0 + 10 * 1500.0) / 1e6);
    EXPECT_FALSE(model("m", 2).estimatePerMessage());
}

TEST(AICatalogTest, KnownResolvesExactAndDatedIds) {
    struct Case {
        std::string id;
        std::optional<std::string> entry;
    };
    // An id matches an entry outright or with a dated ending after it. "gpt-5.4-mini-2026-01-02"
    // begins with both gpt-5.4 and gpt-5.4-mini, and the longer entry must win. "gpt-5.45" begins
    // with gpt-5.4 as plain text, but what follows is no dated ending, so nothing is found.
    const std::vector<Case> cases{
        {"gpt-5.4-mini", "gpt-5.4-mini"},
        {"gpt-5.4-2026-01-02", "gpt-5.4"},
        {"gpt-5.4-mini-2026-01-02", "gpt-5.4-mini"},
        {"gpt-5.45", std::nullopt},
        {"gpt-5.", std::nullopt},
        {"claude-sonnet-5-5-20260101", "claude-sonnet-5-5"},
        {"gpt-4o-mini-2024", "gpt-4o-mini"},
    };
    for (const Case& c : cases) {
        const auto found = AICatalog::known(c.id);
        EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, c.entry) << c.id;
    }
}

TEST(AICatalogTest, PricedFillsAllPricesAndKeepsUserTitles) {
    // With no output price the model counts as unpriced, and all its prices are replaced together:
    // the 9 becomes 2.5. Its title equals its id and gives way to the catalogue's, while "My
    // model" stays. A model with both prices comes back unchanged, and so does one the catalogue
    // does not know.
    AIModel half = model("gpt-4o", 9);
    const AIModel filled = AICatalog::priced(half);
    EXPECT_EQ(filled.input, 2.5);
    EXPECT_EQ(filled.output, 10);
    EXPECT_EQ(filled.cacheRead, 1.25);
    EXPECT_EQ(filled.title, "GPT-4o");
    half.title = "My model";
    EXPECT_EQ(AICatalog::priced(half).title, "My model");
    const AIModel unknown = model("mystery", 1);
    EXPECT_EQ(AICatalog::priced(unknown), unknown);
    const AIModel priced = model("gpt-4o", 1, 1);
    EXPECT_EQ(AICatalog::priced(priced), priced);
}

TEST(AICatalogTest, DefaultsAndOpenRouterRecommendations) {
    EXPECT_EQ(AICatalog::defaults(AIProviderKind::openai).size(), 3u);
    EXPECT_EQ(AICatalog::defaults(AIProviderKind::anthropic).size(), 3u);
    EXPECT_TRUE(AICatalog::defaults(AIProviderKind::azure).empty());
    EXPECT_TRUE(AICatalog::isRecommendedOpenRouter("openai/gpt-6"));
    EXPECT_TRUE(AICatalog::isRecommendedOpenRouter("google/gemini-2.5-flash"));
    // Beginning like a recommended id is not enough, as the "-lite" ending shows, and the case of
    // the vendor part matters too.
    EXPECT_FALSE(AICatalog::isRecommendedOpenRouter("google/gemini-2.5-flash-lite"));
    EXPECT_FALSE(AICatalog::isRecommendedOpenRouter("OpenAI/gpt-6"));
}

TEST(AIProviderTest, UsablePriceDropsNonFiniteAndNegative) {
    EXPECT_EQ(usablePrice(3.0), 3.0);
    // Zero is kept as a price. NaN is worth its own line below because it compares false with
    // every number, so a test for "below zero" would let it through.
    EXPECT_EQ(usablePrice(0.0), 0.0);
    EXPECT_FALSE(usablePrice(-1.0));
    EXPECT_FALSE(usablePrice(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(usablePrice(std::numeric_limits<double>::quiet_NaN()));
}

} // namespace
} // namespace kelvo
