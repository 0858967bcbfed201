#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/Error.h"

namespace kelvo {

/// Why a JSON value could not be read as a record or value.
enum class DecodingErrorCase {
    wrongType,    ///< The value is of another JSON kind than the type needs.
    missingKey,   ///< A required key is absent.
    unknownCase,  ///< A text that names no case of the enumeration.
    caseCount,    ///< An enumeration with payload whose object names no case or more than one.
    invalidValue, ///< The right kind but not a value of the type (a fraction for an integer,
                  ///< a number out of range, a malformed id or date).
    repeatedKey,  ///< An object names one of its keys twice, so one of the two values would be lost.
    respelledKey, ///< A record's object gives a field's name in other letter case or with hidden
                  ///< marks, which no version writes, so its value would be lost.
};

/// A JSON value that does not read as the type asked for. The sentence names where in the
/// text the fault is, as a key path such as `entries[12].lines[0].debit` and the byte offset of
/// the value, and what is wrong.
///
/// The path is assembled while the error travels out of the nested decoders: each level
/// prepends its key or index, so decoding pays nothing for paths until something fails.
class DecodingError : public WrittenError {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    /// An error of `errorCase` at the innermost value, described by `problem` ("expected a
    /// number, found a string").
    DecodingError(DecodingErrorCase errorCase, std::string problem);

    /// What kind of fault this is.
    [[nodiscard]] DecodingErrorCase errorCase() const noexcept { return case_; }
    /// Where the fault is, as a key path from the top value ("" for the top value itself).
    [[nodiscard]] const std::string& path() const noexcept { return path_; }
    /// The byte offset (from 0) of the value at fault in the text read, or `npos`.
    [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
    /// What is wrong, without the place.
    [[nodiscard]] const std::string& problem() const noexcept { return problem_; }
    /// The whole sentence: "Cannot read entries[3].id (byte 812): expected a string, found a
    /// number."
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

    /// Puts an object key in front of the path (decoders call this on the way out).
    void prependKey(std::string_view key);
    /// Puts an array index in front of the path.
    void prependIndex(std::size_t index);
    /// Sets the byte offset of the value at fault, unless an inner level set it already.
    void setOffset(std::size_t offset);

private:
    void compose();

    DecodingErrorCase case_;
    std::string problem_;
    std::string path_;
    std::size_t offset_ = npos;
    std::string message_;
};

} // namespace kelvo
