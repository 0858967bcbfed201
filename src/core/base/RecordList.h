#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kelvo {

namespace detail {

/// What one state of a record list carries besides its records: data derived from that state
/// (an index by id, the elements laid out in one vector), each of one type, attached on demand
/// and dropped with the state. A copied state starts with none, and a change made in place
/// drops them all, so attached data never answers for records it was not made from.
///
/// Safe to use from several threads that read the same state; each attached value is made
/// once, under the lock.
class ListAttachments {
public:
    ListAttachments() = default;
    ListAttachments(const ListAttachments&) : ListAttachments() {}
    ListAttachments& operator=(const ListAttachments&) = delete;

    /// The value attached under `key`; null when there is none.
    [[nodiscard]] std::shared_ptr<void> find(const void* key) const;
    /// The value attached under `key`, made by `make(context)` and attached when there is none.
    [[nodiscard]] std::shared_ptr<void> findOrMake(const void* key, std::shared_ptr<void> (*make)(const void*),
                                                   const void* context) const;
    /// Attaches `value` under `key`, in place of any there.
    void put(const void* key, std::shared_ptr<void> value) const;
    /// Removes the value under `key` and hands it over when nothing else holds it; otherwise
    /// leaves it attached and returns null.
    [[nodiscard]] std::shared_ptr<void> take(const void* key);
    /// Drops every attached value.
    void clear();

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::pair<const void*, std::shared_ptr<void>>> values_;
};

/// What `RecordList::stateMark` attaches: an object of its own address only.
struct StateMark {};

/// One address per type: the key of that type's attachment.
template <typename D>
inline constexpr char attachmentKey = 0;

} // namespace detail

/// An ordered list of records in shared, copy-on-write storage: the way the books keep every
/// list of records.
///
/// Copying a list costs one reference count, whatever it holds, so copying the whole books for
/// an edit costs O(number of lists). Each record is itself held by a shared pointer, and the
/// pointers are kept in chunks of at most `chunkSize`, themselves shared: the first change to a
/// list that is shared copies the table of chunks and the one chunk it changes (never the
/// records, never the other chunks), so one change costs O(n / chunkSize + chunkSize) whatever
/// the list's size or where the record stands, and a removal from the middle shifts only its
/// chunk. Two lists, or two elements, that still share storage are known to be equal without
/// comparing them; the change history relies on that to skip the untouched parts of the books.
///
/// Each state of a list can carry derived data (`attachment`): an index built from that state
/// lives exactly as long as the state, so an index never keeps closed books alive and never
/// answers for records it was not built from.
///
/// Records are immutable once in the list: a change replaces the element. A list is a value;
/// like any value it may be read from several threads at once but changed from one only.
template <typename T>
class RecordList {
public:
    using value_type = T;
    using Element = std::shared_ptr<const T>;

    /// The most elements one chunk holds.
    static constexpr std::size_t chunkSize = 256;

private:
    using Chunk = std::vector<Element>;

    // One state of the list. Never changed while two lists hold it: the changing list copies it
    // first (the chunk table only), and copies a chunk it changes that another state holds.
    struct State {
        std::vector<std::shared_ptr<Chunk>> chunks;
        // starts[c] is the position of the first element of chunks[c].
        std::vector<std::size_t> starts;
        std::size_t size = 0;
        // Every chunk but the last is full, so the chunk of position i is i / chunkSize.
        bool even = true;
        detail::ListAttachments attachments;

        std::size_t chunkOf(std::size_t i) const {
            if (even) return i / chunkSize;
            return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
        }
        const Element& at(std::size_t i) const {
            const std::size_t c = chunkOf(i);
            return (*chunks[c])[i - starts[c]];
        }
    };

public:
    /// A random-access iterator over the records as `const T&`.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        /// The shared element under the iterator.
        [[nodiscard]] const Element& element() const {
            if (i_ - low_ >= high_ - low_) {
                // Outside the chunk last read: find the chunk of `i_`.
                const std::size_t c = state_->chunkOf(i_);
                data_ = state_->chunks[c]->data();
                low_ = state_->starts[c];
                high_ = low_ + state_->chunks[c]->size();
            }
            return data_[i_ - low_];
        }

        reference operator*() const { return *element(); }
        pointer operator->() const { return element().get(); }
        reference operator[](difference_type n) const { return *state_->at(i_ + static_cast<std::size_t>(n)); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++i_;
            return copy;
        }
        const_iterator& operator--() {
            --i_;
            return *this;
        }
        const_iterator operator--(int) {
            auto copy = *this;
            --i_;
            return copy;
        }
        const_iterator& operator+=(difference_type n) {
            i_ += static_cast<std::size_t>(n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            i_ -= static_cast<std::size_t>(n);
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        friend class RecordList;
        const_iterator(const State* state, std::size_t i) : state_(state), i_(i) {}

        const State* state_ = nullptr;
        std::size_t i_ = 0;
        // The chunk last read: positions [low_, high_) are at data_[0...].
        mutable const Element* data_ = nullptr;
        mutable std::size_t low_ = 0;
        mutable std::size_t high_ = 0;
    };
    using iterator = const_iterator;

    RecordList() = default;
    RecordList(std::initializer_list<T> records);
    explicit RecordList(std::vector<T> records);

    /// A list of the given elements, shared as they are (no record is copied).
    [[nodiscard]] static RecordList fromElements(std::vector<Element> elements);

    [[nodiscard]] std::size_t size() const { return state_ ? state_->size : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return *state_->at(i); }
    [[nodiscard]] const T& front() const { return *state_->chunks.front()->front(); }
    [[nodiscard]] const T& back() const { return *state_->chunks.back()->back(); }
    [[nodiscard]] const_iterator begin() const { return const_iterator(state_.get(), 0); }
    [[nodiscard]] const_iterator end() const { return const_iterator(state_.get(), size()); }

    /// The shared element at `i`: compare two of them with `==` to learn, without comparing
    /// records, that they are the same stored record.
    [[nodiscard]] const Element& element(std::size_t i) const { return state_->at(i); }
    /// All elements in one vector, for walks that compare identities. A list of more than one
    /// chunk lays them out once per state, O(n), kept with the state; a walk over the list or
    /// over `begin()...end()` with `element()` costs nothing extra.
    [[nodiscard]] const std::vector<Element>& elements() const;
    /// How many elements from the front of this list and `other`, and then from the back of
    /// what is left, are the same stored records at the same places. Chunks both states still
    /// share are passed whole, so two states one edit apart cost O(chunks + chunkSize) to
    /// compare, never a walk over every element.
    [[nodiscard]] std::pair<std::size_t, std::size_t> sharedEnds(const RecordList& other) const;
    /// Calls `visit(const Element* first, std::size_t count, const void* chunk)` for the elements
    /// at positions [from, to), chunk by chunk in order. `chunk` names a chunk of storage lying
    /// wholly in the range, null for the parts of chunks the range cuts: two lists naming the
    /// same chunk hold the same stored records in it, wherever it stands in each, so a
    /// comparison can pass it over without reading its elements.
    template <typename Visit>
    void forEachChunk(std::size_t from, std::size_t to, Visit visit) const {
        if (!state_ || from >= to) return;
        const State& state = *state_;
        for (std::size_t c = state.chunkOf(from); c < state.chunks.size() && state.starts[c] < to; ++c) {
            const Chunk& chunk = *state.chunks[c];
            const std::size_t start = state.starts[c];
            const std::size_t low = std::max(from, start);
            const std::size_t high = std::min(to, start + chunk.size());
            const bool whole = low == start && high == start + chunk.size();
            visit(chunk.data() + (low - start), high - low, whole ? static_cast<const void*>(&chunk) : nullptr);
        }
    }
    /// Calls `visit(const Element* first, std::size_t count, std::shared_ptr<const void> chunk)`
    /// for every chunk of storage in order, `chunk` holding it. A chunk held so stays as it is:
    /// a list copies a chunk that anything else holds before it changes it, so text worked out
    /// from the chunk's records may be kept under the chunk for as long as it is held.
    template <typename Visit>
    void forEachHeldChunk(Visit visit) const {
        if (!state_) return;
        for (const std::shared_ptr<Chunk>& chunk : state_->chunks) {
            visit(chunk->data(), chunk->size(), std::shared_ptr<const void>(chunk));
        }
    }
    /// True when both lists use the same storage, so they hold the same records.
    [[nodiscard]] bool sharesStorageWith(const RecordList& other) const { return state_ == other.state_; }

    /// The data of type `D` attached to this state of the list, made by `make(*this)` (which
    /// returns a `std::shared_ptr<D>`) and attached when there is none. It lives as long as
    /// this state: until the last list holding the state changes or is dropped. An empty list
    /// keeps nothing: each call makes its data again.
    template <typename D, typename Make>
    [[nodiscard]] std::shared_ptr<D> attachment(Make make) const {
        if (!state_) return make(*this);
        const std::pair<const RecordList*, Make*> context(this, &make);
        const auto made = state_->attachments.findOrMake(
            &detail::attachmentKey<D>,
            [](const void* from) -> std::shared_ptr<void> {
                const auto& [list, maker] = *static_cast<const std::pair<const RecordList*, Make*>*>(from);
                return (*maker)(*list);
            },
            &context);
        return std::static_pointer_cast<D>(made);
    }
    /// A mark of this state of the list, for data worked out from it that is kept elsewhere and
    /// must not keep the state alive: two lists give the same mark exactly when they hold the
    /// same state (two empty lists: null). Holding a mark keeps it unique, never the state.
    [[nodiscard]] std::shared_ptr<const void> stateMark() const {
        if (!state_) return nullptr;
        return attachment<detail::StateMark>([](const RecordList&) { return std::make_shared<detail::StateMark>(); });
    }
    /// The data of type `D` attached to this state; null when there is none.
    template <typename D>
    [[nodiscard]] std::shared_ptr<D> attachment() const {
        if (!state_) return nullptr;
        return std::static_pointer_cast<D>(state_->attachments.find(&detail::attachmentKey<D>));
    }
    /// Attaches `data` to this state of the list, in place of any `D` there: for an owner that
    /// changed the list and knows `data` answers for the new state.
    template <typename D>
    void attach(std::shared_ptr<D> data) const {
        if (state_) state_->attachments.put(&detail::attachmentKey<D>, std::move(data));
    }
    /// Takes the `D` attached to this state, when this list alone holds the state and nothing
    /// else holds the data, so that an owner may change both and attach it again; null
    /// otherwise (the data stays with the state).
    template <typename D>
    [[nodiscard]] std::shared_ptr<D> takeAttachment() {
        if (!state_ || state_.use_count() > 1) return nullptr;
        return std::static_pointer_cast<D>(state_->attachments.take(&detail::attachmentKey<D>));
    }

    void append(T record);
    void append(Element element);
    void insert(std::size_t at, T record);
    void insert(std::size_t at, Element element);
    void replace(std::size_t at, T record);
    void erase(std::size_t at);
    /// Removes every record for which `pred(record)` is true; returns how many were removed.
    template <typename Pred>
    std::size_t eraseIf(Pred pred) {
        if (std::none_of(begin(), end(), pred)) return 0; // leave shared storage shared
        State& state = mutableState();
        std::size_t removed = 0;
        std::vector<std::shared_ptr<Chunk>> kept;
        for (std::size_t c = 0; c < state.chunks.size(); ++c) {
            const Chunk& chunk = *state.chunks[c];
            if (std::none_of(chunk.begin(), chunk.end(), [&](const Element& e) { return pred(*e); })) {
                kept.push_back(state.chunks[c]);
                continue;
            }
            auto survivors = std::make_shared<Chunk>();
            for (const Element& e : chunk) {
                if (pred(*e)) {
                    ++removed;
                } else {
                    survivors->push_back(e);
                }
            }
            if (!survivors->empty()) kept.push_back(std::move(survivors));
        }
        state.chunks = std::move(kept);
        state.size -= removed;
        recount(state);
        return removed;
    }
    void clear() { state_.reset(); }
    void reserve(std::size_t n);
    template <typename It>
    void assign(It first, It last) {
        std::vector<Element> elements;
        for (; first != last; ++first) elements.push_back(std::make_shared<const T>(*first));
        *this = fromElements(std::move(elements));
    }

    /// A plain copy of the records.
    [[nodiscard]] std::vector<T> toVector() const;

    /// Equal when both hold equal records in the same order; shared elements are not compared,
    /// and chunks both states share are passed whole.
    friend bool operator==(const RecordList& a, const RecordList& b) { return a.equals(b); }

private:
    // The elements laid out in one vector, attached to a state of more than one chunk.
    struct LaidOut {
        std::vector<Element> elements;
    };

    // The state to change: this list's own, copied first when another list holds it. Data
    // attached to the state no longer answers for it and is dropped.
    State& mutableState();
    // Chunk `c` of a state being changed, copied first when another state holds it.
    static Chunk& mutableChunk(State& state, std::size_t c);
    static void dropChunk(State& state, std::size_t c);
    // Moves chunk `c + 1` onto the end of chunk `c`.
    static void mergeWithNext(State& state, std::size_t c);
    // Recomputes the starts and evenness from the chunks.
    static void recount(State& state);
    bool equals(const RecordList& other) const;

    // Null for an empty list that was never changed.
    std::shared_ptr<State> state_;
};

// The members that change a list or walk all of it are defined out of the class: a member
// defined in the class is inline, and GCC compiles inline members of a list in every file that
// uses them even where `extern template` says the list is compiled elsewhere.

template <typename T>
RecordList<T>::RecordList(std::vector<T> records) {
    std::vector<Element> elements;
    elements.reserve(records.size());
    for (auto& record : records) elements.push_back(std::make_shared<const T>(std::move(record)));
    *this = fromElements(std::move(elements));
}

template <typename T>
RecordList<T>::RecordList(std::initializer_list<T> records) { assign(records.begin(), records.end()); }

template <typename T>
auto RecordList<T>::fromElements(std::vector<Element> elements) -> RecordList {
    RecordList list;
    if (elements.empty()) return list;
    auto state = std::make_shared<State>();
    state->size = elements.size();
    if (elements.size() <= chunkSize) {
        state->chunks.push_back(std::make_shared<Chunk>(std::move(elements)));
    } else {
        for (std::size_t at = 0; at < elements.size(); at += chunkSize) {
            const auto first = elements.begin() + static_cast<std::ptrdiff_t>(at);
            const auto last = elements.begin() + static_cast<std::ptrdiff_t>(std::min(at + chunkSize, elements.size()));
            state->chunks.push_back(
                std::make_shared<Chunk>(std::make_move_iterator(first), std::make_move_iterator(last)));
        }
    }
    recount(*state);
    list.state_ = std::move(state);
    return list;
}

template <typename T>
auto RecordList<T>::elements() const -> const std::vector<Element>& {
    static const std::vector<Element> none;
    if (!state_) return none;
    if (state_->chunks.size() == 1) return *state_->chunks.front();
    return attachment<LaidOut>([](const RecordList& list) {
        auto laidOut = std::make_shared<LaidOut>();
        laidOut->elements.reserve(list.size());
        for (const auto& chunk : list.state_->chunks) {
            laidOut->elements.insert(laidOut->elements.end(), chunk->begin(), chunk->end());
        }
        return laidOut;
    })->elements;
}

template <typename T>
std::pair<std::size_t, std::size_t> RecordList<T>::sharedEnds(const RecordList& other) const {
    const State* a = state_.get();
    const State* b = other.state_.get();
    if (!a || !b) return {0, 0};
    const std::size_t common = std::min(a->size, b->size);
    std::size_t prefix = 0;
    while (prefix < common) {
        const std::size_t ca = a->chunkOf(prefix);
        const std::size_t cb = b->chunkOf(prefix);
        const std::size_t length = a->chunks[ca]->size();
        if (a->starts[ca] == prefix && b->starts[cb] == prefix && a->chunks[ca] == b->chunks[cb] &&
            length <= common - prefix) {
            prefix += length;
            continue;
        }
        if (a->at(prefix) != b->at(prefix)) break;
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < common - prefix) {
        const std::size_t ia = a->size - 1 - suffix;
        const std::size_t ib = b->size - 1 - suffix;
        const std::size_t ca = a->chunkOf(ia);
        const std::size_t cb = b->chunkOf(ib);
        const std::size_t length = a->chunks[ca]->size();
        if (ia + 1 == a->starts[ca] + length && ib + 1 == b->starts[cb] + b->chunks[cb]->size() &&
            a->chunks[ca] == b->chunks[cb] && length <= common - prefix - suffix) {
            suffix += length;
            continue;
        }
        if (a->at(ia) != b->at(ib)) break;
        ++suffix;
    }
    return {prefix, suffix};
}

template <typename T>
void RecordList<T>::append(T record) { append(std::make_shared<const T>(std::move(record))); }

template <typename T>
void RecordList<T>::append(Element element) {
    State& state = mutableState();
    if (state.chunks.empty() || state.chunks.back()->size() == chunkSize) {
        state.chunks.push_back(std::make_shared<Chunk>());
        state.starts.push_back(state.size);
    }
    mutableChunk(state, state.chunks.size() - 1).push_back(std::move(element));
    ++state.size;
}

template <typename T>
void RecordList<T>::insert(std::size_t at, T record) {
    insert(at, std::make_shared<const T>(std::move(record)));
}

template <typename T>
void RecordList<T>::insert(std::size_t at, Element element) {
    if (at == size()) {
        append(std::move(element));
        return;
    }
    State& state = mutableState();
    const std::size_t c = state.chunkOf(at);
    Chunk& chunk = mutableChunk(state, c);
    chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(at - state.starts[c]), std::move(element));
    ++state.size;
    for (std::size_t k = c + 1; k < state.starts.size(); ++k) ++state.starts[k];
    if (chunk.size() > chunkSize) {
        // Split the full chunk in two halves.
        const auto half = static_cast<std::ptrdiff_t>(chunk.size() / 2);
        auto second = std::make_shared<Chunk>(std::make_move_iterator(chunk.begin() + half),
                                              std::make_move_iterator(chunk.end()));
        chunk.erase(chunk.begin() + half, chunk.end());
        const std::size_t secondStart = state.starts[c] + chunk.size();
        state.chunks.insert(state.chunks.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(second));
        state.starts.insert(state.starts.begin() + static_cast<std::ptrdiff_t>(c) + 1, secondStart);
    }
    state.even = false;
}

template <typename T>
void RecordList<T>::replace(std::size_t at, T record) {
    State& state = mutableState();
    const std::size_t c = state.chunkOf(at);
    mutableChunk(state, c)[at - state.starts[c]] = std::make_shared<const T>(std::move(record));
}

template <typename T>
void RecordList<T>::erase(std::size_t at) {
    State& state = mutableState();
    const std::size_t c = state.chunkOf(at);
    Chunk& chunk = mutableChunk(state, c);
    chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(at - state.starts[c]));
    --state.size;
    for (std::size_t k = c + 1; k < state.starts.size(); ++k) --state.starts[k];
    if (c + 1 == state.chunks.size()) {
        if (chunk.empty()) dropChunk(state, c);
        return;
    }
    state.even = false;
    if (chunk.empty()) {
        dropChunk(state, c);
        return;
    }
    // Keep chunks from thinning out: a chunk that fits into its neighbour joins it.
    if (c + 1 < state.chunks.size() && chunk.size() + state.chunks[c + 1]->size() <= chunkSize) {
        mergeWithNext(state, c);
    } else if (c > 0 && chunk.size() + state.chunks[c - 1]->size() <= chunkSize) {
        mergeWithNext(state, c - 1);
    }
}

template <typename T>
void RecordList<T>::reserve(std::size_t n) { mutableState().chunks.reserve(n / chunkSize + 1); }

template <typename T>
std::vector<T> RecordList<T>::toVector() const {
    std::vector<T> out;
    out.reserve(size());
    for (const auto& record : *this) {
        out.push_back(record);
    }
    return out;
}

template <typename T>
bool RecordList<T>::equals(const RecordList& other) const {
    if (state_ == other.state_) {
        return true;
    }
    if (size() != other.size()) {
        return false;
    }
    // The shared ends are equal without a look: only the stretch between them is compared.
    const auto [prefix, suffix] = sharedEnds(other);
    const auto last = end() - static_cast<std::ptrdiff_t>(suffix);
    for (auto x = begin() + static_cast<std::ptrdiff_t>(prefix), y = other.begin() + static_cast<std::ptrdiff_t>(prefix);
         x != last; ++x, ++y) {
        if (x.element() != y.element() && !(*x == *y)) {
            return false;
        }
    }
    return true;
}

template <typename T>
auto RecordList<T>::mutableState() -> State& {
    if (!state_) {
        state_ = std::make_shared<State>();
    } else if (state_.use_count() > 1) {
        state_ = std::make_shared<State>(*state_);
    } else {
        state_->attachments.clear();
    }
    return *state_;
}

template <typename T>
auto RecordList<T>::mutableChunk(State& state, std::size_t c) -> Chunk& {
    auto& chunk = state.chunks[c];
    if (chunk.use_count() > 1) {
        auto copy = std::make_shared<Chunk>();
        copy->reserve(std::max(chunk->size() + 1, std::min(chunkSize, 2 * chunk->size())));
        copy->assign(chunk->begin(), chunk->end());
        chunk = std::move(copy);
    }
    return *chunk;
}

template <typename T>
void RecordList<T>::dropChunk(State& state, std::size_t c) {
    state.chunks.erase(state.chunks.begin() + static_cast<std::ptrdiff_t>(c));
    state.starts.erase(state.starts.begin() + static_cast<std::ptrdiff_t>(c));
}

template <typename T>
void RecordList<T>::mergeWithNext(State& state, std::size_t c) {
    Chunk& into = mutableChunk(state, c);
    const Chunk& next = *state.chunks[c + 1];
    into.insert(into.end(), next.begin(), next.end());
    dropChunk(state, c + 1);
    state.even = false;
}

template <typename T>
void RecordList<T>::recount(State& state) {
    state.starts.resize(state.chunks.size());
    std::size_t at = 0;
    state.even = true;
    for (std::size_t c = 0; c < state.chunks.size(); ++c) {
        state.starts[c] = at;
        at += state.chunks[c]->size();
        if (c + 1 < state.chunks.size() && state.chunks[c]->size() != chunkSize) state.even = false;
    }
}

// The lists of the books' records (the members of `Workspace`) are compiled once, in the
// records area (core/records/*RecordLists.cpp); the files that use them only call them. A list
// of any other kind is compiled where it is used, as any template is.
struct Account;
struct AgentProposal;
struct Attachment;
struct Brand;
struct Budget;
struct BusinessDocument;
struct ChangeSet;
struct Contact;
struct Goal;
struct Holding;
struct ImportRule;
struct InvestmentRevaluation;
struct InvestmentTrade;
struct JournalEntry;
struct PendingChange;
struct ProposalOutcome;
struct Reconciliation;
struct RecurringItem;
struct ReportNote;
struct Scenario;
struct SetupNote;
struct TaxCode;
struct TaxFiling;

extern template class RecordList<Account>;
extern template class RecordList<AgentProposal>;
extern template class RecordList<Attachment>;
extern template class RecordList<Brand>;
extern template class RecordList<Budget>;
extern template class RecordList<BusinessDocument>;
extern template class RecordList<ChangeSet>;
extern template class RecordList<Contact>;
extern template class RecordList<Goal>;
extern template class RecordList<Holding>;
extern template class RecordList<ImportRule>;
extern template class RecordList<InvestmentRevaluation>;
extern template class RecordList<InvestmentTrade>;
extern template class RecordList<JournalEntry>;
extern template class RecordList<PendingChange>;
extern template class RecordList<ProposalOutcome>;
extern template class RecordList<Reconciliation>;
extern template class RecordList<RecurringItem>;
extern template class RecordList<ReportNote>;
extern template class RecordList<Scenario>;
extern template class RecordList<SetupNote>;
extern template class RecordList<TaxCode>;
extern template class RecordList<TaxFiling>;

} // namespace kelvo
