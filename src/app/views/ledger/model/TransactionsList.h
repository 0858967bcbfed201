#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/views/kit/model/ListPeriod.h"
#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/PeriodChoice.h"
#include "core/ledger/EntryChanges.h"
#include "core/records/Journal.h"

namespace kelvo {

class AccountIndex;
class LedgerNames;
class Preferences;
struct Workspace;

/// What the transactions and journal screens list: the entries of a period (every date while
/// searching), by account, tab and search, newest first and grouped by week. Pure functions of
/// the books and the page's filters, tested without a display.
namespace TransactionsList {

/// An entry of the books, shared with their storage so it outlives an edit of the books.
using Entry = std::shared_ptr<const JournalEntry>;

/// The four tabs, in order; their English titles are their identities.
inline constexpr std::array<std::string_view, 4> tabs{"All", "Money in", "Money out", "Journals"};

/// The tab a page opened on `initialTab` shows: "Manual journals" is "Journals".
[[nodiscard]] std::string initialTab(std::string_view initialTab);

/// The page's filters.
struct Filters {
    std::string tab = "All";
    PeriodChoice period = PeriodChoice::ofPreset(DatePreset::thisMonth);
    std::optional<Uuid> accountID;
    /// The search as typed.
    std::string query;
    bool showVoided = false;
    friend bool operator==(const Filters&, const Filters&) = default;
};

/// The search as it is applied: spaces and tabs trimmed from both ends.
[[nodiscard]] std::string_view searchTerm(std::string_view query) noexcept;
[[nodiscard]] inline bool searching(std::string_view query) noexcept { return !searchTerm(query).empty(); }

/// The period's first and last day, none for a period without bounds (all time).
[[nodiscard]] std::optional<DateRange> periodDates(const PeriodChoice& period, const ListPeriod::BooksDates& dates);

/// The base list: the entries dated after the books' opening date (1900-01-01 without one),
/// void ones only with `showVoided`, in the period unless searching, with a line on the
/// account when one is chosen. In the books' order.
[[nodiscard]] std::vector<Entry> inPeriod(const Workspace& books, const Filters& filters,
                                          const ListPeriod::BooksDates& dates);

/// Whether `a` is listed before `b`: the later date first, then the greater number as text.
[[nodiscard]] bool listedBefore(const JournalEntry& a, const JournalEntry& b) noexcept;
/// `entries` in list order, stably (entries equal by date and number keep their order).
[[nodiscard]] std::vector<Entry> sorted(std::vector<Entry> entries);

/// Brings `sortedBase`, the base list of the books' entries `before` in list order, to the base
/// list of `after` when the entries changed by a few entries added, replaced, removed or
/// recorded again at the end (see `entryChanges`), the opening date and filters staying, and
/// returns the entries it took out and put in. None when more changed, or when an added entry
/// ties in date and number with a listed one (their order then follows the books'):
/// `sortedBase` is then left part-way and the list is to be made in full.
[[nodiscard]] std::optional<EntryChanges> patch(std::vector<Entry>& sortedBase, const RecordList<JournalEntry>& before,
                                                const Workspace& after, const Filters& filters,
                                                const ListPeriod::BooksDates& dates);

/// Takes `changes.removed` out of `sorted`, a list in list order, and puts `changes.added` in
/// their places, by binary search. False when a removed entry is not listed or an added one
/// ties in date and number with a listed one: `sorted` is then left part-way.
[[nodiscard]] bool place(std::vector<Entry>& sorted, const EntryChanges& changes);

/// Whether the tab lists an entry of `cashEffect` ("Money in" above 0, "Money out" below 0,
/// "Journals" without one; "All" and any other text everything).
[[nodiscard]] bool tabKeeps(std::string_view tab, const std::optional<Decimal>& cashEffect) noexcept;

/// Whether the search term (already lower-cased) finds the entry: in its memo, number or
/// its contact's name.
[[nodiscard]] bool searchFinds(const JournalEntry& entry, std::string_view lowerTerm, const LedgerNames& names);

/// The listed entries: `sortedBase` (the base list in list order) through the tab and the
/// search. The order is kept, so a search never sorts again.
[[nodiscard]] std::vector<Entry> shown(const std::vector<Entry>& sortedBase, const Filters& filters,
                                       const AccountIndex& accounts, const LedgerNames& names);
/// The changes of the base list that the tab and the search keep: the changes of the listed
/// entries that follow from them.
[[nodiscard]] EntryChanges shownChanges(const EntryChanges& baseChanges, const Filters& filters,
                                        const AccountIndex& accounts, const LedgerNames& names);

/// One week of the list: its first day and its entries in list order.
struct Week {
    LocalDate start;
    std::vector<Entry> entries;
};
/// The listed entries grouped by the week that starts on `weekStart` (1 Sunday to 7
/// Saturday), latest week first.
[[nodiscard]] std::vector<Week> weeks(const std::vector<Entry>& listed, int weekStart);

/// A week of the list as a shared value: a week an edit of the books did not touch is the same
/// value before and after it, so what was worked out from it (its heading, its sums) stays.
using SharedWeek = std::shared_ptr<const Week>;
/// `weeks` as shared values.
[[nodiscard]] std::vector<SharedWeek> shared(std::vector<Week> weeks);
/// Brings `weeks`, the listed entries grouped as `weeks` groups them, to those of the listed
/// entries after `changes` (see `shownChanges`): only the weeks the changed entries fall in are
/// made again. False when a removed entry is not listed or an added one ties in date and number
/// with a listed one: `weeks` is then left part-way.
[[nodiscard]] bool place(std::vector<SharedWeek>& weeks, const EntryChanges& changes, int weekStart);

/// The name of the period in the voided-entries notice.
[[nodiscard]] std::string periodName(const PeriodChoice& period);

/// Whether the books are closed through the last day of the period (today for all time),
/// a closing on the opening date never counting.
[[nodiscard]] bool wholePeriodClosed(const Workspace& books, const PeriodChoice& period,
                                     const ListPeriod::BooksDates& dates);

/// The period that shows the entry `entry`: none when the period already holds it, has no
/// bounds or a search runs, or when no period lists it (dated on or before the books' opening
/// date); else the entry's month.
[[nodiscard]] std::optional<PeriodChoice> periodFor(const Workspace& books, const JournalEntry& entry,
                                                    const Filters& filters, const ListPeriod::BooksDates& dates);

/// The room the page asks of the window: 560, wanting 960 while an entry is selected.
[[nodiscard]] PageRoom room(bool entrySelected) noexcept;

/// Whether void entries are listed: "showVoidedEntries", false when absent.
[[nodiscard]] bool showsVoided(const Preferences& preferences);
/// The key of that preference.
inline constexpr std::string_view showVoidedKey = "showVoidedEntries";

/// Where the page was opened from, as handed over.
struct Origin {
    std::string text;
    std::optional<Uuid> accountID;
    std::optional<LocalDate> month;
    friend bool operator==(const Origin&, const Origin&) = default;
};
/// Whether the origin note still applies: the same account, and the same month choice (or
/// no month choice when the origin has no month).
[[nodiscard]] bool originShows(const Origin& origin, const Filters& filters) noexcept;

} // namespace TransactionsList

} // namespace kelvo
