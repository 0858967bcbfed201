#pragma once

#include "core/base/Uuid.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

class AppStore;

/// Opening another screen on one record, for the screens, which open each other only through
/// the store: each sets the hand-over state the screen opening reads, then shows that screen.
/// Neither changes the books.
namespace ScreenHandOver {

/// Shows the invoices or bills screen (by `kind`) with the document `documentID` selected: those
/// screens read their own hand-over (`DocumentsState`), not the store's focused record.
void showDocument(AppStore& store, const Uuid& documentID, DocumentKind kind);
/// Shows the journal entry `entryID` selected on the transactions screen; one dated on or before
/// the books' opening date, which that screen never lists (an entry an agent dated before the
/// books start), in the general ledger on its month instead, which lists every posted line.
void showEntry(AppStore& store, const Uuid& entryID);
/// Shows the investments screen filtered to the investment account `accountID`, with no record
/// to bring into view.
void showInvestments(AppStore& store, const Uuid& accountID);

} // namespace ScreenHandOver

} // namespace kelvo
