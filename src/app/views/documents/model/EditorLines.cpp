/*
 * Converts document lines between their stored form and the text typed into an editor, and settles
 * which language a document prints in. Reading the text back is all or nothing: one filled line
 * that does not read refuses the whole set. Writing and reading must use the same locale, or a
 * typed number may come back as another. Language codes go through one lookup, which treats an
 * unknown code as absent.
 */
#include "app/views/documents/model/EditorLines.h"

#include "app/l10n/L10n.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/NumberInput.h"
#include "core/records/Contact.h"

namespace kelvo {

EditorLine EditorLine::blank(std::optional<Uuid> accountID, std::optional<Uuid> taxCodeID) {
    EditorLine line;
    line.accountID = accountID;
    line.taxCodeID = taxCodeID;
    return line;
}

std::string editableNumber(const Decimal& value, const Locale& locale) {
    // Compares the value with itself rounded to no decimals: 40 is equal and asks for at least 0
    // decimals, 1.5 is not and asks for 2, giving "1.50".
    const bool whole = value.rounded(0, RoundingMode::plain) == value;
    return NumberInput::exact(value, locale, whole ? 0 : 2);
}

EditorLine EditorLine::of(const DocumentLine& stored, const Locale& locale) {
    EditorLine line;
    line.id = stored.id;
    line.description = stored.description;
    line.quantity = editableNumber(stored.quantity, locale);
    line.unit = stored.unit.value_or("");
    line.price = editableNumber(stored.unitPrice, locale);
    line.accountID = stored.accountID;
    line.taxCodeID = stored.taxCodeID;
    if (stored.discount) {
        line.discount = editableNumber(stored.discount->value, locale);
        if (stored.discount->kind == LineDiscountKind::percent) line.discount += '%';
    }
    return line;
}

std::optional<DocumentLine> EditorLine::figures(const Locale& locale) const {
    const std::optional<Decimal> readQuantity = NumberInput::parse(quantity, locale);
    if (!readQuantity) return std::nullopt;
    const std::optional<Decimal> readPrice = NumberInput::parse(price, locale);
    if (!readPrice) return std::nullopt;
    const ParsedDiscount readDiscount = parseDiscount(discount, locale);
    // Absence has two layers here: no result means the text does not read, while a line without a
    // discount does read and passes an empty discount on.
    if (!readDiscount) return std::nullopt;
    DocumentLine read;
    read.id = id;
    read.quantity = *readQuantity;
    read.unitPrice = *readPrice;
    read.discount = *readDiscount;
    return read;
}

std::optional<std::vector<DocumentLine>> EditorLine::parse(const std::vector<EditorLine>& lines, const Locale& locale) {
    std::vector<DocumentLine> read;
    read.reserve(lines.size());
    for (const EditorLine& line : lines) {
        // Has to come before the account check, so that an untouched line without an account does
        // not refuse the rest. A line where just the quantity or unit was changed counts as blank
        // too and is dropped.
        if (line.isBlank()) continue;
        if (!line.accountID) return std::nullopt;
        std::optional<DocumentLine> stored = line.figures(locale);
        if (!stored) return std::nullopt;
        stored->description = line.description;
        const std::string_view unit = trimmingSpacesAndTabs(line.unit);
        // A unit made of blanks stays unset, which of() shows as empty text again.
        if (!unit.empty()) stored->unit = std::string(unit);
        stored->accountID = *line.accountID;
        stored->taxCodeID = line.taxCodeID;
        read.push_back(std::move(*stored));
    }
    if (read.empty()) return std::nullopt;
    return read;
}

std::optional<AppLanguage> appLanguage(const std::optional<std::string>& code) {
    if (!code) return std::nullopt;
    const std::optional<AppLanguage> language = enumFromName<AppLanguage>(*code);
    if (!language || *language == AppLanguage::system) return std::nullopt;
    return language;
}

AppLanguage defaultPrintLanguage(const Workspace& books, const std::optional<Uuid>& contactID) {
    if (contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id != *contactID) continue;
            if (contact.documentLanguage) return appLanguage(contact.documentLanguage).value_or(L10n::language());
            // The contact was found but names no language, so the business's code decides, as it
            // also does for an id that matches no contact.
            break;
        }
    }
    return appLanguage(books.profile.documentLanguage).value_or(L10n::language());
}

std::vector<SelectOption<std::optional<std::string>>> documentLanguages(const QString& defaultLabel) {
    std::vector<SelectOption<std::optional<std::string>>> options;
    SelectOption<std::optional<std::string>> first;
    first.label = defaultLabel.toStdString();
    options.push_back(std::move(first));
    for (const EnumCase<AppLanguage>& entry : enumCases(AppLanguage{})) {
        if (entry.value == AppLanguage::system) continue;
        SelectOption<std::optional<std::string>> option;
        // appLanguage() looks the entry up by this same name, so the two must stay in step.
        option.value = std::string(entry.name);
        option.label = nativeName(entry.value);
        options.push_back(std::move(option));
    }
    return options;
}

} // namespace kelvo
