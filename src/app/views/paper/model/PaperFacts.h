#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// How one document's pages write amounts: their language and currency, the books' reporting
/// currency, the invoice style that applies and the name of the brand (or the books). Asked by
/// the preview window, the document editor and the contact editor. A plain value.
struct PaperFacts {
    AppLanguage language = AppLanguage::en;
    CurrencyCode currency;
    CurrencyCode reporting;
    InvoiceStyle style;
    std::string brandName;

    /// The facts of a page: the given language, else the contact's document language, else the
    /// business's (a code that is no app language gives the app's language, without falling
    /// through); the brand's style and name (a brand without a style has the unset style), else
    /// the business's.
    [[nodiscard]] static PaperFacts of(const Workspace& books, const std::optional<std::string>& language,
                                       const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                                       const std::optional<Uuid>& brandID);
    /// The facts of a contact's documents: its currency (the books' when unset) and usual brand.
    [[nodiscard]] static PaperFacts of(const Workspace& books, const Contact& contact);

    /// 1234.56 (1234567 in a currency without minor units) written as the page writes money.
    [[nodiscard]] std::string sample() const;
    /// The style fixes separators other than the ones the language would use anyway.
    [[nodiscard]] bool separatorsOverridden() const;
    /// The sentence that explains how amounts are written, with `source` (the caller's sentence
    /// on where language and currency come from) after it; none when the page writes amounts
    /// as the app's screens do. It names the page a quote when `quote`, else an invoice.
    [[nodiscard]] std::optional<std::string> hint(const std::optional<std::string>& source, bool quote = false) const;
};

/// Exchange rates as texts.
namespace RateText {
/// "2 $ = €1": the larger side as a number of 1 or more; "—" for a rate of zero or less.
/// `rate` is units of `from` per one `to`.
[[nodiscard]] std::string text(const Decimal& rate, const CurrencyCode& from, const CurrencyCode& to);
/// The currency's short sign: its money text of 1 without digits, marks and spaces.
[[nodiscard]] std::string sign(const CurrencyCode& currency);
} // namespace RateText

/// The name of a language code in `in`'s language, else the language's own name.
[[nodiscard]] std::string languageName(AppLanguage language, AppLanguage in);
/// The name of a currency in `in`'s language, else its code.
[[nodiscard]] std::string currencyName(const CurrencyCode& currency, AppLanguage in);

} // namespace kelvo
