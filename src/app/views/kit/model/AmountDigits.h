#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dates/LocalDate.h"

/// Dates written beside amounts in the digits of the amounts. Amounts follow the number style
/// of the settings, dates the interface language: an Arabic interface writes its dates in
/// Arabic-Indic digits, and with a Latin number style its amounts in Latin ones. A row, a column
/// head or a tile that shows both keeps to one set of digits, the number style's.
namespace kelvo::AmountDigits {

/// The interface language as a language tag for the date formats, with the digits of the number
/// locale where the language writes others ("ar-u-nu-latn" for Latin amounts in Arabic); the
/// language itself where both write the same digits.
[[nodiscard]] std::string language();

/// `Format::formatted` of `day` with the template `dateTemplate` in `language()`.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);

/// A whole number as a count beside amounts: no grouping, the amounts' digits ("12"; in an
/// Arabic interface with Arabic-Indic amounts "١٢").
[[nodiscard]] std::string count(std::int64_t number);

} // namespace kelvo::AmountDigits
