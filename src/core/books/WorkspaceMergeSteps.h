#pragma once

// The steps of `merge` (WorkspaceMerge.cpp), one per group of the books' lists: each group is
// compiled in a file of its own (WorkspaceMerge<Group>Lists.cpp), as every merged list costs
// its own template code, and all of them in one file cost more than one compile should.

namespace kelvo {

struct MergeReport;
struct Workspace;

namespace merging {

/// Accounts, contacts, tax codes, recurring items, entries, documents, reconciliations, tax
/// filings and report notes, in this order (see `mergeList`).
void mergeLedgerLists(Workspace& books, const Workspace& other, MergeReport& report);
/// Scenarios, budgets, goals, import rules and attachments, in this order.
void mergePlanningLists(Workspace& books, const Workspace& other, MergeReport& report);
/// Holdings, trades and revaluations, in this order.
void mergeInvestmentLists(Workspace& books, const Workspace& other, MergeReport& report);

} // namespace merging

} // namespace kelvo
