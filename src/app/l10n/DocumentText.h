#pragma once

#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"
#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

/// Numbers and money as one printed document (an invoice, a statement) writes them: in the
/// document's own language, always with Latin digits, and with the grouping and decimal marks
/// its style chose. Needs no display. A plain value; its texts use ICU formatters kept per
/// thread.
struct DocumentText {
    /// The document's print language (a concrete language; `system` is read as its resolution).
    AppLanguage language = AppLanguage::en;
    /// The marks of numbers: the language's own, or one of the three fixed styles.
    Separators separators = Separators::language;
    /// Money with its currency's sign or its letter code.
    CurrencyDisplay currencyDisplay = CurrencyDisplay::symbol;

    /// `value` with exactly `scale` decimals (rounded half away from zero), grouped, in the
    /// marks of `separators`: the language's own with Latin digits, "1,234.50" (`commaDot`),
    /// "1.234,50" (`dotComma`) or "1 234,50" (`spaceComma`).
    [[nodiscard]] std::string number(const Decimal& value, int scale) const;

    /// `value`, a value in percent, as `number` writes it, followed by the percent sign as the
    /// document's language sets it: "19%", "19 %" in German and French.
    [[nodiscard]] std::string percent(const Decimal& value, int scale) const;

    /// `amount` in `currency` with the currency's minor units, as the language writes money
    /// (its sign, minus and currency placement, Latin digits); with fixed separators only the
    /// digits' grouping and decimal marks change to that style's. A right-to-left language
    /// writes it as English places sign and symbol ("$1,234.50"), with its own marks, inside
    /// one left-to-right isolate.
    [[nodiscard]] std::string money(const Decimal& amount, const CurrencyCode& currency) const;

    /// A bank identifier as typed in payment details ("Routing 104009876"), its leading word
    /// ("Routing", "Bank code", "Sort code", "Branch code") in the document's language and, on a
    /// right-to-left page, the identifier in a left-to-right isolate; any other text unchanged.
    [[nodiscard]] std::string bankCode(std::string_view code) const;
};

} // namespace kelvo
