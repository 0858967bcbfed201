/*
 * Compares two states of a journal by which stored records they share, and carries results from
 * one to the other. What lies between the shared ends is listed as removed or added; the added
 * entries can then be placed in the later list, or used to move a posted date. Each function
 * reports when it cannot answer, so a caller can fall back to the whole journal.
 */
#include "core/ledger/EntryChanges.h"

#include <algorithm>

namespace kelvo {

std::optional<EntryChanges> entryChanges(const RecordList<JournalEntry>& before, const RecordList<JournalEntry>& after,
                                         std::size_t most) {
    const auto [front, back] = after.sharedEnds(before);
    // Overlapping ends would put `beforeEnd` or `afterEnd` below `front`, and the unsigned
    // subtractions further down would wrap.
    if (front + back > before.size() || front + back > after.size()) return std::nullopt;
    const std::size_t beforeEnd = before.size() - back;
    const std::size_t afterEnd = after.size() - back;
    EntryChanges changes;
    const auto fits = [&] { return changes.removed.size() <= most && changes.added.size() <= most; };
    std::size_t i = front;
    std::size_t j = front;
    // One record out, one record in, or one in place of another: what an edit does. A longer
    // run of changes is still described truly, as records removed and added.
    while (i < beforeEnd && j < afterEnd) {
        const auto& was = before.element(i);
        const auto& is = after.element(j);
        if (was == is) {
            ++i;
            ++j;
            continue;
        }
        // Looks one record ahead: from X B Y to B Z, X is removed because B follows it, B matches,
        // and Y and Z count as a replacement.
        if (i + 1 < beforeEnd && before.element(i + 1) == is) {
            changes.removed.push_back(was);
            ++i;
        } else if (j + 1 < afterEnd && after.element(j + 1) == was) {
            changes.added.push_back(is);
            ++j;
        } else {
            changes.removed.push_back(was);
            changes.added.push_back(is);
            ++i;
            ++j;
        }
        if (!fits()) return std::nullopt;
    }
    // Counts the leftover tail before copying it, so an oversized one is turned down early.
    if (changes.removed.size() + (beforeEnd - i) > most || changes.added.size() + (afterEnd - j) > most)
        return std::nullopt;
    for (; i < beforeEnd; ++i) changes.removed.push_back(before.element(i));
    for (; j < afterEnd; ++j) changes.added.push_back(after.element(j));
    return changes;
}

std::optional<std::vector<std::size_t>>
positionsIn(const RecordList<JournalEntry>& list, const std::vector<std::shared_ptr<const JournalEntry>>& entries,
            std::size_t from) {
    std::vector<std::size_t> positions;
    positions.reserve(entries.size());
    std::size_t at = from;
    for (const auto& entry : entries) {
        while (at < list.size() && list.element(at) != entry) ++at;
        if (at == list.size()) return std::nullopt;
        // Stepping past the match keeps positions strictly ascending, so a record listed twice
        // needs two places.
        positions.push_back(at++);
    }
    return positions;
}

bool movePostedEnd(std::optional<LocalDate>& end, PostedEnd which, const EntryChanges& changes) {
    const auto postedOn = [&](const std::shared_ptr<const JournalEntry>& entry) {
        return entry->status == EntryStatus::posted && end == entry->date;
    };
    const bool kept = std::any_of(changes.added.begin(), changes.added.end(), postedOn);
    // With the latest date at 10 March, removing a posted entry of that day fails even if one of
    // 12 March came. An empty `end` equals no date, so it never fails here.
    if (!kept && std::any_of(changes.removed.begin(), changes.removed.end(), postedOn)) return false;
    for (const auto& came : changes.added) {
        if (came->status != EntryStatus::posted) continue;
        if (!end || (which == PostedEnd::earliest ? came->date < *end : came->date > *end)) end = came->date;
    }
    return true;
}

} // namespace kelvo
