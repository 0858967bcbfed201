/*
 * Checks how the client turns each provider's model list into its own models: which route it
 * takes, what it filters, how it orders the result and where prices and sizes come from. Replies
 * are scripted on a fake transport, and the order and content of the sent requests are checked
 * where a route makes more than one. The expectations lean on the built-in catalogue, which serves
 * as filter, price source or fallback depending on the provider.
 */
#include <gtest/gtest.h>

#include "core/provider/AICatalog.h"
#include "core/provider/AIClient.h"
#include "support/ScriptedTransport.h"

namespace kelvo {
namespace {

struct Listing {
    // The order of these members matters: the transport is built from the provider's address, and
    // the client from both.
    AIProvider provider;
    std::shared_ptr<test::ScriptedTransport> transport;
    AIClient client;

    Listing(AIProviderKind kind, std::string key = "k", std::string baseURL = "https://p.test/v1")
        : provider(Uuid::random(), kind, std::nullopt, std::move(baseURL), {}, std::nullopt, ""),
          transport(std::make_shared<test::ScriptedTransport>(provider.baseURL)),
          client(test::scriptedClient(provider, std::move(key), transport, nullptr)) {}

    // Makes a new listing on every call, so a test has to script a reply before each use.
    std::vector<std::string> ids() const {
        std::vector<std::string> found;
        for (const AIModel& m : client.listModels(CancelToken())) found.push_back(m.id);
        return found;
    }
};

std::vector<std::string> idsOf(const std::vector<AIModel>& models) {
    std::vector<std::string> ids;
    for (const AIModel& m : models) ids.push_back(m.id);
    return ids;
}

TEST(ModelListingTest, AnthropicRouteKeepsCatalogueModelsOnly) {
    Listing listing(AIProviderKind::anthropic);
    listing.transport->reply("/models?limit=100", 200, R"({"data":[{"id":"claude-haiku-5-5"},{"id":"claude-new-9"}]})");
    EXPECT_EQ(listing.ids(), (std::vector<std::string>{"claude-haiku-5-5"}));
    // If no listed model is in the catalogue, the whole catalogue is returned instead of an empty
    // list; a reply of an unexpected shape ends the same way.
    listing.transport->reply("/models?limit=100", 200, R"({"data":[{"id":"claude-new-9"}]})");
    EXPECT_EQ(listing.ids(), idsOf(AICatalog::anthropic()));
    listing.transport->reply("/models?limit=100", 200, R"("odd")");
    EXPECT_EQ(listing.ids(), idsOf(AICatalog::anthropic()));
}

TEST(ModelListingTest, OpenAIRouteAddsSortedChatExtras) {
    Listing listing(AIProviderKind::openai);
    listing.transport->reply(
        "/models", 200,
        R"({"data":[{"id":"gpt-zeta"},{"id":"gpt-4o"},{"id":"gpt-4o-audio-preview"},{"id":"gpt-alpha"},
                                 {"id":"davinci"},{"id":"gpt-6-astra"},{"id":12},{"x":1}]})");
    // Catalogue models come first, in an order that is not the reply's. The remaining chat models
    // follow alphabetically, while the audio model, "davinci" and the entries without a text id
    // are left out.
    EXPECT_EQ(listing.ids(), (std::vector<std::string>{"gpt-6-astra", "gpt-4o", "gpt-alpha", "gpt-zeta"}));
    listing.transport->reply("/models", 200, R"({"data":[{"id":"gpt-new"}]})");
    auto all = idsOf(AICatalog::openai());
    all.push_back("gpt-new");
    // When the reply names no catalogue model, the full catalogue is kept and the new model is
    // added after it.
    EXPECT_EQ(listing.ids(), all);
}

TEST(ModelListingTest, OpenRouterRouteChecksTheKeyAndReadsPrices) {
    Listing listing(AIProviderKind::openrouter);
    listing.transport->reply("/key", 200, "{}");
    listing.transport->reply("/models", 200, R"({"data":[
        {"id":"z/b","name":"Beta","supported_parameters":["tools"],"pricing":{"prompt":"0.000003","completion":-1,"input_cache_read":"nan"}},
        {"id":"z/a","name":"Alpha","supported_parameters":["tools"],"pricing":{"prompt":"-1","completion":"0.00001"}},
        {"id":"z/notools","supported_parameters":["temperature"]},
        {"id":"openai/gpt-6","name":"Zed","supported_parameters":["tools"]}]})");
    const auto models = listing.client.listModels(CancelToken());
    // The recommended model leads even though its name, "Zed", sorts last; the others follow as
    // Alpha, Beta. The model without tool support is dropped.
    EXPECT_EQ(idsOf(models), (std::vector<std::string>{"openai/gpt-6", "z/a", "z/b"}));
    EXPECT_TRUE(models[0].recommended);
    // Prices arrive per token and are stored per million: 0.000003 becomes 3.
    EXPECT_NEAR(*models[2].input, 3.0, 1e-9);
    EXPECT_FALSE(models[2].output);    // "-1" is no price
    EXPECT_FALSE(models[2].cacheRead); // "nan" is no price
    EXPECT_FALSE(models[1].input);
    EXPECT_NEAR(*models[1].output, 10.0, 1e-9);
    EXPECT_EQ(listing.transport->sent[0].url, "https://p.test/v1/key");

    Listing refused(AIProviderKind::openrouter);
    refused.transport->reply("/key", 401, "");
    EXPECT_THROW((void)refused.client.listModels(CancelToken()), AIError);
    // A refused key ends the listing before the models are asked for.
    EXPECT_EQ(refused.transport->sent.size(), 1u);

    Listing keyless(AIProviderKind::openrouter, "");
    keyless.transport->reply("/models", 200, R"({"data":[]})");
    EXPECT_TRUE(keyless.ids().empty());
    // Without a key there is nothing to check, so the only request is the one for the models.
    EXPECT_EQ(keyless.transport->sent.size(), 1u);
}

TEST(ModelListingTest, GenericRouteReadsManyShapes) {
    Listing listing(AIProviderKind::groq);
    listing.transport->reply("/models", 200,
                             R"(["a", 7, null, {"name":"n"}, {"id":"gpt-4o","display_name":"Shown","name":"x"}])");
    const auto models = listing.client.listModels(CancelToken());
    // A number becomes its text, null is skipped, and an object without an id uses its name. For
    // titles, "display_name" goes before "name".
    EXPECT_EQ(idsOf(models), (std::vector<std::string>{"a", "7", "n", "gpt-4o"}));
    EXPECT_EQ(models[2].title, "n");
    EXPECT_EQ(models[3].title, "Shown");
    EXPECT_EQ(models[3].input, 2.5); // priced from the catalogue
    EXPECT_EQ(listing.transport->sent[0].timeout, 30.0);
    listing.transport->reply("/models", 200, R"({"models":[{"id":"m"}]})");
    EXPECT_EQ(listing.ids(), (std::vector<std::string>{"m"}));
    listing.transport->reply("/models", 200, R"({"data":{"id":"m"}})");
    // The list has to be an array; a single object under "data" gives no models, and no error.
    EXPECT_TRUE(listing.ids().empty());
}

TEST(ModelListingTest, AnthropicKindInTheOtherFormatTakesTheGenericRoute) {
    Listing listing(AIProviderKind::anthropic);
    listing.provider.format = AIFormat::openai;
    // The format was changed after the listing's own client was built, so a new client is made
    // from the changed provider, on the same transport.
    const AIClient client = test::scriptedClient(listing.provider, "k", listing.transport, nullptr);
    listing.transport->reply("/models", 200, R"({"data":[{"id":"custom-model"}]})");
    EXPECT_EQ(idsOf(client.listModels(CancelToken())), (std::vector<std::string>{"custom-model"}));
}

TEST(ModelListingTest, OllamaSizesFromTheTagsAddress) {
    Listing local(AIProviderKind::local, "", "http://localhost:11434/v1/");
    // The tags address replaces "/v1" with "/api/tags".
    auto transport = std::make_shared<test::ScriptedTransport>("http://localhost:11434");
    const AIClient client = test::scriptedClient(local.provider, "", transport, nullptr);
    transport->reply("/v1/models", 200, R"({"data":[{"id":"llama"},{"id":"qwen"},{"id":"tiny"}]})");
    transport->reply(
        "/api/tags", 200,
        R"({"models":[{"name":"llama","size":4700000000},{"name":"qwen","size":"12000"},{"name":"tiny","size":512},{"name":"bad","size":"x"}]})");
    const auto models = client.listModels(CancelToken());
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0].size, "4.7 GB");
    // A size given as text is read as a number, so "12000" becomes 12 KB. The unreadable size of
    // "bad" does not disturb the other entries.
    EXPECT_EQ(models[1].size, "12 KB");
    EXPECT_EQ(models[2].size, "512 bytes");
    EXPECT_FALSE(transport->sent[1].header("Authorization"));

    transport->reply("/v1/models", 200, R"({"data":[{"id":"llama"}]})");
    transport->fail("/api/tags", HttpResult::Failure::unreachable);
    // Sizes are an extra: if their request fails, the models are still returned, just without one.
    EXPECT_FALSE(client.listModels(CancelToken())[0].size);

    Listing elsewhere(AIProviderKind::local, "", "http://localhost:11434/api");
    elsewhere.transport->reply("/models", 200, R"(["m"])");
    EXPECT_FALSE(elsewhere.client.listModels(CancelToken())[0].size);
    // This base address does not end in "/v1", so there is no tags address to derive and no second
    // request is made.
    EXPECT_EQ(elsewhere.transport->sent.size(), 1u);
}

} // namespace
} // namespace kelvo
