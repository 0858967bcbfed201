#include "core/records/Reconciliation.h"

namespace kelvo {

template struct RecordCoding<StatementLineNote>;
template struct RecordCoding<Reconciliation>;

} // namespace kelvo
