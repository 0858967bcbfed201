// The record lists of business documents, compiled once for the whole program: the documents,
// the contacts they are made out to, the recurring items that make them, the brands they are
// designed in and the files kept with records.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

template class RecordList<Attachment>;
template class RecordList<Brand>;
template class RecordList<BusinessDocument>;
template class RecordList<Contact>;
template class RecordList<RecurringItem>;

} // namespace kelvo
