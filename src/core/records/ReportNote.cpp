#include "core/records/ReportNote.h"

namespace kelvo {

template struct RecordCoding<ReportNote>;

} // namespace kelvo
