#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The books' first day: the first day whose entries count in every report of a period, the
/// day after the business profile's opening date (the date of the opening balances) when set,
/// else the day after the closed-through date, else none. Everything dated before it is the
/// books' opening position: balances carried in, never a period's income, expenses or cash
/// movements. Every reader of the books' first day asks this; none works it out again.
[[nodiscard]] std::optional<LocalDate> booksStart(const Workspace& books);

/// The business profile's opening date, 1 January 1900 for books without one: the lists of
/// entries (transactions, the journal) show only what is dated after it, and a selection
/// dated on or before it is never shown there.
[[nodiscard]] LocalDate openingDay(const Workspace& books);

/// The first day a period that begins on `from` counts: the later of `from` and the books start.
[[nodiscard]] LocalDate countedFrom(const Workspace& books, LocalDate from);

/// The memo that marks the opening entry; never translated.
inline constexpr std::string_view openingMemo = "Opening balances";

/// The opening entry: the first posted entry dated on the business profile's opening date with
/// the memo "Opening balances"; none without an opening date or such an entry. Points into
/// `books`, valid while they are unchanged.
[[nodiscard]] const JournalEntry* openingEntry(const Workspace& books);

/// The posted entries dated from `from` up to the day before the books start, other than the
/// opening entry, in date order: entries of the opening position that a period beginning on
/// `from` leaves out, so that a report can say where they went. Empty for books without a
/// start. Costs the entries of those days (the journal's table by date).
[[nodiscard]] std::vector<JournalEntry> entriesBeforeBooks(const Workspace& books, LocalDate from);

} // namespace kelvo
