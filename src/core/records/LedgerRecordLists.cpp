// The record lists of the ledger, compiled once for the whole program: accounts, entries, tax
// codes, tax filings and report notes.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/ReportNote.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"

namespace kelvo {

template class RecordList<Account>;
template class RecordList<JournalEntry>;
template class RecordList<ReportNote>;
template class RecordList<TaxCode>;
template class RecordList<TaxFiling>;

} // namespace kelvo
