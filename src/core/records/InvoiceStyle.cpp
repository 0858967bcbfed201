#include "core/records/InvoiceStyle.h"

namespace kelvo {

template struct RecordCoding<InvoiceStyle>;
template struct RecordCoding<LogoCrop>;

} // namespace kelvo
