#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/dates/DateOrder.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The mark a number writes before its decimals.
enum class DecimalMark : std::uint8_t { point, comma };

} // namespace kelvo

/// Readers of one statement cell's text: an amount as a decimal, a date as a calendar day.
/// Pure functions of the text; they never fail, a cell that does not read gives none.
namespace kelvo::StatementCell {

/// The amount a cell writes: signs as "-", "−", "+", parentheses or a trailing minus, and a
/// direction mark at either end ("CR", "DR", "DB", "C" or "D", any case, with or without a
/// blank: "0.80Dr", "15.00 Cr", "Dr 5.00") that makes it money in or out; "." or "," as decimal
/// mark, the other as grouping (a mark with exactly three digits after it is grouping unless the
/// text is like "0,125"); currency signs, codes and words before or after the figure ("£", "R$",
/// "CHF", "kr"), letters and blanks dropped. None for text without digits or with a minus inside
/// ("5-3", "2024-01-05"). Never rounded.
[[nodiscard]] std::optional<Decimal> amount(std::string_view text);

/// The amount a cell writes (`amount`), read with `mark` as its decimal mark and the other mark
/// as grouping: the column or the file the cell stands in decided it. A figure the mark does not
/// fit (written twice, or grouping after it) reads as `amount` reads it.
[[nodiscard]] std::optional<Decimal> amount(std::string_view text, DecimalMark mark);

/// What a cell's figure says of its decimal mark.
struct MarkShown {
    /// The mark its marks leave as the only reading: the later of both ("1,255.500"), the other
    /// of one written several times ("1.234.567"), one with other than three digits after it
    /// ("12,50"), or with three after a lone zero or more than three digits ("0.125", "8301.158").
    std::optional<DecimalMark> shown;
    /// A single mark with three digits after one to three others ("1.255", "-350.000"): a
    /// decimal mark or a grouping mark, as the figure's neighbours say.
    std::optional<DecimalMark> open;
    friend bool operator==(const MarkShown&, const MarkShown&) = default;
};

/// What the figure a cell writes says of its decimal mark; neither for a cell without an
/// amount or without marks.
[[nodiscard]] MarkShown markShown(std::string_view text);

/// The date a cell writes: numeric dates in `order` (a four-digit first part always reads as
/// year, month, day; two-digit years are 20xx), eight digits as yyyymmdd, or a month name with
/// a day and a year in either order ("5 Jan 2024", "Jan 5, 2024"). A time after the date is
/// ignored. None for anything else or a day outside the years 1900 to 2200.
[[nodiscard]] std::optional<LocalDate> date(std::string_view text, DateOrder order);

/// The day of `year`, `month` and `day` when it exists and lies in the years 1900 to 2200.
[[nodiscard]] std::optional<LocalDate> valid(std::int64_t year, std::int64_t month, std::int64_t day);

/// The number of characters of a text as a reader counts them: code points, a combining mark
/// counting with the letter before it.
[[nodiscard]] std::size_t characterCount(std::string_view text);

/// Whether the text begins with a number character (any script's digits, fractions and the
/// like).
[[nodiscard]] bool startsWithNumber(std::string_view text);

/// Whether a cell is an amount and nothing else: digits with their marks, a sign, parentheses,
/// a direction mark, and at either end currency signs and one currency code or word ("EUR",
/// "US$", "kr"). Dates, account numbers with letters (IBANs), masked card numbers ("*6833") and
/// texts that merely hold a number ("Omschrijving-1", "Fee 1") are not.
[[nodiscard]] bool isAmountOnly(std::string_view text);

/// The direction a mark beside a figure gives (`amount`): money in (true) for "CR" or "C", out
/// (false) for "DR", "DB" or "D"; none for a figure without one.
[[nodiscard]] std::optional<bool> directionMark(std::string_view text);

/// Whether a direction cell says money in (true) or money out (false): "C", "CR", "credit",
/// "K", "Bij", "H", "Haben" and the money-in words of the languages the readers know are in;
/// "D", "DR", "DB", "debit", "Debet", "Af", "S", "Soll" and the money-out words are out. None
/// for any other text.
[[nodiscard]] std::optional<bool> direction(std::string_view text);

/// The month (1 to 12) of a lower-case month name or abbreviation in one of the languages the
/// readers know ("jan", "märz", "déc"); none for any other text.
[[nodiscard]] std::optional<int> month(std::string_view lowercaseName);

} // namespace kelvo::StatementCell
