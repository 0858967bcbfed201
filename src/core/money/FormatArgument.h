#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/Decimal.h"

namespace kelvo {

/// One value filled into a placeholder of an interface text: a text, a whole number or a
/// decimal. Binary floating point has no constructor (amounts are `Decimal`), nor has `bool`.
class FormatArgument {
public:
    /// What the argument holds; placeholders take only the kinds that fit them.
    enum class Kind : std::uint8_t { text, integer, decimal };

    /// A text (UTF-8).
    FormatArgument(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
    /// A text (UTF-8).
    FormatArgument(std::string_view text) : kind_(Kind::text), text_(text) {}
    /// A text (UTF-8); present so that literals never decay to an integer or `bool`.
    FormatArgument(const char* text) : kind_(Kind::text), text_(text) {}
    /// A whole number, exactly.
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) FormatArgument(I value)
        : kind_(Kind::integer), number_(value) {}
    /// A decimal, with its own digits.
    FormatArgument(const Decimal& value) : kind_(Kind::decimal), number_(value) {}
    FormatArgument(bool) = delete;
    FormatArgument(double) = delete;
    FormatArgument(float) = delete;

    /// What the argument holds.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// The text of a text argument; empty for numbers.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The value of a number argument; zero for texts.
    [[nodiscard]] const Decimal& number() const noexcept { return number_; }

private:
    Kind kind_;
    std::string text_;
    Decimal number_;
};

} // namespace kelvo
