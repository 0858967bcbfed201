/*
 * Reads JSON text front to back through one cursor, `p_`, with no tree of values in between. The
 * constructor checks size and encoding once; after that the caller asks for the value it expects,
 * and `peek` tells the kind from the first byte. Strings come back as views, into the text itself
 * when they hold no escapes and otherwise into `scratch_`, which the next escaped string
 * overwrites. Faults in the text throw `JsonError` with a byte offset, while a well-formed value
 * of the wrong kind throws `DecodingError`. `finish` comes last and refuses leftover text.
 */
#include "core/json/JsonPullReader.h"

#include <cstring>
#include <limits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/base/NumberText.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonError.h"
#include "core/json/Utf8.h"

namespace kelvo {

namespace {

constexpr bool isSpace(char c) noexcept { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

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

// Copying through `memcpy` allows any alignment; the caller must have eight readable bytes at `p`.
// The scans take the lowest byte of the word as the first in memory, which is little-endian order.
std::uint64_t load8(const char* p) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

/// Bytes of `word` equal to zero.
constexpr std::uint64_t zeroBytes(std::uint64_t word) noexcept { return (word - kOnes) & ~word & kHighBits; }

/// Bytes where a string's plain run ends: a quote, a backslash or a control character.
constexpr std::uint64_t stringStops(std::uint64_t word) noexcept {
    // XOR turns the wanted byte into zero. The last term marks bytes below 0x20: 0x1F minus 0x20
    // borrows and sets the high bit, while `~word` keeps bytes from 0x80 up out. A borrow can also
    // mark a space that directly follows a line break, but only above the true first stop.
    return zeroBytes(word ^ (kOnes * '"')) | zeroBytes(word ^ (kOnes * '\\')) |
           ((word - kOnes * 0x20) & ~word & kHighBits);
}

constexpr bool isStringStop(char c) noexcept { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

/// The first byte from `p` on that ends a string's plain run, or `end`.
const char* findStringStop(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
    // Sixteen bytes at a time (every x86-64 processor has the instructions).
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // SSE2 has no unsigned "less than" for bytes, so the maximum with 0x1F stands in: it
        // equals 0x1F just for bytes up to 0x1F, and a UTF-8 byte such as 0xC3 stays larger.
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                                           _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl));
        if (const auto stopBits = static_cast<unsigned>(_mm_movemask_epi8(stops)); stopBits != 0) {
            return p + __builtin_ctz(stopBits);
        }
        p += 16;
    }
#endif
    // Takes what the larger blocks left: of 13 remaining bytes, one word covers 8 and the last
    // loop covers 5, so nothing is read past `end`.
    while (end - p >= 8) {
        if (const std::uint64_t stops = stringStops(load8(p)); stops != 0) {
            // The mark is the top bit of its byte: a stop in the third byte sets bit 23, and 23 /
            // 8 gives 2.
            return p + __builtin_ctzll(stops) / 8;
        }
        p += 8;
    }
    while (p < end && !isStringStop(*p)) {
        ++p;
    }
    return p;
}

// Deliberately loose: it only finds where a number's text ends, so "1-2" passes as one run and is
// judged as a whole afterwards.
bool isNumberByte(char c) noexcept {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Expects a code point with surrogates already combined. For 0xE9 the two-byte branch gives 0xC0 |
// 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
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

std::string_view kindName(JsonKind kind) {
    switch (kind) {
    case JsonKind::null: return "null";
    case JsonKind::boolean: return "a boolean";
    case JsonKind::number: return "a number";
    case JsonKind::string: return "a string";
    case JsonKind::array: return "an array";
    case JsonKind::object: return "an object";
    }
    return "a value";
}

} // namespace

// Keeps pointers into `text` and copies nothing, so the text must outlive the reader and every
// view taken from it.
JsonPullReader::JsonPullReader(std::string_view text, std::uint32_t maxDepth)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {
    if (text.size() > maxJsonTextBytes) {
        throw JsonError(JsonErrorCase::tooLarge, 0, "it is larger than 4 GiB");
    }
    // Bytes above 0x7F may stand only inside strings, so checking the whole text once is
    // checking every string.
    if (const std::size_t bad = Utf8::firstInvalid(text); bad != std::string_view::npos) {
        throw JsonError(JsonErrorCase::invalidUtf8, bad, "the bytes are not UTF-8");
    }
    skipSpace();
    // Text of nothing but white space counts as empty too.
    if (p_ == end_) {
        throw JsonError(JsonErrorCase::empty, 0, "");
    }
}

void JsonPullReader::skipSpaceRun() noexcept {
    // Pretty text is mostly runs of a line break and indentation: a block at a time tells how
    // much white space leads.
#if defined(__SSE2__)
    while (end_ - p_ >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
        const __m128i space = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
        // The inversion also sets the 16 bits above the block's own. Without the mask an all-white
        // block would look as if it ended at bit 16, and the skipping would stop there too soon.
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
            // XOR leaves zero just where a space stood, so the lowest set bit lies in the first
            // byte that is not a space; no borrow can blur it.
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
        // The word test knows only spaces. A line break, return or tab is stepped over singly, and
        // the loop then tries the indentation behind it.
        if (p_ == end_ || !isSpace(*p_)) {
            return;
        }
        ++p_;
    }
}

// `what` is used only for control bytes and bytes from 0x7F up. At the end of the text the fault
// is a truncation, and a printable character is named in the message instead.
void JsonPullReader::failAt(const char* what) const {
    const auto at = static_cast<std::size_t>(p_ - begin_);
    if (p_ == end_) {
        throw JsonError(JsonErrorCase::truncated, at, "the text ends before the value is complete");
    }
    const char c = *p_;
    if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
        throw JsonError(JsonErrorCase::syntax, at, std::string("unexpected character '") + c + "'");
    }
    throw JsonError(JsonErrorCase::syntax, at, what);
}

// Expects the opening bracket to be consumed already, hence `p_ - 1` for its offset: with a limit
// of 2, "[[[" is refused at offset 2.
void JsonPullReader::enter() {
    if (++depth_ > maxDepth_) {
        throw JsonError(JsonErrorCase::tooDeep, static_cast<std::size_t>(p_ - 1 - begin_),
                        "arrays and objects are nested deeper than " + std::to_string(maxDepth_) + " levels");
    }
}

// Skips white space but consumes nothing of the value. The first byte alone decides, so "tru"
// still counts as a boolean here and is refused when it is read.
JsonKind JsonPullReader::peek() {
    skipSpace();
    if (p_ == end_) {
        failAt("expected a value");
    }
    switch (*p_) {
    case '{': return JsonKind::object;
    case '[': return JsonKind::array;
    case '"': return JsonKind::string;
    case 't':
    case 'f': return JsonKind::boolean;
    case 'n': return JsonKind::null;
    default:
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
            return JsonKind::number;
        }
        failAt("expected a value");
    }
}

void JsonPullReader::expectKindSlow(JsonKind kind, std::string_view expected) {
    const JsonKind found = peek();
    if (found == kind) {
        // For a container the opening bracket is consumed; for other kinds the cursor stays on the
        // first byte, where the reading methods need it.
        if (kind == JsonKind::object || kind == JsonKind::array) {
            ++p_;
        }
        return;
    }
    // A misspelt literal is a syntax fault, not a value of another kind.
    if (found == JsonKind::boolean || found == JsonKind::null) {
        // `skipValue` throws a `JsonError` if the literal is misspelt. If it is sound, the cursor
        // goes back so that the offset below is the start of the value.
        const char* start = p_;
        skipValue();
        p_ = start;
    }
    DecodingError error(DecodingErrorCase::wrongType, "expected " +
                                                          std::string(expected.empty() ? kindName(kind) : expected) +
                                                          ", found " + std::string(kindName(found)));
    error.setOffset(static_cast<std::size_t>(p_ - begin_));
    throw error;
}

void JsonPullReader::readLiteral(std::string_view word) {
    // The length is tested first so that the comparison cannot run past the end. What follows the
    // word is left to the next read: "truex" leaves the cursor on x.
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
        throw JsonError(JsonErrorCase::syntax, static_cast<std::size_t>(p_ - begin_), "expected true, false or null");
    }
    p_ += word.size();
}

bool JsonPullReader::readBool() {
    expectKind(JsonKind::boolean);
    if (*p_ == 't') {
        readLiteral("true");
        return true;
    }
    readLiteral("false");
    return false;
}

std::string_view JsonPullReader::readNumber() {
    expectKind(JsonKind::number);
    const char* start = p_;
    // Takes the whole run before judging it, so "01" is refused as one bad number at its start
    // instead of being read as 0 with a stray 1 behind it.
    while (p_ < end_ && isNumberByte(*p_)) {
        ++p_;
    }
    const std::string_view text(start, static_cast<std::size_t>(p_ - start));
    if (!NumberText::isJsonNumber(text)) {
        throw JsonError(JsonErrorCase::invalidNumber, static_cast<std::size_t>(start - begin_),
                        "a number is not written as JSON requires");
    }
    return text;
}

// The quick path for short decimals. It works on `q` and moves `p_` only on success, so after
// false the caller can still read the same value with `readNumber`.
bool JsonPullReader::readPlainNumber(PlainNumber& number) {
    skipSpace();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* q = p_;
    const bool negative = q < end_ && *q == '-';
    q += negative ? 1 : 0;
    if (q == end_ || !isDigit(*q)) {
        return false;
    }
    // The point is dropped and the places behind it are counted: "12.50" gives value 1250 with 2
    // fraction digits. The sign is kept apart, so "-0" remains distinct from "0".
    std::uint64_t value = 0;
    int digits = 0;
    int fractionDigits = 0;
    if (*q == '0') {
        ++q; // JSON writes no leading zeros: a digit after this one is refused below
        digits = 1;
    } else {
        for (; q < end_ && isDigit(*q); ++q, ++digits) {
            value = value * 10 + static_cast<std::uint64_t>(*q - '0');
        }
    }
    if (q < end_ && *q == '.') {
        ++q;
        for (; q < end_ && isDigit(*q); ++q, ++digits, ++fractionDigits) {
            value = value * 10 + static_cast<std::uint64_t>(*q - '0');
        }
        if (fractionDigits == 0) {
            return false;
        }
    }
    // More digits than 64 bits hold (the value above may have wrapped), an exponent, or bytes
    // that make the text no JSON number: all for the general reading.
    if (digits > 19 || (q < end_ && isNumberByte(*q))) {
        return false;
    }
    p_ = q;
    number = PlainNumber{negative, value, fractionDigits};
    return true;
}

std::string_view JsonPullReader::readString() {
    expectKind(JsonKind::string);
    return readText();
}

// The cursor must stand on the opening quote. A string without escapes is returned as a view of
// the text, with no copy.
std::string_view JsonPullReader::readText() {
    const char* start = ++p_;
    const char* stop = findStringStop(start, end_);
    // This test must precede the reads of `*stop`, since `end_` is not a readable position. The
    // fault is reported at the opening quote.
    if (stop == end_) {
        throw JsonError(JsonErrorCase::invalidString, static_cast<std::size_t>(start - 1 - begin_),
                        "a string is not closed");
    }
    if (*stop == '\\') {
        return unescape(start);
    }
    if (*stop != '"') {
        throw JsonError(JsonErrorCase::invalidString, static_cast<std::size_t>(stop - begin_),
                        "a string holds a control character that must be escaped");
    }
    p_ = stop + 1;
    return std::string_view(start, static_cast<std::size_t>(stop - start));
}

// The slow half of `readText`: copies the text into the scratch buffer, resolving escapes.
std::string_view JsonPullReader::unescape(const char* start) {
    const auto quoteAt = static_cast<std::size_t>(start - 1 - begin_);
    const auto refuse = [&](const char* what) { throw JsonError(JsonErrorCase::invalidString, quoteAt, what); };
    // Ends the life of the view returned for the previous escaped string. Copying starts again at
    // `start`, so the plain run before the first escape is included.
    scratch_.clear();
    const char* q = start;
    auto readHex4 = [&]() -> std::uint32_t {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // The bound is tested for each digit, so an escape cut off by the end of the text is
            // refused without reading beyond it.
            const int digit = q + i < end_ ? hexValue(q[i]) : -1;
            if (digit < 0) {
                refuse("a string holds an invalid escape");
            }
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        q += 4;
        return value;
    };
    while (q < end_) {
        const char* run = q;
        q = findStringStop(q, end_);
        scratch_.append(run, static_cast<std::size_t>(q - run));
        if (q == end_) {
            break;
        }
        const char c = *q++;
        if (c == '"') {
            p_ = q;
            return scratch_;
        }
        // The scan stops only at a quote, a backslash or a control character, so what remains here
        // is a control character.
        if (c != '\\') {
            throw JsonError(JsonErrorCase::invalidString, static_cast<std::size_t>(q - 1 - begin_),
                            "a string holds a control character that must be escaped");
        }
        if (q == end_) {
            break;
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
            // A low half may only follow a high half, which the next branch consumes as a pair;
            // one met here stands alone.
            if (code >= 0xDC00 && code <= 0xDFFF) {
                refuse("a string holds a lone surrogate escape");
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (end_ - q < 2 || q[0] != '\\' || q[1] != 'u') {
                    refuse("a string holds a lone surrogate escape");
                }
                q += 2;
                const std::uint32_t low = readHex4();
                if (low < 0xDC00 || low > 0xDFFF) {
                    refuse("a string holds a lone surrogate escape");
                }
                // Each half carries ten bits. The pair D83D, DE00 gives 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600; the largest pair gives 0x10FFFF, which still fits four UTF-8
                // bytes.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(scratch_, code);
            break;
        }
        default: refuse("a string holds an invalid escape");
        }
    }
    // Both breaks out of the loop lead here. `refuse` throws every time, so control never gets to
    // the next line.
    refuse("a string is not closed");
    __builtin_unreachable();
}

// A key with escapes lives in `scratch_`, so use or copy it before reading a value that may hold
// an escaped string.
std::string_view JsonPullReader::readKey() {
    skipSpace();
    if (p_ == end_ || *p_ != '"') {
        failAt("expected a key");
    }
    const std::string_view key = readText();
    expect(':', "expected ':'");
    return key;
}

// Skipped values are still checked in full: numbers, literals and escapes go through the same
// readers. An escaped string inside therefore overwrites `scratch_`, and with it any key view held
// there.
void JsonPullReader::skipValue() {
    switch (peek()) {
    case JsonKind::object: readObject([&](std::string_view) { skipValue(); }); break;
    case JsonKind::array: readArray([&](std::size_t) { skipValue(); }); break;
    case JsonKind::string: (void)readText(); break;
    case JsonKind::number: (void)readNumber(); break;
    case JsonKind::boolean: readLiteral(*p_ == 't' ? "true" : "false"); break;
    case JsonKind::null: readLiteral("null"); break;
    }
}

// Call it after the top value has been read: it is what refuses "1 2", where the first number
// alone reads without complaint. White space at the end is allowed.
void JsonPullReader::finish() {
    skipSpace();
    if (p_ != end_) {
        throw JsonError(JsonErrorCase::trailingContent, static_cast<std::size_t>(p_ - begin_),
                        "more text follows the value");
    }
}

} // namespace kelvo
