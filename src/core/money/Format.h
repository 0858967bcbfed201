#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

/// Every text of an amount, number, date, range, percentage and rate that screens, engines and
/// printed pages show. Numbers follow the number locale of the settings; dates, ranges,
/// relative times and times of day follow the interface language for their words and order and
/// the number locale for their digits, so the texts of the interface write one set of digits:
/// an Arabic interface with a Latin number style writes "31 ديسمبر 2026" beside "$1,560.00", with
/// an Arabic number style "٣١ ديسمبر ٢٠٢٦" beside Arabic-Indic amounts.
///
/// The state (number locale, reporting currency, interface language) is process-wide and may
/// be read and written from any thread; the date formatters of `formatted` are made once per
/// language and template and shared. Amounts reach ICU as decimal text, never as a double.
/// Calendar dates are formatted as midnight UTC in the Gregorian calendar, so a date never
/// moves with the computer's time zone. Negative amounts carry U+2212, never the hyphen-minus.
namespace kelvo::Format {

/// The minus sign U+2212 in UTF-8.
inline constexpr std::string_view minusSign = "\xE2\x88\x92";

/// The style of a date range: how much of each date is written (`monthDay`: no year).
enum class RangeStyle { shortStyle, medium, longStyle, full, monthDay };

/// A copy of the process-wide state.
struct State {
    /// The locale of every number and money text ("en_US", "de_DE", ...).
    Locale locale{"en_US"};
    /// True when the user chose one of the fixed number styles rather than the automatic one.
    bool fixedNumberStyle = false;
    /// The reporting currency of the open books.
    CurrencyCode reportingCurrency = CurrencyCode::usd();
    /// The reporting currency's minor units.
    int reportingScale = 2;
    /// The code of the interface language in use ("en", "de", "zh-Hans", "ar"); never "system".
    std::string language = "en";
    /// Whether the number locale's short words ("K", "L") are the user's own: false for a locale
    /// of the interface language made for the region of a computer that speaks another
    /// ("es_US" under Spanish on an American computer), whose words would be that region's.
    bool ownWords = true;
};

/// The current state.
[[nodiscard]] State state();
/// Sets the number locale, whether it is one of the fixed styles (the region preference) and
/// whether its short words are the user's own (`State::ownWords`).
void setNumberLocale(const Locale& locale, bool fixedNumberStyle, bool ownWords = true);
/// Sets the reporting currency and, with it, its minor units as the reporting scale.
void setReportingCurrency(const CurrencyCode& currency);
/// Sets the concrete interface language whose code dates, ranges and times follow.
void setLanguage(std::string code);

/// The number locale of a number style of the settings: 1 "en_US", 2 "de_DE", 3 "fr_FR",
/// 4 "de_CH"; 0 (automatic, and any other value) the locale of the process's LC_NUMERIC
/// setting, "en_US" when that names none.
[[nodiscard]] Locale numberStyleLocale(int style);

/// Sets the number locale from a number style: fixed for every style but the automatic one.
void applyNumberStyle(int style);

/// True when the number locale writes Latin digits (0-9), as every number style but an Arabic
/// region's does.
[[nodiscard]] bool writesLatinDigits();

/// True when `language` (a language code) lays text out right to left (Arabic).
[[nodiscard]] bool isRightToLeft(std::string_view language) noexcept;

/// The amount as currency text with the currency's decimals: "−$1,234.50"; "+" in front of a
/// positive amount when `showPlus`; zero unsigned. A negative amount too small to show keeps
/// its minus ("−$0.00"). Laid out as the number locale writes money: a fixed number style's
/// locale whole ("1.100.000 Rp" with the 1.234,56 style), the system's style in the interface
/// language with its script ("Rp 1.100.000" in Indonesian, "¥1,234.50" for yuan in Chinese). In
/// an Arabic interface the whole signed amount is one isolate, its sign beside the digits
/// (`BidiText::signedNumber`).
[[nodiscard]] std::string money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);

/// The sign `money` writes `currency`'s amounts with, alone: "$", "¥" for yuan in Chinese and
/// "CN¥" in English, "Rp" in Indonesian; the code where money takes the code ("SAR"). A rate
/// names its currencies by it, so a sign reads as the amounts beside it do.
[[nodiscard]] std::string currencySign(const CurrencyCode& currency);

/// `money` of the amount rounded to whole units (halves away from zero), without the decimal
/// mark and the zeros after it: "$1,235" for 1234.56 US dollars, "1.235 $" in German. A currency
/// without minor units, or a locale without a decimal mark, keeps `money`'s text.
[[nodiscard]] std::string whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);

/// The date with a date-format template ("yMMMd", "LLLL", "yQQQ", ...) as the interface writes
/// it: laid out as its language orders it, in the number locale's digits; `standalone`
/// upper-cases the first letter ("janvier" becomes "Janvier").
[[nodiscard]] std::string date(LocalDate date, std::string_view dateTemplate, bool standalone = false);

/// Whether the interface language writes a month's year before its name ("2027年2月"), so that a
/// label made of a month and a year puts them in that order rather than the English one.
[[nodiscard]] bool yearLeadsMonth();

/// `date` for a text printed in a language of its own (a document, a text for another program):
/// laid out as `language` (a language code: "de", "ar") orders it, in Latin digits, as printed
/// documents write their amounts.
[[nodiscard]] std::string formatted(LocalDate date, std::string_view dateTemplate, bool standalone,
                                    std::string_view language);

/// The range from `from` to `to` as the interface writes dates (`date`), shared parts written once.
[[nodiscard]] std::string range(LocalDate from, LocalDate to, RangeStyle style = RangeStyle::medium);

/// The number with exactly `scale` decimals and grouping; negatives in parentheses, except one
/// that rounds to zero at `scale`, which shows as zero.
[[nodiscard]] std::string accounting(const Decimal& value, int scale);

/// The short text of an amount ("$1.5K", "950"), with the currency's sign when given; its words
/// and layout those of `money`, with a fixed number style the interface language's; its marks and
/// digits the number locale's.
[[nodiscard]] std::string compact(const Decimal& amount, const std::optional<CurrencyCode>& currency,
                                  bool showPlus = false);

/// The time `date` relative to `reference` ("yesterday", "in 3 days") in the interface
/// language and the number locale's digits; both are seconds since 2001-01-01 00:00 UTC.
[[nodiscard]] std::string relative(double date, double reference);

/// Editable number text: `scale` decimals, no grouping, the locale's own minus (none on a value
/// that rounds to zero).
[[nodiscard]] std::string plain(const Decimal& value, int scale);

/// Number text for CSV files: point, hyphen-minus, `scale` decimals, no grouping.
[[nodiscard]] std::string csv(const Decimal& value, int scale);

/// The fraction as whole percent in the number locale's digits and marks, its sign set as the
/// interface language sets it (0.256 gives "26%", in German "26 %").
[[nodiscard]] std::string percent(const Decimal& fraction);

/// The percent sign figures of the number locale take: "%", or the sign of the digits the locale
/// writes instead ("٪" beside Arabic-Indic digits), so that a percentage reads in one set of
/// digits with the amounts beside it.
[[nodiscard]] std::string percentSign();

/// `figure`, a number already written, followed by the percent sign of its digits ("%" after
/// Latin ones, `percentSign` after the number locale's others) as the interface language sets it:
/// "12.5%", in German and French "12,5 %" (the language's no-break space before the sign),
/// "١٢٫٥٪؜" beside Arabic-Indic digits. Every percentage of the interface ends this way; a text
/// that writes its own figure ends with it.
[[nodiscard]] std::string withPercentSign(std::string_view figure);

/// The space `language` (a language code: "de", "fr") sets between a figure and its percent
/// sign: a no-break space in German, a narrow one in French, none in English, Japanese or
/// Arabic. For texts printed in a language of their own.
[[nodiscard]] std::string percentGap(std::string_view language);

/// `percent`, a value in percent (12.5 means 12.5 %), rounded by `mode` to exactly `decimals`
/// decimals and written with grouping in the number locale's digits and marks, then
/// `withPercentSign`: "12.5%", "1,234.5%", "12,5 %" in German, "١٢٫٥٪"; U+2212 before a
/// negative value that does not round to zero. The text every percentage of the interface is
/// written with.
[[nodiscard]] std::string percentFigure(const Decimal& percent, int decimals, RoundingMode mode = RoundingMode::bankers);

/// `percentFigure` of the magnitude with a sign chosen from the unrounded value: "+" above zero,
/// U+2212 below, none at zero ("+12.3%", "−0.0%" for −0.04). In an Arabic interface sign and
/// figure are isolated together, so the sign stays in front of the digits.
[[nodiscard]] std::string signedPercent(const Decimal& percent, int decimals = 1,
                                        RoundingMode mode = RoundingMode::bankers);

/// The fraction as a percent with the decimals it has, up to `maxFractionDigits` (the locale's
/// rounding beyond them), no zeros added, in the number locale, then `withPercentSign`: 0.0725
/// gives "7.25%", 0.2 gives "20%". Tax rates are shown this way, so a rate typed with many
/// decimals reads as typed.
[[nodiscard]] std::string exactRate(const Decimal& fraction, int maxFractionDigits = 8);

/// The rate with as many decimals as it needs: below 1 up to `exchangeRateScale`, trailing
/// zeros dropped; from 1 exactly that many.
[[nodiscard]] std::string exchangeRate(const Decimal& rate);

/// The time of day `hour`:`minute` (as the computer's clock reads it) in the interface language
/// and the number locale's digits ("9:05 AM", "09:05").
[[nodiscard]] std::string time(int hour, int minute = 0);

} // namespace kelvo::Format
