/*
 * Prints a range using the stream output of its days.
 */
#include "core/dates/DateRange.h"

#include <ostream>

namespace kelvo {

std::ostream& operator<<(std::ostream& out, const DateRange& range) { return out << range.from << "..." << range.to; }

} // namespace kelvo
