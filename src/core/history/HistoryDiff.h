#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/ChangeSet.h"
#include "core/history/RecordImage.h"
#include "core/base/RecordList.h"

namespace kelvo {

struct Workspace;

/// The record changes between two states of the books, over every tracked collection in table
/// order (see `tracked`): the lists' changes first, each list's group sorted by id text, then
/// at most one change per single value. Empty when the edit changed nothing the history keeps.
///
/// Costs what the edit touched: lists still sharing storage between the two states are skipped
/// at once, records both states hold as the same stored element are never compared or encoded,
/// and images are made only for the records reported.
[[nodiscard]] std::vector<RecordChange> changes(const Workspace& from, const Workspace& to);

/// The changes of one tracked list named `name` between its earlier state `from` and later
/// state `to`: one change per record added (no before image), changed (both images) or removed
/// (no after image), matched by id; a record that only moved is unchanged. Sorted by the
/// upper-case id text, stably.
///
/// Only the stretch between the longest shared leading and trailing runs of elements is looked
/// at (and, when both lists keep their length, only the positions whose element changed), so
/// one edit in a list of 100,000 records costs a walk over pointers and a few comparisons. The
/// records outside that stretch are taken as unchanged without reading them: for lists whose
/// ids are unique, the invariant every edit of the books keeps, that is exactly the comparison
/// by id. Where a list holds the same id twice, each id is matched within the stretch.
template <typename T>
[[nodiscard]] std::vector<RecordChange> diffRecords(std::string_view name, const RecordList<T>& from,
                                                    const RecordList<T>& to) {
    using Element = typename RecordList<T>::Element;
    if (from.sharesStorageWith(to)) {
        return {};
    }
    const std::vector<Element>& a = from.elements();
    const std::vector<Element>& b = to.elements();
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t prefix = 0;
    while (prefix < common && a[prefix] == b[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < common - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }

    // The records of the changed stretch. While the lengths agree, positions still holding the
    // same element are left out too (edits scattered over a long list).
    std::vector<const T*> older;
    std::vector<const T*> newer;
    const std::size_t endA = a.size() - suffix;
    const std::size_t endB = b.size() - suffix;
    if (a.size() == b.size()) {
        bool equal = true;
        for (std::size_t i = prefix; i < endA; ++i) {
            if (a[i] == b[i]) {
                continue;
            }
            equal = equal && *a[i] == *b[i];
            older.push_back(a[i].get());
            newer.push_back(b[i].get());
        }
        if (equal) {
            return {};
        }
    } else {
        older.reserve(endA - prefix);
        newer.reserve(endB - prefix);
        for (std::size_t i = prefix; i < endA; ++i) {
            older.push_back(a[i].get());
        }
        for (std::size_t i = prefix; i < endB; ++i) {
            newer.push_back(b[i].get());
        }
    }

    // The first record of each id wins, in list order.
    std::unordered_map<Uuid, const T*> olderById(older.size());
    for (const T* record : older) {
        olderById.try_emplace(record->id, record);
    }
    std::unordered_map<Uuid, const T*> newerById(newer.size());
    for (const T* record : newer) {
        newerById.try_emplace(record->id, record);
    }

    std::vector<RecordChange> result;
    for (const T* record : newer) {
        const auto found = olderById.find(record->id);
        if (found != olderById.end() && (found->second == record || *found->second == *record)) {
            continue;
        }
        result.push_back(RecordChange{std::string(name), record->id.toString(),
                                      found != olderById.end() ? recordImage(*found->second) : std::nullopt,
                                      recordImage(*record)});
    }
    for (const T* record : older) {
        if (!newerById.contains(record->id)) {
            result.push_back(RecordChange{std::string(name), record->id.toString(), recordImage(*record), std::nullopt});
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const RecordChange& x, const RecordChange& y) { return x.id < y.id; });
    return result;
}

/// The change of one tracked single value with key `key`: none when the two states are equal,
/// otherwise one change in "settings" carrying both images (an unset optional is "null").
template <typename T>
[[nodiscard]] std::vector<RecordChange> diffValue(std::string_view key, const T& from, const T& to) {
    if (from == to) {
        return {};
    }
    std::vector<RecordChange> result;
    result.push_back(RecordChange{"settings", std::string(key), recordImage(from), recordImage(to)});
    return result;
}

} // namespace kelvo
