#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/model/ListPeriod.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/base/RecordList.h"
#include "core/ledger/EntryChanges.h"
#include "core/dates/DateRange.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// What the general ledger page decides, apart from drawing: which account, dates and search
/// it shows, what it takes over from other screens, the room it asks for, its layout by width
/// and its filter bar. Pure functions of the books, the page's state and today.
namespace LedgerPage {

/// `text` without spaces and tabs at either end (line breaks stay).
[[nodiscard]] std::string_view trimmed(std::string_view text) noexcept;

/// The first and last dates of posted entries, worked out once per state of the entries.
struct PostedSpan {
    std::optional<LocalDate> earliest;
    std::optional<LocalDate> latest;
    friend bool operator==(const PostedSpan&, const PostedSpan&) = default;
};
[[nodiscard]] PostedSpan postedSpan(const RecordList<JournalEntry>& entries);
/// Moves `span` by the entries `changes` removed and added; false, `span` unchanged, when a
/// removed posted entry lay on one of its ends (the span is then worked out again).
[[nodiscard]] bool patchSpan(PostedSpan& span, const EntryChanges& changes);

/// The dates a search looks through: from the earlier of the first posted date and today to
/// the later of the last posted date and today; today alone without posted entries.
[[nodiscard]] DateRange searchRange(const PostedSpan& span, LocalDate today) noexcept;

/// What the page shows now.
struct Shown {
    /// The account; none: all accounts (also for an id that names no account).
    std::optional<Account> account;
    /// The committed search, trimmed; empty: no search.
    std::string query;
    LocalDate start;
    LocalDate end;
};
[[nodiscard]] Shown shown(const LedgerState& state, const Workspace& books, const PostedSpan& span,
                          const ListPeriod::BooksDates& dates);

/// The state after the page came on screen and took over what another screen left: a month,
/// then a range (a range wins), then a focus entry, each cleared once taken; a month or range
/// also clears the search, the selection (unless an entry is focused) and the top row.
[[nodiscard]] LedgerState arrive(LedgerState state);
/// Whether `state` holds something another screen left for the page to take.
[[nodiscard]] bool hasHandOver(const LedgerState& state) noexcept;

/// The room the page asks of the window: 560, wanting 960 while an entry is selected.
[[nodiscard]] PageRoom room(bool entrySelected) noexcept;

/// Where the parts go at a content width.
struct Layout {
    bool showsTitle = true;
    /// The detail panel's width: 400 with a selected entry, else 0.
    double detailWidth = 0;
    /// The detail stands in place of the table (the table would be under 560 wide).
    bool detailReplacesTable = false;
    /// The table's width.
    double tableWidth = 0;
    friend bool operator==(const Layout&, const Layout&) = default;
};
[[nodiscard]] Layout layout(double contentWidth, bool entrySelected) noexcept;

/// The closed-through date the bar shows: none when the books are not closed or are closed
/// only through their opening date.
[[nodiscard]] std::optional<LocalDate> closedDate(const Workspace& books) noexcept;

/// What the filter bar shows at a content width.
struct Bar {
    /// The committed search is not blank: the period choice is dimmed.
    bool searching = false;
    /// The books are closed through the last day of the chosen period (or later).
    bool periodLocked = false;
    /// The search field folds to its icon (under 760).
    bool searchFolded = false;
    /// The search field takes the free width (from 760, or while a search is committed).
    bool searchGrows = false;
    /// "Searching all dates" shows (while searching, from 1250).
    bool searchNote = false;
    /// A spacer pushes the chip to the end (under 760 with an empty search).
    bool spacer = false;
    /// The closed chip: none without a closed date; `chipText` from 1150.
    std::optional<LocalDate> closed;
    bool chipText = false;
    friend bool operator==(const Bar&, const Bar&) = default;
};
[[nodiscard]] Bar bar(const Workspace& books, const LedgerState& state, LocalDate periodEnd, double contentWidth);

/// The closed chip's tooltip for `closed`.
[[nodiscard]] QString closedHelp(LocalDate closed);

/// The account choice: "All accounts" (value none), then the accounts that are not archived
/// in the books' order, with an archived one only while it is `chosen`.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> accountOptions(const RecordList<Account>& accounts,
                                                                            const std::optional<Uuid>& chosen);

/// The note the detail panel shows of where it was opened from.
[[nodiscard]] QString origin(const Account* account, const std::string& periodTitle);

/// The export sheet's text identity of the ledger of `account` (none: all accounts) from
/// `from` to `to`; the search is not part of it.
[[nodiscard]] std::string exportTargetID(const std::optional<Uuid>& account, LocalDate from, LocalDate to);

/// The state once the search commits `text` (as typed, blanks included).
[[nodiscard]] LedgerState committed(LedgerState state, std::string text);

/// Whether `text` commits at once (blank) rather than after the pause.
[[nodiscard]] bool commitsAtOnce(std::string_view text) noexcept;

/// How long a typed search waits before it commits, in milliseconds.
inline constexpr int searchPauseMs = 250;

} // namespace LedgerPage

} // namespace kelvo
