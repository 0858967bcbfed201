#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/json/JsonNode.h"

namespace kelvo {

/// The one reader of JSON text: decoders pull values from it directly, and `JsonReader` builds
/// documents with it. It reads forward only, builds nothing of its own, and refuses every text
/// that is not JSON: malformed text with a `JsonError` naming the byte offset, a value of
/// another kind than the caller asks for with a `DecodingError` (`wrongType`).
///
/// The whole text's UTF-8 is checked once when the reader is made (on the processor's fastest
/// kernel), so strings are not checked again one by one. Strings without escapes are views into
/// the text; the text must outlive the reader and every view it gave.
class JsonPullReader {
public:
    /// Arrays and objects nested deeper than this are refused (`JsonErrorCase::tooDeep`).
    static constexpr std::uint32_t defaultMaxDepth = 512;

    /// A reader over `text`; throws `JsonError` when the text is empty or not UTF-8.
    explicit JsonPullReader(std::string_view text, std::uint32_t maxDepth = defaultMaxDepth);

    /// The kind of the next value, judged by its first byte (white space skipped); throws
    /// `JsonError` when no value can start there.
    [[nodiscard]] JsonKind peek();
    /// Consumes a null when one comes next. Anything else is left for the next read to judge
    /// (a byte that starts no value is refused by it).
    [[nodiscard]] bool skipNull() {
        skipSpace();
        if (p_ == end_ || *p_ != 'n') {
            return false;
        }
        readLiteral("null");
        return true;
    }
    /// Reads true or false.
    [[nodiscard]] bool readBool();
    /// Reads a number and gives its exact text.
    [[nodiscard]] std::string_view readNumber();

    /// A number written plainly, as amounts are: its digits as one whole number and how many
    /// of them follow the point ("-12.50" is negative, 1250, 2).
    struct PlainNumber {
        bool negative = false;
        std::uint64_t digits = 0;
        int fractionDigits = 0;
    };
    /// Reads the next value when it is a number written plainly (an optional minus, digits, an
    /// optional point and digits, no exponent) of at most 19 digits, so that they fit 64 bits,
    /// and gives true; gives false and reads nothing otherwise, leaving the value to
    /// `readNumber` (which refuses what is not JSON). Saves amounts a second pass over their
    /// text.
    [[nodiscard]] bool readPlainNumber(PlainNumber& number);
    /// Reads a string and gives its unescaped text: a view into the input, or into the reader's
    /// own buffer (valid until the next string or key is read) when the text had escapes.
    [[nodiscard]] std::string_view readString();
    /// Skips the next value, whatever it is, checking it as it goes.
    void skipValue();

    /// Reads an object, calling `member(key)` for each member; the call must read (or skip)
    /// exactly the member's value. Keys are views valid during the call.
    template <typename Member>
    void readObject(Member&& member) {
        readMembers([&] { member(readKey()); });
    }

    /// Reads an object whose members the caller reads whole: `member()` is called for each and
    /// must read the key (`readKey` or `readKnownKey`) and then read or skip the value.
    template <typename Member>
    void readMembers(Member&& member) {
        expectKind(JsonKind::object);
        enter();
        if (!consumeIf('}')) {
            do {
                member();
            } while (consumeIf(','));
            expect('}', "expected ',' or '}'");
        }
        --depth_;
    }

    /// Reads the next member's key and its colon.
    std::string_view readKey();

    /// Reads the next member's key when it is written plainly as one of `keys[from..count)`, the
    /// candidates tried in order (a record's keys come in a known order), and gives its index;
    /// gives `count` and reads nothing when it is none of them.
    template <typename KeyAt>
    std::size_t readKnownKey(std::size_t from, std::size_t count, KeyAt&& keyAt) {
        skipSpace();
        if (p_ == end_ || *p_ != '"') {
            return count;
        }
        const auto left = static_cast<std::size_t>(end_ - p_) - 1;
        for (std::size_t i = from; i < count; ++i) {
            const std::string_view key = keyAt(i);
            if (key.size() < left && p_[1 + key.size()] == '"' && sameBytes(p_ + 1, key.data(), key.size())) {
                p_ += key.size() + 2;
                expect(':', "expected ':'");
                return i;
            }
        }
        return count;
    }

    /// Reads an array, calling `element(index)` for each element, which must read (or skip) it.
    template <typename Element>
    void readArray(Element&& element) {
        expectKind(JsonKind::array);
        enter();
        if (!consumeIf(']')) {
            std::size_t index = 0;
            do {
                element(index++);
            } while (consumeIf(','));
            expect(']', "expected ',' or ']'");
        }
        --depth_;
    }

    /// Checks that nothing but white space follows the value read.
    void finish();

    /// The byte offset of the next value (white space skipped), for error reports.
    [[nodiscard, gnu::always_inline]] std::size_t offset() noexcept {
        skipSpace();
        return static_cast<std::size_t>(p_ - begin_);
    }

    /// Throws `DecodingError` (`wrongType`, "expected a string, found a number") unless the next
    /// value is of kind `kind`; `expected` names what was expected when that is narrower than
    /// the kind ("a whole number"). An array or object is entered (its bracket consumed).
    void expectKind(JsonKind kind, std::string_view expected = {}) {
        // The kind asked for is nearly always the one found: its first byte is checked here, and
        // everything else (a value of another kind, a fault) is left to the slow path.
        skipSpace();
        if (p_ != end_) {
            const char c = *p_;
            switch (kind) {
            case JsonKind::object:
                if (c == '{') {
                    ++p_;
                    return;
                }
                break;
            case JsonKind::array:
                if (c == '[') {
                    ++p_;
                    return;
                }
                break;
            case JsonKind::string:
                if (c == '"') return;
                break;
            case JsonKind::number:
                if (c == '-' || (c >= '0' && c <= '9')) return;
                break;
            case JsonKind::boolean:
                if (c == 't' || c == 'f') return;
                break;
            case JsonKind::null:
                if (c == 'n') return;
                break;
            }
        }
        expectKindSlow(kind, expected);
    }

private:
    void expectKindSlow(JsonKind kind, std::string_view expected);
    /// Whether the `n` bytes at `a` and `b` are the same. Keys are short: up to 16 bytes are
    /// compared as two words that may overlap, which beats a call to `memcmp` per candidate.
    static bool sameBytes(const char* a, const char* b, std::size_t n) noexcept {
        if (n >= 8 && n <= 16) {
            return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
        }
        if (n >= 4 && n < 8) {
            return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
        }
        return std::memcmp(a, b, n) == 0;
    }
    static std::uint64_t load64(const char* p) noexcept {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    static std::uint32_t load32(const char* p) noexcept {
        std::uint32_t word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // The small steps every value takes are inline; the loops behind them are not. The white
    // space check and the punctuation around it run several times per value, mostly finding
    // what they expect at once: inlined by force, as the compiler left them calls from the
    // large record reader.
    [[gnu::always_inline]] void skipSpace() noexcept {
        if (p_<end_&& static_cast<unsigned char>(*p_)> ' ') {
            return;
        }
        if (end_ - p_ >= 2 && *p_ == ' ' && static_cast<unsigned char>(p_[1]) > ' ') {
            ++p_; // the one space around a key's colon
            return;
        }
        skipSpaceRun();
    }
    void skipSpaceRun() noexcept;
    [[gnu::always_inline]] void expect(char c, const char* what) {
        skipSpace();
        if (p_ == end_ || *p_ != c) {
            failAt(what);
        }
        ++p_;
    }
    [[gnu::always_inline]] bool consumeIf(char c) {
        skipSpace();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void enter();
    void readLiteral(std::string_view word);
    std::string_view readText();
    std::string_view unescape(const char* start);
    /// A syntax error at the current place ("truncated" at the end of the text).
    [[noreturn]] void failAt(const char* what) const;

    const char* begin_;
    const char* p_;
    const char* end_;
    std::uint32_t depth_ = 0;
    std::uint32_t maxDepth_;
    std::string scratch_;
};

} // namespace kelvo
