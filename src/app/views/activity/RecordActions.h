#pragma once

#include "core/records/ChangeSet.h"

namespace kelvo {

class AppStore;

/// What the record cards of the activity log do with one record change: ask before undoing
/// it alone, and open the record where it lives. They read the books as they are now.
namespace RecordActions {

/// Asks before undoing the one record `change` of `set`; on confirmation the store undoes it
/// as a new change by the user. The prompt holds the store weakly.
void confirmUndoRecord(AppStore& store, const RecordChange& change, const ChangeSet& set);
/// Shows the record's screen with the record focused; the screen left goes on the back stack.
void open(AppStore& store, const RecordChange& change);

} // namespace RecordActions

} // namespace kelvo
