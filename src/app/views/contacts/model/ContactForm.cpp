/*
 * Carries a contact into an editable form and back, and works out how its new documents will look.
 * `open` copies the contact and turns its terms into text; `canSave`, `problem` and `saved` judge
 * that text by one shared reading, and `applied` merges what `saved` gives into the contact the
 * books hold now. In `ContactPaper`, `look` settles language and currency first, and `infoRole`
 * and `sampleLine` work from its result. Reading the terms depends on the current format locale,
 * and language names on the app's language.
 */
#include "app/views/contacts/model/ContactForm.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "core/base/UnicodeText.h"
#include "core/documents/UsualBrand.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The days the terms field holds, as the field reads them (`NumberTakes::wholeNumber`): none for
// a blank field and for a text that holds no whole number of days, which `termsRead` tells apart.
std::optional<std::int64_t> termsDays(const std::string& terms) {
    return NumberTakes::wholeNumber().heldWhole(terms, Format::state().locale);
}

// Whether the terms field is blank (no terms) or holds a whole number of days.
bool termsRead(const std::string& terms) {
    return UnicodeText::trimmingBlanks(terms).empty() || termsDays(terms).has_value();
}

} // namespace

ContactForm ContactForm::open(const std::optional<Contact>& contact) {
    ContactForm form;
    form.isNew = !contact;
    form.contact = contact ? *contact : Contact(Uuid::random(), "", Contact::Kind::customer);
    // Stays empty for a new contact, which is how `applied` and `removedSinceOpened` tell a new
    // one from an edited one.
    form.original = contact;
    // Terms of 0 days become "0", not a blank field, so they stay distinct from having no terms.
    if (form.contact.paymentTermsDays) form.terms = std::to_string(*form.contact.paymentTermsDays);
    return form;
}

QString ContactForm::title() const {
    if (isNew) return tr("New contact");
    return tr("Edit %@", BidiText::firstStrong(QString::fromStdString(contact.name)));
}

bool ContactForm::canSave() const {
    return !UnicodeText::trimmingBlanks(contact.name).empty() && termsRead(terms);
}

std::optional<QString> ContactForm::problem() const {
    if (termsRead(terms)) return std::nullopt;
    return tr("Type the payment terms as a whole number of days.");
}

QString ContactForm::termsUnit() const {
    // The 30 only picks the form of the word; a blank field is still saved as no terms.
    const std::int64_t days = termsDays(terms).value_or(30);
    return trn("days [terms]", "day", days);
}

std::optional<Contact> ContactForm::saved() const {
    // Besides refusing a blank name, this keeps unreadable terms from reaching the assignment
    // below, where they would look like a blank field and erase the stored terms.
    if (!canSave()) return std::nullopt;
    Contact result = contact;
    result.name = std::string(UnicodeText::trimmingBlanks(contact.name));
    result.paymentTermsDays = termsDays(terms);
    return result;
}

namespace {

const Contact* storedContact(const Workspace& books, const Uuid& id) {
    // The pointer refers into `books.contacts`, so it holds only as long as that list is left
    // unchanged.
    const auto found = std::find_if(books.contacts.begin(), books.contacts.end(), [&](const Contact& c) { return c.id == id; });
    return found == books.contacts.end() ? nullptr : &*found;
}

} // namespace

// A three-way merge of the contact as opened, as edited and as the books hold it now. If the user
// changes the name while the phone changes in the books, the result has the new name and the new
// phone. If both changed the same field, the form's value wins.
std::optional<Contact> ContactForm::applied(const Workspace& books) const {
    std::optional<Contact> edited = saved();
    if (!edited || !original) return edited;
    const Contact* current = storedContact(books, original->id);
    if (!current) return std::nullopt;
    // The original as Save would have stored it untouched, so a field compares as typed.
    const Contact opened = ContactForm::open(original).saved().value_or(*original);
    // Starting from the books' copy means that a field not taken below keeps its current value
    // there.
    Contact contact = *current;
    const auto take = [&](auto Contact::*field) {
        // Clearing a field differs from its opened value too, so an emptied phone is removed from
        // the stored contact.
        if (edited.value().*field != opened.*field) contact.*field = edited.value().*field;
    };
    // A field that becomes editable in the form needs its own line here, or its edits are dropped
    // when an existing contact is saved.
    take(&Contact::name);
    take(&Contact::kind);
    take(&Contact::email);
    take(&Contact::currency);
    take(&Contact::documentLanguage);
    take(&Contact::phone);
    take(&Contact::address);
    take(&Contact::taxID);
    take(&Contact::contactPerson);
    take(&Contact::paymentTermsDays);
    take(&Contact::isArchived);
    return contact;
}

// Tells apart the two cases in which `applied` gives none: a form that can't be saved and a
// contact that is gone. False for a new contact.
bool ContactForm::removedSinceOpened(const Workspace& books) const { return original && !storedContact(books, original->id); }

// No value and an empty string look the same here, and `typed` turns both into no value.
QString ContactForm::shown(const std::optional<std::string>& field) {
    return field ? QString::fromStdString(*field) : QString();
}

std::optional<std::string> ContactForm::typed(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

namespace ContactPaper {

namespace {

std::optional<AppLanguage> appLanguage(const std::optional<std::string>& code) {
    if (!code) return std::nullopt;
    const std::optional<AppLanguage> language = enumFromName<AppLanguage>(*code);
    // An unknown code and the system entry both count as no choice, so callers move on to their
    // fallback.
    if (!language || *language == AppLanguage::system) return std::nullopt;
    return language;
}

} // namespace

PaperLook look(const Workspace& books, const Contact& contact, const DocumentPaperParts& parts) {
    const CurrencyCode currency = contact.currency.value_or(books.reporting);
    const std::optional<std::string> language = contact.documentLanguage ? contact.documentLanguage
                                                                         : books.profile.documentLanguage;
    if (parts.look)
        return parts.look(books, language, std::nullopt, currency, usualBrand(books, contact.id), std::nullopt, false);
    PaperLook plain;
    // Passed through `resolved` because `infoRole` compares it with the app's language treated the
    // same way.
    plain.language = resolved(appLanguage(language).value_or(L10n::language()));
    plain.currency = currency;
    plain.reporting = books.reporting;
    // A currency without minor units, such as the yen, gets a whole sample amount, as it has no
    // decimals to show.
    plain.sample = Format::money(currency.minorUnits() == 0 ? Decimal(1234567) : *Decimal::parse("1234.56"), currency);
    return plain;
}

std::vector<SelectOption<std::optional<std::string>>> languageOptions(const Workspace& books) {
    const AppLanguage fallback = appLanguage(books.profile.documentLanguage).value_or(L10n::language());
    std::vector<SelectOption<std::optional<std::string>>> options;
    SelectOption<std::optional<std::string>> first;
    // The value stays empty: choosing this stores no language on the contact, so `look` goes on to
    // the business's language.
    first.label = tr("Default · %@", nativeName(fallback)).toStdString();
    options.push_back(std::move(first));
    for (const EnumCase<AppLanguage>& entry : enumCases(AppLanguage{})) {
        if (entry.value == AppLanguage::system) continue;
        SelectOption<std::optional<std::string>> option;
        // The stored value is the enum name, which `appLanguage` reads back; the label is for
        // display only.
        option.value = std::string(entry.name);
        option.label = nativeName(entry.value);
        options.push_back(std::move(option));
    }
    return options;
}

std::string languageName(AppLanguage language) {
    const AppLanguage app = resolved(L10n::language());
    const auto tag = [](AppLanguage of) { return std::string(enumName(resolved(of))); };
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale shown = icu::Locale::forLanguageTag(tag(language), status);
    UErrorCode inStatus = U_ZERO_ERROR;
    const icu::Locale in = icu::Locale::forLanguageTag(tag(app), inStatus);
    std::string text;
    // If either tag can't be parsed, the text stays empty and the language's own name is used
    // below.
    if (U_SUCCESS(status) && U_SUCCESS(inStatus)) {
        icu::UnicodeString name;
        shown.getDisplayLanguage(in, name);
        name.toUTF8String(text);
    }
    // ICU answers with the bare language code when it has no name to show, so "de" for German
    // would count as no name.
    if (text.empty() || text == shown.getLanguage()) return nativeName(language);
    return text;
}

ColorRole infoRole(const PaperLook& look) {
    // One difference is enough for the info colour, for instance a contact billed in another
    // currency than the reporting one.
    const bool plain = look.language == resolved(L10n::language()) && look.currency == look.reporting &&
                       !look.separatorsOverridden;
    return plain ? ColorRole::textTertiary : ColorRole::info;
}

QString sampleLine(const Contact& contact, const PaperLook& look) {
    // A view into `contact.name` rather than a copy, so its length is passed along when it is
    // converted below.
    const std::string_view name = UnicodeText::trimmingBlanks(contact.name);
    // The contact's name keeps its own direction, the code and the sample amount read left to
    // right, inside a right-to-left sentence.
    const QString who =
        name.empty() ? tr("this contact")
                     : BidiText::firstStrong(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return tr("New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.", who,
              languageName(look.language), FigureText::isolated(QString::fromStdString(look.currency.rawValue())),
              FigureText::isolated(QString::fromStdString(look.sample)));
}

} // namespace ContactPaper

} // namespace kelvo
