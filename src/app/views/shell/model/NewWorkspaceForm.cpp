/*
 * Takes the new workspace form from its defaults to the choice that books are made from, and
 * supplies the texts shown around it. newWorkspaceForm() fills in the defaults, canCreate() tells
 * whether the typed name and rate will do, and newWorkspaceChoice() converts the fields. Ask
 * canCreate() first: the conversion rejects nothing, and turns a blank name into an empty one and
 * an unreadable rate into zero.
 */
#include "app/views/shell/model/NewWorkspaceForm.h"

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/books/StarterBooks.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"

namespace kelvo {

// Falls back to USD in three cases: no currency from the locale, an empty one, or a code that
// CurrencyCode does not know.
std::string defaultCurrency(std::optional<std::string_view> localeCurrency) {
    if (!localeCurrency || localeCurrency->empty()) return "USD";
    const CurrencyCode code(*localeCurrency);
    return code.isKnown() ? code.rawValue() : "USD";
}

// On 17 May the books start on 1 May.
LocalDate defaultBooksStart(LocalDate today) { return today.startOfMonth(); }

NewWorkspaceForm newWorkspaceForm(LocalDate today, std::optional<std::string_view> localeCurrency,
                                  AppLanguage interfaceLanguage) {
    NewWorkspaceForm form;
    form.currency = defaultCurrency(localeCurrency);
    form.booksStart = defaultBooksStart(today);
    form.booksLanguage = resolved(interfaceLanguage);
    return form;
}

// Both canCreate() and newWorkspaceChoice() read the rate through here, so they agree on what
// counts as one. The result is still a percentage.
std::optional<Decimal> typedRate(std::string_view text, const Locale& locale) { return rateTakes.held(text, locale); }

bool canCreate(const NewWorkspaceForm& form, const Locale& locale) {
    // A name of blanks alone is refused. newWorkspaceChoice() trims in the same way, so a name
    // that passes here is not empty there.
    if (UnicodeText::trimmingBlanks(form.name).empty()) return false;
    // Without a tax the rate is not read, so text left over in that field does not stand in the
    // way.
    return form.tax == TaxStyle::none || typedRate(form.taxRate, locale).has_value();
}

// The opening date falls one day before the start: books from 1 March 2026 open with the balances
// of 28 February 2026.
NewWorkspace newWorkspaceChoice(const NewWorkspaceForm& form, const Locale& locale) {
    NewWorkspace choice;
    choice.name = std::string(UnicodeText::trimmingBlanks(form.name));
    choice.reporting = CurrencyCode(form.currency);
    choice.logo = form.logo;
    choice.logoSymbol = form.logoSymbol;
    choice.logoColor = form.logoColor;
    choice.fiscalStart = form.fiscalStart;
    // The opening balances are those of the day before the first day the reports count.
    choice.openingDate = form.booksStart.addingDays(-1);
    choice.chartTemplate = form.chartTemplate;
    choice.tax = form.tax;
    // The form holds a percentage and the choice a fraction: 8.25 typed becomes 0.0825. With no
    // tax the rate is zero, whatever the field holds.
    choice.taxRate = form.tax == TaxStyle::none ? Decimal()
                                                : typedRate(form.taxRate, locale).value_or(Decimal()) / Decimal(100);
    choice.language = form.booksLanguage;
    return choice;
}

QString starterSummary(const NewWorkspaceForm& form) {
    // Builds throwaway books and counts what is in them, so the sentence follows the templates
    // without numbers of its own. The name and the rate are left blank because the sentence shows
    // neither.
    const Workspace books = starter("", CurrencyCode(form.currency), form.chartTemplate, form.tax, Decimal());
    const auto accounts = static_cast<std::int64_t>(books.accounts.size());
    if (books.taxCodes.empty()) {
        return trn("Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.", "Starts with 1 account and no tax codes. Change any of them later in Chart of accounts.", accounts);
    }
    // Parted by the language's comma, each code isolated: in an Arabic sentence the Latin codes
    // would otherwise run together left to right, the last one read first.
    QStringList shown;
    for (const TaxCode& code : books.taxCodes) shown << BidiText::firstStrong(QString::fromStdString(code.code));
    const QString codes = ListText::joined(shown);
    // The singular form writes its count as a word, so it must name the codes by position, as the
    // second argument.
    return trn("Starts with %ld accounts and the tax codes %@. Change any of them later.", "Starts with 1 account and the tax codes %2$@. Change any of them later.", accounts, codes);
}

const std::vector<TemplateCard>& templateCards() {
    // Built once and returned by reference. The texts are kept untranslated, since a translation
    // stored here would stay in the language of the first call.
    static const std::vector<TemplateCard> cards{
        {ChartTemplate::services, "briefcase", "Services", "Agency, studio, consulting"},
        {ChartTemplate::products, "shippingbox", "Products", "Shop, e-commerce, wholesale"},
        {ChartTemplate::freelancer, "person", "Freelancer", "One person, client work"},
        {ChartTemplate::minimal, "square.dashed", "Start small", "Only what Kelvo needs to work; add the rest as you go"},
    };
    return cards;
}

QString taxStyleLabel(TaxStyle style) {
    switch (style) {
    case TaxStyle::none: return tr("No tax");
    // The style, not the tax code it makes: where a language's word for sales tax is also its
    // word for VAT, the choice says which kind of tax it is.
    case TaxStyle::salesTax: return trc("Sales tax", "tax style");
    case TaxStyle::vat: return tr("VAT · GST");
    }
    return tr("No tax");
}

// Empty for no tax, where canCreate() asks for no rate either.
std::optional<std::string_view> taxRatePlaceholder(TaxStyle style) {
    switch (style) {
    case TaxStyle::none: return std::nullopt;
    case TaxStyle::salesTax: return "e.g. 8.25";
    case TaxStyle::vat: return "e.g. 11";
    }
    return std::nullopt;
}

std::vector<AppLanguage> booksLanguages() {
    std::vector<AppLanguage> languages;
    for (const auto& option : enumCases(AppLanguage{})) {
        // Books are kept in a definite language, so the entry that follows the system is left out;
        // newWorkspaceForm() resolves it for the same reason.
        if (option.value != AppLanguage::system) languages.push_back(option.value);
    }
    return languages;
}

std::vector<QString> monthNames() {
    std::vector<QString> names;
    const std::string language(enumName(L10n::language()));
    for (int month = 1; month <= 12; ++month) {
        // The year and the day only complete the date and do not show. LLLL is the pattern for a
        // month's name standing alone, which in some languages differs from its form inside a
        // date.
        names.push_back(QString::fromStdString(Format::formatted(LocalDate(2026, month, 1), "LLLL", true, language)));
    }
    return names;
}

} // namespace kelvo
