#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/records/Journal.h"

namespace kelvo::test {

/// An edit of a journal, with what it is called in a failure's message.
using JournalEdit = std::pair<std::string, std::function<void(RecordList<JournalEntry>&)>>;

/// For each edit, on journals made by `books()`: `check(entries, what)` on the state before,
/// on the edited state, on that with `more(entries)` on top, and on the state before again once
/// both are undone (its tables then held by no reader: a table that follows edits derives them
/// back from the last one asked for).
inline void checkAcrossEdits(const std::function<RecordList<JournalEntry>()>& books,
                             const std::vector<JournalEdit>& edits,
                             const std::function<void(RecordList<JournalEntry>&)>& more,
                             const std::function<void(const RecordList<JournalEntry>&, const std::string&)>& check) {
    for (const auto& [what, edit] : edits) {
        RecordList<JournalEntry> entries = books();
        const RecordList<JournalEntry> original = entries;
        check(entries, "before " + what);
        edit(entries);
        check(entries, what);
        more(entries);
        check(entries, what + ", then one more");
        entries = original;
        check(entries, what + ", undone");
    }
}

} // namespace kelvo::test
