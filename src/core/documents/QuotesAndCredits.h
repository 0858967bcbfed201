#pragma once

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// Quotes become invoices, and credit notes are drafted for what can still be credited.

/// Turns the quote `quoteID` into a draft invoice dated `day` (lines with new ids, due after
/// the contact's payment terms or 30 days, its plan moved by the days from the quote's date to
/// `day`), appends it and marks the quote accepted. Accepting again while that invoice exists
/// and is not void returns it unchanged. Throws `DocumentError::notADraft` for an unknown id or
/// a document that is not a quote.
BusinessDocument acceptQuote(Workspace& books, const Uuid& quoteID, LocalDate day);

/// Sets the state of the quote `quoteID`; back to open also unlinks its invoice. A document
/// that is not a quote, or an unknown id, is left alone.
void setQuoteStatus(Workspace& books, QuoteStatus status, const Uuid& quoteID);

/// A draft credit note (not stored) for the document `documentID`, repeating its lines, dated
/// on `day` or the document's date when later; a vendor credit is numbered already. Throws
/// `DocumentError::notCreditable` when nothing can be credited.
[[nodiscard]] BusinessDocument newCreditNote(const Workspace& books, const Uuid& documentID, LocalDate day);

/// What can still be credited on `document`, never negative: the total less credits, and for
/// a plan billed each term no more than is billed and unpaid; 0 for documents that are not
/// issued and for credit notes.
[[nodiscard]] Decimal creditable(const Workspace& books, const BusinessDocument& document);

} // namespace kelvo
