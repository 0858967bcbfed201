#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo {

/// The members of a JSON object, kept sorted by key in byte order in one array. A tree map
/// spends an allocation and a pointer chase per member, to build, to read and to free, and a
/// whole-book answer holds hundreds of thousands of members; here an object costs one block,
/// walked in order. A member added after the last key (as the readers and the tools add them)
/// goes on the end; one added elsewhere moves the members after it, so large texts are read
/// with `fromDistinctMembers`, which sorts once.
///
/// The operations are a sorted map's, on `std::pair<std::string, JSONValue>`: a key's text must
/// not be changed through an iterator. Adding or removing a member moves the others, so a
/// pointer or reference to a member lives only until the object next gains or loses one.
///
/// A template only so that `JSONValue` can hold it while itself still incomplete: the one
/// instance is `JSONValue::Object`.
template <typename Value>
class JSONObject {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    JSONObject() = default;
    /// The members given; of a key given twice the first is kept, as a map's literal keeps it.
    JSONObject(std::initializer_list<value_type> members) : JSONObject(members.begin(), members.end()) {}
    /// The members of [first, last); of a key given twice the first is kept.
    template <typename Iterator>
    JSONObject(Iterator first, Iterator last) {
        std::vector<value_type> members;
        for (; first != last; ++first) members.emplace_back(first->first, first->second);
        assign(std::move(members));
    }

    /// The object of `members`, given in the order of a text read, sorted once, when no two of
    /// them have one key: `members` is then taken. Otherwise none, `members` stays as given and
    /// `repeat` is the position in it of the first member whose key an earlier one has. A reader
    /// that kept one of the two values would lose the other without a word, and a writer after
    /// it would not write it back.
    [[nodiscard]] static std::optional<JSONObject> fromDistinctMembers(std::vector<value_type>& members,
                                                                       std::size_t& repeat) {
        const std::size_t count = members.size();
        repeat = count;
        JSONObject object;
        // Texts this program writes are sorted already: strictly ascending keys are distinct.
        bool ascending = true;
        for (std::size_t at = 1; at < count && ascending; ++at) ascending = members[at - 1].first < members[at].first;
        if (ascending) {
            object.members_ = std::move(members);
            return object;
        }
        // Positions sorted by key, equal keys in the text's order: each run's later positions
        // are repeats. Only the positions move while sorting, the members once after.
        std::vector<std::size_t> order(count);
        for (std::size_t at = 0; at < count; ++at) order[at] = at;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int compared = members[a].first.compare(members[b].first);
            return compared < 0 || (compared == 0 && a < b);
        });
        for (std::size_t at = 1; at < count; ++at) {
            if (members[order[at]].first == members[order[at - 1]].first) repeat = std::min(repeat, order[at]);
        }
        if (repeat != count) return std::nullopt;
        object.members_.reserve(count);
        for (const std::size_t at : order) object.members_.push_back(std::move(members[at]));
        members.clear();
        return object;
    }

    [[nodiscard]] iterator begin() noexcept { return members_.begin(); }
    [[nodiscard]] iterator end() noexcept { return members_.end(); }
    [[nodiscard]] const_iterator begin() const noexcept { return members_.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return members_.end(); }
    [[nodiscard]] const_iterator cbegin() const noexcept { return members_.begin(); }
    [[nodiscard]] const_iterator cend() const noexcept { return members_.end(); }
    [[nodiscard]] size_type size() const noexcept { return members_.size(); }
    [[nodiscard]] bool empty() const noexcept { return members_.empty(); }
    void clear() noexcept { members_.clear(); }
    /// Room for `count` members, so an object built member by member allocates once.
    void reserve(size_type count) { members_.reserve(count); }

    /// The first member whose key is not before `key`.
    [[nodiscard]] iterator lower_bound(std::string_view key) {
        return std::lower_bound(members_.begin(), members_.end(), key, before);
    }
    [[nodiscard]] const_iterator lower_bound(std::string_view key) const {
        return std::lower_bound(members_.begin(), members_.end(), key, before);
    }
    [[nodiscard]] iterator find(std::string_view key) {
        const iterator at = lower_bound(key);
        return at != members_.end() && at->first == key ? at : members_.end();
    }
    [[nodiscard]] const_iterator find(std::string_view key) const {
        const const_iterator at = lower_bound(key);
        return at != members_.end() && at->first == key ? at : members_.end();
    }
    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != members_.end(); }
    [[nodiscard]] size_type count(std::string_view key) const { return contains(key) ? 1 : 0; }
    /// The value of `key`; throws `std::out_of_range` when there is none.
    [[nodiscard]] mapped_type& at(std::string_view key) {
        const iterator found = find(key);
        if (found == members_.end()) throw std::out_of_range("no member " + std::string(key));
        return found->second;
    }
    [[nodiscard]] const mapped_type& at(std::string_view key) const {
        const const_iterator found = find(key);
        if (found == members_.end()) throw std::out_of_range("no member " + std::string(key));
        return found->second;
    }

    /// The value of `key`, a null one added when there is none.
    mapped_type& operator[](std::string_view key) { return try_emplace(key).first->second; }

    /// Adds `key` with the value made of `args` unless the key is there; the member and whether
    /// it was added.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(std::string_view key, Args&&... args) {
        return addAt(members_.end(), key, std::forward<Args>(args)...);
    }
    template <typename Key, typename... Args>
    std::pair<iterator, bool> emplace(Key&& key, Args&&... args) {
        return addAt(members_.end(), std::forward<Key>(key), std::forward<Args>(args)...);
    }
    /// As `emplace`, looking first just before `hint`, where a member added in key order goes.
    template <typename Key, typename Given>
    iterator emplace_hint(const_iterator hint, Key&& key, Given&& value) {
        return addAt(hint, std::forward<Key>(key), std::forward<Given>(value)).first;
    }
    std::pair<iterator, bool> insert(value_type member) {
        return addAt(members_.end(), std::move(member.first), std::move(member.second));
    }
    /// Sets `key` to `value`, adding the member when there is none.
    template <typename Given>
    std::pair<iterator, bool> insert_or_assign(std::string_view key, Given&& value) {
        return setAt(members_.end(), key, std::forward<Given>(value));
    }
    template <typename Given>
    iterator insert_or_assign(const_iterator hint, std::string_view key, Given&& value) {
        return setAt(hint, key, std::forward<Given>(value)).first;
    }

    /// Removes the member of `key`; how many were removed (0 or 1).
    size_type erase(std::string_view key) {
        const iterator at = find(key);
        if (at == members_.end()) return 0;
        members_.erase(at);
        return 1;
    }
    iterator erase(const_iterator at) { return members_.erase(at); }

    friend bool operator==(const JSONObject& a, const JSONObject& b) { return a.members_ == b.members_; }

private:
    static bool before(const value_type& member, std::string_view key) { return member.first < key; }

    /// Where `key` goes: the member holding it or the first after it. `hint` is tried first: the
    /// end for a key after the last, as members are mostly added.
    iterator place(const_iterator hint, std::string_view key) {
        const auto at = members_.begin() + (hint - members_.cbegin());
        if ((at == members_.end() || key < at->first) && (at == members_.begin() || std::prev(at)->first < key)) {
            return at;
        }
        return lower_bound(key);
    }

    /// Adds `key` with the value made of `args` where it goes, looking first just before `hint`,
    /// unless the key is there; the member and whether it was added.
    template <typename Key, typename... Args>
    std::pair<iterator, bool> addAt(const_iterator hint, Key&& key, Args&&... args) {
        const std::string_view text(key);
        const iterator at = place(hint, text);
        if (at != members_.end() && at->first == text) return {at, false};
        return {members_.emplace(at, std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                                 std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }

    /// As `addAt`, the member's value then set to `value` when the key was there. `value` is
    /// taken once: `addAt` takes it only when it adds the member, and made in place (never
    /// assigned over a null one after the members moved) it may be another member's value.
    template <typename Given>
    std::pair<iterator, bool> setAt(const_iterator hint, std::string_view key, Given&& value) {
        const auto added = addAt(hint, key, std::forward<Given>(value));
        if (!added.second) added.first->second = std::forward<Given>(value);
        return added;
    }

    /// Sorts `members` by key, keeping of equal keys the first.
    void assign(std::vector<value_type> members) {
        const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
        if (!std::is_sorted(members.begin(), members.end(), byKey)) {
            std::stable_sort(members.begin(), members.end(), byKey);
        }
        // Equal keys now stand together in the order given: keep the first of each run.
        const auto sameKey = [](const value_type& a, const value_type& b) { return a.first == b.first; };
        members.erase(std::unique(members.begin(), members.end(), sameKey), members.end());
        members_ = std::move(members);
    }

    std::vector<value_type> members_;
};

} // namespace kelvo
