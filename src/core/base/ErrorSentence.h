#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/TextKey.h"

namespace kelvo {

/// An error's sentence as the core gives it to the window app, which shows it in the interface
/// language: either a key of the translation tables (an English text with `%@` slots) with the
/// values of its slots, or a sentence the app shows as it is written. The core knows no
/// interface language and no open books, so a value the app writes in the books' terms (an
/// amount in the reporting currency, the books' closing day) says what it is and carries what
/// the error knows.
class ErrorSentence {
public:
    /// How the app writes a value into its slot.
    enum class Kind : std::uint8_t {
        text,              ///< as written: an entry's number, a currency code
        userText,          ///< a code or name the user wrote, kept in its own direction in a
                           ///< right-to-left sentence
        path,              ///< a file's or a folder's path, kept left to right in a right-to-left
                           ///< sentence and broken only after a slash when it wraps
        day,               ///< a date (ISO), written as its day and month
        date,              ///< a date (ISO), written as its day, month and year
        count,             ///< a whole number (decimal digits), in the number style's digits
        money,             ///< an amount (decimal text) in the books' reporting currency
        closedThrough,     ///< the books' closed-through day, else this date (ISO; empty: none)
        closedThroughDate, ///< the same, written with its year
        setting,           ///< what depends: a setting's path ("controlAccounts.receivable"),
                           ///< written as the setting's title, or any other label as written
        phrase,            ///< a text of the tables (its English key, no slots), written in the
                           ///< interface language: a part the sentence words apart from itself
    };

    struct Value {
        Kind kind = Kind::text;
        std::string text;

        friend bool operator==(const Value&, const Value&) = default;
    };

    /// The sentence `written`, shown as it is.
    [[nodiscard]] static ErrorSentence asWritten(std::string written) {
        return ErrorSentence(std::nullopt, {}, std::move(written));
    }
    /// The tables' text `key` with `values` in its slots, in their order.
    [[nodiscard]] static ErrorSentence keyed(TextKey key, std::vector<Value> values = {}) {
        return ErrorSentence(key, std::move(values), {});
    }

    /// The key of the tables; none for a sentence shown as written.
    [[nodiscard]] const std::optional<TextKey>& key() const noexcept { return key_; }
    /// The values of the key's slots.
    [[nodiscard]] const std::vector<Value>& values() const noexcept { return values_; }
    /// The sentence shown as written; empty for a keyed one.
    [[nodiscard]] const std::string& written() const noexcept { return written_; }

private:
    ErrorSentence(std::optional<TextKey> key, std::vector<Value> values, std::string written)
        : key_(key), values_(std::move(values)), written_(std::move(written)) {}

    std::optional<TextKey> key_;
    std::vector<Value> values_;
    std::string written_;
};

} // namespace kelvo
