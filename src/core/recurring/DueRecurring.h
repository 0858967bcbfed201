#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

// Making what has come due: each recurring item's runs up to a day become journal entries,
// invoices or bills, and its `generatedThrough` moves to that day so that no run is made twice.

/// Makes the runs of the items (those in `only` when given) dated up to `through` and after the
/// closed-through date, in the books' order of items and in date order, and moves each item
/// whose first unmade day is on or before `through` to `through` (paused items and reminders
/// too, which make nothing). Entry numbers are those of the core clock's today. Throws the first
/// refusal of the books, leaving what was made before it: callers run it on a copy.
RecurringRun runDueRecurring(Workspace& books, LocalDate through, const Holidays& holidays,
                             const std::optional<std::unordered_set<Uuid>>& only = std::nullopt);

/// `item` set up to make documents from `invoice` in `currency`: its accounts (receivable and
/// the first line's account for an invoice, the first line's account and payable for a bill),
/// its amount (the lines' total with tax) and its template. Throws `DocumentError` (noLines,
/// missingAccount).
[[nodiscard]] RecurringItem applying(const Workspace& books, const RepeatingInvoice& invoice,
                                     const CurrencyCode& currency, RecurringItem item);

/// A new item, not stored, that repeats the invoice or bill with id `documentID` monthly from
/// the next such day after `today`. Throws `DocumentError::noLines` for an unknown id, a quote,
/// a credit note or a document without lines, and what `applying` throws.
[[nodiscard]] RecurringItem repeatingInvoice(const Workspace& books, const Uuid& documentID, LocalDate today);

} // namespace kelvo
