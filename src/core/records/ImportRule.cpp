#include "core/records/ImportRule.h"

namespace kelvo {

template struct RecordCoding<ImportRule>;

} // namespace kelvo
