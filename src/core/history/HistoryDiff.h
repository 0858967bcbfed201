#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/history/RecordImage.h"
#include "core/records/ChangeSet.h"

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

namespace detail {

/// The elements of two stretches of lists that are not the same stored element at aligned
/// places: the shortest edit script (Myers) over element identity, with at most `maxEdits`
/// insertions and removals. False, with nothing written, when more are needed. The walk
/// compares pointers only; its cost is O((n + m) * edits), so an edit that moved a record from
/// the middle of a list to its end costs one pass over pointers, never a record comparison.
template <typename Element>
[[nodiscard]] bool alignByIdentity(const Element* a, std::size_t n, const Element* b, std::size_t m,
                                   std::size_t maxEdits, std::vector<std::size_t>& removed,
                                   std::vector<std::size_t>& inserted) {
    const auto limit = static_cast<std::ptrdiff_t>(std::min(maxEdits, n + m));
    const std::ptrdiff_t offset = limit + 1;
    std::vector<std::ptrdiff_t> furthest(static_cast<std::size_t>(2 * offset + 1), 0);
    std::vector<std::vector<std::ptrdiff_t>> trace;
    const auto sn = static_cast<std::ptrdiff_t>(n);
    const auto sm = static_cast<std::ptrdiff_t>(m);
    const auto at = [&](std::vector<std::ptrdiff_t>& v, std::ptrdiff_t k) -> std::ptrdiff_t& {
        return v[static_cast<std::size_t>(k + offset)];
    };
    for (std::ptrdiff_t d = 0; d <= limit; ++d) {
        trace.push_back(furthest);
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = k == -d || (k != d && at(furthest, k - 1) < at(furthest, k + 1))
                                   ? at(furthest, k + 1)
                                   : at(furthest, k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < sn && y < sm && a[x] == b[y]) {
                ++x;
                ++y;
            }
            at(furthest, k) = x;
            if (x < sn || y < sm) {
                continue;
            }
            // Walk the path back, collecting its removals and insertions.
            for (std::ptrdiff_t step = d; step > 0; --step) {
                std::vector<std::ptrdiff_t>& v = trace[static_cast<std::size_t>(step)];
                const std::ptrdiff_t kk = x - y;
                const std::ptrdiff_t previousK =
                    kk == -step || (kk != step && at(v, kk - 1) < at(v, kk + 1)) ? kk + 1 : kk - 1;
                const std::ptrdiff_t previousX = at(v, previousK);
                const std::ptrdiff_t previousY = previousX - previousK;
                if (x - previousX > y - previousY) {
                    removed.push_back(static_cast<std::size_t>(previousX));
                } else {
                    inserted.push_back(static_cast<std::size_t>(previousY));
                }
                x = previousX;
                y = previousY;
            }
            std::reverse(removed.begin(), removed.end());
            std::reverse(inserted.begin(), inserted.end());
            return true;
        }
    }
    return false;
}

/// Pointers to the records of `list`, in order.
template <typename T>
[[nodiscard]] std::vector<const T*> pointers(const RecordList<T>& list) {
    std::vector<const T*> result;
    result.reserve(list.size());
    for (const T& record : list) {
        result.push_back(&record);
    }
    return result;
}

/// The diff rule over two sequences of records: the first record of each id stands for it;
/// each record of `newer` not equal to the stand-in of its id in `older` is a change (added
/// when there is none), and each record of `older` whose id `newer` lacks is a removal.
/// Sorted stably by id text.
template <typename T>
[[nodiscard]] std::vector<RecordChange> diffById(std::string_view name, const std::vector<const T*>& older,
                                                 const std::vector<const T*>& newer) {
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
            result.push_back(
                RecordChange{std::string(name), record->id.toString(), recordImage(*record), std::nullopt});
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const RecordChange& x, const RecordChange& y) { return x.id < y.id; });
    return result;
}

/// Whether an id of the touched records `older` (of `from`) and `newer` is held by more than
/// one record: twice among `older` or among `newer`, or also by a record both lists share.
/// The records both lists share are those of `from` outside `older`, so one pass over the ids
/// of `from` (no hashing) answers; an edit of a few records compares a few ids per record.
template <typename T>
[[nodiscard]] bool touchesRepeatedIds(const RecordList<T>& from, const std::vector<const T*>& older,
                                      const std::vector<const T*>& newer) {
    const auto sortedIds = [](const std::vector<const T*>& records) {
        std::vector<Uuid> ids;
        ids.reserve(records.size());
        for (const T* record : records) {
            ids.push_back(record->id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const std::vector<Uuid> removedIds = sortedIds(older);
    const std::vector<Uuid> addedIds = sortedIds(newer);
    if (std::adjacent_find(removedIds.begin(), removedIds.end()) != removedIds.end() ||
        std::adjacent_find(addedIds.begin(), addedIds.end()) != addedIds.end()) {
        return true;
    }
    std::vector<Uuid> touched;
    std::set_union(removedIds.begin(), removedIds.end(), addedIds.begin(), addedIds.end(), std::back_inserter(touched));
    if (touched.empty()) {
        return false;
    }
    // A touched id may appear in `from` only where `older` holds it.
    std::vector<std::size_t> allowed(touched.size());
    for (std::size_t i = 0; i < touched.size(); ++i) {
        allowed[i] = std::binary_search(removedIds.begin(), removedIds.end(), touched[i]) ? 1 : 0;
    }
    for (const T& record : from) {
        const auto found = std::lower_bound(touched.begin(), touched.end(), record.id);
        if (found != touched.end() && *found == record.id) {
            std::size_t& left = allowed[static_cast<std::size_t>(found - touched.begin())];
            if (left == 0) {
                return true;
            }
            --left;
        }
    }
    return false;
}

} // namespace detail

/// The changes of one tracked list named `name` between its earlier state `from` and later
/// state `to`: one change per record added (no before image), changed (both images) or removed
/// (no after image), matched by id; a record that only moved is unchanged. Sorted by the
/// upper-case id text, stably.
///
/// Where ids are unique, the invariant every edit of the books keeps, only what the edit
/// touched is read: the stretch between the longest shared leading and trailing runs of
/// elements, and within it the elements that are not the same stored record in both lists
/// (found by comparing pointers, so a record edited and moved to the end of a list of 100,000
/// costs a walk over pointers and a few comparisons, wherever it stood). When an id of a
/// touched record is held by more than one record of either list (merged or hand-edited
/// books), the whole lists are compared by id instead, the first record of each id standing
/// for it, so that keeping one of two such records reads as what it was.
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
    const std::size_t endA = a.size() - suffix;
    const std::size_t endB = b.size() - suffix;

    // The records of the changed stretch that are not the same stored element in both lists.
    std::vector<const T*> older;
    std::vector<const T*> newer;
    std::size_t differing = 0;
    if (a.size() == b.size()) {
        for (std::size_t i = prefix; i < endA; ++i) {
            differing += a[i] == b[i] ? 0 : 1;
        }
    }
    const bool scattered = a.size() == b.size() && 2 * differing <= endA - prefix;
    std::vector<std::size_t> removed;
    std::vector<std::size_t> inserted;
    constexpr std::size_t maxAlignedEdits = 32;
    if (scattered) {
        // Edits in place over a long list: the positions still holding their element are out.
        for (std::size_t i = prefix; i < endA; ++i) {
            if (a[i] != b[i]) {
                older.push_back(a[i].get());
                newer.push_back(b[i].get());
            }
        }
    } else if (detail::alignByIdentity(a.data() + prefix, endA - prefix, b.data() + prefix, endB - prefix,
                                       maxAlignedEdits, removed, inserted)) {
        for (std::size_t i : removed) {
            older.push_back(a[prefix + i].get());
        }
        for (std::size_t i : inserted) {
            newer.push_back(b[prefix + i].get());
        }
    } else {
        for (std::size_t i = prefix; i < endA; ++i) {
            older.push_back(a[i].get());
        }
        for (std::size_t i = prefix; i < endB; ++i) {
            newer.push_back(b[i].get());
        }
    }
    if (detail::touchesRepeatedIds(from, older, newer)) {
        if (from == to) {
            return {};
        }
        return detail::diffById(name, detail::pointers(from), detail::pointers(to));
    }
    return detail::diffById(name, older, newer);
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
