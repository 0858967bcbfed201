/*
 * Merges the nine ledger lists of other books into these, running the shared list merge once per
 * list.
 */
#include "core/books/WorkspaceMergeList.h"
#include "core/books/WorkspaceMergeSteps.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"

namespace kelvo::merging {

void mergeLedgerLists(Workspace& books, const Workspace& other, MergeReport& report) {
    using W = Workspace;
    // The argument order is the merge order, so conflicts among accounts are reported before those
    // among contacts.
    mergeLists<&W::accounts, &W::contacts, &W::taxCodes, &W::recurring, &W::entries, &W::documents, &W::reconciliations,
               &W::taxFilings, &W::reportNotes>(books, other, report);
}

} // namespace kelvo::merging
