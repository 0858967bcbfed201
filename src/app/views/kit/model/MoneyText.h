#pragma once

#include <string>

#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

/// The per-keystroke rule of amount fields: regroup at once when the edit only touched the end
/// of the number or its marks; leave a change in the middle as typed until the field is left.
namespace kelvo::MoneyText {

/// An amount field's text and the keys the user typed to reach it. The field shows `shown`, the
/// tidy of `typed`; `typed` keeps what the tidying rewrote or left out (a mark of the other kind
/// that the number reader takes as the decimal separator, surplus decimals) but not the grouping
/// marks the field wrote itself, so a mark keeps the sense the user gave it as more keys follow:
/// "1240,00" typed in American English shows "1,240.00", "1,000" typed shows "1,000".
struct Typing {
    std::string shown;
    std::string typed;
    friend bool operator==(const Typing&, const Typing&) = default;
};

/// The typing behind a text the field did not take key by key (one it was given, one the user
/// changed inside, one it regrouped in full): the text without the number style's grouping
/// marks, which are the field's own.
[[nodiscard]] Typing typing(const std::string& shown, const Locale& locale);

/// The field after the edit from `before.shown` to `proposed`, in `locale`'s number style, with
/// the currency's minor units plus `extraDecimals` as decimals. An edit at the end of the
/// number (its digits and decimal mark continue or are continued by those before) is tidied at
/// once, keys added there joining `before.typed` and keys deleted there taking theirs off it; an
/// edit inside the number stays as typed until the field is left.
[[nodiscard]] Typing update(const Typing& before, const std::string& proposed, const CurrencyCode& currency,
                            bool allowsNegative, int extraDecimals, const Locale& locale);

/// The text regrouped as a field does when it is left, shown or changes currency (given the
/// typing behind it, as the field keeps it).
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
