/*
 * Shortens an over-long value for an error sentence to at most its first 40 bytes, followed by its
 * full byte length.
 */
#include "core/base/Error.h"

namespace kelvo {

std::string quotedValue(std::string_view value) {
    if (value.size() <= quotedValueBytes) return std::string(value);
    constexpr std::size_t shown = 40;
    // Steps back over UTF-8 continuation bytes, so no character is split.
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    // The length with thousands separators, as people read it.
    const std::string digits = std::to_string(value.size());
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the commas go before indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return std::string(value.substr(0, cut)) + "\u2026 (" + grouped + " bytes)";
}

} // namespace kelvo
