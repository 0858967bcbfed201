#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"
#include "core/provider/AIProviderKind.h"

namespace kelvo {

/// One model of a provider with its prices in US dollars per million tokens. Prices are
/// estimates for display and limits, never posted to the books, so they are doubles; they are
/// always finite.
struct AIModel {
    /// The id the provider expects in requests.
    std::string id;
    std::string title;
    /// One line on what the model is good for.
    std::optional<std::string> note;
    std::optional<double> input;
    std::optional<double> output;
    /// Tokens read from the prompt cache; absent means they cost the input price.
    std::optional<double> cacheRead;
    bool recommended = false;
    /// Size text of a model on a local server.
    std::optional<std::string> size;
    /// Whether the model called a tool in the connection check.
    std::optional<bool> tools;
    /// Set when the provider no longer offers the model.
    std::optional<bool> unavailable;

    /// Both an input and an output price are known.
    [[nodiscard]] bool isPriced() const noexcept { return input.has_value() && output.has_value(); }
    /// Dollars of a typical chat message (24,000 fresh input, 36,000 cached input and 1,500
    /// output tokens); none while unpriced.
    [[nodiscard]] std::optional<double> estimatePerMessage() const noexcept;

    bool operator==(const AIModel&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A price as read from outside (a reply, a listing): kept only when finite and not negative,
/// so one odd value can neither poison the spending sums nor make the provider list unwritable.
[[nodiscard]] std::optional<double> usablePrice(std::optional<double> price) noexcept;

/// One provider the user configured. Its key is never part of it: the key lives in the keyring,
/// and only its last four characters are kept here as `keyHint`.
struct AIProvider {
    /// Also the keyring account of its key and, as upper-case text, the usage log's source.
    Uuid id;
    AIProviderKind kind = AIProviderKind::custom;
    std::string name;
    /// The base address; the client appends the request paths.
    std::string baseURL;
    /// The models the user chose, in display order.
    std::vector<AIModel> models;
    /// US dollars per calendar month; absent, zero or negative means no limit.
    std::optional<double> monthlyLimit;
    std::string keyHint;
    std::optional<AIFormat> format;
    std::optional<AIAuthStyle> authStyle;
    /// The key header's name for the `header` style.
    std::optional<std::string> authHeader;
    std::optional<std::vector<AIHeader>> extraHeaders;
    /// Extra query text added to every request address.
    std::optional<std::string> query;
    /// True when the connection check run last before the provider was saved failed; absent
    /// when it passed or none ran. Older programs skip the key.
    std::optional<bool> checkFailed;

    AIProvider() = default;
    /// A new provider: an absent name becomes the kind's title (empty for `custom`), an absent
    /// address the kind's default address; the overrides start absent.
    AIProvider(Uuid id, AIProviderKind kind, std::optional<std::string> name, std::optional<std::string> baseURL,
               std::vector<AIModel> models, std::optional<double> monthlyLimit, std::string keyHint);

    /// `format`, else the kind's.
    [[nodiscard]] AIFormat apiFormat() const noexcept;
    /// `authStyle`, else the kind's.
    [[nodiscard]] AIAuthStyle auth() const noexcept;
    /// `authHeader` when set and not empty; else "api-key" for Azure; else empty.
    [[nodiscard]] std::string authHeaderName() const;
    /// The extra headers whose name is not blank, in stored order, unchanged.
    [[nodiscard]] std::vector<AIHeader> headers() const;
    /// The host of `baseURL` for display; the whole text when it has none.
    [[nodiscard]] std::string host() const;
    /// `baseURL` names this computer: localhost, 127.0.0.1, ::1 or a name ending ".localhost".
    [[nodiscard]] bool isLocalAddress() const;
    /// A local server kind, or a local address with no priced model.
    [[nodiscard]] bool isLocal() const;
    /// False when local and for `custom`, whose key is optional.
    [[nodiscard]] bool needsKey() const;
    /// The models without an input or output price; none when local.
    [[nodiscard]] std::vector<AIModel> unpriced() const;
    /// The first model whose id is `id`, or none.
    [[nodiscard]] std::optional<AIModel> model(std::string_view id) const;
    /// `name`, or the kind's title when the name is empty: how sentences name the provider.
    [[nodiscard]] std::string displayName() const;

    bool operator==(const AIProvider&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AIModel>;
extern template struct RecordCoding<AIProvider>;

} // namespace kelvo

/// Hashes the ten fields of a model in order.
template <>
struct std::hash<kelvo::AIModel> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIModel& model) const noexcept;
};

/// Hashes the twelve fields of a provider in order.
template <>
struct std::hash<kelvo::AIProvider> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIProvider& provider) const noexcept;
};
