#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kelvo {

/// An ordered list of records in shared, copy-on-write storage: the way the books keep every
/// list of records.
///
/// Copying a list costs one reference count, whatever it holds, so copying the whole books for
/// an edit costs O(number of lists). Each record is itself held by a shared pointer, so the first
/// change to a list that is shared copies only the pointers (not the records), and a change to
/// one record allocates only that record. Two lists, or two elements, that still share storage
/// are known to be equal without comparing them; the change history relies on that to skip the
/// untouched parts of the books.
///
/// Records are immutable once in the list: a change replaces the element. A list is a value;
/// like any value it may be read from several threads at once but changed from one only.
template <typename T>
class RecordList {
public:
    using value_type = T;
    using Element = std::shared_ptr<const T>;

    /// A random-access iterator over the records as `const T&`.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<Element>::const_iterator it) : it_(it) {}

        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        reference operator[](difference_type n) const { return *it_[n]; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++it_;
            return copy;
        }
        const_iterator& operator--() {
            --it_;
            return *this;
        }
        const_iterator operator--(int) {
            auto copy = *this;
            --it_;
            return copy;
        }
        const_iterator& operator+=(difference_type n) {
            it_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            it_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.it_ <=> b.it_; }

    private:
        typename std::vector<Element>::const_iterator it_;
    };
    using iterator = const_iterator;

    RecordList() = default;
    RecordList(std::initializer_list<T> records) { assign(records.begin(), records.end()); }
    explicit RecordList(std::vector<T> records) {
        auto& items = mutableItems();
        items.reserve(records.size());
        for (auto& record : records) {
            items.push_back(std::make_shared<const T>(std::move(record)));
        }
    }

    /// A list of the given elements, shared as they are (no record is copied).
    [[nodiscard]] static RecordList fromElements(std::vector<Element> elements) {
        RecordList list;
        list.items_ = std::make_shared<std::vector<Element>>(std::move(elements));
        return list;
    }

    [[nodiscard]] std::size_t size() const { return items_ ? items_->size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return *(*items_)[i]; }
    [[nodiscard]] const T& front() const { return *items_->front(); }
    [[nodiscard]] const T& back() const { return *items_->back(); }
    [[nodiscard]] const_iterator begin() const { return const_iterator(elements().begin()); }
    [[nodiscard]] const_iterator end() const { return const_iterator(elements().end()); }

    /// The shared element at `i`: compare two of them with `==` to learn, without comparing
    /// records, that they are the same stored record.
    [[nodiscard]] const Element& element(std::size_t i) const { return (*items_)[i]; }
    /// All elements, for walks that compare identities.
    [[nodiscard]] const std::vector<Element>& elements() const {
        static const std::vector<Element> none;
        return items_ ? *items_ : none;
    }
    /// True when both lists use the same storage, so they hold the same records.
    [[nodiscard]] bool sharesStorageWith(const RecordList& other) const { return items_ == other.items_; }

    void append(T record) { mutableItems().push_back(std::make_shared<const T>(std::move(record))); }
    void append(Element element) { mutableItems().push_back(std::move(element)); }
    void insert(std::size_t at, T record) {
        auto& items = mutableItems();
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::make_shared<const T>(std::move(record)));
    }
    void replace(std::size_t at, T record) { mutableItems()[at] = std::make_shared<const T>(std::move(record)); }
    void erase(std::size_t at) {
        auto& items = mutableItems();
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
    }
    /// Removes every record for which `pred(record)` is true; returns how many were removed.
    template <typename Pred>
    std::size_t eraseIf(Pred pred) {
        if (empty()) {
            return 0;
        }
        bool any = false;
        for (const auto& e : *items_) {
            if (pred(*e)) {
                any = true;
                break;
            }
        }
        if (!any) {
            return 0; // leave shared storage shared
        }
        return std::erase_if(mutableItems(), [&](const Element& e) { return pred(*e); });
    }
    void clear() { items_.reset(); }
    void reserve(std::size_t n) { mutableItems().reserve(n); }
    template <typename It>
    void assign(It first, It last) {
        std::vector<Element> items;
        for (; first != last; ++first) {
            items.push_back(std::make_shared<const T>(*first));
        }
        items_ = std::make_shared<std::vector<Element>>(std::move(items));
    }

    /// A plain copy of the records.
    [[nodiscard]] std::vector<T> toVector() const {
        std::vector<T> out;
        out.reserve(size());
        for (const auto& record : *this) {
            out.push_back(record);
        }
        return out;
    }

    /// Equal when both hold equal records in the same order; shared elements are not compared.
    friend bool operator==(const RecordList& a, const RecordList& b) {
        if (a.items_ == b.items_) {
            return true;
        }
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto& x = a.element(i);
            const auto& y = b.element(i);
            if (x != y && !(*x == *y)) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<Element>& mutableItems() {
        if (!items_) {
            items_ = std::make_shared<std::vector<Element>>();
        } else if (items_.use_count() > 1) {
            items_ = std::make_shared<std::vector<Element>>(*items_);
        }
        return *items_;
    }

    // Never changed while shared: `mutableItems` copies first.
    std::shared_ptr<std::vector<Element>> items_;
};

} // namespace kelvo
