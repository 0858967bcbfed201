#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/ledger/BooksView.h"

namespace kelvo {

// Converted entries and rounding repair.
//
// Lines in any currency are compared in the reporting currency, each line converted and
// rounded on its own, so lines that balance in their own currencies can miss by a few minor
// units, and a foreign-currency document paid at another rate can leave a few minor units on
// its receivable or payable account. These operations absorb such differences before an entry
// is posted, by changing the exchange rate of one foreign-currency line (never an amount) or,
// for a payment, by adding one rounding line carrying only a value; and they find posted entries
// still out of balance. All of them are pure: they read and return values, and never throw.

/// `entry` with at most one line's rate changed so that its lines' reporting amounts at `scale`
/// decimals sum to zero; `entry` unchanged when it already balances, when it misses by more than
/// one unit at `scale` per line, or when no single rate change works.
///
/// Only a line in a currency other than `reporting`, without a value adjustment, with an amount
/// above 0 and with a usable rate (a number above 0) may change, and never the line `anchor`.
/// Lines are tried by the magnitude of their reporting amount, largest first. An entry holding a
/// line whose value cannot be computed (a rate of 0 or not a number, which only a draft can
/// hold) is returned unchanged: its difference is no rounding.
[[nodiscard]] JournalEntry balancedAtScale(const JournalEntry& entry, int scale, const CurrencyCode& reporting,
                                           const std::optional<Uuid>& anchor);

/// `balancedAtScale` at the reporting currency's minor units; the anchor is `anchor` when
/// given, else the entry's first line (no anchor for an entry without lines).
[[nodiscard]] JournalEntry balancedForRounding(const BooksView& books, const JournalEntry& entry,
                                               const std::optional<Uuid>& anchor = std::nullopt);

/// The posted entries, in stored order, whose debits and credits at the reporting currency's
/// minor units differ. Drafts and void entries are never listed.
[[nodiscard]] std::vector<JournalEntry> entriesOutOfBalance(const BooksView& books);

/// The repaired `entry` (`balancedForRounding` anchored on its first line) when that balances at
/// the reporting currency's minor units; none when `entry` already balances or cannot be
/// repaired.
[[nodiscard]] std::optional<JournalEntry> proposedRepair(const BooksView& books, const JournalEntry& entry);

/// The balance `document` leaves on `account` in the reporting currency: the sum of the
/// reporting amounts of every line on `account` of the posted entries that post the document,
/// its payments and the credit notes applied to it. Each entry counts once however many times
/// the document names it.
[[nodiscard]] Decimal controlBalance(const BooksView& books, const BusinessDocument& document, const Account& account);

/// Whether paying `amount` (refunding it, with `refund`) in the document's currency clears
/// exactly what is open on an issued foreign-currency document. False for documents in the
/// reporting currency, drafts, void documents and credit notes.
[[nodiscard]] bool settles(const BooksView& books, const BusinessDocument& document, const Decimal& amount,
                           bool refund);

/// `lines` with the rate of `lines[lineIndex]` set so that its reporting amount is exactly
/// −`balance`; none when `balance` is zero, when the line has no amount, when its side cannot
/// clear the balance (a debit line clears only a credit balance and the reverse), when no rate
/// gives the exact value, or when `lineIndex` is not an index of `lines`.
[[nodiscard]] std::optional<std::vector<JournalLine>>
clearing(const BooksView& books, const Decimal& balance, std::size_t lineIndex, const std::vector<JournalLine>& lines);

/// The lines of a payment of `document` whose line `lineIndex` is on the control account
/// `control`, adjusted so that the document's balance on `control` ends at zero: by that line's
/// rate when one clears it, else by one more line on `control` carrying only the value left
/// ("Rounding left on " and the document number) when that rest is at most one minor unit per
/// posting of the document (its own, each payment's, each credit note's). `lines` unchanged
/// when nothing is left, when the rest is larger, when the control line's value cannot be
/// computed, or when `lineIndex` is not an index of `lines`.
///
/// Meant for the payment or refund that settles the document (see `settles`): the rate is
/// chosen to clear the whole balance, so a part payment must not be passed through it.
[[nodiscard]] std::vector<JournalLine> settling(const BooksView& books, const BusinessDocument& document,
                                                const Account& control, std::size_t lineIndex,
                                                const std::vector<JournalLine>& lines);

} // namespace kelvo
