#include "core/json/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The length of the run of ASCII bytes from `i`: sixty-four bytes a step while the run lasts,
// then sixteen, then byte by byte. Books are mostly ASCII (keys, numbers, dates, identifiers),
// so this is where the check spends its time; the rest goes sequence by sequence.
std::size_t asciiRunFrom(const unsigned char* bytes, std::size_t n, std::size_t i) noexcept {
#if defined(__SSE2__)
    const auto at = [bytes](std::size_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k)); };
    while (n - i >= 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(at(i), at(i + 16)), _mm_or_si128(at(i + 32), at(i + 48)));
        if (_mm_movemask_epi8(any) != 0) break;
        i += 64;
    }
    while (n - i >= 16) {
        const int high = _mm_movemask_epi8(at(i));
        if (high != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(high)));
        i += 16;
    }
#endif
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

} // namespace

bool isValid(std::string_view text) noexcept { return firstInvalid(text) == std::string_view::npos; }

std::size_t firstInvalid(std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = asciiRunFrom(bytes, n, 0); i < n; i = asciiRunFrom(bytes, n, i)) {
        const std::size_t length = sequenceAt(bytes, n, i);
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
#if defined(__SSE2__)
    return "sse2";
#else
    return "scalar";
#endif
}

} // namespace kelvo::Utf8
