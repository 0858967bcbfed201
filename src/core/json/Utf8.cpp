#include "core/json/Utf8.h"

#include <simdjson.h>

namespace kelvo::Utf8 {
namespace {

/// The length of the well-formed sequence starting at `i`, or 0 when none starts there.
std::size_t sequenceAt(const unsigned char* bytes, std::size_t n, std::size_t i) noexcept {
    const unsigned char b = bytes[i];
    if (b < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) {
            low = 0xA0; // no overlong forms
        } else if (b == 0xED) {
            high = 0x9F; // no surrogates
        }
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) {
            low = 0x90;
        } else if (b == 0xF4) {
            high = 0x8F; // nothing above U+10FFFF
        }
    } else {
        return 0;
    }
    if (i + length > n || bytes[i + 1] < low || bytes[i + 1] > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool isValid(std::string_view text) noexcept {
    // simdjson picks its implementation for this processor on first use; the function
    // dispatches to it.
    return simdjson::get_active_implementation()->validate_utf8(text.data(), text.size());
}

std::size_t firstInvalid(std::string_view text) noexcept {
    if (isValid(text)) {
        return std::string_view::npos;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(bytes, text.size(), i);
        if (length == 0) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

std::string repaired(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = sequenceAt(bytes, text.size(), i); length != 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return out;
}

std::string_view kernel() noexcept {
    const std::string& name = simdjson::get_active_implementation()->name();
    return name;
}

} // namespace kelvo::Utf8
