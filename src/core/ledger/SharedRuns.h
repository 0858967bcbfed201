#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace kelvo {

/// Rows kept in order in runs of at most `runSize` (twice that after edits), each run shared
/// by the tables of states an edit or a few apart: the layout of a table worked out from a
/// state of the journal that the table of the next state derives from by copying only the runs
/// an edit changes (`Editor`). Immutable once made; safe to read from several threads.
///
/// Costs, n rows: copying it copies the list of runs, O(n / runSize); finding a position by a
/// predicate, O(log n); an edit through `Editor`, the list of runs and the runs it changes.
template <typename Row>
class SharedRuns {
public:
    /// The most rows a run holds when laid out; a run an edit grows beyond twice that is split.
    static constexpr std::size_t runSize = 512;
    using Run = std::vector<Row>;

    /// A forward iterator over the rows, run after run.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator() = default;
        const_iterator(const std::shared_ptr<const Run>* run, std::size_t at) : run_(run), at_(at) {}
        reference operator*() const { return (**run_)[at_]; }
        pointer operator->() const { return &(**run_)[at_]; }
        const_iterator& operator++() {
            if (++at_ == (*run_)->size()) {
                ++run_;
                at_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const std::shared_ptr<const Run>* run_ = nullptr;
        std::size_t at_ = 0;
    };

    /// Rows taken in their order and laid out in runs of `runSize` as they come, so that none
    /// is moved again: a table of a large journal is made in fresh memory, and a list of all its
    /// rows copied into runs after would touch each page twice.
    class Layout {
    public:
        /// Adds `row` after those added before; the row as kept, until the next one is added.
        Row& add(Row row) {
            if (run_.size() == runSize) close();
            if (run_.empty()) run_.reserve(runSize);
            return run_.emplace_back(std::move(row));
        }
        /// The rows added, in their runs.
        [[nodiscard]] SharedRuns finish() && {
            close();
            SharedRuns made;
            made.runs_ = std::move(runs_);
            made.place();
            return made;
        }

    private:
        void close() {
            if (run_.empty()) return;
            runs_.push_back(std::make_shared<const Run>(std::move(run_)));
            run_ = Run();
        }

        std::vector<std::shared_ptr<const Run>> runs_;
        Run run_;
    };

    SharedRuns() = default;
    /// `rows`, in their order, laid out in runs of `runSize`.
    explicit SharedRuns(std::vector<Row> rows) {
        Layout layout;
        for (Row& row : rows) layout.add(std::move(row));
        *this = std::move(layout).finish();
    }

    [[nodiscard]] std::size_t size() const noexcept { return starts_.empty() ? 0 : starts_.back(); }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] const_iterator begin() const { return const_iterator(runs_.data(), 0); }
    [[nodiscard]] const_iterator end() const { return const_iterator(runs_.data() + runs_.size(), 0); }
    /// The row at position `i`, O(log runs).
    [[nodiscard]] const Row& operator[](std::size_t i) const {
        const std::size_t r = runOf(i);
        return (*runs_[r])[i - starts_[r]];
    }

    /// The rows from position `i` on.
    [[nodiscard]] const_iterator at(std::size_t i) const {
        if (i >= size()) return end();
        const std::size_t r = runOf(i);
        return const_iterator(runs_.data() + r, i - starts_[r]);
    }
    /// How many runs hold the rows; run `r`, the same object in every table that shares it
    /// (so what is worked out from a run can be kept with it); the position of its first row.
    [[nodiscard]] std::size_t runs() const noexcept { return runs_.size(); }
    [[nodiscard]] const Run& run(std::size_t r) const { return *runs_[r]; }
    [[nodiscard]] std::size_t runStart(std::size_t r) const { return starts_[r]; }
    /// The run that holds position `i` (`runs()` past the last row).
    [[nodiscard]] std::size_t runAt(std::size_t i) const { return i >= size() ? runs() : runOf(i); }

    /// The position of the first row for which `before(row)` is false (the rows being ordered
    /// so that those it is true for come first).
    template <typename Before>
    [[nodiscard]] std::size_t partitionPoint(Before&& before) const {
        const auto run = std::partition_point(runs_.begin(), runs_.end(),
                                              [&](const std::shared_ptr<const Run>& each) { return before(each->back()); });
        if (run == runs_.end()) return size();
        const auto at = static_cast<std::size_t>(run - runs_.begin());
        return starts_[at] +
               static_cast<std::size_t>(std::partition_point((*run)->begin(), (*run)->end(), before) - (*run)->begin());
    }

    /// Calls `visit(row)` for the rows at positions [from, to).
    template <typename Visit>
    void forEach(std::size_t from, std::size_t to, Visit&& visit) const {
        if (from >= to) return;
        for (std::size_t r = runOf(from); r < runs_.size() && starts_[r] < to; ++r) {
            const Run& run = *runs_[r];
            const std::size_t low = std::max(from, starts_[r]) - starts_[r];
            const std::size_t high = std::min(to, starts_[r + 1]) - starts_[r];
            for (std::size_t i = low; i < high; ++i) visit(run[i]);
        }
    }

    /// Changes to the rows of one table that make those of another, sharing every run they
    /// leave alone: a run is copied the first time it changes.
    class Editor {
    public:
        explicit Editor(const SharedRuns& from) : shared_(from.runs_) {
            if (shared_.empty()) shared_.push_back(std::make_shared<const Run>());
            own_.resize(shared_.size());
        }

        [[nodiscard]] std::size_t runs() const noexcept { return shared_.size(); }
        [[nodiscard]] const Run& run(std::size_t r) const { return own_[r] ? *own_[r] : *shared_[r]; }
        /// Run `r`, to change.
        Run& change(std::size_t r) {
            if (!own_[r]) own_[r] = std::make_shared<Run>(*shared_[r]);
            return *own_[r];
        }
        /// Puts `row` in the last run whose first row is not after it (else the first run),
        /// after the rows not after it, by `earlier`.
        template <typename Earlier>
        void insert(Row row, Earlier&& earlier) {
            std::size_t into = 0;
            for (std::size_t r = 0; r < runs(); ++r) {
                if (!run(r).empty() && !earlier(row, run(r).front())) into = r;
            }
            Run& rows = change(into);
            rows.insert(std::upper_bound(rows.begin(), rows.end(), row, earlier), std::move(row));
        }
        /// The rows as changed: the runs in order, a grown one split in two and an emptied one
        /// dropped.
        [[nodiscard]] SharedRuns finish() && {
            SharedRuns made;
            made.runs_.reserve(shared_.size() + 1);
            for (std::size_t r = 0; r < shared_.size(); ++r) {
                const Run& rows = run(r);
                if (rows.empty()) continue;
                if (!own_[r] || rows.size() <= 2 * runSize) {
                    made.runs_.push_back(own_[r] ? std::shared_ptr<const Run>(std::move(own_[r])) : shared_[r]);
                    continue;
                }
                const auto half = rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2);
                made.runs_.push_back(std::make_shared<const Run>(rows.begin(), half));
                made.runs_.push_back(std::make_shared<const Run>(half, rows.end()));
            }
            made.place();
            return made;
        }

    private:
        std::vector<std::shared_ptr<const Run>> shared_;
        std::vector<std::shared_ptr<Run>> own_;
    };

private:
    // The run that holds position `i` (or the last run's end).
    [[nodiscard]] std::size_t runOf(std::size_t i) const {
        return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
    }
    // Recomputes `starts_` from the runs.
    void place() {
        starts_.assign(1, 0);
        for (const auto& run : runs_) starts_.push_back(starts_.back() + run->size());
    }

    // No run is empty.
    std::vector<std::shared_ptr<const Run>> runs_;
    // starts_[r] is the position of the first row of run r; one more at the end, the size.
    std::vector<std::size_t> starts_;
};

} // namespace kelvo
