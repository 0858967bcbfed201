/*
 * Turns recurring items that have come due into journal entries or documents in the books, and
 * builds such items from an existing document. `runDueRecurring` walks the items, asks for the
 * occurrences from the first unmade day to the run's last day, and for each one after the closed
 * period records an entry or calls `makeInvoice`. One `LatestMade` serves the whole run and
 * supplies the previous amount or lines for items that vary. `repeatingInvoice` prepares a new
 * item and leaves its accounts, amount and template to `applying`.
 */
#include "core/recurring/DueRecurring.h"

#include <unordered_map>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPosting.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

// What the items whose amount varies made last, gathered in one pass over the books when the
// first such item comes up. The run itself makes only drafts for these items, so what it adds
// never changes these values.
class LatestMade {
public:
    // The debit on the item's debit account of its latest posted entry, if that entry has one.
    std::optional<Decimal> entryAmount(const Workspace& books, const RecurringItem& item) {
        build(books);
        const auto found = entries_.find(item.id);
        if (found == entries_.end()) return std::nullopt;
        // The first line on the debit account decides; further lines on the same account are not
        // added up.
        for (const JournalLine& line : found->second->lines) {
            if (line.accountID == item.debitAccountID) return line.debit;
        }
        // Without an amount from here the caller keeps the item's own.
        return std::nullopt;
    }

    // The lines of the item's latest issued document (the first stored among equal dates).
    std::optional<std::vector<DocumentLine>> documentLines(const Workspace& books, const RecurringItem& item) {
        build(books);
        const auto found = documents_.find(item.id);
        if (found == documents_.end()) return std::nullopt;
        return found->second->lines;
    }

private:
    void build(const Workspace& books) {
        if (built_) return;
        // Set before the scan and never reset, so one object must serve only one run over the same
        // books.
        built_ = true;
        for (std::size_t at = 0; at < books.entries.size(); ++at) {
            const JournalEntry& entry = books.entries[at];
            // The source's kind is checked before its item id is read. Drafts don't count, so an
            // amount nobody has posted yet is not carried forward.
            if (entry.status != EntryStatus::posted || entry.source.kind() != EntrySource::Kind::recurring) continue;
            auto [latest, added] = entries_.try_emplace(entry.source.itemID(), books.entries.element(at));
            // Only a strictly later date replaces the held entry, so among equal dates the first
            // stored stays.
            if (!added && entry.date > latest->second->date) latest->second = books.entries.element(at);
        }
        for (std::size_t at = 0; at < books.documents.size(); ++at) {
            const BusinessDocument& document = books.documents[at];
            if (!document.repeatID || document.status != DocumentStatus::issued) continue;
            auto [latest, added] = documents_.try_emplace(*document.repeatID, books.documents.element(at));
            if (!added && document.issueDate > latest->second->issueDate) latest->second = books.documents.element(at);
        }
    }

    // A flag of its own, because empty maps are also the result for books without any matching
    // records, which would otherwise be scanned again for each item.
    bool built_ = false;
    // Shared with the books' list, so they stay valid while the run records entries.
    std::unordered_map<Uuid, RecordList<JournalEntry>::Element> entries_;
    std::unordered_map<Uuid, RecordList<BusinessDocument>::Element> documents_;
};

BusinessDocument makeInvoice(Workspace& books, const RecurringItem& item, const RepeatingInvoice& invoice,
                             LocalDate day, LatestMade& latest) {
    const CurrencyCode& currency = item.amount.currency;
    // The reporting currency has rate 1. Another currency takes the books' rate for the day, and
    // the item's stored rate only when the books have none.
    const Decimal rate = currency == books.reporting ? Decimal(1) : books.rates.rate(currency, day).value_or(item.rate);
    std::vector<DocumentLine> lines = invoice.lines;
    if (item.varies()) {
        // The template's lines stay in use until a first document of this item has been issued.
        if (auto issued = latest.documentLines(books, item)) lines = std::move(*issued);
    }
    // Template lines and copied lines carry ids already in use, so every new document gets its
    // own.
    for (DocumentLine& line : lines) line.id = Uuid::random();

    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = invoice.documentKind();
    if (invoice.isBill())
        document.number = nextDocumentNumber(books, DocumentKind::bill, std::nullopt, day).value_or("");
    document.contactID = invoice.contactID;
    document.issueDate = day;
    document.dueDate = day.addingDays(invoice.dueDays);
    document.currency = currency;
    document.rate = rate;
    document.lines = std::move(lines);
    document.memo = invoice.memo;
    document.status = DocumentStatus::draft;
    if (!invoice.isBill()) {
        document.language = invoice.language;
        // A brand may have been removed since the template was made; the draft then goes without
        // one instead of pointing at a missing record.
        if (invoice.brandID && std::any_of(books.brands.begin(), books.brands.end(),
                                           [&](const Brand& brand) { return brand.id == *invoice.brandID; })) {
            document.brandID = invoice.brandID;
        }
    }
    document.reference = invoice.reference;
    // This link is what `LatestMade` later uses to find the item's documents.
    document.repeatID = item.id;
    // Kept because the document is moved away on the next line.
    const Uuid id = document.id;
    saveDocument(books, std::move(document));
    // Varying lines are only a copy of last time's, so such a document stays a draft even when the
    // item asks for recording.
    if (item.dueAction == DueAction::record && !item.varies()) issue(books, id);
    // Read back from the books, so the returned copy includes whatever saving and issuing changed.
    return books.documents[*DocumentIndex::firstPosition(books.documents, id)];
}

} // namespace

RecurringRun runDueRecurring(Workspace& books, LocalDate through, const Holidays& holidays,
                             const std::optional<std::unordered_set<Uuid>>& only) {
    RecurringRun run;
    LatestMade latest;
    // Numbers are taken for the day the books are changed, not for the run's date.
    const LocalDate numberingDay = LocalDate::today();
    for (std::size_t at = 0; at < books.recurring.size(); ++at) {
        // A copy to work on; the books see the change only through `replace` at the end of the
        // loop body.
        RecurringItem item = books.recurring[at];
        if (only && !only->contains(item.id)) continue;
        // With runs made through 31 March the next one starts on 1 April; an item that has never
        // run begins at its start date.
        const LocalDate first = item.generatedThrough ? dayAfter(*item.generatedThrough) : item.start;
        if (through < first) continue;
        if (item.dueAction != DueAction::remind && !item.isPaused) {
            // A second copy, so that the draft action and the borrowed amount shape only the
            // entries and are not written back to the item.
            RecurringItem made = item;
            if (!item.invoice && item.varies()) {
                made.dueAction = DueAction::createDraft;
                if (auto amount = latest.entryAmount(books, item)) made.amount.amount = *amount;
            }
            for (const LocalDate day : occurrences(item, first, through, holidays)) {
                // Closed days are passed over for good: `generatedThrough` still moves beyond
                // them, so reopening the period does not bring them back.
                if (books.closedThrough && day <= *books.closedThrough) continue;
                if (item.invoice) {
                    run.invoices.push_back(makeInvoice(books, item, *item.invoice, day, latest));
                } else {
                    // The number is asked for anew on each pass, after the previous entry has been
                    // recorded, so that it can take that entry into account.
                    JournalEntry entry =
                        recurringEntry(made, day, nextEntryNumber(books, numberingDay), books.reporting);
                    // Copied into the result first, since the next line moves the entry into the
                    // books.
                    run.entries.push_back(entry);
                    record(books, std::move(entry));
                }
            }
        }
        // Because paused items move on too, resuming one does not make up for the days that runs
        // covered in the meantime.
        item.generatedThrough = through;
        books.recurring.replace(at, std::move(item));
    }
    return run;
}

RecurringItem applying(const Workspace& books, const RepeatingInvoice& invoice, const CurrencyCode& currency,
                       RecurringItem item) {
    // Has to come first, as the next line reads the front line's account.
    if (invoice.lines.empty()) throw DocumentError::plain(DocumentError::Case::noLines);
    const Uuid& lineAccount = invoice.lines.front().accountID;
    if (invoice.isBill()) {
        item.debitAccountID = lineAccount;
        item.creditAccountID = requiredControlAccount(books, AccountType::liability, "Payable").id;
    } else {
        item.debitAccountID = requiredControlAccount(books, AccountType::asset, "Receivable").id;
        item.creditAccountID = lineAccount;
    }
    // A throwaway document, never saved, that lets the total be worked out by the same `subtotal`
    // and `tax` as real documents use.
    BusinessDocument priced;
    priced.kind = invoice.documentKind();
    priced.contactID = invoice.contactID;
    priced.issueDate = item.start;
    priced.dueDate = item.start;
    priced.currency = currency;
    priced.rate = Decimal(1);
    priced.lines = invoice.lines;
    // The amount includes tax: a subtotal of 100 with 20 tax gives 120 in `currency`.
    item.amount = Money(priced.subtotal() + priced.tax(books.taxCodes.toVector()), currency);
    item.invoice = invoice;
    return item;
}

RecurringItem repeatingInvoice(const Workspace& books, const Uuid& documentID, LocalDate today) {
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, documentID);
    if (!at) throw DocumentError::plain(DocumentError::Case::noLines);
    const BusinessDocument& document = books.documents[*at];
    if (document.quoteStatus || document.isCreditNote() || document.lines.empty()) {
        throw DocumentError::plain(DocumentError::Case::noLines);
    }
    // The name is the first line's description, preceded by the contact's name if it is found, as
    // in "Contact · Rent".
    std::string name = document.lines.front().description;
    for (const Contact& contact : books.contacts) {
        if (document.contactID && contact.id == *document.contactID) {
            name = contact.name + " · " + name;
            break;
        }
    }
    // Cut to the length of the current month, since the 31st is not a date in every month: for a
    // document of the 31st and a today in February 2025 this is 28.
    const int day = std::min(document.issueDate.day(), LocalDate::daysInMonth(today.year(), today.month()));
    const LocalDate inThisMonth(today.year(), today.month(), day);
    // Strictly after today: for the 15th, a today of 14 March gives 15 March, and 15 March gives
    // 15 April.
    const LocalDate first = today.day() < day ? inThisMonth : inThisMonth.addingMonths(1);

    RecurringItem item;
    item.id = Uuid::random();
    item.name = std::move(name);
    // Keeps the document's own day, not the shortened one, so a short month at the start doesn't
    // change the rhythm.
    item.frequency = frequency::Monthly{document.issueDate.day()};
    item.shift = ShiftRule::none;
    item.start = first;
    item.amount = Money(document.subtotal() + document.tax(books.taxCodes.toVector()), document.currency);
    item.rate = document.rate;
    // Both ids are only fillers; `applying` replaces them, and sets the amount again, before the
    // item is returned.
    item.debitAccountID = Uuid::random();
    item.creditAccountID = Uuid::random();
    item.dueAction = DueAction::createDraft;

    // The payment term is the number of days from issue to due date, so 1 March to 31 March gives
    // 30. A due date before the issue date counts as 0.
    RepeatingInvoice invoice = RepeatingInvoice::make(
        document.kind == DocumentKind::bill ? std::optional(DocumentKind::bill) : std::nullopt, document.contactID,
        document.lines, std::max<std::int64_t>(document.issueDate.daysUntil(document.dueDate), 0), document.memo,
        document.language, document.number);
    invoice.reference = document.reference;
    // `makeInvoice` likewise gives a brand only to documents that are not bills.
    if (document.kind != DocumentKind::bill) invoice.brandID = document.brandID;
    return applying(books, invoice, document.currency, std::move(item));
}

} // namespace kelvo
