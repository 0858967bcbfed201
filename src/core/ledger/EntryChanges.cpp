#include "core/ledger/EntryChanges.h"

namespace kelvo {

std::optional<EntryChanges> entryChanges(const RecordList<JournalEntry>& before, const RecordList<JournalEntry>& after,
                                         std::size_t most) {
    const auto [front, back] = after.sharedEnds(before);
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
    if (changes.removed.size() + (beforeEnd - i) > most || changes.added.size() + (afterEnd - j) > most)
        return std::nullopt;
    for (; i < beforeEnd; ++i) changes.removed.push_back(before.element(i));
    for (; j < afterEnd; ++j) changes.added.push_back(after.element(j));
    return changes;
}

} // namespace kelvo
