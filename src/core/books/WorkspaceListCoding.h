#pragma once

// The JSON codings of the books' record lists. Each list's coding (a loop over its records and
// the shared storage it reads into) is compiled in one of the WorkspaceListCoding files, a
// group of lists each, instead of all of them in Workspace.cpp, which then only calls them.
// Only for the books' own sources.

#include "core/books/WorkspaceCore.h"
#include "core/json/RecordListCoding.h"
#include "core/records/Account.h"
#include "core/records/AgentProposal.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/Reconciliation.h"
#include "core/records/RecurringItem.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"

// The record types of the books' lists, in two groups of about equal cost.
#define KELVO_BOOKS_LEDGER_LISTS(X)                                                                                    \
    X(Account) X(JournalEntry) X(Contact) X(TaxCode) X(RecurringItem) X(BusinessDocument) X(Reconciliation)            \
        X(TaxFiling) X(ReportNote) X(ChangeSet) X(Scenario)
#define KELVO_BOOKS_OTHER_LISTS(X)                                                                                     \
    X(Budget) X(Goal) X(Brand) X(ImportRule) X(AgentProposal) X(ProposalOutcome) X(PendingChange) X(Attachment)        \
        X(Holding) X(InvestmentTrade) X(InvestmentRevaluation) X(SetupNote)

#define KELVO_BOOKS_LIST_CODING(T)                                                                                     \
    template void detail::encodeValue<RecordList<T>>(JsonWriter&, const RecordList<T>&);                               \
    template void detail::decodeValue<RecordList<T>>(JsonPullReader&, RecordList<T>&, DecodeContext&);
#define KELVO_BOOKS_EXTERN_LIST_CODING(T)                                                                              \
    extern template void detail::encodeValue<RecordList<T>>(JsonWriter&, const RecordList<T>&);                        \
    extern template void detail::decodeValue<RecordList<T>>(JsonPullReader&, RecordList<T>&, DecodeContext&);

namespace kelvo {

KELVO_BOOKS_LEDGER_LISTS(KELVO_BOOKS_EXTERN_LIST_CODING)
KELVO_BOOKS_OTHER_LISTS(KELVO_BOOKS_EXTERN_LIST_CODING)

} // namespace kelvo
