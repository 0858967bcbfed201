#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/json/JsonNode.h"

namespace kelvo {

/// Thrown by `JsonPullReader` and the fast decoders when the text leaves the plain shape this
/// program writes (an escape it does not handle, a repeated or unknown key, a value of an
/// unexpected kind, anything malformed). It carries nothing: the caller then reads the text
/// again the thorough way (`JsonReader` and the document decoders), which accepts or refuses
/// it with the exact error.
struct JsonFastPathMiss {};

/// A forward-only reader of JSON text that decoders pull values from directly, without first
/// building a document: the fast road for reading large files this program wrote itself.
///
/// It refuses (throws `JsonFastPathMiss`) rather than judges: whatever it accepts is well-formed
/// JSON that the document reader reads to the same values, and everything else is left to that
/// reader. Strings without escapes are views into the text; the text must outlive the reader
/// and every view it gave.
class JsonPullReader {
public:
    /// A reader over `text` (UTF-8 is checked in the strings as they are read).
    explicit JsonPullReader(std::string_view text);

    /// The kind of the next value, judged by its first byte (white space skipped).
    [[nodiscard]] JsonKind peek();
    /// Consumes a null when one comes next.
    [[nodiscard]] bool skipNull();
    /// Reads true or false.
    [[nodiscard]] bool readBool();
    /// Reads a number and gives its exact text.
    [[nodiscard]] std::string_view readNumber();
    /// Reads a string and gives its unescaped text: a view into the input, or into the reader's
    /// own buffer (valid until the next string is read) when the text had escapes.
    [[nodiscard]] std::string_view readString();
    /// Skips the next value, whatever it is, checking it as it goes, and gives its raw text.
    std::string_view skipValue();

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
        expect('{');
        enter();
        if (!consumeIf('}')) {
            do {
                member();
            } while (consumeIf(','));
            expect('}');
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
            if (key.size() < left && p_[1 + key.size()] == '"' && std::memcmp(p_ + 1, key.data(), key.size()) == 0) {
                p_ += key.size() + 2;
                expect(':');
                return i;
            }
        }
        return count;
    }

    /// Reads an array, calling `element()` for each element, which must read (or skip) it.
    template <typename Element>
    void readArray(Element&& element) {
        expect('[');
        enter();
        if (!consumeIf(']')) {
            do {
                element();
            } while (consumeIf(','));
            expect(']');
        }
        --depth_;
    }

    /// Checks that nothing but white space follows the value read.
    void finish();

    /// How the reader scans text on this build ("sse2": sixteen bytes at a time, "swar": eight),
    /// for benchmark output.
    [[nodiscard]] static std::string_view scanKernel() noexcept;

    /// Gives up on the fast road.
    [[noreturn]] static void miss() { throw JsonFastPathMiss{}; }

private:
    // The small steps every value takes are inline; the loops behind them are not.
    void skipSpace() noexcept {
        if (p_ < end_ && static_cast<unsigned char>(*p_) > ' ') {
            return;
        }
        if (end_ - p_ >= 2 && *p_ == ' ' && static_cast<unsigned char>(p_[1]) > ' ') {
            ++p_; // the one space around a key's colon
            return;
        }
        skipSpaceRun();
    }
    void skipSpaceRun() noexcept;
    void expect(char c) {
        skipSpace();
        if (p_ == end_ || *p_ != c) {
            miss();
        }
        ++p_;
    }
    bool consumeIf(char c) {
        skipSpace();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void enter();
    std::string_view readLiteral(std::string_view word);
    std::string_view unescape(const char* start);

    const char* p_;
    const char* end_;
    std::uint32_t depth_ = 0;
    std::string scratch_;
};

} // namespace kelvo
