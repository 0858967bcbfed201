/*
 * Keeps a constant table that pairs nine list names with functions making a list view from the
 * books passed in, and hands it out as a span.
 */
#include "core/history/TrackedRecordList.h"

#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"

// The record lists of the ledger, documents and closing.

namespace kelvo::tracking {
namespace {

// The count must follow the rows: a tenth row does not compile with 9, while a count above the
// number of rows leaves blank entries at the end, which the span would include.
constexpr std::array<ListEntry, 9> lists{{
    {"accounts", [](const Workspace& b) { return makeList(b, &Workspace::accounts); }},
    {"entries", [](const Workspace& b) { return makeList(b, &Workspace::entries); }},
    {"contacts", [](const Workspace& b) { return makeList(b, &Workspace::contacts); }},
    {"taxCodes", [](const Workspace& b) { return makeList(b, &Workspace::taxCodes); }},
    {"recurring", [](const Workspace& b) { return makeList(b, &Workspace::recurring); }},
    {"documents", [](const Workspace& b) { return makeList(b, &Workspace::documents); }},
    {"reconciliations", [](const Workspace& b) { return makeList(b, &Workspace::reconciliations); }},
    {"taxFilings", [](const Workspace& b) { return makeList(b, &Workspace::taxFilings); }},
    {"reportNotes", [](const Workspace& b) { return makeList(b, &Workspace::reportNotes); }},
}};

} // namespace

// The span owns nothing; it stays valid because the array has static storage and is never changed.
std::span<const ListEntry> ledgerRecordLists() { return lists; }

} // namespace kelvo::tracking
