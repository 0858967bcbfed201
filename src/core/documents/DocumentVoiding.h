#pragma once

#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// Voids the issued document `documentID` with every entry that posted it (they stay in the
/// journal, void, with their lines); a voided credit note frees its credit on the credited
/// document. An unknown id does nothing. Every check runs first; throws, changing nothing:
/// `DocumentError` `notIssued`, `hasPayments`, `hasCredits`, `hasPayments` (a credit note whose
/// credited document has a refund), then `LedgerError::periodClosed` with the date of the
/// first posting in the closed period.
void voidDocument(Workspace& books, const Uuid& documentID);

} // namespace kelvo
