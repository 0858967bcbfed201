/*
 * Supplies the first six rows of the table that tracked() builds, each tying a ledger list of the
 * books to the function that labels its records. Entries and documents also get a date function,
 * which answers bookedOn for their images.
 */
#include "core/history/TrackedListOperations.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"

// The ledger's lists: accounts, entries, contacts, tax codes, recurring items and documents, as
// the history tracks them.

namespace kelvo::tracking {
namespace {

std::string accountLabel(const Account& r) { return joinedLabel(r.code, r.name); }
// The separator is added even when a part is empty: number "12" with no memo gives "12 · ".
std::string entryLabel(const JournalEntry& r) { return joinedLabel(r.number, r.memo); }
std::optional<LocalDate> entryDate(const JournalEntry& r) { return r.date; }
std::string contactLabel(const Contact& r) { return r.name; }
std::string taxCodeLabel(const TaxCode& r) { return joinedLabel(r.code, r.name); }
std::string recurringLabel(const RecurringItem& r) { return r.name; }
// A document without a number would have an empty label, so every such document reads "Draft".
std::string documentLabel(const BusinessDocument& r) { return r.number.empty() ? std::string("Draft") : r.number; }
std::optional<LocalDate> documentDate(const BusinessDocument& r) { return r.issueDate; }

} // namespace

std::vector<TrackedCollection> ledgerLists() {
    using W = Workspace;
    // Row order matters: buildTable starts from this vector, so the diff walks accounts first,
    // then entries.
    return {
        listCollection<Account, &W::accounts, &accountLabel>("accounts"),
        listCollection<JournalEntry, &W::entries, &entryLabel, &entryDate>("entries"),
        listCollection<Contact, &W::contacts, &contactLabel>("contacts"),
        listCollection<TaxCode, &W::taxCodes, &taxCodeLabel>("taxCodes"),
        listCollection<RecurringItem, &W::recurring, &recurringLabel>("recurring"),
        listCollection<BusinessDocument, &W::documents, &documentLabel, &documentDate>("documents"),
    };
}

} // namespace kelvo::tracking
