#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

namespace kelvo {

/// What a number field takes, and so which of its texts hold a number: the number reader's
/// (`NumberInput::parse`) reading of the text, within the decimals the field keeps and its sign.
/// A field never holds a number the reader does not read: a text it refuses stays as typed,
/// marked, and whatever saves the form stays off until it reads.
struct NumberTakes {
    /// The most fraction digits (an amount field's currency decimals); none: as many as typed.
    std::optional<int> decimals;
    /// A leading minus.
    bool negative = false;
    /// A trailing percent sign ("10%", "10 %", "10٪"), as a discount is typed.
    bool percent = false;
    /// A count (how often, how many times, days, a next number): a whole number as written, with
    /// no fraction at all ("12.0" holds none), told as one, its digits read in any script ("١٢"
    /// is 12), as a count is typed on any keyboard.
    bool count = false;

    /// What an amount field in `currency` takes (`MoneyField`): its minor units and
    /// `extraDecimals` more, and a minus where `negative`.
    [[nodiscard]] static NumberTakes amount(const CurrencyCode& currency, bool negative, int extraDecimals = 0) {
        return NumberTakes{currency.minorUnits() + extraDecimals, negative};
    }

    /// What a count field takes (`count`): a whole number, with a minus where `negative`.
    [[nodiscard]] static NumberTakes wholeNumber(bool negative = false) { return NumberTakes{0, negative, false, true}; }

    /// The number `text` holds, as a save reads it: none for a blank text, for one the reader
    /// refuses ("1.234,56" in American English, "$12", "1e3") and for a number the field does
    /// not take (more decimals than it keeps, a minus where it takes none).
    [[nodiscard]] std::optional<Decimal> held(std::string_view text, const Locale& locale) const;
    /// The whole number `text` holds (`held`), where it fits 64 bits.
    [[nodiscard]] std::optional<std::int64_t> heldWhole(std::string_view text, const Locale& locale) const;
    /// True for a text that is not blank and holds no number: what keeps a form's save off.
    [[nodiscard]] bool refuses(std::string_view text, const Locale& locale) const;
    /// Whether some keys typed after `text` make it hold a number: a text still being typed
    /// ("12.", "-" where a minus is taken, "1.234." in American English, which "567" completes),
    /// not one no key mends ("1.234,", "12e", a minus where none is taken).
    [[nodiscard]] bool completes(std::string_view text, const Locale& locale) const;
    /// An amount written as the number style writes it with the field's decimals, up to two:
    /// "1,234.56" in American English, "1.234,56" in German, "1,234" for a currency without
    /// decimals. What a field that refuses its text tells the user to type.
    [[nodiscard]] std::string sample(const Locale& locale) const;

    friend bool operator==(const NumberTakes&, const NumberTakes&) = default;
};

} // namespace kelvo
