#pragma once

#include "core/base/Error.h"

namespace kelvo {

/// Thrown from inside an edit of the books when the record an open editor saves into was
/// removed meanwhile (by an agent, another window, an undo): the edit is refused whole, the
/// record is not made again, and the store's alert shows the one sentence.
class RecordGone : public WrittenError {
public:
    RecordGone();
};

} // namespace kelvo
