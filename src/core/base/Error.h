#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvo {

/// Base of every error the core throws. Each domain (ledger, books file, history, ...) derives
/// one type with a case enumeration and the values its sentence needs; `what()` gives the
/// complete sentence a user can act on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& sentence) : std::runtime_error(sentence) {}
};

/// The most bytes of a value that an error sentence quotes.
inline constexpr std::size_t quotedValueBytes = 60;

/// `value` as an error sentence quotes it: whole when it has at most `quotedValueBytes` bytes;
/// otherwise its beginning (cut at a character boundary), "…" and its length ("123456…
/// (10,000,000 characters)" in bytes), so a refused ten-megabyte value gives a readable line.
[[nodiscard]] std::string quotedValue(std::string_view value);

} // namespace kelvo
