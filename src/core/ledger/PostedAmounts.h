#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/SharedRuns.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// The posted lines of one state of the journal, each valued once in the reporting currency
/// (`JournalLine::reportingAmount` at one scale) and laid out by date in runs of a few hundred
/// rows, with each account's total over all of them. The sums by account and date range read
/// them instead of visiting every entry record, find an account by a small number rather than
/// by hashing its id on every line, and read only the rows inside the range or, when fewer,
/// those outside it (taken off the totals): a balance through today or a month's results cost
/// the accounts and the few rows dated after today or within the month, not the journal. The
/// walk that values the lines also counts the entries waiting as drafts.
///
/// One table is made per state of the journal and scale, and shared by every reader of that
/// state while one of them holds it (`of`). The state keeps only a weak reference and the
/// program keeps the one table asked for last, with the state of the journal it was made from
/// (which that keeps alive), so the next reader of the current books finds it while the states
/// kept for undo hold none, and the table of a state a few edits further on
/// (`mostFollowedChanges`) is derived from it by the entries that changed: it shares every run
/// of rows the changes leave alone. Immutable once made; safe to read from several threads.
///
/// Costs, n entries with L posted lines over a span of D days: making the table values every
/// line once and orders the posted entries by date in O(n + D) (a span of days far wider than
/// the entries is sorted instead, O(n log n)); deriving it from the table of a state a few
/// edits before costs the changed entries' lines, the runs they fall in and the list of runs
/// (`SharedRuns`), O(L / runSize + runSize) for an edit; `sums` costs O(accounts + log L +
/// runSize) plus the accounts of each run wholly inside its range or, when fewer, outside it.
class PostedAmounts {
public:
    /// One posted line: its entry's date, the number of its account in `accounts()`, and its
    /// reporting amount, debit positive.
    struct Row {
        LocalDate date;
        std::uint32_t account = 0;
        Decimal amount;
    };

    /// What the rows of one account in a date range add up to, and how many there are.
    struct Sum {
        Decimal amount;
        std::size_t rows = 0;
    };

    /// The most rows a run of the table holds after it is made; a run an edit grows beyond
    /// twice that is split.
    static constexpr std::size_t runSize = SharedRuns<Row>::runSize;

    /// Values every posted line of `entries` at `scale` decimals.
    PostedAmounts(const RecordList<JournalEntry>& entries, int scale);

    /// The table of `entries` at `scale`: the one another reader of this state holds, else one
    /// derived from the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const PostedAmounts> of(const RecordList<JournalEntry>& entries, int scale);

    [[nodiscard]] int scale() const noexcept { return scale_; }
    /// The account ids the rows name, each once (and in a derived table perhaps some whose rows
    /// all left), in the order they came.
    [[nodiscard]] const std::vector<Uuid>& accounts() const noexcept { return accounts_; }
    /// How many rows there are.
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
    /// How many entries of the state are drafts.
    [[nodiscard]] std::size_t drafts() const noexcept { return drafts_.size(); }
    /// The entries of the state that are drafts, shared with it, in no set order (books order
    /// in a table made afresh; a derived table adds the drafts an edit brought at the end).
    [[nodiscard]] const std::vector<std::shared_ptr<const JournalEntry>>& draftEntries() const noexcept {
        return drafts_;
    }

    /// For each account of `accounts()`, indexed by `Row::account`, the sum of its rows dated
    /// from `from` (when given) through `through` (when given), both included.
    [[nodiscard]] std::vector<Sum> sums(const std::optional<LocalDate>& from,
                                        const std::optional<LocalDate>& through) const;

private:
    explicit PostedAmounts(int scale) : scale_(scale) {}
    // The table of the state `changes` lead to from the state `before` was made from: its rows
    // less those of the entries removed, plus those of the entries added, in copies of the runs
    // they fall in. Null when a removed entry's row is not among the rows (the tables do not
    // belong together).
    [[nodiscard]] static std::shared_ptr<const PostedAmounts> following(const PostedAmounts& before,
                                                                        const EntryChanges& changes);
    // Adds `row` to the totals of its account (which `sign` -1 takes it off).
    void count(const Row& row, int sign);
    // Works out the sums of each run of rows, taking those of the runs `before` shares from it.
    void sumRuns(const PostedAmounts* before);
    // Adds the rows at positions [from, to) to `result` (takes them off when `takeOff`): the
    // sums of the runs wholly inside, and the rows of the runs the range cuts.
    void add(std::vector<Sum>& result, std::size_t from, std::size_t to, bool takeOff) const;

    int scale_;
    std::vector<Uuid> accounts_;
    // Every row by date, in runs shared by the tables of states an edit or a few apart.
    SharedRuns<Row> rows_;
    // Every row of each account, indexed like `accounts_`.
    std::vector<Sum> totals_;
    // For each run of `rows_`, the sum of each account it has rows of, by account number; shared
    // with the tables that share the run.
    std::vector<std::shared_ptr<const std::vector<std::pair<std::uint32_t, Sum>>>> runSums_;
    std::vector<std::shared_ptr<const JournalEntry>> drafts_;
};

} // namespace kelvo
