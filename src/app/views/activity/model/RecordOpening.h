#pragma once

#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// Whether a record named in the activity log can still be shown where it lives.
namespace RecordOpening {

/// Whether the record of `change` can be opened on a screen: its collection has one and, for
/// most, the record is still in `books`.
[[nodiscard]] bool canOpen(const Workspace& books, const RecordChange& change);

} // namespace RecordOpening

} // namespace kelvo
