#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/IdIndex.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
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

/// What the list diff needs of one record type, with the type erased so that the diff is
/// compiled once for every list rather than once per record type. Records are passed as the
/// addresses of the stored records.
struct RecordOps {
    /// The record's id.
    Uuid (*id)(const void* record);
    /// The record type's equality.
    bool (*equal)(const void* a, const void* b);
    /// The record's image; none when it cannot be written.
    std::optional<std::string> (*image)(const void* record);
    /// Appends the addresses of every record of a list, in order.
    void (*records)(const void* list, std::vector<const void*>& out);
    /// Whether two lists are equal record by record.
    bool (*listsEqual)(const void* a, const void* b);
    /// Whether a record of `list` holds one of the sorted ids `touched` more often than
    /// `allowed` says for it (the count is used up on the way).
    bool (*exceeds)(const void* list, const std::vector<Uuid>& touched, std::vector<std::size_t>& allowed);
};

template <typename T>
inline constexpr RecordOps recordOps{
    [](const void* record) -> Uuid { return static_cast<const T*>(record)->id; },
    [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); },
    [](const void* record) { return recordImage(*static_cast<const T*>(record)); },
    [](const void* list, std::vector<const void*>& out) {
        for (const auto& element : static_cast<const RecordList<T>*>(list)->elements()) out.push_back(element.get());
    },
    [](const void* a, const void* b) {
        return *static_cast<const RecordList<T>*>(a) == *static_cast<const RecordList<T>*>(b);
    },
    [](const void* list, const std::vector<Uuid>& touched, std::vector<std::size_t>& allowed) {
        const auto& records = *static_cast<const RecordList<T>*>(list);
        if (const auto index = records.template attachment<IdIndex>()) {
            // The list's id index counts each id: no walk.
            for (std::size_t i = 0; i < touched.size(); ++i) {
                if (index->count(touched[i]) > allowed[i]) return true;
            }
            return false;
        }
        for (const T& record : records) {
            const auto found = std::lower_bound(touched.begin(), touched.end(), record.id);
            if (found != touched.end() && *found == record.id) {
                std::size_t& left = allowed[static_cast<std::size_t>(found - touched.begin())];
                if (left == 0) return true;
                --left;
            }
        }
        return false;
    },
};

/// The records of the changed stretch of two states of one list (`older` of `from`, `newer`
/// of `to`, each as addresses in list order), between the longest leading and trailing runs of
/// elements both states share, less the chunks of storage both states hold within it.
struct ListStretch {
    const void* from;
    const void* to;
    std::vector<const void*> older;
    std::vector<const void*> newer;
};

/// The changes of one list from its changed stretch: see `diffRecords`.
[[nodiscard]] std::vector<RecordChange> diffStretch(std::string_view name, const RecordOps& ops,
                                                    ListStretch stretch);

} // namespace detail

/// The changes of one tracked list named `name` between its earlier state `from` and later
/// state `to`: one change per record added (no before image), changed (both images) or removed
/// (no after image), matched by id; a record that only moved is unchanged. Sorted by the
/// upper-case id text, stably.
///
/// Where ids are unique, the invariant every edit of the books keeps, only what the edit
/// touched is read: the stretch between the longest shared leading and trailing runs of
/// elements, and within it the elements that are not the same stored record in both lists
/// (found by comparing addresses, so a record edited and moved to the end of a list of 100,000
/// costs a walk over addresses and a few comparisons, wherever it stood). When an id of a
/// touched record is held by more than one record of either list (merged or hand-edited
/// books), the whole lists are compared by id instead, the first record of each id standing
/// for it, so that keeping one of two such records reads as what it was.
template <typename T>
[[nodiscard]] std::vector<RecordChange> diffRecords(std::string_view name, const RecordList<T>& from,
                                                    const RecordList<T>& to) {
    if (from.sharesStorageWith(to)) {
        return {};
    }
    const auto [prefix, suffix] = from.sharedEnds(to);
    detail::ListStretch stretch{&from, &to, {}, {}};
    // Chunks of storage both stretches hold are the same records in both: an entry edited and
    // moved to the end of the journal leaves every chunk after its old place shared, only
    // shifted, so the stretch is read chunk by chunk and only unshared chunks are laid out.
    // Shared chunks keep their order in both states, so each whole chunk of `from` is looked for
    // a few chunks ahead of the last one matched: one pass over the chunk pointers. A chunk not
    // found there is laid out like a changed one (its records then match by address), and when
    // more than a few are, the chunks are matched wherever they stand instead.
    // The visits are inlined into the walks: over a long journal a call per chunk costs more
    // than the comparisons it makes.
    using Element = typename RecordList<T>::Element;
    std::vector<const void*> newerChunks;
    to.forEachChunk(prefix, to.size() - suffix,
                    [&](const Element*, std::size_t, const void* chunk) __attribute__((always_inline)) {
                        newerChunks.push_back(chunk);
                    });
    std::vector<bool> matched(newerChunks.size(), false);
    constexpr std::size_t lookAhead = 8;
    constexpr std::size_t mostMissed = 4;
    std::size_t next = 0;
    std::size_t missed = 0;
    from.forEachChunk(prefix, from.size() - suffix,
                      [&](const Element* first, std::size_t count, const void* chunk) __attribute__((always_inline)) {
        if (chunk) {
            const std::size_t end = std::min(newerChunks.size(), next + lookAhead);
            for (std::size_t k = next; k < end; ++k) {
                if (newerChunks[k] == chunk) {
                    matched[k] = true;
                    next = k + 1;
                    return;
                }
            }
            ++missed;
        }
        for (std::size_t i = 0; i < count; ++i) stretch.older.push_back(first[i].get());
    });
    if (missed > mostMissed) {
        stretch.older.clear();
        std::fill(matched.begin(), matched.end(), false);
        std::vector<std::pair<const void*, std::size_t>> byAddress;
        for (std::size_t k = 0; k < newerChunks.size(); ++k) {
            if (newerChunks[k]) byAddress.emplace_back(newerChunks[k], k);
        }
        std::sort(byAddress.begin(), byAddress.end());
        from.forEachChunk(prefix, from.size() - suffix,
                          [&](const Element* first, std::size_t count, const void* chunk) {
                              if (chunk) {
                                  const auto found = std::lower_bound(byAddress.begin(), byAddress.end(),
                                                                      std::pair<const void*, std::size_t>(chunk, 0));
                                  if (found != byAddress.end() && found->first == chunk && !matched[found->second]) {
                                      matched[found->second] = true;
                                      return;
                                  }
                              }
                              for (std::size_t i = 0; i < count; ++i) stretch.older.push_back(first[i].get());
                          });
    }
    std::size_t k = 0;
    to.forEachChunk(prefix, to.size() - suffix,
                    [&](const Element* first, std::size_t count, const void*) __attribute__((always_inline)) {
        if (matched[k++]) return;
        for (std::size_t i = 0; i < count; ++i) stretch.newer.push_back(first[i].get());
    });
    return detail::diffStretch(name, detail::recordOps<T>, std::move(stretch));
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
