#include "core/history/HistoryDiff.h"

#include <iterator>
#include <unordered_map>

#include "core/books/WorkspaceCore.h"
#include "core/history/TrackedCollection.h"

namespace kelvo {

std::vector<RecordChange> changes(const Workspace& from, const Workspace& to) {
    std::vector<RecordChange> result;
    for (const TrackedCollection& collection : tracked()) {
        auto part = collection.diff(from, to);
        result.insert(result.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return result;
}

namespace detail {
namespace {

using Records = std::vector<const void*>;

/// The records of two stretches of lists that are not the same stored record at aligned
/// places: the shortest edit script (Myers) over record identity, with at most `maxEdits`
/// insertions and removals. False, with nothing written, when more are needed. The walk
/// compares addresses only; its cost is O((n + m) * edits), so an edit that moved a record from
/// the middle of a list to its end costs one pass over addresses, never a record comparison.
bool alignByIdentity(const Records& a, const Records& b, std::size_t maxEdits, std::vector<std::size_t>& removed,
                     std::vector<std::size_t>& inserted) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const auto limit = static_cast<std::ptrdiff_t>(std::min(maxEdits, n + m));
    const std::ptrdiff_t offset = limit + 1;
    std::vector<std::ptrdiff_t> furthest(static_cast<std::size_t>(2 * offset + 1), 0);
    std::vector<std::vector<std::ptrdiff_t>> trace;
    const auto sn = static_cast<std::ptrdiff_t>(n);
    const auto sm = static_cast<std::ptrdiff_t>(m);
    const auto at = [&](std::vector<std::ptrdiff_t>& v, std::ptrdiff_t k) -> std::ptrdiff_t& {
        return v[static_cast<std::size_t>(k + offset)];
    };
    const auto same = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        return a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)];
    };
    for (std::ptrdiff_t d = 0; d <= limit; ++d) {
        trace.push_back(furthest);
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = k == -d || (k != d && at(furthest, k - 1) < at(furthest, k + 1))
                                   ? at(furthest, k + 1)
                                   : at(furthest, k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < sn && y < sm && same(x, y)) {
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

/// The diff rule over two sequences of records: the first record of each id stands for it;
/// each record of `newer` not equal to the stand-in of its id in `older` is a change (added
/// when there is none), and each record of `older` whose id `newer` lacks is a removal.
/// Sorted stably by id text.
std::vector<RecordChange> diffById(std::string_view name, const RecordOps& ops, const Records& older,
                                   const Records& newer) {
    std::unordered_map<Uuid, const void*> olderById(older.size());
    for (const void* record : older) {
        olderById.try_emplace(ops.id(record), record);
    }
    std::unordered_map<Uuid, const void*> newerById(newer.size());
    for (const void* record : newer) {
        newerById.try_emplace(ops.id(record), record);
    }
    std::vector<RecordChange> result;
    for (const void* record : newer) {
        const Uuid id = ops.id(record);
        const auto found = olderById.find(id);
        if (found != olderById.end() && (found->second == record || ops.equal(found->second, record))) {
            continue;
        }
        result.push_back(RecordChange{std::string(name), id.toString(),
                                      found != olderById.end() ? ops.image(found->second) : std::nullopt,
                                      ops.image(record)});
    }
    for (const void* record : older) {
        const Uuid id = ops.id(record);
        if (!newerById.contains(id)) {
            result.push_back(RecordChange{std::string(name), id.toString(), ops.image(record), std::nullopt});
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
bool touchesRepeatedIds(const RecordOps& ops, const void* from, const Records& older, const Records& newer) {
    const auto sortedIds = [&](const Records& records) {
        std::vector<Uuid> ids;
        ids.reserve(records.size());
        for (const void* record : records) {
            ids.push_back(ops.id(record));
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
    return ops.exceeds(from, touched, allowed);
}

} // namespace

std::vector<RecordChange> diffStretch(std::string_view name, const RecordOps& ops, ListStretch stretch) {
    const Records& a = stretch.older;
    const Records& b = stretch.newer;
    // The records of the changed stretch that are not the same stored record in both lists.
    Records older;
    Records newer;
    std::size_t differing = 0;
    if (a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            differing += a[i] == b[i] ? 0 : 1;
        }
    }
    const bool scattered = a.size() == b.size() && 2 * differing <= a.size();
    std::vector<std::size_t> removed;
    std::vector<std::size_t> inserted;
    constexpr std::size_t maxAlignedEdits = 32;
    if (scattered) {
        // Edits in place over a long list: the positions still holding their record are out.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                older.push_back(a[i]);
                newer.push_back(b[i]);
            }
        }
    } else if (alignByIdentity(a, b, maxAlignedEdits, removed, inserted)) {
        for (std::size_t i : removed) {
            older.push_back(a[i]);
        }
        for (std::size_t i : inserted) {
            newer.push_back(b[i]);
        }
    } else {
        older = std::move(stretch.older);
        newer = std::move(stretch.newer);
    }
    if (touchesRepeatedIds(ops, stretch.from, older, newer)) {
        if (ops.listsEqual(stretch.from, stretch.to)) {
            return {};
        }
        Records allOlder;
        Records allNewer;
        ops.records(stretch.from, allOlder);
        ops.records(stretch.to, allNewer);
        return diffById(name, ops, allOlder, allNewer);
    }
    return diffById(name, ops, older, newer);
}

} // namespace detail
} // namespace kelvo
