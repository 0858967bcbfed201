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
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/books/Workspace.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/history/TrackedRecords.h"

namespace kelvo {

class TrackedRecords::List {
public:
    virtual ~List() = default;
    [[nodiscard]] virtual std::optional<std::string> current(std::string_view id) = 0;
    virtual void apply(std::string_view id, const std::optional<std::string>& image) = 0;
    virtual void commitTo(Workspace& books) = 0;
};

namespace tracking {

/// Up to this many look-ups scan the list (comparing 16-byte ids); beyond it an index is built.
/// A scan of a large list is much cheaper than hashing all its ids, and the bound keeps the
/// cost linear in the list's length whatever the number of look-ups.
inline constexpr int scanLimit = 2;

template <typename T>
class TypedList final : public TrackedRecords::List {
public:
    using Element = typename RecordList<T>::Element;
    using Member = RecordList<T> Workspace::*;

    TypedList(const Workspace& books, Member member) : source_(books.*member), member_(member) {}

    std::optional<std::string> current(std::string_view text) override {
        const auto id = exactRecordId(text);
        if (!id) return std::nullopt;
        const auto at = find(*id);
        return at ? recordImage(*elements()[*at]) : std::nullopt;
    }

    void apply(std::string_view text, const std::optional<std::string>& image) override {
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
        auto element = std::make_shared<const T>(std::move(*record));
        auto& items = edited();
        if (at != notFound) {
            items[at] = std::move(element);
            return;
        }
        // A record put back after its removal takes the last place, not its former one.
        if (index_) index_->try_emplace(element->id, items.size());
        items.push_back(std::move(element));
    }

    void commitTo(Workspace& books) override {
        if (!edited_) return;
        std::erase(*edited_, nullptr);
        books.*member_ = RecordList<T>::fromElements(std::move(*edited_));
        edited_.reset();
    }

private:
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);

    const std::vector<Element>& elements() const { return edited_ ? *edited_ : source_.elements(); }

    std::vector<Element>& edited() {
        if (!edited_) edited_ = source_.elements();
        return *edited_;
    }

    std::optional<std::size_t> find(const Uuid& id) {
        if (!index_ && ++lookups_ > scanLimit) buildIndex();
        const auto& items = elements();
        if (index_) {
            const auto found = index_->find(id);
            if (found == index_->end()) return std::nullopt;
            return found->second;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && items[i]->id == id) return i;
        }
        return std::nullopt;
    }

    void buildIndex() {
        const auto& items = elements();
        index_.emplace(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && !index_->try_emplace(items[i]->id, i).second) duplicates_ = true;
        }
    }

    void remove(const Uuid& id, std::size_t at) {
        edited()[at] = nullptr;
        if (!index_) return;
        index_->erase(id);
        // Another record with the same id becomes the first one: find it on the next look-up.
        if (duplicates_) buildIndex();
    }

    const RecordList<T>& source_;
    Member member_;
    /// The list's elements once an image was applied; null marks a removed record.
    std::optional<std::vector<Element>> edited_;
    /// Position of the first record of each id, built after `scanLimit` look-ups.
    std::optional<std::unordered_map<Uuid, std::size_t>> index_;
    bool duplicates_ = false;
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
