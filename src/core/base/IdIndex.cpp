#include "core/base/IdIndex.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kelvo {

// Where an id stood in the state the table was built over.
struct IdIndex::Table {
    struct Slot {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    std::unordered_map<Uuid, Slot> slots;
    std::size_t size = 0;
};

namespace {

// How many sorted values of `values` are below `value`.
std::size_t rank(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), value) - values.begin());
}

bool holds(const std::vector<std::uint32_t>& values, std::uint32_t value) {
    return std::binary_search(values.begin(), values.end(), value);
}

void insertSorted(std::vector<std::uint32_t>& values, std::uint32_t value) {
    values.insert(std::lower_bound(values.begin(), values.end(), value), value);
}

} // namespace

std::shared_ptr<IdIndex> IdIndex::build(std::span<const Uuid> ids) {
    auto table = std::make_shared<Table>();
    table->slots.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto [slot, added] = table->slots.try_emplace(ids[i], Table::Slot{static_cast<std::uint32_t>(i), 0});
        ++slot->second.count;
    }
    table->size = ids.size();
    std::shared_ptr<IdIndex> index(new IdIndex());
    index->table_ = std::move(table);
    return index;
}

std::size_t IdIndex::size() const noexcept {
    return table_->size - tableRemoved_.size() + appended_ - appendedRemoved_.size();
}

const IdIndex::Delta* IdIndex::deltaOf(const Uuid& id) const {
    const auto found = std::lower_bound(deltas_.begin(), deltas_.end(), id,
                                        [](const Delta& delta, const Uuid& key) { return delta.id < key; });
    return found != deltas_.end() && found->id == id ? &*found : nullptr;
}

IdIndex::Delta& IdIndex::deltaFor(const Uuid& id) {
    const auto found = std::lower_bound(deltas_.begin(), deltas_.end(), id,
                                        [](const Delta& delta, const Uuid& key) { return delta.id < key; });
    if (found != deltas_.end() && found->id == id) return *found;
    return *deltas_.insert(found, Delta{id});
}

std::optional<std::size_t> IdIndex::first(const Uuid& id) const {
    if (const auto slot = table_->slots.find(id); slot != table_->slots.end()) {
        // Only an id held once is ever removed: a removed table record leaves none behind it.
        const std::uint32_t at = slot->second.first;
        if (!holds(tableRemoved_, at)) return at - rank(tableRemoved_, at);
    }
    const Delta* delta = deltaOf(id);
    if (!delta || delta->firstAppended == none) return std::nullopt;
    return table_->size - tableRemoved_.size() + delta->firstAppended - rank(appendedRemoved_, delta->firstAppended);
}

std::size_t IdIndex::count(const Uuid& id) const {
    std::int64_t held = 0;
    if (const auto slot = table_->slots.find(id); slot != table_->slots.end()) held = slot->second.count;
    if (const Delta* delta = deltaOf(id)) held += delta->count;
    return static_cast<std::size_t>(held);
}

void IdIndex::append(const Uuid& id) {
    if (editCount() == 0 && table_.use_count() == 1) {
        // The table answers for this list alone: it takes the id itself.
        auto [slot, added] =
            table_->slots.try_emplace(id, Table::Slot{static_cast<std::uint32_t>(table_->size), 0});
        ++slot->second.count;
        ++table_->size;
        return;
    }
    Delta& delta = deltaFor(id);
    ++delta.count;
    if (delta.firstAppended == none) delta.firstAppended = appended_;
    ++appended_;
    settle();
}

std::shared_ptr<IdIndex> IdIndex::appending(const Uuid& id) const {
    std::shared_ptr<IdIndex> derived(new IdIndex(*this));
    derived->append(id);
    return derived;
}

std::shared_ptr<IdIndex> IdIndex::removing(const Uuid& id) const {
    if (count(id) != 1) return nullptr;
    std::shared_ptr<IdIndex> derived(new IdIndex(*this));
    const auto slot = table_->slots.find(id);
    Delta& delta = derived->deltaFor(id);
    if (slot != table_->slots.end() && !holds(tableRemoved_, slot->second.first)) {
        insertSorted(derived->tableRemoved_, slot->second.first);
    } else {
        insertSorted(derived->appendedRemoved_, delta.firstAppended);
        delta.firstAppended = none;
    }
    --delta.count;
    derived->settle();
    return derived;
}

std::size_t IdIndex::editCount() const noexcept {
    return tableRemoved_.size() + appendedRemoved_.size() + deltas_.size();
}

void IdIndex::settle() {
    // Each derived index copies the record of edits, so it is kept short: laying the index out
    // again, O(n), once every ~8 sqrt(n) edits keeps both costs at O(sqrt n) per edit. The
    // record is flat (a copy moves a few bytes an edit) while laying out copies a hash node an
    // id, so it is let grow to several square roots before the index is laid out again.
    const auto limit = static_cast<std::size_t>(64 + 8 * std::sqrt(static_cast<double>(table_->size)));
    if (editCount() <= limit) return;
    table_ = laidOut();
    tableRemoved_.clear();
    appendedRemoved_.clear();
    deltas_.clear();
    appended_ = 0;
}

std::shared_ptr<IdIndex::Table> IdIndex::laidOut() const {
    // The table copied as it stands (no id hashed or probed again), each first place moved past
    // the removed records before it; then the ids the edits touched, every one of which has a
    // delta, found afresh.
    auto table = std::make_shared<Table>(*table_);
    if (!tableRemoved_.empty()) {
        for (auto& [id, slot] : table->slots) slot.first -= static_cast<std::uint32_t>(rank(tableRemoved_, slot.first));
    }
    for (const Delta& delta : deltas_) {
        const std::size_t held = count(delta.id);
        if (held == 0) {
            table->slots.erase(delta.id);
            continue;
        }
        table->slots.insert_or_assign(
            delta.id, Table::Slot{static_cast<std::uint32_t>(*first(delta.id)), static_cast<std::uint32_t>(held)});
    }
    table->size = size();
    return table;
}

} // namespace kelvo
