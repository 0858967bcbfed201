#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;
class Ledger;

/// What the chart page shows: one type or all, archived accounts or not, only used accounts or
/// all, a search text, and one account revealed whatever the other choices say.
struct ChartFilter {
    /// Only the section of this type; none: all five sections.
    std::optional<AccountType> type;
    /// Archived accounts are shown as rows.
    bool showArchived = false;
    /// Accounts that no journal line names are hidden.
    bool hideUnused = false;
    /// The search text as typed.
    std::string query;
    /// One account shown whatever the other choices say.
    std::optional<Uuid> reveal;

    /// `query` without white space and line breaks at its ends (a view into `query`); empty
    /// means no search.
    [[nodiscard]] std::string_view search() const;

    /// All five fields equal.
    friend bool operator==(const ChartFilter&, const ChartFilter&) = default;
};

/// The totals that check that the books balance on a date, in the reporting currency.
struct ChartSummary {
    /// Sum of the balances of all asset accounts.
    Decimal assets;
    /// Sum of the balances of all liability accounts.
    Decimal liabilities;
    /// Sum of the balances of all equity accounts plus `earlierYears`.
    Decimal equity;
    /// Earnings of the fiscal years before the one that contains the date.
    Decimal earlierYears;
    /// Income less expenses of the fiscal year to the date.
    Decimal incomeLessExpenses;

    /// `assets` − (`liabilities` + `equity` + `incomeLessExpenses`).
    [[nodiscard]] Decimal difference() const { return assets - (liabilities + equity + incomeLessExpenses); }
    /// Whether `difference()` is exactly 0.
    [[nodiscard]] bool isBalanced() const { return difference().isZero(); }

    /// All five fields equal.
    friend bool operator==(const ChartSummary&, const ChartSummary&) = default;
};

/// The chart page as a value: sections by account type, groups and rows with their balances on
/// a date, and the summary of the whole chart. Computed on demand; never stored.
struct ChartTree {
    /// Hidden archived accounts that still carry a balance.
    struct ArchivedNote {
        /// The accounts, in account order.
        std::vector<Account> accounts;
        /// The sum of their balances.
        Decimal balance;
        friend bool operator==(const ArchivedNote&, const ArchivedNote&) = default;
    };
    /// One account shown.
    struct Row {
        /// The account.
        Account account;
        /// Its chart balance on the date; 0 when it has none.
        Decimal balance;
        /// Some journal line (of any status) names the account.
        bool isUsed = false;
        /// A search is active and the account name contains it.
        bool nameMatches = false;
        /// Shown only because it is the revealed account while archived accounts are hidden.
        bool isRevealed = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    /// The accounts of one group of a section.
    struct Group {
        /// The group name the accounts carry.
        std::string name;
        /// Sum of the balances of every account of the group, hidden ones included.
        Decimal total;
        /// Accounts of the group not hidden as archived.
        int count = 0;
        /// Rows shown, in account order.
        std::vector<Row> rows;
        /// Hidden archived accounts of the group with a balance.
        std::optional<ArchivedNote> note;
        /// A search is active and the group name contains it.
        bool nameMatches = false;
        friend bool operator==(const Group&, const Group&) = default;
    };
    /// The accounts of one type.
    struct Section {
        /// The section's account type.
        AccountType type = AccountType::asset;
        /// Sum of the balances of every account of the type (for equity plus the earlier years'
        /// earnings), hidden ones included.
        Decimal total;
        /// Accounts of the type not hidden as archived.
        int count = 0;
        /// Accounts of the type that pass every filter (an archived one only when archived
        /// accounts are shown).
        int shown = 0;
        /// Rows of accounts without a group.
        std::vector<Row> loose;
        /// Hidden archived accounts without a group that carry a balance.
        std::optional<ArchivedNote> looseNote;
        /// Groups with rows or a note, in group order.
        std::vector<Group> groups;
        /// Equity only: the earlier years' earnings when not 0 and no search is active.
        std::optional<Decimal> earlierYears;
        friend bool operator==(const Section&, const Section&) = default;
    };

    /// At most five sections, in the order asset, liability, equity, income, expense.
    std::vector<Section> sections;
    /// Totals of the whole chart on the date, never filtered.
    ChartSummary summary;
    /// Accounts of the filtered type(s) not hidden as archived.
    int accountCount = 0;
    /// Archived accounts of the filtered type(s) while hidden; 0 when shown.
    int archivedHidden = 0;
    /// Sum of the sections' `shown`.
    int shownCount = 0;

    /// The account ids of every row in display order: by section, loose rows first, then the
    /// rows of each group.
    [[nodiscard]] std::vector<Uuid> order() const;
    /// The groups, over all sections, that have at least one row.
    [[nodiscard]] int shownGroups() const;

    friend bool operator==(const ChartTree&, const ChartTree&) = default;
};

/// Chart balances keyed by account id.
using ChartBalances = std::unordered_map<Uuid, Decimal>;

/// The chart balance of every account of `books` on `asOf` (`Ledger::yearBalance`: all time for
/// the balance-sheet types, the fiscal year to the date for income and expense), from one walk
/// over the entries of `ledger`, or of `ledgerOf(books)` built for the call when none is given.
[[nodiscard]] ChartBalances chartBalances(const Workspace& books, LocalDate asOf, const Ledger* ledger = nullptr);

/// The summary of the whole chart on `asOf`. `ledger` and `balances` are taken when given (the
/// balances must be `chartBalances` of the same books, date and ledger), else computed once.
[[nodiscard]] ChartSummary chartSummary(const Workspace& books, LocalDate asOf, const Ledger* ledger = nullptr,
                                        const ChartBalances* balances = nullptr);

/// What every chart tree of one state of the books on one date shares, whatever the filter:
/// the balances, the summary and the accounts some journal line names. Worked out once per
/// books state and date, so that changing the tab, the filters or the search walks no entry.
struct ChartBasis {
    /// The date the balances are taken on.
    LocalDate asOf;
    ChartBalances balances;
    ChartSummary summary;
    /// How many lines of the entries (of any status) name each account; an account named by
    /// none is missing or at 0.
    std::unordered_map<Uuid, std::size_t> lines;
    /// The entries the line counts were made from, shared with that state of the journal, so a
    /// basis of a later state follows the entries that changed instead of reading them all.
    RecordList<JournalEntry> entries;

    /// Whether a line of any entry (of any status) names `accountID`.
    [[nodiscard]] bool uses(const Uuid& accountID) const;
};

/// The basis of `books` on `asOf`: one ledger, whose table of posted lines gives the balances
/// and the earlier years' earnings, and the lines of each account, counted in a walk over the
/// entries or, given the basis of a state of the journal a few edits before
/// (`mostFollowedChanges`), moved from its counts by the entries that changed.
[[nodiscard]] ChartBasis chartBasis(const Workspace& books, LocalDate asOf, const ChartBasis* before = nullptr);

/// How a group's name reads on screen, where that differs from its stored name (a suggested
/// group in the interface language); a search finds a group by either. Called once per group
/// of a section while searching.
using ShownGroupName = std::function<std::string(std::string_view stored)>;

/// The chart page under `filter` from a basis of the same books: O(accounts), no entry read.
[[nodiscard]] ChartTree chartTree(const Workspace& books, const ChartFilter& filter, const ChartBasis& basis,
                                  const ShownGroupName& shownGroupName = {});

/// The chart page on `asOf` under `filter`: `chartTree` of a basis made for the call.
[[nodiscard]] ChartTree chartTree(const Workspace& books, const ChartFilter& filter, LocalDate asOf);

} // namespace kelvo
