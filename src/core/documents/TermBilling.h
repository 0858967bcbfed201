#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// Billing the terms of invoices whose plan is billed each term: each term posts its own entry
// that debits the control account with the term's amount and credits each line's share of net
// and tax.

/// One line's part of a term: its share of the line's net amount and of the line's tax.
struct TermShare {
    Decimal net;
    Decimal tax;
    friend bool operator==(const TermShare&, const TermShare&) = default;
};

/// Per term of `document`'s plan (in due-date order), per line, the part of the line's net and
/// tax the term carries. Every term but the last takes its proportion rounded to the currency,
/// the rounding difference going onto the line with the largest net (the first of equals); the
/// last term takes what is left, so each line's shares add up exactly to its net and tax.
/// Empty without terms or when the document's total is not above zero.
[[nodiscard]] std::vector<std::vector<TermShare>> termShares(const Workspace& books, const BusinessDocument& document);

/// Posts the term with id `termID` of the document at position `documentAt`, dated and
/// numbered on `day`, and marks it billed. A document without that term does nothing; the
/// caller passes an unbilled term of an issued document. A share of zero posts no line and a
/// negative share posts its size on the other side. Throws `DocumentError::missingAccount` and
/// the errors of recording the entry, changing nothing.
void billTerm(Workspace& books, std::size_t documentAt, const Uuid& termID, LocalDate day);

/// What billing the due terms did: "INV-0007 2/3" for each term billed, and for each document
/// whose term could not post, that term and why ("INV-0009 1/2: <sentence>").
struct BilledTerms {
    std::vector<std::string> billed;
    std::vector<std::string> refused;
};

/// Bills every unbilled term due by `day` of the issued invoices billed each term, oldest first
/// within a document, documents in stored order; a term due in a closed period is billed on the
/// first open day. A term that cannot post (a tax code without its account, a missing control
/// account) is reported and its document's later terms wait; the other documents are billed
/// all the same. Never throws for one document's term.
BilledTerms billDueTerms(Workspace& books, LocalDate day);

} // namespace kelvo
