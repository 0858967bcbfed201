/*
 * Decides whether an activity entry still leads somewhere: the collection name picks the list of
 * the books to search, and the parsed id is looked for in it by a linear scan.
 */
#include "app/views/activity/model/RecordOpening.h"

#include "core/books/WorkspaceCore.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"

namespace kelvo::RecordOpening {

namespace {

template <typename List>
bool holds(const List& list, const std::optional<Uuid>& id) {
    if (!id) return false;
    for (const auto& record : list)
        if (record.id == *id) return true;
    return false;
}

} // namespace

bool canOpen(const Workspace& books, const RecordChange& change) {
    const std::string& c = change.collection;
    // Answered before the id is parsed, so a settings change opens even when its id is no valid
    // Uuid.
    if (c == "settings") return true;
    const std::optional<Uuid> id = Uuid::parse(change.id);
    if (!id) return false;
    if (c == "entries") return holds(books.entries, id);
    if (c == "documents") return holds(books.documents, id);
    if (c == "contacts") return holds(books.contacts, id);
    if (c == "accounts") return holds(books.accounts, id);
    if (c == "goals") return holds(books.goals, id);
    if (c == "recurring") return holds(books.recurring, id);
    if (c == "brands") return holds(books.brands, id);
    if (c == "holdings") return holds(books.holdings, id);
    if (c == "trades") return holds(books.trades, id);
    if (c == "attachments") return holds(books.attachments, id);
    // Here a well-formed id is enough: the record is not looked up, so one since removed still
    // gives true. An unlisted collection gives false.
    return c == "budgets" || c == "scenarios" || c == "taxCodes" || c == "taxFilings" || c == "reconciliations" ||
           c == "importRules" || c == "revaluations";
}

} // namespace kelvo::RecordOpening
