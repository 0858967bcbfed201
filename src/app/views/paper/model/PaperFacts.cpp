/*
 * Works out how one document writes its amounts and puts that into words for the user.
 * PaperFacts::of settles language, currency, style and brand name once; sample,
 * separatorsOverridden and hint then derive their texts from those stored values and from the
 * app's current language. Comparisons are made on finished sample texts rather than on settings,
 * so two settings that print alike count as the same. Exchange rates are formatted separately by
 * RateText, and the names of languages and currencies come from ICU with fallbacks when it knows
 * none.
 */
#include "app/views/paper/model/PaperFacts.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "core/base/BidiText.h"
#include "core/documents/UsualBrand.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace {

std::string code(AppLanguage language) { return std::string(enumName(resolved(language))); }

Decimal sampleAmount(const CurrencyCode& currency) {
    // The sample needs at least four whole digits and, where the currency has them, decimals, so
    // that both the grouping and the decimal separator show.
    return currency.minorUnits() > 0 ? Decimal::parse("1234.56").value() : Decimal(1234567);
}

std::string written(AppLanguage language, Separators separators, CurrencyDisplay display, const CurrencyCode& currency) {
    return DocumentText{language, separators, display}.money(sampleAmount(currency), currency);
}

/// The stretch from the first digit to the last replaced by "1": $1.00 becomes $1.
std::string unitText(const CurrencyCode& currency) {
    // The search looks for ASCII digits only; a text without them is returned unchanged.
    std::string text = Format::money(Decimal(1), currency);
    const auto first = text.find_first_of("0123456789");
    if (first == std::string::npos) return text;
    const auto last = text.find_last_of("0123456789");
    return text.replace(first, last - first + 1, "1");
}

} // namespace

PaperFacts PaperFacts::of(const Workspace& books, const std::optional<std::string>& language,
                          const std::optional<Uuid>& contactID, const CurrencyCode& currency,
                          const std::optional<Uuid>& brandID) {
    // An explicit language wins, so the contact is searched only when none was given. A contact
    // that is missing or has no document language leaves `chosen` empty for the business's
    // setting.
    std::optional<std::string> chosen = language;
    if (!chosen && contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id == *contactID) {
                chosen = contact.documentLanguage;
                break;
            }
        }
    }
    if (!chosen) chosen = books.profile.documentLanguage;
    // A code that is no app language gives the app's language; it does not fall through.
    std::optional<AppLanguage> page = chosen ? enumFromName<AppLanguage>(*chosen) : std::nullopt;
    PaperFacts facts;
    // The system choice is not a concrete language, so it is treated like an unknown code and
    // gives the app's language.
    facts.language = page && *page != AppLanguage::system ? resolved(*page) : resolved(L10n::language());
    facts.currency = currency;
    facts.reporting = books.reporting;
    if (const Brand* brand = brandWithID(books, brandID)) {
        facts.style = brand->style.value_or(InvoiceStyle());
        facts.brandName = brand->name;
    } else {
        facts.style = books.profile.invoiceStyle.value_or(InvoiceStyle());
        facts.brandName = books.name;
    }
    return facts;
}

PaperFacts PaperFacts::of(const Workspace& books, const Contact& contact) {
    return of(books, std::nullopt, contact.id, contact.currency.value_or(books.reporting), usualBrand(books, contact.id));
}

std::string PaperFacts::sample() const {
    return written(language, style.numberStyle(), style.currency(), currency);
}

bool PaperFacts::separatorsOverridden() const {
    if (style.numberStyle() == Separators::language) return false;
    // A style may fix the very separators the language uses anyway; the two texts are then equal
    // and nothing counts as overridden.
    return sample() != written(language, Separators::language, style.currency(), currency);
}

std::optional<std::string> PaperFacts::hint(const std::optional<std::string>& source, bool quote) const {
    const AppLanguage app = resolved(L10n::language());
    const bool overridden = separatorsOverridden();
    // The page matches the app and the books in language, currency and separators, so there is
    // nothing to explain.
    if (language == app && currency == reporting && !overridden) return std::nullopt;
    const std::string name = languageName(language, app);
    // In a right-to-left interface each amount reads as one left-to-right piece and the brand's
    // name keeps its own direction inside the sentence.
    const bool rightToLeft = isRightToLeft(app);
    const auto figure = [rightToLeft](const std::string& text) {
        return rightToLeft ? std::string(BidiText::leftToRightIsolate) + text + std::string(BidiText::popIsolate) : text;
    };
    const auto named = [rightToLeft](const std::string& text) {
        return rightToLeft ? std::string(BidiText::firstStrongIsolate) + text + std::string(BidiText::popIsolate) : text;
    };
    // This sentence shows the same amount twice, first as the style writes it and then as the
    // language alone would, so the reader sees the difference.
    if (overridden) {
        const std::array<FormatArgument, 4> arguments{
            named(brandName), name, figure(sample()),
            figure(written(language, Separators::language, style.currency(), currency))};
        if (quote)
            return L10n::text("%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.",
                              arguments);
        return L10n::text("%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.",
                          arguments);
    }
    const std::array<FormatArgument, 3> page{name, currencyName(currency, app), figure(sample())};
    std::string sentence = quote ? L10n::text("This quote is in %@ and %@, so amounts are written %@.", page)
                                 : L10n::text("This invoice is in %@ and %@, so amounts are written %@.", page);
    const std::array<FormatArgument, 2> books{currencyName(reporting, app),
                                              figure(Format::money(sampleAmount(reporting), reporting))};
    sentence += " " + L10n::text("Your books stay in %@ (%@).", books);
    if (source) sentence += " " + *source;
    return sentence;
}

std::string RateText::text(const Decimal& rate, const CurrencyCode& from, const CurrencyCode& to) {
    if (rate.signum() <= 0) return "\u2014";
    const bool large = rate >= Decimal(1);
    // A rate below 1 is turned round and the two currencies swap sides, so the number shown is at
    // least 1. With `from` in dollars and `to` in euros, a rate of 2 reads "2 $ = €1", while 0.5
    // becomes 1 / 0.5 = 2 and reads "2 € = $1". The check for zero or less above also keeps this
    // division defined.
    const Decimal number = large ? rate : Decimal(1) / rate;
    const CurrencyCode& signOf = large ? from : to;
    const CurrencyCode& unitOf = large ? to : from;
    std::string digits;
    if (number < Decimal(1000)) {
        digits = Format::exchangeRate(number);
    } else {
        // Grouped, without decimals, in the app's number locale.
        digits = Format::accounting(number.rounded(0, RoundingMode::plain), 0);
    }
    return digits + "\u00A0" + sign(signOf) + " = " + unitText(unitOf);
}

std::string RateText::sign(const CurrencyCode& currency) { return Format::currencySign(currency); }

std::string languageName(AppLanguage language, AppLanguage in) {
    icu::UnicodeString name;
    icu::Locale(code(language).c_str()).getDisplayLanguage(icu::Locale(code(in).c_str()), name);
    std::string text;
    name.toUTF8String(text);
    // ICU hands back the code itself when it has no name for the language, so that result counts
    // as no name.
    if (text.empty() || text == code(language)) return nativeName(language);
    return text;
}

std::string currencyName(const CurrencyCode& currency, AppLanguage in) {
    // ucurr_getName may return this very buffer when it knows no name, so `iso` has to live until
    // the name has been copied. The terminated buffer is needed because the call takes no length
    // for the code.
    icu::UnicodeString iso = icu::UnicodeString::fromUTF8(currency.rawValue());
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(iso.getTerminatedBuffer(), code(in).c_str(), UCURR_LONG_NAME, &isChoice,
                                      &length, &status);
    // U_FAILURE is true for errors only; a warning that ICU fell back to another locale's data
    // still leaves a usable name.
    if (U_FAILURE(status) || name == nullptr || length == 0) return currency.rawValue();
    std::string text;
    icu::UnicodeString(name, length).toUTF8String(text);
    return text.empty() ? currency.rawValue() : text;
}

} // namespace kelvo
