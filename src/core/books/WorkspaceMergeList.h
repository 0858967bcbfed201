#pragma once

// How `merge` brings one list of records of other books into these books: the step that the
// files merging each group of lists (WorkspaceMerge<Group>Lists.cpp) share. Included only by
// those files.

#include <cstdint>
#include <unordered_map>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceMerge.h"

namespace kelvo::merging {

/// One list: records of `theirs` with a new id are appended (their shared elements, so nothing
/// is copied), equal ones counted, different ones reported. The index holds only the records
/// here before the step, so records of `theirs` that repeat an id among themselves all join.
template <typename T>
void mergeList(RecordList<T>& mine, const RecordList<T>& theirs, MergeReport& report) {
    if (theirs.empty()) return;
    if (mine.sharesStorageWith(theirs)) {
        report.unchanged += static_cast<std::int64_t>(theirs.size());
        return;
    }
    // The records themselves stay where they are while elements are appended (only the vector
    // of shared pointers may move), so plain pointers to them are stable for the step.
    std::unordered_map<Uuid, const T*> here;
    here.reserve(mine.size());
    for (const T& record : mine) here.emplace(record.id, &record);

    for (const auto& element : theirs.elements()) {
        const auto found = here.find(element->id);
        if (found == here.end()) {
            mine.append(element);
            ++report.added;
        } else if (found->second == element.get() || *found->second == *element) {
            ++report.unchanged;
        } else {
            report.conflicts.push_back(element->id);
        }
    }
}

/// The lists `Lists` (members of the books), merged in the order given.
template <auto... Lists>
void mergeLists(Workspace& books, const Workspace& other, MergeReport& report) {
    (mergeList(books.*Lists, other.*Lists, report), ...);
}

} // namespace kelvo::merging
