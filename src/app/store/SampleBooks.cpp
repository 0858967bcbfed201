/*
 * Wires the default demo books to `SampleData`; callers may replace each member afterwards.
 */
#include "app/store/SampleBooks.h"

#include "core/samples/SampleData.h"

namespace kelvo {

SampleBooks::SampleBooks()
    : demo([] { return SampleData::demo(); }), isSample(&SampleData::isSample), demoVersion(SampleData::demoVersion) {}

} // namespace kelvo
