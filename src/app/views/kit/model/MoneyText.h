#pragma once

#include <string>

#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

/// The per-keystroke rule of amount fields: regroup at once when the edit only touched the end
/// of the number or its marks; leave a change in the middle as typed until the field is left.
namespace kelvo::MoneyText {

/// The text an amount field holds after the edit from `before` to `proposed`, in `locale`'s
/// number style, with the currency's minor units plus `extraDecimals` as decimals.
[[nodiscard]] std::string update(const std::string& before, const std::string& proposed, const CurrencyCode& currency,
                                 bool allowsNegative, int extraDecimals, const Locale& locale);

/// The text regrouped as a field does when it is left, shown or changes currency.
[[nodiscard]] std::string regrouped(const std::string& text, const CurrencyCode& currency, bool allowsNegative,
                                    int extraDecimals, const Locale& locale);

/// `regrouped`, its decimals then written out to the currency's minor units at least ("20"
/// becomes "20.00", "3.5" "3.50"), as a compact amount field shows what it holds once left. A
/// text that does not read as a number is only regrouped.
[[nodiscard]] std::string completed(const std::string& text, const CurrencyCode& currency, bool allowsNegative,
                                    int extraDecimals, const Locale& locale);

/// Where the caret goes in `after` to keep its distance from the end it had in `before`
/// (`caret` counted in characters of `before`), within the text.
[[nodiscard]] int caretKeepingDistanceFromEnd(const std::u16string& before, int caret,
                                              const std::u16string& after) noexcept;

/// The placeholder of an empty amount field: zero with the currency's minor units.
[[nodiscard]] std::string zeroPlaceholder(const CurrencyCode& currency, const Locale& locale);

} // namespace kelvo::MoneyText
