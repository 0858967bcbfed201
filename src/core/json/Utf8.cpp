#include "core/json/Utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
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

#if defined(__x86_64__)

// The check sixteen bytes at a time (SSSE3): each byte is classified with the one before it
// through three sixteen-entry tables (the high and low half of the first byte, the high half of
// the second), so that every malformed pair sets one of these bits, and a third or fourth byte
// of a sequence must be a continuation exactly where the lead two or three bytes back says.
namespace pairError {
constexpr std::uint8_t tooShort = 1 << 0;     // a lead byte not followed by a continuation
constexpr std::uint8_t tooLong = 1 << 1;      // ASCII followed by a continuation
constexpr std::uint8_t overlong3 = 1 << 2;    // E0 followed by 80-9F
constexpr std::uint8_t tooLarge = 1 << 3;     // F4 followed by 90-BF, or F5-FF
constexpr std::uint8_t surrogate = 1 << 4;    // ED followed by A0-BF
constexpr std::uint8_t overlong2 = 1 << 5;    // C0 or C1
constexpr std::uint8_t tooLarge1000 = 1 << 6; // F5-FF followed by 80-8F
constexpr std::uint8_t overlong4 = 1 << 6;    // F0 followed by 80-8F
constexpr std::uint8_t twoContinuations = 1 << 7;
constexpr std::uint8_t carry = tooShort | tooLong | twoContinuations;
} // namespace pairError

// The state of the check between blocks of sixteen bytes.
struct Ssse3Check {
    __m128i firstHigh, firstLow, secondHigh, incompleteAbove;
    __m128i error = _mm_setzero_si128();
    __m128i previous = _mm_setzero_si128();
    __m128i previousIncomplete = _mm_setzero_si128();

    // A block of ASCII: only a sequence cut short before it is wrong.
    void ascii(__m128i input) noexcept {
        error = _mm_or_si128(error, previousIncomplete);
        previousIncomplete = _mm_setzero_si128();
        previous = input;
    }

    __attribute__((target("ssse3"))) void block(__m128i input) noexcept {
        if (_mm_movemask_epi8(input) == 0) {
            ascii(input);
            return;
        }
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i before1 = _mm_alignr_epi8(input, previous, 15);
        const __m128i high1 = _mm_shuffle_epi8(firstHigh, _mm_and_si128(_mm_srli_epi16(before1, 4), nibble));
        const __m128i low1 = _mm_shuffle_epi8(firstLow, _mm_and_si128(before1, nibble));
        const __m128i high2 = _mm_shuffle_epi8(secondHigh, _mm_and_si128(_mm_srli_epi16(input, 4), nibble));
        const __m128i pairs = _mm_and_si128(_mm_and_si128(high1, low1), high2);
        // Third bytes of E0-FF leads and fourth bytes of F0-FF leads.
        const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 14), _mm_set1_epi8(0xE0 - 0x80));
        const __m128i fourth = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 13), _mm_set1_epi8(0xF0 - 0x80));
        const __m128i mustContinue = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
        error = _mm_or_si128(error, _mm_xor_si128(mustContinue, pairs));
        previousIncomplete = _mm_subs_epu8(input, incompleteAbove);
        previous = input;
    }
};

__attribute__((target("ssse3"))) bool isValidSsse3(const unsigned char* bytes, std::size_t n) noexcept {
    using namespace pairError;
    const auto table = [](auto... entries) { return _mm_setr_epi8(static_cast<char>(entries)...); };
    const __m128i firstHigh =
        table(tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, twoContinuations,
              twoContinuations, twoContinuations, twoContinuations, tooShort | overlong2, tooShort,
              tooShort | overlong3 | surrogate, tooShort | tooLarge | tooLarge1000 | overlong4);
    constexpr std::uint8_t large = carry | tooLarge | tooLarge1000;
    const __m128i firstLow = table(carry | overlong3 | overlong2 | overlong4, carry | overlong2, carry, carry,
                                   carry | tooLarge, large, large, large, large, large, large, large, large,
                                   large | surrogate, large, large);
    constexpr std::uint8_t continuation80 = tooLong | overlong2 | twoContinuations | overlong3 | tooLarge1000 | overlong4;
    constexpr std::uint8_t continuation90 = tooLong | overlong2 | twoContinuations | overlong3 | tooLarge;
    constexpr std::uint8_t continuationA0 = tooLong | overlong2 | twoContinuations | surrogate | tooLarge;
    const __m128i secondHigh = table(tooShort, tooShort, tooShort, tooShort, tooShort, tooShort, tooShort, tooShort,
                                     continuation80, continuation90, continuationA0, continuationA0, tooShort,
                                     tooShort, tooShort, tooShort);
    // A lead byte in the last three places that its sequence does not fit behind.
    const __m128i incompleteAbove = table(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xF0 - 1, 0xE0 - 1, 0xC0 - 1);
    Ssse3Check check{firstHigh, firstLow, secondHigh, incompleteAbove};
    std::size_t i = 0;
    for (; n - i >= 64; i += 64) {
        const auto at = [&](std::size_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + k)); };
        const __m128i a = at(0), b = at(16), c = at(32), d = at(48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) {
            check.ascii(d);
            continue;
        }
        check.block(a);
        check.block(b);
        check.block(c);
        check.block(d);
    }
    for (; n - i >= 16; i += 16) check.block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
    if (i < n) {
        // The rest, followed by zeros (ASCII), which also catches a sequence cut short at the end.
        alignas(16) unsigned char rest[16] = {};
        std::memcpy(rest, bytes + i, n - i);
        check.block(_mm_load_si128(reinterpret_cast<const __m128i*>(rest)));
    }
    const __m128i error = _mm_or_si128(check.error, check.previousIncomplete);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

bool hasSsse3() noexcept {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

// Sequence by sequence, for processors without SSSE3 and to find where a malformed text goes
// wrong.
std::size_t firstInvalidByte(const unsigned char* bytes, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n;) {
        const std::size_t length = sequenceAt(bytes, n, i);
        if (length == 0) {
            return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

} // namespace

bool isValid(std::string_view text) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
#if defined(__x86_64__)
    if (hasSsse3()) return isValidSsse3(bytes, text.size());
#endif
    return firstInvalidByte(bytes, text.size()) == std::string_view::npos;
}

std::size_t firstInvalid(std::string_view text) noexcept {
    if (isValid(text)) {
        return std::string_view::npos;
    }
    return firstInvalidByte(reinterpret_cast<const unsigned char*>(text.data()), text.size());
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
#if defined(__x86_64__)
    if (hasSsse3()) return "ssse3";
#endif
    return "scalar";
}

} // namespace kelvo::Utf8
