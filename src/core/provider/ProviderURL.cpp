#include "core/provider/ProviderURL.h"

#include <curl/curl.h>

#include <memory>

namespace kelvo {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, flags) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

} // namespace

std::string_view trimmedSpacesAndTabs(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<ProviderURL> ProviderURL::parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt;
    const std::string copy(text);
    // Any scheme parses here; the transport decides which ones it speaks.
    if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    ProviderURL parsed;
    auto scheme = part(url.get(), CURLUPART_SCHEME, 0);
    auto host = part(url.get(), CURLUPART_HOST, 0);
    auto whole = part(url.get(), CURLUPART_URL, 0);
    if (!scheme || !host || host->empty() || !whole) return std::nullopt;
    if (host->size() >= 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
    parsed.scheme = std::move(*scheme);
    parsed.host = std::move(*host);
    parsed.text = std::move(*whole);
    if (const auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) {
        try {
            parsed.port = std::stol(*port);
        } catch (const std::exception&) {
            parsed.port = 0;
        }
    }
    return parsed;
}

} // namespace kelvo
