#include "core/records/Brand.h"

namespace kelvo {

template struct RecordCoding<Brand>;

} // namespace kelvo
