#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/ledger/BooksView.h"

namespace kelvo {

/// Which timing reports use: the books as kept, or the entries rewritten to cash timing.
/// Coded as its raw text, the bare string the report settings store.
enum class ReportBasis : std::uint8_t {
    accrual, ///< "accrual": the books as kept.
    cash,    ///< "cash": income, expense and tax shown only when money moves.
};

/// The cases with their raw texts, in their fixed order.
constexpr auto enumCases(ReportBasis) {
    return std::to_array<EnumCase<ReportBasis>>({{ReportBasis::accrual, "accrual"}, {ReportBasis::cash, "cash"}});
}

/// The books' entries with cash timing; the books themselves are never changed.
/// `Workspace::books(on:)` and `Workspace::cashBasis()` are copies of the books whose `entries`
/// are this list. Worked out once per state of the books (of the journal, documents and chart,
/// the reporting currency and the chosen accounts) and kept as `FollowedTable` keeps a table:
/// the readers of one state share one list, and with it what is kept per state of a journal
/// (its posted amounts, its index).
///
/// Each issued invoice or bill that is neither a credit note nor a quote, has posted entries of
/// its own, a control account and a control total other than zero, loses those postings; each
/// of its payments, and each entry of a credit note applied to it, has its lines on the control
/// account replaced by reporting-currency lines on the document's own income, expense and tax
/// accounts, in proportion to the share of the document it settles (shares rounded to the
/// minor units, the rounding rest put on the largest share). Everything else passes through
/// unchanged and in order; unchanged entries share their storage with `books.entries`.
/// Never throws: a document without control account or postings stays on the accrual basis.
[[nodiscard]] RecordList<JournalEntry> cashBasisEntries(const BooksView& books);

} // namespace kelvo
