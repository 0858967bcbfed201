#pragma once

#include <string>

#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

/// The per-keystroke rule of amount fields: regroup at once when the edit only touched the end
/// of the number or its marks; leave a change in the middle as typed until the field is left.
/// A field never holds another amount than the number reader (`NumberInput::parse`) reads from
/// what was typed: keys it cannot tidy into that amount stay as they were typed.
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

/// The typing behind a text the field did not take key by key (one it was given, one it
/// settled): a text in the field's own writing ("1,234.5") without the number style's grouping
/// marks, which are the field's; any other text ("1,5", "1.234,56" in American English) as it
/// stands, its marks being the user's.
[[nodiscard]] Typing typing(const std::string& shown, const Locale& locale);

/// The field after the edit from `before.shown` to `proposed`, in `locale`'s number style, with
/// the currency's minor units plus `extraDecimals` as decimals. Digits of other scripts are
/// dropped. An edit at the end of the number (its digits and decimal mark continue or are
/// continued by those before) joins or takes off keys of `before.typed`, and the field shows:
/// - the keys tidied, where the reader reads an amount the field takes from them;
/// - what it showed before, for a key in the fraction that the field keeps no decimal for
///   ("12.50" then 1; a decimal mark in yen);
/// - the keys tidied while they are still being typed and hold no amount yet ("12.", "-");
/// - else the keys as typed ("1.234,56" in American English, "12e", "-" where no minus is
///   taken), which the field marks.
/// An edit inside the number stays as typed until the field is left.
[[nodiscard]] Typing update(const Typing& before, const std::string& proposed, const CurrencyCode& currency,
                            bool allowsNegative, int extraDecimals, const Locale& locale);

/// The text a field shows once it is left, shown or given a new currency, for the typing behind
/// it: the keys tidied where they hold an amount the field takes, else the text shown tidied
/// where that holds one (the keys held surplus decimals it never showed), else the text shown as
/// it is. With `completesDecimals` an amount's decimals are written out to the currency's minor
/// units at least ("20" becomes "20.00").
[[nodiscard]] std::string settled(const Typing& typing, const CurrencyCode& currency, bool allowsNegative,
                                  int extraDecimals, const Locale& locale, bool completesDecimals = false);

/// `settled` for a text given (a stored amount written as plain digits): "1234.5" becomes
/// "1,234.5" in American English; a text that holds no amount stays as it is.
[[nodiscard]] std::string regrouped(const std::string& text, const CurrencyCode& currency, bool allowsNegative,
                                    int extraDecimals, const Locale& locale);

/// `regrouped`, its decimals then written out to the currency's minor units at least ("20"
/// becomes "20.00", "3.5" "3.50"), as a compact amount field shows what it holds once left.
[[nodiscard]] std::string completed(const std::string& text, const CurrencyCode& currency, bool allowsNegative,
                                    int extraDecimals, const Locale& locale);

/// Where the caret goes in `after` to keep its distance from the end it had in `before`
/// (`caret` counted in characters of `before`), within the text.
[[nodiscard]] int caretKeepingDistanceFromEnd(const std::u16string& before, int caret,
                                              const std::u16string& after) noexcept;

/// The placeholder of an empty amount field: zero with the currency's minor units.
[[nodiscard]] std::string zeroPlaceholder(const CurrencyCode& currency, const Locale& locale);

} // namespace kelvo::MoneyText
