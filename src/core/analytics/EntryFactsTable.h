#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/SharedRuns.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// What one posted entry brings to the analytic figures, worked out once.
struct EntryFacts {
    /// The entry, shared with the state of the journal the facts were made from.
    std::shared_ptr<const JournalEntry> entry;
    /// Sorts the facts as the books order their entries; the numbers leave room between them
    /// for an entry an edit puts between two others.
    std::size_t order = 0;
    LocalDate date;
    Decimal revenue;         ///< credit less debit on the business income accounts
    Decimal costs;           ///< debit less credit on the expense accounts, investment results left out
    Decimal cash;            ///< the entry's cash effect (debit positive)
    Decimal worth;           ///< credit less debit on the equity, income and expense accounts
    bool investment = false; ///< made by an investment trade or revaluation
    bool recurringRevenue = false;

    friend bool operator==(const EntryFacts&, const EntryFacts&) = default;
};

/// The facts of every posted entry of one state of the journal, by date (books order within a
/// day), with the cash and equity through any day and, per recurring item, the posted entries
/// it made. The facts lie in runs shared with the tables of the states an edit or a few apart
/// (`SharedRuns`), each run's sums kept beside it, so that the table of the state after an
/// edit is derived from the one before by the entries that changed (`EntryChanges`).
///
/// One table is made per state of the journal and set of `Inputs`, and shared by the readers of
/// that state while one holds it (`of`, through `FollowedTable`). Holds the entries it
/// describes (shared with the journal), never the books: it may outlive them. Immutable once
/// made.
///
/// Costs, n posted entries: making the table values every line of them once and sorts them by
/// date, O(L + n log n); deriving it across an edit costs the changed entries' lines, the runs
/// they fall in and the list of runs, O(n / runSize + runSize); `posted`, `totals`, `cashThrough`
/// and `worthThrough` cost O(log n + runSize) and the facts handed out (`totals`: and the runs
/// of the stretch).
class EntryFactsTable {
public:
    /// What each account adds to an entry's facts.
    enum Role : std::uint8_t { incomeRole = 1, expenseRole = 2, cashRole = 4, worthRole = 8 };

    /// What the facts are made of besides the entries: the books' other lists, read once per
    /// books state. Two tables of equal inputs answer alike for equal entries.
    struct Inputs {
        int scale = 0;                                ///< the reporting currency's minor units
        std::unordered_map<Uuid, std::uint8_t> roles; ///< by account id, the `Role`s; accounts of none left out
        std::unordered_set<Uuid> investmentEntries;   ///< entries an investment trade or revaluation made
        std::unordered_set<Uuid> recurringEntries;    ///< entries of documents a recurring item made

        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    /// The sums of the facts over a stretch of days.
    struct Totals {
        Decimal revenue;
        Decimal costs;
        Decimal recurringRevenue; ///< the revenue of the facts that are `recurringRevenue`
        Decimal cashIn;           ///< the cash coming in, investment entries left out
        Decimal cashOut;          ///< the cash going out (positive), investment entries left out
        Decimal cash;
        Decimal worth;

        void add(const EntryFacts& f);
        void add(const Totals& other);
    };

    using Facts = SharedRuns<EntryFacts>;
    /// Consecutive facts by date, to walk with range-for.
    using Range =
        std::ranges::subrange<Facts::const_iterator, Facts::const_iterator, std::ranges::subrange_kind::sized>;

    /// The most facts a run holds after it is made; a run an edit grows beyond twice that is split.
    static constexpr std::size_t runSize = Facts::runSize;

    /// Works out the facts of every posted entry of `entries`.
    EntryFactsTable(const RecordList<JournalEntry>& entries, Inputs inputs);

    /// The table of `entries` and `inputs`: the one another reader of this state holds, else one
    /// derived from the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const EntryFactsTable> of(const RecordList<JournalEntry>& entries,
                                                                   Inputs inputs);

    [[nodiscard]] const Inputs& inputs() const noexcept { return inputs_; }
    /// How many posted entries there are.
    [[nodiscard]] std::size_t size() const noexcept { return facts_.size(); }
    /// Every fact, by date.
    [[nodiscard]] Range all() const { return {facts_.begin(), facts_.end(), facts_.size()}; }
    /// The facts dated from `from` through `to`.
    [[nodiscard]] Range posted(LocalDate from, LocalDate to) const;
    /// The earliest posted entry's date; none without posted entries.
    [[nodiscard]] std::optional<LocalDate> earliest() const;
    /// The totals of the facts dated from `from` through `to`.
    [[nodiscard]] Totals totals(LocalDate from, LocalDate to) const;
    /// The sum of `EntryFacts::cash` over the facts dated on or before `asOf`.
    [[nodiscard]] Decimal cashThrough(LocalDate asOf) const { return through(asOf).cash; }
    /// The sum of `EntryFacts::worth` over the facts dated on or before `asOf`.
    [[nodiscard]] Decimal worthThrough(LocalDate asOf) const { return through(asOf).worth; }
    /// The posted entries the recurring item `itemID` made, in books order.
    [[nodiscard]] std::vector<std::shared_ptr<const JournalEntry>> made(const Uuid& itemID) const;

private:
    // An entry a recurring item made, with its facts' order.
    struct MadeEntry {
        std::size_t order = 0;
        std::shared_ptr<const JournalEntry> entry;
    };
    using Made = std::vector<MadeEntry>;

    explicit EntryFactsTable(Inputs inputs) : inputs_(std::move(inputs)) {}
    // The table of `entries`, which `changes` lead to from `lastEntries`, the state `before` was
    // made from. Null when the changes cannot be followed: a removed entry's facts are not among
    // the facts, or no order is left between an added entry's neighbours.
    [[nodiscard]] static std::shared_ptr<const EntryFactsTable> following(const EntryFactsTable& before,
                                                                          const RecordList<JournalEntry>& lastEntries,
                                                                          const EntryChanges& changes,
                                                                          const RecordList<JournalEntry>& entries);
    [[nodiscard]] EntryFacts factsOf(const std::shared_ptr<const JournalEntry>& entry, std::size_t order) const;
    // Works out the totals of the runs, taking those of the runs `before` shares from it.
    void sum(const EntryFactsTable* before);
    // The totals of the facts dated on or before `asOf`.
    [[nodiscard]] Totals through(LocalDate asOf) const;

    Inputs inputs_;
    Facts facts_;
    std::vector<Totals> runTotals_;    ///< the totals of each run
    std::vector<Totals> totalsBefore_; ///< the totals of the runs before each; one more, of all
    std::unordered_map<Uuid, std::shared_ptr<const Made>> made_; ///< by item, in books order
    std::size_t nextOrder_ = 0;                                  ///< past the order of every fact
};

} // namespace kelvo
