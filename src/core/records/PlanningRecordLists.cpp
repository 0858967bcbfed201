// The record lists of planning, compiled once for the whole program: scenarios, budgets and goals.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Scenario.h"

namespace kelvo {

template class RecordList<Budget>;
template class RecordList<Goal>;
template class RecordList<Scenario>;

} // namespace kelvo
