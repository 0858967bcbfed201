/*
 * Converts bytes to padded Base64 text and back, three bytes to four digits of six bits each. Both
 * directions gather a group in a 32-bit integer, most significant bits first, and treat a short
 * last group separately. They share one alphabet: encoding indexes it directly, decoding uses a
 * reverse table built from it at compile time.
 */
#include "core/base/Base64.h"

#include <array>

namespace kelvo {
namespace {

// A character's position is its digit value: A is 0, a is 26, 0 is 52 and / is 63.
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Digit values end at 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t noDigit = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDigitTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(noDigit);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        // The cast keeps the index in 0 to 255 where char is signed; bytes above 127 would
        // otherwise index below the table.
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> digitTable = makeDigitTable();

std::string sentence(Base64Error::Case errorCase, std::size_t position) {
    switch (errorCase) {
    case Base64Error::Case::invalidLength:
        return "Invalid Base64 data: its length " + std::to_string(position) + " is not a multiple of 4.";
    case Base64Error::Case::invalidCharacter:
        return "Invalid Base64 data: the character at position " + std::to_string(position) + " is not a Base64 digit.";
    case Base64Error::Case::misplacedPadding:
        return "Invalid Base64 data: the padding \"=\" at position " + std::to_string(position) + " is not at the end.";
    }
    return "Invalid Base64 data.";
}

} // namespace

Base64Error::Base64Error(Case errorCase, std::size_t position)
    : WrittenError(kelvo::sentence(errorCase, position)), case_(errorCase), position_(position) {}

std::string base64Encoded(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as a sum because size() - 3 would wrap around for inputs under three bytes.
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes of "Man", 77, 97 and 110, split into the digits 19, 22, 5 and 46, giving
        // "TWFu".
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(alphabet[(group >> 6) & 63]);
        text.push_back(alphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 77 gives the digits 19 and 16,
        // then two padding signs, "TQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        text.push_back(alphabet[(group >> 18) & 63]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? alphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::vector<std::uint8_t> base64Decoded(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw Base64Error(Base64Error::Case::invalidLength, text.size());
    }
    // Up to two "=" may end the text; everything before them must be digits.
    std::size_t padding = 0;
    // The size test covers the empty text. A third "=" from the end is left to the digit loop,
    // which refuses it.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::size_t digits = text.size() - padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::uint8_t digit = digitTable[static_cast<unsigned char>(text[i])];
        if (digit == noDigit) {
            // The padding sign has no entry in the table, so it lands here as well: "TQ=A" is
            // refused as misplaced padding at position 2.
            throw Base64Error(
                text[i] == '=' ? Base64Error::Case::misplacedPadding : Base64Error::Case::invalidCharacter, i);
        }
        group = (group << 6) | digit;
        if (++filled == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // The last group holds 2 or 3 digits when the text was padded: 1 or 2 bytes.
    if (filled == 2) {
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    } else if (filled == 3) {
        // Three digits hold 18 bits, of which the low 2 are dropped: "TWE=" gives 77 and 97.
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace kelvo
