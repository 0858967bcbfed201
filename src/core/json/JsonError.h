#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// The longest JSON text the reader reads, in bytes (offsets into a text are 32 bits wide). A
/// file meant for the reader is refused past this before any of it is read.
inline constexpr std::uint64_t maxJsonTextBytes = 0xFFFF'FFFF;

/// Why a JSON text could not be read, or a value could not be written as JSON.
enum class JsonErrorCase {
    empty,           ///< The text holds no value at all (nothing, or only white space).
    syntax,          ///< A character that JSON does not allow at that place.
    truncated,       ///< The text ends inside a value.
    invalidString,   ///< A bad escape, an unescaped control character, or an unclosed string.
    invalidUtf8,     ///< Bytes that are not UTF-8, in a text being read or a string being written.
    invalidNumber,   ///< A number that is not written as JSON requires.
    tooDeep,         ///< Arrays and objects nested deeper than the reader's limit.
    trailingContent, ///< More text after the one value of the document.
    tooLarge,        ///< The text is longer than `maxJsonTextBytes`, or holds more than a reader allows.
    nonFiniteNumber, ///< A floating-point value that is infinite or not a number, given to the writer.
    unnamedCase,     ///< An enumeration value that is none of its named cases, given to the writer.
    repeatedKey,     ///< An object gives one key twice, read by a reader that takes each key once.
};

/// A JSON text that cannot be read, or a value that cannot be written as JSON.
///
/// Reading errors carry the byte offset (from 0) at which the fault was found; writing errors
/// have no offset (`offset()` gives `npos`).
class JsonError : public WrittenError {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// An error of `errorCase` found at byte `offset` (or `npos`), with `detail` saying what is
    /// wrong in a few words ("expected a value").
    JsonError(JsonErrorCase errorCase, std::size_t offset, const std::string& detail);

    /// What kind of fault this is.
    [[nodiscard]] JsonErrorCase errorCase() const noexcept { return case_; }
    /// The byte offset of the fault in the text read, or `npos` for writing errors.
    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    /// What is wrong, in the few words the error was made with ("a string holds an invalid
    /// escape").
    [[nodiscard]] const std::string& detail() const noexcept { return detail_; }

private:
    JsonErrorCase case_;
    std::size_t offset_;
    std::string detail_;
};

} // namespace kelvo
