#pragma once

// The ways an amount gets typed or pasted, for tests that walk every number field with them.

#include <array>

namespace kelvo::test {

/// A number style the settings offer, by the locale it writes numbers in.
struct NumberStyle {
    const char* name;
    const char* locale;
};

/// The fixed number styles: "1,234.56", "1.234,56", "1 234,56" and "1’234.56".
inline constexpr std::array<NumberStyle, 4> numberStyles{{
    {"1,234.56", "en_US"},
    {"1.234,56", "de_DE"},
    {"1 234,56", "fr_FR"},
    {"1'234.56", "de_CH"},
}};

/// Amounts as people write them: both marks each way round, one mark of either kind, blanks
/// and apostrophes between thousands, a currency's sign or code beside them, an exponent, minus
/// and plus signs, marks out of place. Each is read in every style: what the number reader reads
/// from it there is what a field holds, and a text it refuses stays as typed.
inline constexpr std::array<const char*, 40> amountWritings{{
    "1,234.56",   "1.234,56",     "1 234,56",    "1\u202F234,56", "1'234.56",      "1\u2019234.56", "1234.56",
    "1234,56",    "1,234",        "1.234",       "1,5",           "1.5",           "12,50",         "12.50",
    "1.234.567",  "1,234,567",    "1.234.567,89", "1,234,567.89", "$1,234.56",     "1 234,56 \u20AC",
    "USD 1,234.56", "1,234.56 USD", "\u20AC12",  "1e3",           "-45",           "\u221245",      "+45",
    "45-",        "(45)",         "1.2.3",       "12.5.0",        "1,23,456",      "12.345",        "0,5",
    ",5",         ".5",           "1 000",       "1.000",         "1,000",         "(12)",
}};

/// Counts as people type or paste them besides the amounts above: in the digits of other
/// scripts (Arabic-Indic, Persian, full-width), which a count field reads as the same number,
/// and with letters among the digits, which it keeps as typed and refuses.
inline constexpr std::array<const char*, 5> countWritings{{
    "\u0661\u0662", "\u06F4\u06F2", "\uFF11\uFF12", "12a4", "12.0",
}};

} // namespace kelvo::test
