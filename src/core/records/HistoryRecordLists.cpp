// The record lists of what was done to the books and proposed for them, compiled once for the whole
// program: the change history, agent changes waiting for approval, setup proposals and their
// outcomes, and setup notes.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/Setup.h"

namespace kelvo {

template class RecordList<AgentProposal>;
template class RecordList<ChangeSet>;
template class RecordList<PendingChange>;
template class RecordList<ProposalOutcome>;
template class RecordList<SetupNote>;

} // namespace kelvo
