// The record lists of banking, compiled once for the whole program: statement reconciliations and
// statement import rules.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/ImportRule.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

template class RecordList<ImportRule>;
template class RecordList<Reconciliation>;

} // namespace kelvo
