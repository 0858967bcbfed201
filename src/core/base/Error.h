#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/ErrorSentence.h"

namespace kelvo {

/// Base of every error the core throws. Each domain (ledger, books file, history, ...) derives
/// one type with a case enumeration and the values its sentence needs; `what()` gives the
/// complete sentence a user can act on, in English.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& sentence) : std::runtime_error(sentence) {}

    /// The sentence the window app shows for the error. Every type says how it is worded, so
    /// none is left to English by being missed: one whose `what()` is its whole sentence
    /// derives from `WrittenError`; one the app words case by case, in the interface language
    /// and in the terms of the open books, gives its key and values here.
    [[nodiscard]] virtual ErrorSentence sentence() const = 0;
};

/// An error whose `what()` is the whole sentence the user reads, shown as it is written (the
/// core's own English, or a sentence the app already wrote in the interface language).
class WrittenError : public Error {
public:
    explicit WrittenError(const std::string& sentence) : Error(sentence) {}

    [[nodiscard]] ErrorSentence sentence() const override { return ErrorSentence::asWritten(what()); }
};

/// The most bytes of a value that an error sentence quotes.
inline constexpr std::size_t quotedValueBytes = 60;

/// `value` as an error sentence quotes it: whole when it has at most `quotedValueBytes` bytes;
/// otherwise its beginning (cut at a character boundary), "…" and its length ("123456…
/// (10,000,000 characters)" in bytes), so a refused ten-megabyte value gives a readable line.
[[nodiscard]] std::string quotedValue(std::string_view value);

} // namespace kelvo
