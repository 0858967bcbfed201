#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/money/Locale.h"

namespace kelvo {

/// Reads typed amounts, quantities and rates into exact decimals and writes decimals back as
/// editable text, following the user's locale. Stateless: every function is pure, and amounts
/// never pass through binary floating point.
namespace NumberInput {

/// Reads typed text ("1.234,56", "1 234,5", "−12", "1'234.50") as an exact decimal.
///
/// The locale only decides which of "." and "," is the decimal mark (its decimal separator
/// beginning with "," makes "," the mark); the other one groups thousands. Blanks of every
/// kind and the apostrophes ' and ’ are ignored; one leading "+", "-" or "−" is read. Where the
/// marks are ambiguous the text decides: "1,5" reads 1.5 and "1,234" reads 1234 in American
/// English. Gives nullopt for anything that is not a number (letters, currency signs, a second
/// sign, misplaced groups such as "1,23,456", an empty fraction such as "5.").
[[nodiscard]] std::optional<Decimal> parse(std::string_view text, const Locale& locale);

/// Tidies a field while the user types: keeps ASCII digits, the first decimal separator of the
/// locale, at most `decimals` fraction digits and (when `allowsNegative`) a leading minus;
/// drops everything else and regroups the integer digits with the locale's grouping separator
/// (1234.567 with 2 decimals becomes "1,234.56" in American English). A just-typed separator
/// stays visible ("12." stays "12."). Always gives a text, possibly empty or a lone "-".
[[nodiscard]] std::string grouped(std::string_view text, int decimals, const Locale& locale, bool allowsNegative);

/// The value for editing: the locale's decimal separator, no grouping, every decimal of the
/// value up to 20 and at least `minimumFractionDigits` (held within 0 to 20). Digits are
/// always ASCII, so `parse` reads the text back in the same locale.
[[nodiscard]] std::string exact(const Decimal& value, const Locale& locale, int minimumFractionDigits);

/// An amount for editing: rounded to `decimals` places half away from zero, then written by
/// `exact` with exactly that many decimals (3 with 2 decimals is "3.00").
[[nodiscard]] std::string exactAmount(const Decimal& amount, int decimals, const Locale& locale);

} // namespace NumberInput

} // namespace kelvo
