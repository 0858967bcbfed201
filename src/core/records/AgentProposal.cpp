#include "core/records/AgentProposal.h"

namespace kelvo {

template struct RecordCoding<AgentProposal>;

} // namespace kelvo
