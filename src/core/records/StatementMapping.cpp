#include "core/records/StatementMapping.h"

namespace kelvo {

template struct RecordCoding<StatementMapping>;

} // namespace kelvo
