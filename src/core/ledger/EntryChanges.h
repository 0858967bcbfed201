#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/RecordList.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The entries that differ between two states of a journal: those of the state before that
/// the state after no longer holds, and those of the state after that came in their stead,
/// each in stored order. An entry kept but moved (taken out and appended again, as a
/// re-recorded entry is) may be in both lists. The records are shared with the two states.
struct EntryChanges {
    std::vector<std::shared_ptr<const JournalEntry>> removed;
    std::vector<std::shared_ptr<const JournalEntry>> added;
};

/// The changes from `before` to `after`, found past the ends both states still share
/// (`RecordList::sharedEnds`) by matching the stored records between them in order, so two
/// states an edit or two apart cost O(chunks + chunk size) plus a pointer comparison for each
/// element between the first and the last change; none when more than `most` entries were
/// removed or added.
[[nodiscard]] std::optional<EntryChanges> entryChanges(const RecordList<JournalEntry>& before,
                                                       const RecordList<JournalEntry>& after, std::size_t most);

/// Where `entries`, which `list` holds in this order (as `EntryChanges::added` lists those of
/// the state after), stand in `list`, looked for from position `from` on (the front the two
/// states share, `RecordList::sharedEnds`); none when one is not found there. Costs a pointer
/// comparison for each element passed.
[[nodiscard]] std::optional<std::vector<std::size_t>>
positionsIn(const RecordList<JournalEntry>& list, const std::vector<std::shared_ptr<const JournalEntry>>& entries,
            std::size_t from);

/// The most entries removed or added that what was worked out from a journal follows by the
/// changes (`entryChanges`' `most`): past that a walk over the journal costs about as much.
inline constexpr std::size_t mostFollowedChanges = 64;

/// Which end of the posted entries' dates `movePostedEnd` follows.
enum class PostedEnd { earliest, latest };

/// Moves `end`, the earliest or latest date of the posted entries before `changes`, to that of
/// the entries after: a posted entry that came past it moves it out. False, `end` unchanged,
/// when a removed posted entry lay on it and no posted entry came on that day (an edit in place
/// keeps it): the end is then to be worked out again from all the entries.
[[nodiscard]] bool movePostedEnd(std::optional<LocalDate>& end, PostedEnd which, const EntryChanges& changes);

} // namespace kelvo
