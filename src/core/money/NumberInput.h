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

/// `locale` writing Latin digits ("ar_EG@numbers=latn"): the locale whose marks go with the ASCII
/// digits every text here holds. A locale that writes Latin digits already is its own.
[[nodiscard]] Locale latinDigits(const Locale& locale);

/// The decimal mark beside ASCII digits in `locale` ("." in Arabic, whose own mark is "٫").
[[nodiscard]] std::string decimalMark(const Locale& locale);

/// The grouping mark beside ASCII digits in `locale` ("," in Arabic, whose own mark is "٬").
[[nodiscard]] std::string groupingMark(const Locale& locale);

/// Reads typed text ("1.234,56", "1 234,5", "−12", "1'234.50") as an exact decimal.
///
/// The locale only decides which of "." and "," is the decimal mark (its `decimalMark`
/// beginning with "," makes "," the mark); the other one groups thousands. The locale's own
/// marks, where its digits are not Latin (Arabic's ٫ and ٬), read as those two. Blanks of every
/// kind and the apostrophes ' and ’ are ignored; one leading "+", "-" or "−" is read. Where the
/// marks are ambiguous the text decides: "1,5" reads 1.5 and "1,234" reads 1234 in American
/// English. Gives nullopt for anything that is not a number (letters, currency signs, a second
/// sign, misplaced groups such as "1,23,456", an empty fraction such as "5.").
[[nodiscard]] std::optional<Decimal> parse(std::string_view text, const Locale& locale);

/// Tidies a field while the user types: keeps ASCII digits, the decimal separator `parse` would
/// take, written as `decimalMark`, at most `decimals` fraction digits and (when `allowsNegative`)
/// a leading minus; drops everything else and regroups the integer digits with `groupingMark`
/// (1234.567 with 2 decimals becomes "1,234.56" in American English). The separator is the first
/// decimal mark (or the locale's own, where its digits are not Latin); without one, a lone mark
/// of the other kind that `parse` reads as the decimal separator ("22.50" in French, "1240,00" in
/// American English: not followed by exactly three digits) is the separator, as it is after two
/// decimal marks or more ("1.234.567,89" in American English). With 0 decimals the separator and
/// every digit after it are dropped (12.5 gives 12). A just-typed separator stays visible ("12."
/// stays "12."). Always gives a text, possibly empty or a lone "-".
[[nodiscard]] std::string grouped(std::string_view text, int decimals, const Locale& locale, bool allowsNegative);

/// Whether `grouped` reads a decimal separator in `text`: "12." and "0,5" in American English
/// do, "1,234" and "12" do not.
[[nodiscard]] bool hasSeparator(std::string_view text, const Locale& locale);

/// The value for editing: the locale's decimal separator, no grouping, every decimal of the
/// value up to 20 and at least `minimumFractionDigits` (held within 0 to 20). Digits are
/// always ASCII, so `parse` reads the text back in the same locale.
[[nodiscard]] std::string exact(const Decimal& value, const Locale& locale, int minimumFractionDigits);

/// An amount for editing: rounded to `decimals` places half away from zero, then written by
/// `exact` with exactly that many decimals (3 with 2 decimals is "3.00").
[[nodiscard]] std::string exactAmount(const Decimal& amount, int decimals, const Locale& locale);

} // namespace NumberInput

} // namespace kelvo
