/*
 * Takes a document from draft to issued: drafts are saved or deleted, and issuing checks one,
 * numbers it and books it as a journal entry. The documents live in the workspace's list and are
 * found by id; the changes to them here go through DocumentIndex, so the look-ups attached to the
 * list follow. Issuing runs its checks on a copy, then splits. A plan billed each term is stored
 * as issued and its due terms are billed one by one, while anything else becomes one balanced
 * entry that is recorded before the document is marked issued. A credit note also leaves its trace
 * on the document it credits.
 */
#include "core/documents/DocumentIssuing.h"

#include <algorithm>
#include <span>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/TermBilling.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/ConvertedEntries.h"

namespace kelvo {

// An id already stored is overwritten in place and a new one is appended. Both refusals are thrown
// before the list is touched.
void saveDocument(Workspace& books, BusinessDocument document) {
    const std::optional<std::size_t> stored = documentPosition(books, document.id);
    if (stored && books.documents[*stored].status != DocumentStatus::draft) {
        throw DocumentError::plain(DocumentError::Case::notADraft);
    }
    document.number = std::string(trimmingSpacesAndTabs(document.number));
    // The document's own id goes along so that saving a draft again does not collide with its own
    // stored number.
    if (numberInUse(books, document.number, document.kind, document.id)) {
        throw DocumentError::numberInUse(document.number);
    }
    // Whatever status the caller passed in, what is stored here is a draft.
    document.status = DocumentStatus::draft;
    if (document.plan) {
        // A plan without terms is dropped; this also keeps back() below from being called on an
        // empty list.
        if (document.plan->terms.empty()) {
            document.plan.reset();
        } else {
            // With a plan, the due date is that of the last ordered term and replaces the one the
            // caller set.
            document.dueDate = document.plan->ordered().back().dueDate;
        }
    }
    if (stored) {
        DocumentIndex::replace(books.documents, *stored, std::move(document));
    } else {
        DocumentIndex::append(books.documents, std::move(document));
    }
}

void deleteDraftDocument(Workspace& books, const Uuid& documentID) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    // An unknown id is no error: there is nothing to delete.
    if (!at) return;
    if (books.documents[*at].status != DocumentStatus::draft)
        throw DocumentError::plain(DocumentError::Case::notADraft);
    DocumentIndex::removeAll(books.documents, *at);
}

// Each rule is checked over all terms before the next, so a plan with a zero amount reports that
// even when an earlier term is also dated too soon.
void validatePlan(const Workspace& books, const BusinessDocument& document) {
    if (!document.hasPlan()) return;
    if (document.kind == DocumentKind::bill || document.isCreditNote()) {
        throw DocumentError::plain(DocumentError::Case::planNotAllowed);
    }
    for (const PaymentTerm& term : document.plan->terms) {
        if (term.amount.signum() <= 0) throw DocumentError::plain(DocumentError::Case::invalidAmount);
    }
    for (const PaymentTerm& term : document.plan->terms) {
        // A term due on the issue date itself passes.
        if (term.dueDate < document.issueDate) throw DocumentError::plain(DocumentError::Case::termBeforeIssue);
    }
    const Decimal total = document.total(taxCodesOf(books));
    const Decimal sum = document.plan->sum();
    // The comparison is exact, with no tolerance: for a total of 119.00, terms of 59.50 and 59.50
    // pass, while 59.50 and 59.49 are refused with both figures, 118.99 and 119.00.
    if (sum != total) throw DocumentError::planDoesNotAddUp(sum, total);
}

namespace {

/// Refuses a document with tax to book on a code that has no account for it: its entry could
/// not balance, and a plan billed each term would fail at every term instead of at issue.
void checkTaxAccounts(const BusinessDocument& document, std::span<const TaxCode> codes) {
    for (const DocumentLine& line : document.lines) {
        if (!line.taxCodeID) continue;
        const auto code = std::find_if(codes.begin(), codes.end(),
                                       [&](const TaxCode& candidate) { return candidate.id == *line.taxCodeID; });
        // An id that matches no known code is passed over, as it is when the entry is built.
        if (code == codes.end() || code->payableAccountID) continue;
        // The rounded tax decides: in a currency with two decimals, 1.00 at a rate of 0.004 rounds
        // to 0.00, leaves nothing to book and needs no account.
        if (roundedToMinorUnits(line.net(document.currency) * code->rate, document.currency).signum() > 0) {
            throw DocumentError::noTaxAccount(code->code);
        }
    }
}

/// Issues a plan billed each term: nothing posts for the whole document; the terms due by the
/// issue date are billed on it.
void issueTermByTerm(Workspace& books, std::size_t at, BusinessDocument document) {
    (void)requiredControlAccount(books, AccountType::asset, "Receivable");
    document.status = DocumentStatus::issued;
    document.entryID.reset();
    // Terms and issue date are copied out first because the document is moved into the list before
    // they are used.
    const std::vector<PaymentTerm> terms = document.plan->ordered();
    document.dueDate = terms.back().dueDate;
    const LocalDate issued = document.issueDate;
    // Stored before any billing, since billTerm is given the books and a position rather than this
    // copy; replacing keeps the position valid.
    DocumentIndex::replace(books.documents, at, std::move(document));
    for (const PaymentTerm& term : terms) {
        // Issued on 10 May with terms due 10 May and 10 June, only the first is billed now.
        if (term.dueDate <= issued) billTerm(books, at, term.id, issued);
    }
}

} // namespace

void issue(Workspace& books, const Uuid& documentID) {
    const std::optional<std::size_t> found = documentPosition(books, documentID);
    if (!found) return;
    const std::size_t at = *found;
    BusinessDocument document = books.documents[at];
    // A quote is refused here too, even while it is a draft.
    if (document.status != DocumentStatus::draft || document.isQuote()) {
        throw DocumentError::plain(DocumentError::Case::notADraft);
    }
    // Lines that cancel out, such as 50.00 and -50.00, are refused like a document without lines.
    if (document.lines.empty() || document.subtotal().signum() <= 0) {
        throw DocumentError::plain(DocumentError::Case::noLines);
    }
    validatePlan(books, document);
    const std::vector<TaxCode> codes = taxCodesOf(books);
    checkTaxAccounts(document, codes);
    const std::string_view typed = trimmingSpacesAndTabs(document.number);
    if (!typed.empty()) {
        if (numberInUse(books, typed, document.kind, document.id)) throw DocumentError::numberInUse(document.number);
    } else {
        std::optional<std::string> number = nextNumber(books, document, document.issueDate);
        if (!number) {
            throw NumberingError(NumberingError::Case::seriesExhausted, "of this document");
        }
        // The number must be set before the entry is built, because its lines and memo quote it.
        document.number = std::move(*number);
    }
    const Decimal total = document.total(codes);

    if (document.billsEachTerm()) {
        issueTermByTerm(books, at, std::move(document));
        return;
    }

    std::optional<std::size_t> creditedAt;
    if (document.creditFor) {
        creditedAt = documentPosition(books, *document.creditFor);
        if (!creditedAt || books.documents[*creditedAt].status != DocumentStatus::issued) {
            throw DocumentError::plain(DocumentError::Case::notCreditable);
        }
        const BusinessDocument& credited = books.documents[*creditedAt];
        // With 80.00 still creditable, a note over 80.00 passes and one over 100.00 is refused.
        const Decimal available = creditable(books, credited);
        if (available < total) throw DocumentError::creditTooLarge(available);
        // Currency, rate and contact come from the credited document, overriding the note's own,
        // and must be in place before documentRate and the entry lines read them.
        document.currency = credited.currency;
        document.rate = credited.rate;
        document.contactID = credited.contactID;
    }

    const Decimal rate = documentRate(books, document);
    const Account control = creditedAt ? requiredControlAccount(books, books.documents[*creditedAt])
                                       : (document.kind == DocumentKind::invoice
                                              ? requiredControlAccount(books, AccountType::asset, "Receivable")
                                              : requiredControlAccount(books, AccountType::liability, "Payable"));

    // The control side is a debit for an invoice and a credit for a bill; a credit note turns it.
    Side controlSide = document.kind == DocumentKind::invoice ? Side::debit : Side::credit;
    // So a credit note to a bill debits the control account, and its lines go on the credit side.
    if (document.isCreditNote()) controlSide = opposite(controlSide);
    const Side otherSide = opposite(controlSide);

    std::vector<JournalLine> lines;
    // One control line, up to a net and a tax line for each document line, and two spare: three
    // document lines reserve 9.
    lines.reserve(1 + 2 * document.lines.size() + 2);
    // The control line goes in first; the entry's front line is the one handed to
    // balancedForRounding later.
    appendLine(lines, control.id, total, controlSide,
               LineDetails{document.currency, rate, document.number, document.contactID, std::nullopt});
    for (const DocumentLine& line : document.lines) {
        const Decimal net = line.net(document.currency);
        appendLine(lines, line.accountID, net, otherSide,
                   LineDetails{document.currency, rate, line.description, document.contactID, line.taxCodeID});
        if (!line.taxCodeID) continue;
        const TaxCode* code = nullptr;
        for (const TaxCode& candidate : codes) {
            if (candidate.id == *line.taxCodeID) {
                code = &candidate;
                break;
            }
        }
        if (!code || !code->payableAccountID) continue;
        // Tax is rounded line by line: a net of 10.05 at 0.19 gives 1.9095, booked as 1.91 in a
        // currency with two decimals. Leftover differences are for balancedForRounding.
        const Decimal tax = roundedToMinorUnits(net * code->rate, document.currency);
        appendLine(lines, *code->payableAccountID, tax, otherSide,
                   LineDetails{document.currency, rate, code->code + " on " + document.number, document.contactID,
                               std::nullopt});
    }

    std::string memo = documentTitle(document) + " " + document.number;
    if (creditedAt) memo += " \u00B7 " + books.documents[*creditedAt].number;
    JournalEntry entry =
        documentEntry(books, document.issueDate, std::move(memo), std::move(lines), document.contactID);
    if (!entry.lines.empty()) {
        entry = balancedForRounding(booksView(books), entry, entry.lines.front().id);
    }

    if (creditedAt) {
        const BusinessDocument& credited = books.documents[*creditedAt];
        const BooksView view = booksView(books);
        if (!entry.lines.empty() && settles(view, credited, total, false)) {
            // Without an exchange account the credit note posts as built: the rest stays on
            // the control account for the user to clear.
            if (const Account* fx = fxAccount(view)) {
                entry.lines = settling(view, credited, control, 0, entry.lines);
                appendExchangeDifference(books, entry.lines, *fx, credited.number);
            }
        }
    }

    const Uuid entryID = entry.id;
    // Recorded before the document changes, so if this throws, the stored document is still a
    // draft without an entry.
    record(books, std::move(entry));

    document.status = DocumentStatus::issued;
    document.entryID = entryID;
    // Id and date are kept for the credit below, as the document is moved away next.
    const Uuid creditNoteID = document.id;
    const LocalDate issueDate = document.issueDate;
    DocumentIndex::replace(books.documents, at, std::move(document));
    if (creditedAt) {
        // Replacing the note shifted no positions, so creditedAt still points at the credited
        // document, which is copied, given the credit and stored back.
        BusinessDocument credited = books.documents[*creditedAt];
        credited.credits.push_back(DocumentCredit{creditNoteID, issueDate, total});
        DocumentIndex::replace(books.documents, *creditedAt, std::move(credited));
    }
}

} // namespace kelvo
