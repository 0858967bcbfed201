#include "core/records/PendingChange.h"

namespace kelvo {

template struct RecordCoding<PendingChange>;

} // namespace kelvo
