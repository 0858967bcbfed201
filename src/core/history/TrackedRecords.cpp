#include "core/history/TrackedRecords.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/books/Workspace.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"

namespace kelvo {

namespace {

/// Up to this many look-ups scan the list (comparing 16-byte ids); beyond it an index is built.
/// A scan of a large list is much cheaper than hashing all its ids, and the bound keeps the
/// cost linear in the list's length whatever the number of look-ups.
constexpr int scanLimit = 2;

} // namespace

class TrackedRecords::List {
public:
    virtual ~List() = default;
    [[nodiscard]] virtual std::optional<std::string> current(std::string_view id) = 0;
    virtual void apply(std::string_view id, const std::optional<std::string>& image) = 0;
    virtual void commitTo(Workspace& books) = 0;
};

namespace {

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
        const auto at = id ? find(*id) : std::nullopt;
        if (!image) {
            if (at) remove(*id, *at);
            return;
        }
        auto record = readRecordImage<T>(*image);
        if (!record) throw HistoryError::unreadable();
        auto element = std::make_shared<const T>(std::move(*record));
        auto& items = edited();
        if (at) {
            items[*at] = std::move(element);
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

using ListFactory = std::unique_ptr<TrackedRecords::List> (*)(const Workspace&);

struct ListEntry {
    std::string_view name;
    ListFactory make;
};

/// The tracked lists, named as the history names their collections.
constexpr std::array<ListEntry, 18> trackedLists{{
    {"accounts", [](const Workspace& b) { return makeList(b, &Workspace::accounts); }},
    {"entries", [](const Workspace& b) { return makeList(b, &Workspace::entries); }},
    {"contacts", [](const Workspace& b) { return makeList(b, &Workspace::contacts); }},
    {"taxCodes", [](const Workspace& b) { return makeList(b, &Workspace::taxCodes); }},
    {"recurring", [](const Workspace& b) { return makeList(b, &Workspace::recurring); }},
    {"documents", [](const Workspace& b) { return makeList(b, &Workspace::documents); }},
    {"reconciliations", [](const Workspace& b) { return makeList(b, &Workspace::reconciliations); }},
    {"taxFilings", [](const Workspace& b) { return makeList(b, &Workspace::taxFilings); }},
    {"reportNotes", [](const Workspace& b) { return makeList(b, &Workspace::reportNotes); }},
    {"scenarios", [](const Workspace& b) { return makeList(b, &Workspace::scenarios); }},
    {"budgets", [](const Workspace& b) { return makeList(b, &Workspace::budgets); }},
    {"goals", [](const Workspace& b) { return makeList(b, &Workspace::goals); }},
    {"importRules", [](const Workspace& b) { return makeList(b, &Workspace::importRules); }},
    {"attachments", [](const Workspace& b) { return makeList(b, &Workspace::attachments); }},
    {"brands", [](const Workspace& b) { return makeList(b, &Workspace::brands); }},
    {"holdings", [](const Workspace& b) { return makeList(b, &Workspace::holdings); }},
    {"trades", [](const Workspace& b) { return makeList(b, &Workspace::trades); }},
    {"revaluations", [](const Workspace& b) { return makeList(b, &Workspace::revaluations); }},
}};

} // namespace

TrackedRecords::TrackedRecords(const Workspace& books) : reading_(&books) {}

TrackedRecords::TrackedRecords(Workspace& books)
    : target_(&books), reading_(&books), work_(std::make_unique<Workspace>(books)) {}

TrackedRecords::~TrackedRecords() = default;

const Workspace& TrackedRecords::books() const { return work_ ? *work_ : *reading_; }

TrackedRecords::List* TrackedRecords::list(std::string_view collection) {
    if (const auto found = lists_.find(collection); found != lists_.end()) return found->second.get();
    for (const ListEntry& entry : trackedLists) {
        if (entry.name == collection) {
            return lists_.emplace(std::string(collection), entry.make(books())).first->second.get();
        }
    }
    return nullptr;
}

std::optional<std::string> TrackedRecords::current(const RecordChange& change) {
    if (change.collection != "settings") {
        if (List* records = list(change.collection)) return records->current(change.id);
    }
    const TrackedCollection* collection = trackedCollection(change);
    return collection ? collection->current(books(), change.id) : std::nullopt;
}

void TrackedRecords::apply(const RecordChange& change, const std::optional<std::string>& image) {
    if (!work_) throw std::logic_error("TrackedRecords::apply on a read-only accessor");
    if (change.collection != "settings") {
        if (List* records = list(change.collection)) {
            records->apply(change.id, image);
            return;
        }
    }
    if (const TrackedCollection* collection = trackedCollection(change)) collection->apply(*work_, change.id, image);
}

void TrackedRecords::commit() {
    if (!work_) return;
    for (auto& [name, records] : lists_) records->commitTo(*work_);
    *target_ = *work_;
}

} // namespace kelvo
