/*
 * Makes a text usable as a file name in one pass over its UTF-8 bytes, replacing each unwanted
 * character with one dash.
 */
#include "app/views/kit/model/FileName.h"

#include "core/base/UnicodeText.h"

namespace kelvo {

std::string safeFileName(std::string_view text) {
    const std::string_view trimmed = UnicodeText::trimmingWhitespace(text);
    std::string out;
    out.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char character = trimmed[i];
        const auto byte = static_cast<unsigned char>(character);
        // Gives 0 past the end, so a sequence cut short matches neither test below and is never
        // read out of range.
        const auto next = [&](std::size_t ahead) {
            return i + ahead < trimmed.size() ? static_cast<unsigned char>(trimmed[i + ahead]) : 0;
        };
        // U+0080 to U+009F (C2 80 to C2 9F) and U+2028, U+2029 (E2 80 A8, E2 80 A9).
        if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            out += '-';
            ++i;
            continue;
        }
        if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            out += '-';
            i += 2;
            continue;
        }
        // Bytes from 0x80 up pass unchanged, which keeps accented letters and other scripts whole.
        const bool reserved = std::string_view("/:\\?%*|\"<>").find(character) != std::string_view::npos;
        out += reserved || byte < 0x20 || byte == 0x7F ? '-' : character;
    }
    return out;
}

} // namespace kelvo
