#include "core/records/ControlAccounts.h"

namespace kelvo {

template struct RecordCoding<ControlAccounts>;

} // namespace kelvo
