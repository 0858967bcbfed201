#pragma once

#include <memory>
#include <unordered_map>

namespace kelvo {

/// The lists by key of a table that follows an edit, while the table of the state after is
/// derived from the one before: a list the edit changes is copied from the one before the
/// first time it changes, the others stay shared with the table before. Refers to the lists
/// before, which must outlive it.
template <typename Key, typename List>
class ChangedLists {
public:
    using Lists = std::unordered_map<Key, std::shared_ptr<const List>>;

    explicit ChangedLists(const Lists& before) : before_(before) {}

    /// The list under `key`, to change: a copy of the one before (an empty one when there was none).
    List& change(const Key& key) {
        std::shared_ptr<List>& list = changed_[key];
        if (!list) {
            const auto was = before_.find(key);
            list = was != before_.end() ? std::make_shared<List>(*was->second) : std::make_shared<List>();
        }
        return *list;
    }

    /// The list under `key` as changed so far; null when there is none.
    [[nodiscard]] const List* find(const Key& key) const {
        if (const auto found = changed_.find(key); found != changed_.end()) return found->second.get();
        const auto kept = before_.find(key);
        return kept != before_.end() ? kept->second.get() : nullptr;
    }

    /// Puts the changed lists into `lists`, a copy of those before, leaving out those `empty(list)`.
    template <typename Empty>
    void into(Lists& lists, Empty&& empty) && {
        for (auto& [key, list] : changed_) {
            if (empty(*list))
                lists.erase(key);
            else
                lists.insert_or_assign(key, std::move(list));
        }
    }

private:
    const Lists& before_;
    std::unordered_map<Key, std::shared_ptr<List>> changed_;
};

} // namespace kelvo
