#pragma once

// The record lists behind `TrackedRecords`, shared by the files that make them: each compiles
// the lists of its own group of record types, so no one file compiles all of them. Only for
// the history's own sources.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/IdIndex.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/history/TrackedListEdits.h"
#include "core/history/TrackedRecords.h"

namespace kelvo {

class TrackedRecords::List {
public:
    virtual ~List() = default;
    [[nodiscard]] virtual std::optional<std::string> current(std::string_view id) = 0;
    [[nodiscard]] virtual std::optional<std::size_t> position(std::string_view id) = 0;
    virtual void apply(std::string_view id, const std::optional<std::string>& image,
                       std::optional<std::size_t> place) = 0;
    virtual void commitTo(Workspace& books) = 0;
};

namespace tracking {

/// Up to this many look-ups scan the list (comparing 16-byte ids); beyond it an index is built.
/// A scan of a large list is much cheaper than hashing all its ids, and the bound keeps the
/// cost linear in the list's length whatever the number of look-ups. A list that carries an id
/// index already (the journal and the documents of the store's books) is never scanned.
inline constexpr int scanLimit = 2;

/// One list of the books, edited in place on a copy (see `ListEdits`): a put-back costs the
/// chunk it touches, the chunks it does not touch stay shared with the books before, which
/// lets recording the undo skip them, and the journal's and the documents' look-ups follow.
template <typename T>
class TypedList final : public TrackedRecords::List {
public:
    using Member = RecordList<T> Workspace::*;
    using Edits = ListEdits<T>;

    TypedList(const Workspace& books, Member member) : list_(books.*member), member_(member) {}

    std::optional<std::string> current(std::string_view text) override {
        const auto id = exactRecordId(text);
        if (!id) return std::nullopt;
        const auto at = find(*id);
        return at ? recordImage(list_[*at]) : std::nullopt;
    }

    std::optional<std::size_t> position(std::string_view text) override {
        const auto id = exactRecordId(text);
        return id ? find(*id) : std::nullopt;
    }

    void apply(std::string_view text, const std::optional<std::string>& image,
               std::optional<std::size_t> place) override {
        const auto id = exactRecordId(text);
        // No position is std::size_t(-1): an optional here trips a false "may be used
        // uninitialized" of GCC 12 once the list is inlined.
        const std::size_t at = id ? find(*id).value_or(notFound) : notFound;
        if (!image) {
            if (at != notFound) remove(*id, at);
            return;
        }
        auto record = readRecordImage<T>(*image);
        if (!record) throw HistoryError::unreadable();
        edited_ = true;
        if (at != notFound) {
            replace(at, std::move(*record));
            return;
        }
        // A record put back after its removal takes its former place when it is known, else
        // the last one.
        if (place) {
            waitToInsert(*place, std::move(*record));
            return;
        }
        insertWaiting();
        append(std::move(*record));
    }

    void commitTo(Workspace& books) override {
        insertWaiting();
        if (!edited_) return;
        books.*member_ = list_;
        edited_ = false;
    }

private:
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);

    /// The first position of `id`, the records waiting to go in counted. While some wait, the
    /// index (of the list without them) still says which records the list holds: they go in
    /// only when a look-up needs the position of one they would shift, or is of one of them, so
    /// k put-backs in a row cost one index and k insertions, not an index each.
    std::optional<std::size_t> find(const Uuid& id) {
        if (!waiting_.empty() && (waitingIDs_.contains(id) || locate(id))) insertWaiting();
        return locate(id);
    }

    /// A put-back at `place`, in the order given: each place counts in the list as the
    /// put-backs before it left it.
    void waitToInsert(std::size_t place, T record) {
        waitingIDs_.insert(record.id);
        waiting_.emplace_back(place, std::move(record));
    }

    void insertWaiting() {
        if (waiting_.empty()) return;
        for (auto& [place, record] : waiting_) {
            if (place < list_.size()) {
                insert(place, std::move(record));
            } else {
                append(std::move(record));
            }
        }
        waiting_.clear();
        waitingIDs_.clear();
    }

    std::optional<std::size_t> locate(const Uuid& id) {
        std::shared_ptr<IdIndex> index;
        if constexpr (Edits::keepIndex) {
            index = list_.template attachment<IdIndex>();
        } else {
            index = ownIndex_;
        }
        if (!index && ++lookups_ > scanLimit) index = buildIndex();
        if (index) return index->first(id);
        for (auto record = list_.begin(); record != list_.end(); ++record) {
            if (record->id == id) return static_cast<std::size_t>(record - list_.begin());
        }
        return std::nullopt;
    }

    std::shared_ptr<IdIndex> buildIndex() {
        const auto build = [](const RecordList<T>& list) {
            std::vector<Uuid> ids;
            ids.reserve(list.size());
            for (const T& record : list) ids.push_back(record.id);
            return IdIndex::build(ids);
        };
        if constexpr (Edits::keepIndex) {
            // Attached to the list's state, where the list's own look-ups find it too.
            return list_.template attachment<IdIndex>(build);
        } else {
            ownIndex_ = build(list_);
            return ownIndex_;
        }
    }

    void replace(std::size_t at, T record) {
        if (record.id == list_[at].id) {
            Edits::replace(list_, at, std::move(record));
            return;
        }
        // An image of another id than the one it stands for (hand-edited history): the list's
        // own replacement, which drops the attached look-ups; an index is built again on need.
        list_.replace(at, std::move(record));
        ownIndex_.reset();
    }

    void remove(const Uuid& id, std::size_t at) {
        edited_ = true;
        Edits::removeFirst(list_, at);
        // Another record with the same id becomes the first: no index is derived then, and the
        // next look-up builds one again.
        if (ownIndex_) ownIndex_ = ownIndex_->removing(id);
    }

    void append(T record) {
        const Uuid id = record.id;
        Edits::append(list_, std::move(record));
        // This list alone holds its own index: it takes the id in place.
        if (ownIndex_) ownIndex_->append(id);
    }

    void insert(std::size_t at, T record) {
        // The list's own insertion: it drops the attached look-ups, whose positions after `at`
        // no longer hold; an index is built again on need.
        list_.insert(at, std::move(record));
        ownIndex_.reset();
    }

    /// The books' list with the applied images, sharing what they did not touch.
    RecordList<T> list_;
    /// Put-backs at a place of their own not yet in `list_`, in their order, and their ids.
    std::vector<std::pair<std::size_t, T>> waiting_;
    std::unordered_set<Uuid> waitingIDs_;
    Member member_;
    bool edited_ = false;
    /// For a list whose edits keep no attached index: the position of the first record of each
    /// id, built after `scanLimit` look-ups and kept up to date by the edits.
    std::shared_ptr<IdIndex> ownIndex_;
    int lookups_ = 0;
};

template <typename T>
std::unique_ptr<TrackedRecords::List> makeList(const Workspace& books, RecordList<T> Workspace::*member) {
    return std::make_unique<TypedList<T>>(books, member);
}

/// Makes the record list of one collection over `books`.
using ListFactory = std::unique_ptr<TrackedRecords::List> (*)(const Workspace& books);

/// A tracked list, named as the history names its collection.
struct ListEntry {
    std::string_view name;
    ListFactory make;
};

/// The lists of each group.
[[nodiscard]] std::span<const ListEntry> ledgerRecordLists();
[[nodiscard]] std::span<const ListEntry> planningRecordLists();

} // namespace tracking
} // namespace kelvo
