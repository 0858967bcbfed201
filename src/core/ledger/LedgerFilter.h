#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"

namespace kelvo {

/// The typed search of the general ledger: made once from the text of the search box, then
/// asked of every row. A row matches when the text is part of its memo, entry number, contact
/// or account names, or when the text reads as an amount that the row carries; amounts are
/// read in any common notation ("1.234,50", "$1,234.50", "1 234,50", "1'234.50", "Rp 10.000")
/// and without sign.
class LedgerFilter {
public:
    /// The filter of a typed text (UTF-8).
    explicit LedgerFilter(std::string_view typed);

    /// The typed text without blanks at either end (line breaks stay), lower-cased.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// The amount the text reads as, never negative; nothing when the text is no amount.
    [[nodiscard]] const std::optional<Decimal>& amount() const noexcept { return amount_; }
    /// For a whole amount, its digits without grouping or sign ("1000"); nothing otherwise.
    [[nodiscard]] const std::optional<std::string>& digits() const noexcept { return digits_; }

    /// True when nothing was typed.
    [[nodiscard]] bool isEmpty() const noexcept { return text_.empty(); }

    /// Whether a row matches: always when the filter is empty; else when the text is part of
    /// the lower-cased memo, entry number, contact name or any account name; else, when the
    /// text is an amount, when some amount's magnitude equals it or, for a whole amount, when
    /// the whole digits of some amount's magnitude contain its digits (120 finds 1,200.00 and
    /// -120.99).
    [[nodiscard]] bool matches(std::string_view memo, std::string_view number,
                               const std::optional<std::string>& contact, std::span<const std::string> accounts,
                               std::span<const Decimal> amounts) const;

    /// The amount a text reads as, sign dropped: blanks and apostrophes anywhere are ignored,
    /// currency signs, the letters r, p, R, P and signs are trimmed from the ends; then a lone kind of
    /// separator followed by exactly three digits is grouping ("1,234", "0.125" reads 125),
    /// and otherwise the last separator is the decimal mark ("1.234,50", "12,5", "1,2,3").
    /// Nothing when other characters remain or no digit does.
    [[nodiscard]] static std::optional<Decimal> amount(std::string_view text);

private:
    std::string text_;
    std::optional<Decimal> amount_;
    std::optional<std::string> digits_;
};

} // namespace kelvo
