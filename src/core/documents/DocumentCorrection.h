#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// The two ways an issued document changes afterwards: a correction re-issues it whole under its
// number, a detail edit changes only texts and dates in place.

/// Whether `document`'s amounts may still be corrected: issued, not a credit note, without
/// payments or credits, and none of its postings in a closed period.
[[nodiscard]] bool canCorrect(const Workspace& books, const BusinessDocument& document);

/// Replaces the issued document with `edited`'s id by `edited`: its postings become void and it
/// is issued again under the same number (kind, number, credited document and recurring link
/// kept; plan terms unbilled again). All or nothing: works on a copy of the books, which
/// replaces them only when issuing succeeds. Throws `DocumentError::notCorrectable`,
/// `LedgerError::periodClosed` (the new issue date), or any error of `issue`.
void correct(Workspace& books, const BusinessDocument& edited);

/// Takes `edited`'s texts and dates into the issued document with its id: line descriptions and
/// units, memo, language, brand, reference, due date and the labels and unbilled due dates of
/// plan terms; journal line memos that carried a changed description follow it. Every check
/// runs first; throws, changing nothing: `DocumentError::notIssued`, `amountsLocked` (any
/// amount, account, tax code, currency, rate, contact, issue date or the plan's shape differs),
/// `termBeforeIssue`.
void editDetails(Workspace& books, const BusinessDocument& edited);

} // namespace kelvo
