/*
 * Works out what the document screens show and change about one document: its state label, the
 * reminder e-mail to its contact, and the brand it is issued under. The workspace is passed in and
 * nothing is remembered between calls, so results follow the books as they stand. The state and
 * the reminder read the tax codes from the books first, since the amounts they compare depend on
 * them. The brand menu supplies the choices that the brand change accepts, an empty value standing
 * for the business itself.
 */
#include "app/views/documents/model/DocumentActions.h"

#include <array>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ValuesInSentence.h"
#include "app/views/documents/model/EditorLines.h"
#include "core/base/MailLink.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace DocumentActions {

// The first test that holds decides, so the order is the rule: an invoice with 40 of 100 paid and
// its due date gone by is "Overdue", not "Part paid".
DocumentState documentState(const Workspace& books, const BusinessDocument& document, LocalDate today) {
    const std::vector<TaxCode> codes = taxCodesOf(books);
    if (document.status == DocumentStatus::draft) {
        // An answer to a quote is tested before its expiry, so an accepted quote stays "Accepted"
        // after its date.
        if (document.quoteStatus == QuoteStatus::declined) return {"Declined", ColorRole::textTertiary, "xmark.circle"};
        if (document.quoteStatus == QuoteStatus::accepted) return {"Accepted", ColorRole::positive, "checkmark.circle"};
        if (document.quoteStatus == QuoteStatus::open) {
            if (isExpired(document, today)) return {"Expired", ColorRole::warning, "clock"};
            return {"Awaiting reply", ColorRole::info, "doc.badge.clock"};
        }
        return {"Draft", ColorRole::textTertiary, "circle.dashed"};
    }
    if (document.status == DocumentStatus::voided) return {"Void", ColorRole::textDisabled, "slash.circle"};
    // Credit notes leave here, so the tests on payments below concern invoices and bills alone.
    if (document.isCreditNote()) return {documentTitle(document), ColorRole::info, "arrow.uturn.backward.circle"};
    // Tested before "Paid", so money to give back shows even where the document also counts as
    // paid.
    if (refundDue(document, codes) > Decimal()) return {"Refund due", ColorRole::warning, "arrow.uturn.backward"};
    if (isPaid(document, codes)) return {"Paid", ColorRole::positive, "checkmark.circle"};
    if (overdueAmount(document, today, codes) > Decimal())
        return {"Overdue", ColorRole::negative, "exclamationmark.circle"};
    if (document.amountPaid() > Decimal()) return {"Part paid", ColorRole::warning, "circle.lefthalf.filled"};
    if (document.kind == DocumentKind::invoice) return {"Sent", ColorRole::info, "paperplane"};
    return {"To pay", ColorRole::info, "tray"};
}

std::optional<MailMessage> reminderMessage(const Workspace& books, const BusinessDocument& document,
                                           LocalDate today) {
    const Contact* contact = nullptr;
    for (const Contact& candidate : books.contacts) {
        if (document.contactID && candidate.id == *document.contactID) {
            contact = &candidate;
            break;
        }
    }
    // Leaves before any text is built; a missing contact and an empty address end the same way.
    if (!contact || !contact->email || contact->email->empty()) return std::nullopt;

    // A print language the app has no texts for falls back to the language the app runs in.
    const std::optional<AppLanguage> printed = appLanguage(printLanguage(books, document));
    const AppLanguage language = printed ? resolved(*printed) : L10n::language();
    const std::string code(enumName(language));
    const Locale locale(code);
    // Looks the sentence up in the reminder's language, not the screen's, and fills its %@ marks
    // with the arguments in their order.
    const auto text = [&](std::string_view key, std::initializer_list<FormatArgument> arguments) {
        const std::string format = L10n::string(key, language);
        return ValuesInSentence::filled(format, std::span<const FormatArgument>(arguments.begin(), arguments.size()),
                                        language, locale);
    };

    const std::vector<TaxCode> codes = taxCodesOf(books);
    Decimal amount;
    LocalDate due = document.dueDate;
    std::string name = document.number;
    // With an instalment still open, the reminder asks for that one: its open amount, its date and
    // its label take the place of the whole document's.
    if (const std::optional<Installment> next = nextInstallment(document, codes)) {
        amount = next->open;
        due = next->dueDate;
        name = installmentLabel(document, *next);
    } else if (!document.isCreditNote()) {
        // A bill total of 500 with 200 paid and 50 credited leaves 250 to ask for.
        amount = document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
    }
    const std::string amountText = DocumentText{language}.money(amount, document.currency);
    const std::string dueText = Format::formatted(due, "yMMMd", false, code);

    // The signature is the brand's name, else the legal name, else the name of the books. A brand
    // ID that matches no brand counts as no brand.
    std::string sender = books.name;
    bool brandFound = false;
    if (document.brandID) {
        for (const Brand& brand : books.brands) {
            if (brand.id == *document.brandID) {
                sender = brand.name;
                brandFound = true;
                break;
            }
        }
    }
    if (!brandFound && books.profile.legalName) sender = *books.profile.legalName;

    // The comparison is strict, so on the due date itself the text still says "is due".
    const std::string reminder =
        due < today ? text(textKey("A friendly reminder that invoice %@ for %@ was due on %@."), {name, amountText, dueText})
                    : text(textKey("A friendly reminder that invoice %@ for %@ is due on %@."), {name, amountText, dueText});
    const std::string body = text(textKey("Hi,"), {}) + "\n\n" + reminder + "\n\n" +
                             text(textKey("If you’ve already paid, thank you, and please ignore this note."), {}) + "\n\n" +
                             sender;
    const std::string subject = text(textKey("Reminder: %@ due %@"), {document.number, dueText});
    MailMessage message{*contact->email, subject, body};
    // The link itself is dropped here; it is made to learn whether this message can become one.
    if (!mailtoLink(message)) return std::nullopt;
    return message;
}

void setDocumentBrand(Workspace& books, const std::optional<Uuid>& brand, const Uuid& documentID) {
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, documentID);
    if (!at || books.documents[*at].kind == DocumentKind::bill) return;
    // Stays empty unless the brand is found in the books, so an unknown ID clears the document's
    // brand instead of being stored.
    std::optional<Uuid> stored;
    if (brand) {
        for (const Brand& candidate : books.brands) {
            if (candidate.id == *brand) stored = brand;
        }
    }
    BusinessDocument changed = books.documents[*at];
    changed.brandID = stored;
    DocumentIndex::replace(books.documents, *at, std::move(changed));
}

std::vector<SelectOption<std::optional<Uuid>>> brandMenuOptions(const Workspace& books) {
    std::vector<SelectOption<std::optional<Uuid>>> options;
    // Its value is left unset, which setDocumentBrand reads as the business itself.
    SelectOption<std::optional<Uuid>> business;
    business.label = books.name;
    options.push_back(std::move(business));
    for (const Brand& brand : books.brands) {
        SelectOption<std::optional<Uuid>> option;
        option.value = brand.id;
        option.label = brand.name;
        options.push_back(std::move(option));
    }
    return options;
}

} // namespace DocumentActions
} // namespace kelvo
