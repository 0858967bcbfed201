#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The parts of an absolute URL that the provider client compares: where a request goes and
/// whether a redirect stays with the same server.
struct ProviderURL {
    /// Lower case, as the parser gives it ("https").
    std::string scheme;
    /// As written, without the brackets of an IPv6 address ("::1").
    std::string host;
    /// The port written in the URL, else the scheme's default; 0 when the scheme has none.
    long port = 0;
    /// The whole URL as the parser normalised it.
    std::string text;

    /// `text` read as an absolute URL with a scheme (any scheme) and a host; none when it does
    /// not parse (a bare "host:port", spaces, no host).
    [[nodiscard]] static std::optional<ProviderURL> parse(std::string_view text);
};

/// `text` without spaces and tabs at either end. Line breaks stay: a header holding one is
/// refused when sending rather than quietly mended.
[[nodiscard]] std::string_view trimmedSpacesAndTabs(std::string_view text) noexcept;

} // namespace kelvo
