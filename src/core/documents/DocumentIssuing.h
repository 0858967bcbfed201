#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// Drafts and issuing. Issuing posts an invoice, bill or credit note as one entry on its control
// account (or, for a plan billed each term, bills the terms already due); it changes the books
// it is given and may throw after billing some terms, so callers run it on a copy.

/// Stores `document` as a draft: in place of the stored document with its id, else appended.
/// Its number is stored trimmed of spaces and tabs; a plan with terms sets the due date to the
/// latest term's, a plan without terms is dropped. Throws `DocumentError`, changing nothing:
/// `notADraft` when the stored one is no longer a draft, then `numberInUse`.
void saveDocument(Workspace& books, BusinessDocument document);

/// Removes the draft (or quote) with id `documentID`; an unknown id does nothing. Throws
/// `DocumentError::notADraft` for a document that is not a draft.
void deleteDraftDocument(Workspace& books, const Uuid& documentID);

/// Checks `document`'s plan before issue: only invoices that are not credit notes take one;
/// every term above 0 and not due before the issue date; the terms add up to the total.
/// Throws `DocumentError` (`planNotAllowed`, `invalidAmount`, `termBeforeIssue`,
/// `planDoesNotAddUp`); a document without terms passes.
void validatePlan(const Workspace& books, const BusinessDocument& document);

/// Issues the draft with id `documentID` (an unknown id does nothing): numbers it when its
/// number is empty and posts it, or for a plan billed each term bills the terms due by its
/// issue date. A line of zero amount posts no line and a negative net or tax posts its size on
/// the other side, so the entry carries exactly the document's total. Throws `DocumentError`,
/// `LedgerError`, `NumberingError` and the other errors of recording an entry.
void issue(Workspace& books, const Uuid& documentID);

} // namespace kelvo
