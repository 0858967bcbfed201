/*
 * Finds an open document that a plain money entry might settle, words the question about it and
 * builds the payment if the user agrees. suggestedDocument picks the candidate, callout describes
 * it, and payment checks the editor again before giving the values to record. callout and payment
 * both measure what is open with openAmount, so the figure shown is also the limit that is
 * enforced.
 */
#include "app/views/entry/model/OpenDocumentMatch.h"

#include <algorithm>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/kit/model/FigureText.h"
#include "core/money/Format.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"

namespace kelvo::OpenDocumentMatch {

const BusinessDocument* suggestedDocument(const EntryEditor& editor, const EntryBooks& books) {
    if (editor.editsPosted()) return nullptr;
    if (editor.splits.size() != 1) return nullptr;
    const std::optional<Decimal> amount = EntryEditor::number(editor.amount);
    if (!amount || !(*amount > Decimal(0))) return nullptr;
    const bool incoming = editor.kind == TransactionKind::moneyIn;
    // ordered below holds pointers into this list, so the list has to stay in place until the
    // search ends. The result is the document pointer inside a candidate, not the candidate
    // itself.
    const std::vector<OpenDocument>& candidates = books.openDocuments(editor.contactID, incoming);
    // The exact matches first, then by due date; a stable order keeps the books' order for ties.
    std::vector<const OpenDocument*> ordered;
    ordered.reserve(candidates.size());
    for (const OpenDocument& candidate : candidates) ordered.push_back(&candidate);
    const auto exact = [&](const OpenDocument* candidate) {
        return candidate->document->currency == editor.currency && candidate->open == *amount;
    };
    // An exact match beats an earlier due date. For a typed 200, a document with 200 open due on
    // the 20th comes before one with 350 open due on the 5th.
    std::ranges::stable_sort(ordered, [&](const OpenDocument* a, const OpenDocument* b) {
        const bool ea = exact(a);
        const bool eb = exact(b);
        if (ea != eb) return ea;
        return a->document->dueDate < b->document->dueDate;
    });
    for (const OpenDocument* candidate : ordered) {
        // Setting one document aside moves the suggestion to the next in order. Only one id is
        // remembered, and an empty one excludes nothing.
        if (candidate->document->id != editor.dismissedDocumentID) return candidate->document;
    }
    return nullptr;
}

Decimal openAmount(const BusinessDocument& document, const EntryBooks& books) {
    if (document.isCreditNote()) return Decimal();
    // With 500 billed, 200 paid and 50 credited, 250 is open. The tax codes are needed because the
    // billed total depends on them.
    return document.billedTotal(books.taxCodes()) - document.amountPaid() - document.amountCredited();
}

Callout callout(const BusinessDocument& document, bool incoming, const EntryBooks& books) {
    Callout texts;
    const Contact* contact = books.contact(document.contactID);
    texts.headline = kelvo::tr("%@ has %@ open for %@, due %@.", contact ? contact->name : std::string(),
                               document.number, FigureText::money(openAmount(document, books), document.currency),
                               Format::date(document.dueDate, "MMMd"));
    texts.explanation =
        incoming ? kelvo::tr("It was booked as income when the invoice was issued. Recording this as income again would "
                             "count the sale twice.")
                 : kelvo::tr("It was booked as an expense when the bill was entered. Recording this as an expense again "
                             "would count it twice.");
    texts.apply = kelvo::tr("Record as payment for %@", document.number);
    texts.keep = incoming ? kelvo::tr("Keep as income") : kelvo::tr("Keep as expense");
    return texts;
}

// Each check returns none on its own, and the order matters only in that amount and rate must have
// been read before they are used. The document may have been suggested under other input, so
// nothing is assumed from suggestedDocument.
std::optional<Payment> payment(const EntryEditor& editor, const BusinessDocument& document, const EntryBooks& books) {
    if (!editor.bankID) return std::nullopt;
    const std::optional<Decimal> amount = EntryEditor::number(editor.amount);
    if (!amount) return std::nullopt;
    const std::optional<Decimal> rate = EntryDraft::parsedRate(editor, books);
    if (!rate) return std::nullopt;
    if (document.currency != editor.currency) return std::nullopt;
    // Equality passes, so a full settlement is allowed: with 250 open, 250 gives a payment and
    // 250.01 does not. A credit note has 0 open, which rules out every amount above 0.
    if (*amount > openAmount(document, books)) return std::nullopt;
    return Payment{document.id, *amount, *rate, *editor.bankID};
}

} // namespace kelvo::OpenDocumentMatch
