#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// A 128-bit universally unique identifier, the id of every record in the books.
///
/// The value is 16 plain bytes; the default value is the nil id (all zero). Its text form is
/// the 36-character "8-4-4-4-12" hexadecimal form in upper case; `parse` accepts either case.
/// Ordering is by the bytes, which is the same as the order of the upper-case texts.
class Uuid {
public:
    /// The 16 bytes in the order they appear in the text form.
    using Bytes = std::array<std::uint8_t, 16>;

    /// Length of the text form, hyphens included.
    static constexpr std::size_t textLength = 36;

    /// The nil id (all bytes zero).
    constexpr Uuid() noexcept = default;

    /// An id with exactly these bytes (no version or variant bits are changed).
    explicit constexpr Uuid(const Bytes& bytes) noexcept : bytes_(bytes) {}

    /// A new version-4 id from the system's cryptographic random source.
    [[nodiscard]] static Uuid random();

    /// Reads the 36-character text form in upper or lower case (mixed is fine). Anything
    /// else (another length, braces, a hyphen out of place, a character that is not
    /// hexadecimal) gives nullopt. Allocates nothing.
    [[nodiscard]] static std::optional<Uuid> parse(std::string_view text) noexcept;

    /// The 36-character text form in upper case.
    [[nodiscard]] std::string toString() const;

    /// The 36 characters of the upper-case text form without allocating.
    [[nodiscard]] std::array<char, textLength> toChars() const noexcept;

    /// Appends the upper-case text form to `out` (for writers that build one large text).
    void appendTo(std::string& out) const;

    /// The 16 bytes.
    [[nodiscard]] constexpr const Bytes& bytes() const noexcept { return bytes_; }

    /// Whether every byte is zero.
    [[nodiscard]] bool isNil() const noexcept;

    friend constexpr bool operator==(const Uuid&, const Uuid&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const Uuid&, const Uuid&) noexcept = default;

private:
    Bytes bytes_{};
};

} // namespace kelvo

/// Hashes an id by folding its 16 bytes; ids are mostly random, so little mixing is needed,
/// but the fold still spreads ids that differ only in their last bytes.
template <>
struct std::hash<kelvo::Uuid> {
    [[nodiscard]] std::size_t operator()(const kelvo::Uuid& id) const noexcept;
};
