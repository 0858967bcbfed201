#include "core/records/BusinessProfile.h"

namespace kelvo {

template struct RecordCoding<PaymentDetails>;
template struct RecordCoding<BusinessProfile>;

} // namespace kelvo
