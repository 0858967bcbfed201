#include "core/json/JsonPullReader.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <simdjson.h>

#include "core/json/JsonSyntax.h"

namespace kelvo {

namespace {

/// Deeper nesting is left to the document reader, which reports it.
constexpr std::uint32_t kMaxDepth = 512;

int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Eight bytes at a time ("SWAR"): the scans below test a word of text at once for the bytes
// they stop at. In each mask the lowest set high bit marks the first such byte exactly (bits
// above it may be spurious), which is all the scans use.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t load8(const char* p) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

/// Bytes of `word` equal to zero.
constexpr std::uint64_t zeroBytes(std::uint64_t word) noexcept { return (word - kOnes) & ~word & kHighBits; }

/// Bytes where a string's plain run ends: a quote, a backslash or a control character.
constexpr std::uint64_t stringStops(std::uint64_t word) noexcept {
    return zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\')) |
           ((word - kOnes * 0x20) & ~word & kHighBits);
}

constexpr bool isStringStop(char c) noexcept {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

/// The first byte from `p` on that ends a string's plain run, or `end`; `nonAscii` tells
/// whether the run holds bytes above 0x7F (which then need their UTF-8 checked).
const char* findStringStop(const char* p, const char* end, bool& nonAscii) noexcept {
    std::uint64_t high = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time where the instructions are there (every x86-64 processor).
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stops = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
            _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl));
        const auto stopBits = static_cast<unsigned>(_mm_movemask_epi8(stops));
        const auto highBits = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (stopBits != 0) {
            const int before = __builtin_ctz(stopBits);
            nonAscii = high != 0 || (highBits & ((1U << before) - 1)) != 0;
            return p + before;
        }
        high |= highBits;
        p += 16;
    }
#endif
    while (end - p >= 8) {
        const std::uint64_t word = load8(p);
        if (const std::uint64_t stops = stringStops(word); stops != 0) {
            const int before = __builtin_ctzll(stops) / 8;
            high |= word & kHighBits & ((std::uint64_t{1} << (before * 8)) - 1);
            nonAscii = high != 0;
            return p + before;
        }
        high |= word & kHighBits;
        p += 8;
    }
    while (p < end && !isStringStop(*p)) {
        high |= static_cast<unsigned char>(*p) & 0x80U;
        ++p;
    }
    nonAscii = high != 0;
    return p;
}

/// Whether `text` is well-formed UTF-8 (bytes above 0x7F only ever occur inside strings, so
/// checking those is checking the whole text).
bool isUtf8(std::string_view text) noexcept { return simdjson::validate_utf8(text.data(), text.size()); }

bool isNumberByte(char c) noexcept {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

JsonPullReader::JsonPullReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

void JsonPullReader::skipSpaceRun() noexcept {
    // Pretty text is mostly runs of a line break and indentation: a block at a time tells how
    // much white space leads.
#if defined(__SSE2__)
    while (end_ - p_ >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
        const __m128i space = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
        const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFU;
        if (others != 0) {
            p_ += __builtin_ctz(others);
            return;
        }
        p_ += 16;
    }
#endif
    for (;;) {
        if (end_ - p_ >= 8) {
            if (const std::uint64_t others = load8(p_) ^ (kOnes * ' '); others != 0) {
                p_ += __builtin_ctzll(others) / 8;
            } else {
                p_ += 8;
                continue;
            }
        } else {
            while (p_ < end_ && *p_ == ' ') {
                ++p_;
            }
        }
        if (p_ == end_ || !JsonSyntax::isSpace(*p_)) {
            return;
        }
        ++p_;
    }
}

void JsonPullReader::enter() {
    if (++depth_ > kMaxDepth) {
        miss();
    }
}

JsonKind JsonPullReader::peek() {
    skipSpace();
    if (p_ == end_) {
        miss();
    }
    switch (*p_) {
    case '{':
        return JsonKind::object;
    case '[':
        return JsonKind::array;
    case '"':
        return JsonKind::string;
    case 't':
    case 'f':
        return JsonKind::boolean;
    case 'n':
        return JsonKind::null;
    default:
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
            return JsonKind::number;
        }
        miss();
    }
}

std::string_view JsonPullReader::readLiteral(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
        miss();
    }
    const std::string_view text(p_, word.size());
    p_ += word.size();
    return text;
}

bool JsonPullReader::skipNull() {
    if (peek() != JsonKind::null) {
        return false;
    }
    (void)readLiteral("null");
    return true;
}

bool JsonPullReader::readBool() {
    if (peek() != JsonKind::boolean) {
        miss();
    }
    if (*p_ == 't') {
        (void)readLiteral("true");
        return true;
    }
    (void)readLiteral("false");
    return false;
}

std::string_view JsonPullReader::readNumber() {
    if (peek() != JsonKind::number) {
        miss();
    }
    const char* start = p_;
    while (p_ < end_ && isNumberByte(*p_)) {
        ++p_;
    }
    const std::string_view text(start, static_cast<std::size_t>(p_ - start));
    if (!JsonSyntax::isNumber(text)) {
        miss();
    }
    return text;
}

std::string_view JsonPullReader::readString() {
    if (peek() != JsonKind::string) {
        miss();
    }
    const char* start = ++p_;
    bool nonAscii = false;
    const char* stop = findStringStop(start, end_, nonAscii);
    if (stop == end_ || static_cast<unsigned char>(*stop) < 0x20) {
        miss();
    }
    if (*stop == '\\') {
        return unescape(start);
    }
    const std::string_view text(start, static_cast<std::size_t>(stop - start));
    if (nonAscii && !isUtf8(text)) {
        miss();
    }
    p_ = stop + 1;
    return text;
}

// The slow half of `readString`: copies the text into the scratch buffer, resolving escapes.
// Only the plainly valid ones are taken: a NUL or a surrogate that is not part of a proper pair
// goes to the document reader, which has the last word on them.
std::string_view JsonPullReader::unescape(const char* start) {
    scratch_.clear();
    const char* q = start;
    auto readHex4 = [&]() -> std::uint32_t {
        if (end_ - q < 4) miss();
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(q[i]);
            if (digit < 0) miss();
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        q += 4;
        return value;
    };
    while (q < end_) {
        const char c = *q++;
        if (c == '"') {
            // Escapes give well-formed characters; the bytes copied as they stood need checking.
            if (!isUtf8(scratch_)) {
                miss();
            }
            p_ = q;
            return scratch_;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            miss();
        }
        if (c != '\\') {
            scratch_.push_back(c);
            continue;
        }
        if (q == end_) {
            miss();
        }
        switch (*q++) {
        case '"': scratch_.push_back('"'); break;
        case '\\': scratch_.push_back('\\'); break;
        case '/': scratch_.push_back('/'); break;
        case 'b': scratch_.push_back('\b'); break;
        case 'f': scratch_.push_back('\f'); break;
        case 'n': scratch_.push_back('\n'); break;
        case 'r': scratch_.push_back('\r'); break;
        case 't': scratch_.push_back('\t'); break;
        case 'u': {
            std::uint32_t code = readHex4();
            if (code == 0 || (code >= 0xDC00 && code <= 0xDFFF)) {
                miss();
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (end_ - q < 2 || q[0] != '\\' || q[1] != 'u') {
                    miss();
                }
                q += 2;
                const std::uint32_t low = readHex4();
                if (low < 0xDC00 || low > 0xDFFF) {
                    miss();
                }
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(scratch_, code);
            break;
        }
        default:
            miss();
        }
    }
    miss();
}

std::string_view JsonPullReader::readKey() {
    // Keys this program writes never need escapes; any other key goes the thorough way.
    if (peek() != JsonKind::string) {
        miss();
    }
    const char* start = ++p_;
    bool nonAscii = false;
    const char* q = findStringStop(start, end_, nonAscii);
    if (q == end_ || *q != '"' || (nonAscii && !isUtf8(std::string_view(start, static_cast<std::size_t>(q - start))))) {
        miss();
    }
    p_ = q + 1;
    expect(':');
    return std::string_view(start, static_cast<std::size_t>(q - start));
}

std::string_view JsonPullReader::skipValue() {
    skipSpace();
    const char* start = p_;
    switch (peek()) {
    case JsonKind::object:
        readObject([&](std::string_view) { skipValue(); });
        break;
    case JsonKind::array:
        readArray([&] { skipValue(); });
        break;
    case JsonKind::string:
        (void)readString();
        break;
    case JsonKind::number:
        (void)readNumber();
        break;
    case JsonKind::boolean:
        (void)readBool();
        break;
    case JsonKind::null:
        (void)readLiteral("null");
        break;
    }
    return std::string_view(start, static_cast<std::size_t>(p_ - start));
}

std::string_view JsonPullReader::scanKernel() noexcept {
#if defined(__SSE2__)
    return "sse2";
#else
    return "swar";
#endif
}

void JsonPullReader::finish() {
    skipSpace();
    if (p_ != end_) {
        miss();
    }
}

} // namespace kelvo
