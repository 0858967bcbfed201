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
/// Shows the investments screen filtered to the investment account `accountID`, with no record
/// to bring into view.
void showInvestments(AppStore& store, const Uuid& accountID);

} // namespace ScreenHandOver

} // namespace kelvo
