#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// Finds the "id" of a JSON-RPC request in its text without reading the rest, so a request the
/// server refuses whole (too deep, too many values, too long a line) is still answered under
/// its id and the client does not wait for a reply that never comes.
///
/// Fed the line in pieces of any size, it looks only at the members of the top-level object and
/// keeps the last "id" member's text (as JSON reading keeps a key's last value), skipping every
/// nested value by counting brackets; memory stays a few hundred bytes whatever the line. An id
/// longer than `maxIdBytes`, or one that is an object or an array, counts as none.
class RequestIdScanner {
public:
    /// The longest id text kept.
    static constexpr std::size_t maxIdBytes = 1024;

    /// Reads the next bytes of the line.
    void feed(std::string_view bytes);

    /// The JSON text of the request's id as written (a number's own digits, a string with its
    /// quotes and escapes, or null) when the bytes so far hold one; none otherwise.
    [[nodiscard]] std::optional<std::string> id() const;

    /// The id of a whole line.
    [[nodiscard]] static std::optional<std::string> scan(std::string_view line);

private:
    enum class Place : std::uint8_t { start, key, colon, value, scalar, afterValue, nested, over };

    void step(char c);
    void endKey();
    void endValue();

    Place place_ = Place::start;
    std::uint64_t depth_ = 0; // brackets open inside a member's value
    bool inString_ = false;
    bool escaped_ = false;
    bool stringIsKey_ = false;
    std::string key_;      // the member's key as written, quotes included, up to a few bytes
    bool keyIsID_ = false; // the member being read is "id"
    std::string value_;    // the id value being read
    bool valueTooLong_ = false;
    std::optional<std::string> id_;
};

} // namespace kelvo
