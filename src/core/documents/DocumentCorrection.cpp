/*
 * Changes issued documents in two ways. A correction voids the posted entries and issues the
 * edited document again under its old number, which is allowed only while nothing is paid,
 * credited or closed. A detail edit leaves amounts, accounts and dates of the postings alone and
 * carries new wording into the document and its journal memos. Both look up the stored document by
 * the edited one's id and treat the stored state as the authority on what may change.
 */
#include "core/documents/DocumentCorrection.h"

#include <map>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPosting.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

bool canCorrect(const Workspace& books, const BusinessDocument& document) {
    if (document.status != DocumentStatus::issued || document.isCreditNote() || !document.payments.empty() ||
        !document.credits.empty()) {
        return false;
    }
    if (!books.closedThrough) return true;
    // An entry dated on the closing day itself already blocks the correction. An id with no entry
    // in the books is passed over.
    for (const Uuid& id : document.postedEntryIDs()) {
        const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, id);
        if (at && books.entries[*at].date <= *books.closedThrough) return false;
    }
    return true;
}

void correct(Workspace& books, const BusinessDocument& edited) {
    const std::optional<std::size_t> at = documentPosition(books, edited.id);
    if (!at || !canCorrect(books, books.documents[*at]))
        throw DocumentError::plain(DocumentError::Case::notCorrectable);
    // The check above covers the days of the old entries; this one covers the day the edited
    // document moves to.
    requireOpenPeriod(books, edited.issueDate);

    const BusinessDocument& stored = books.documents[*at];
    // All changes go into a copy that replaces the books only at the end, so a throw while voiding
    // or issuing leaves the books as they were. It also keeps the reference to the stored document
    // valid meanwhile.
    Workspace copy = books;
    for (const Uuid& id : stored.postedEntryIDs()) markEntryVoid(copy, id);

    BusinessDocument draft = edited;
    // Identity comes from the stored document, whatever the edited one says; the traces of the
    // first issue are then cleared so that it can be issued as a draft again.
    draft.number = stored.number;
    draft.kind = stored.kind;
    draft.creditFor = stored.creditFor;
    draft.repeatID = stored.repeatID;
    draft.quoteStatus.reset();
    draft.payments.clear();
    draft.credits.clear();
    draft.status = DocumentStatus::draft;
    draft.entryID.reset();
    if (draft.plan) {
        if (draft.plan->terms.empty()) {
            draft.plan.reset();
        } else {
            for (PaymentTerm& term : draft.plan->terms) {
                term.billedOn.reset();
                term.entryID.reset();
            }
        }
    }
    DocumentIndex::replace(copy.documents, *at, std::move(draft));
    issue(copy, edited.id);
    books = std::move(copy);
}

namespace {

[[noreturn]] void locked() { throw DocumentError::plain(DocumentError::Case::amountsLocked); }

} // namespace

// Works on a copy of the stored document and makes every check before the first write to the
// books, so a refused edit changes nothing.
void editDetails(Workspace& books, const BusinessDocument& edited) {
    const std::optional<std::size_t> at = documentPosition(books, edited.id);
    if (!at || books.documents[*at].status != DocumentStatus::issued) {
        throw DocumentError::notIssued(DocumentError::NotIssued::detailEdit);
    }
    BusinessDocument document = books.documents[*at];

    // Equal counts are needed before the loops below, which index both line lists with the same
    // position.
    if (document.lines.size() != edited.lines.size()) locked();
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        const DocumentLine& a = document.lines[i];
        const DocumentLine& b = edited.lines[i];
        if (a.quantity != b.quantity || a.unitPrice != b.unitPrice || a.discount != b.discount ||
            a.accountID != b.accountID || a.taxCodeID != b.taxCodeID) {
            locked();
        }
    }
    if (document.currency != edited.currency || document.rate != edited.rate) locked();
    if (document.contactID != edited.contactID) locked();
    if (document.issueDate != edited.issueDate) locked();

    LocalDate dueDate = edited.dueDate;
    if (document.hasPlan()) {
        if (!edited.plan || edited.plan->billing != document.plan->billing ||
            edited.plan->terms.size() != document.plan->terms.size()) {
            locked();
        }
        // Starts from the stored plan, so billing dates and entry ids survive the edit. Terms are
        // paired by id, which lets the edited plan list them in another order.
        PaymentPlan plan = *document.plan;
        for (PaymentTerm& term : plan.terms) {
            const auto match = std::find_if(edited.plan->terms.begin(), edited.plan->terms.end(),
                                            [&](const PaymentTerm& candidate) { return candidate.id == term.id; });
            if (match == edited.plan->terms.end() || match->amount != term.amount) locked();
            // A billed term keeps its stored due date, and a different one in the edit is ignored
            // without an error; its label can still change.
            if (!term.isBilled()) {
                if (match->dueDate < document.issueDate) {
                    throw DocumentError::plain(DocumentError::Case::termBeforeIssue);
                }
                term.dueDate = match->dueDate;
            }
            term.label = match->label;
        }
        // With a plan, the document's due date follows the last of the ordered terms, and the
        // edited document's own due date is not used.
        dueDate = plan.ordered().back().dueDate;
        document.plan = std::move(plan);
    } else {
        if (edited.plan && !edited.plan->terms.empty()) locked();
        if (edited.dueDate < document.issueDate) throw DocumentError::plain(DocumentError::Case::termBeforeIssue);
    }

    // Old description to new, the first changed line winning.
    std::map<std::string, std::string> renamed;
    // Journal lines are tied to document lines only by their text. If two lines read "Design" and
    // become "Logo" and "Web", memos reading "Design" all become "Logo".
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        if (document.lines[i].description != edited.lines[i].description) {
            renamed.try_emplace(document.lines[i].description, edited.lines[i].description);
        }
    }
    if (!renamed.empty()) {
        for (const Uuid& id : document.postedEntryIDs()) {
            const std::optional<std::size_t> entryAt = JournalIndex::firstPosition(books.entries, id);
            if (!entryAt) continue;
            JournalEntry entry = books.entries[*entryAt];
            bool changed = false;
            // Each memo is looked up once, by its old text, so swapping two descriptions swaps the
            // memos too instead of renaming one twice.
            for (JournalLine& line : entry.lines) {
                const auto found = renamed.find(line.memo.value_or(""));
                if (found == renamed.end()) continue;
                line.memo = found->second;
                changed = true;
            }
            if (changed) JournalIndex::replace(books.entries, *entryAt, std::move(entry));
        }
    }

    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        document.lines[i].description = edited.lines[i].description;
        document.lines[i].unit = edited.lines[i].unit;
    }
    // Only these fields are taken over; differences in others, such as payments or status, are
    // dropped silently.
    document.memo = edited.memo;
    document.language = edited.language;
    document.brandID = edited.brandID;
    document.reference = edited.reference;
    document.dueDate = dueDate;
    DocumentIndex::replace(books.documents, *at, std::move(document));
}

} // namespace kelvo
