/*
 * Voids an issued document in two phases: all the tests that can refuse come first, then the
 * entries, the document and any credited document are changed. Documents are edited as local
 * copies and put back through `DocumentIndex::replace`.
 */
#include "core/documents/DocumentVoiding.h"

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentPosting.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

void voidDocument(Workspace& books, const Uuid& documentID) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at) return;
    BusinessDocument document = books.documents[*at];
    if (document.status != DocumentStatus::issued)
        throw DocumentError::notIssued(document.status == DocumentStatus::voided ? DocumentError::NotIssued::voidAgain
                                                                                 : DocumentError::NotIssued::voidDraft);
    if (!document.payments.empty()) throw DocumentError::plain(DocumentError::Case::hasPayments);
    if (!document.credits.empty()) throw DocumentError::plain(DocumentError::Case::hasCredits);
    std::optional<std::size_t> creditedAt;
    if (document.creditFor) {
        creditedAt = documentPosition(books, *document.creditFor);
        if (creditedAt) {
            // A negative payment is a refund on the credited document; removing the credit behind
            // it is refused. A credited document that is not found skips this test and the last
            // step.
            const auto& payments = books.documents[*creditedAt].payments;
            if (std::any_of(payments.begin(), payments.end(),
                            [](const Payment& payment) { return payment.amount.isNegative(); })) {
                throw DocumentError::plain(DocumentError::Case::hasPayments);
            }
        }
    }
    const std::vector<Uuid> posted = document.postedEntryIDs();
    if (books.closedThrough) {
        // Every entry is tested before the first is voided, so a closed period cannot leave only
        // some of them void.
        for (const Uuid& id : posted) {
            const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(books.entries, id);
            if (entryAt) requireOpenPeriod(books, books.entries[*entryAt].date);
        }
    }
    for (const Uuid& id : posted) markEntryVoid(books, id);
    document.status = DocumentStatus::voided;
    DocumentIndex::replace(books.documents, *at, std::move(document));
    if (creditedAt) {
        BusinessDocument credited = books.documents[*creditedAt];
        // Drops just the credits this note gave; those from other credit notes stay.
        std::erase_if(credited.credits,
                      [&](const DocumentCredit& credit) { return credit.creditNoteID == documentID; });
        DocumentIndex::replace(books.documents, *creditedAt, std::move(credited));
    }
}

} // namespace kelvo
