/*
 * Supplies the texts a design page offers for number layout and document titles. The number
 * functions run a fixed amount through DocumentText, so an example is formatted by the same code
 * as a document's money. The title functions start from an English word that serves as the
 * translation key, look up its standard text for a language code, and gather alternatives around
 * it. They keep no state apart from constant lists, and a missing custom title comes back as empty
 * text rather than an error.
 */
#include "app/views/paper/model/DesignTexts.h"

#include <algorithm>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"

namespace kelvo::DesignTexts {

namespace {

// Gives a default Decimal if the text does not parse; the callers pass number literals.
Decimal parsed(const char* text) { return Decimal::parse(text).value_or(Decimal()); }

} // namespace

// Written out by hand, so a language added to the enum must be added here as well to be offered.
const std::vector<AppLanguage>& documentLanguages() {
    static const std::vector<AppLanguage> all{AppLanguage::en, AppLanguage::id, AppLanguage::es,
                                              AppLanguage::fr, AppLanguage::de, AppLanguage::pt,
                                              AppLanguage::ja, AppLanguage::zh, AppLanguage::ar};
    return all;
}

const std::vector<Title>& titles() {
    static const std::vector<Title> all{Title::invoice, Title::quote, Title::creditNote, Title::paymentRequest};
    return all;
}

std::string_view titleWord(Title title) {
    switch (title) {
    case Title::invoice: return "Invoice";
    case Title::quote: return "Quote";
    case Title::creditNote: return "Credit note";
    case Title::paymentRequest: return "Payment request";
    }
    return "Invoice";
}

std::string written(AppLanguage language, const CurrencyCode& currency, const InvoiceStyle& style) {
    // A currency without minor units gets a whole amount, long enough to show the grouping marks
    // twice.
    const Decimal value = currency.minorUnits() != 0 ? parsed("1234.56") : Decimal(1234567);
    return DocumentText{language, style.numberStyle(), style.currency()}.money(value, currency);
}

std::string example(AppLanguage language, Separators separators, CurrencyDisplay display,
                    const CurrencyCode& currency) {
    const Decimal value = currency.minorUnits() != 0 ? parsed("1234.5") : Decimal(24300000);
    return DocumentText{language, separators, display}.money(value, currency);
}

AppLanguage titleLanguage(std::string_view code) {
    const std::optional<AppLanguage> language = enumFromName<AppLanguage>(code);
    // Falls back to English, unlike DesignSample::printedWord(), which falls back to the interface
    // language.
    return language && *language != AppLanguage::system ? *language : AppLanguage::en;
}

// Looks up the code first and the title's case name second, both by exact match. A title stored as
// empty text gives the same result as none.
std::string customTitle(const InvoiceStyle& style, Title title, const std::string& code) {
    if (!style.titles) return {};
    const auto language = style.titles->find(code);
    if (language == style.titles->end()) return {};
    const auto found = language->second.find(std::string(enumName(title)));
    return found == language->second.end() ? std::string() : found->second;
}

std::string standardTitle(Title title, std::string_view code) {
    return L10n::string(titleWord(title), titleLanguage(code));
}

std::vector<TitleSuggestion> titleSuggestions(Title title, std::string_view code) {
    std::vector<std::string_view> listed;
    // Tests the code as written, not the language it resolves to.
    if (code == "id") {
        switch (title) {
        case Title::invoice: listed = {"Invoice", "Tagihan"}; break;
        case Title::quote: listed = {"Quotation"}; break;
        case Title::creditNote: break;
        case Title::paymentRequest: listed = {"Tagihan termin"}; break;
        }
    }
    switch (title) {
    case Title::invoice: listed.insert(listed.end(), {"Invoice", "Tax invoice"}); break;
    case Title::quote: listed.insert(listed.end(), {"Quotation", "Estimate"}); break;
    case Title::creditNote: listed.insert(listed.end(), {"Credit note"}); break;
    case Title::paymentRequest: listed.insert(listed.end(), {"Payment request"}); break;
    }
    const std::string standard = standardTitle(title, code);
    // Always the first element, which also makes `begin() + 1` below valid when nothing else has
    // been added.
    std::vector<TitleSuggestion> suggestions{{standard, true}};
    for (const std::string_view text : listed) {
        // Drops repeats by exact text. For an invoice in "id", `listed` holds Invoice, Tagihan,
        // Invoice, Tax invoice: the second Invoice goes, and the first goes too if it is the
        // standard word.
        if (text == standard) continue;
        const bool seen = std::any_of(suggestions.begin() + 1, suggestions.end(),
                                      [&](const TitleSuggestion& kept) { return kept.text == text; });
        if (!seen) suggestions.push_back({std::string(text), false});
    }
    return suggestions;
}

} // namespace kelvo::DesignTexts
