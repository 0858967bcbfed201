/*
 * Builds mailto links in two stages: the address is checked and refused outright if it doesn't
 * fit, then the address and each non-empty field are percent-encoded and joined.
 */
#include "core/base/MailLink.h"

#include <algorithm>

namespace kelvo {

std::string percentEncoded(std::string_view text, std::string_view keep) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up give a table index of 8 to 15 when shifted, not a
        // negative one.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                           keep.find(c) != std::string_view::npos;
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0x0F];
        }
    }
    return encoded;
}

std::optional<std::string> mailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
    // A "%" is refused too, so an already encoded address gives no link; bytes from 0x80 up pass
    // and are encoded below.
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == ' ' || c == '?' || c == ',' || c == ';' || c == '<' || c == '>' ||
               c == '&' || c == '%' || c == '"' || c == '\\';
    });
    const std::size_t at = address.find('@');
    // Position 0 would mean an empty name, the last position an empty domain.
    if (!plain || at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos)
        return std::nullopt;
    std::string link = "mailto:" + percentEncoded(address, "@+");
    // Only a written field switches the joiner to "&": an empty subject with body "Hi" gives
    // "?body=Hi".
    char joiner = '?';
    for (const auto& [name, value] : {std::pair{std::string_view("subject"), subject}, std::pair{std::string_view("body"), body}}) {
        if (value.empty()) continue;
        link += joiner;
        link += name;
        link += '=';
        link += percentEncoded(value);
        joiner = '&';
    }
    return link;
}

std::optional<std::string> mailtoLink(const MailMessage& message) {
    return mailtoLink(message.to, message.subject, message.body);
}

} // namespace kelvo
