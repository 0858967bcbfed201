#include "core/records/ProposalOutcome.h"

namespace kelvo {

template struct RecordCoding<ProposalOutcome>;

} // namespace kelvo
