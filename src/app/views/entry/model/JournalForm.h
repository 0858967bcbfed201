#pragma once

#include <optional>
#include <string>

#include <QString>

#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;
struct EntryEditor;

/// The texts of the journal lines table: the conversion hint under an amount, the totals row
/// and whether rows may be removed. Pure functions of the editor's state and the books.
namespace JournalForm {

/// "= $200.00" under the debit or credit `amount` typed on a row of `currency` at `rate`: for
/// a foreign row whose amount and rate both read above 0; none otherwise.
[[nodiscard]] std::optional<QString> amountHint(const std::string& amount, const std::string& rate,
                                                const CurrencyCode& currency, const EntryBooks& books);
/// Whether the row's rate is the reporting currency's dash rather than a field.
[[nodiscard]] bool showsRateDash(const CurrencyCode& currency, const EntryBooks& books);
/// Whether rows may be removed: three lines or more.
[[nodiscard]] bool removesLines(const EntryEditor& editor);

/// The totals row.
struct Totals {
    QString label;  ///< "Total in USD"
    QString debit;  ///< the debit total, or "—"
    QString credit; ///< the credit total, or "—"
    friend bool operator==(const Totals&, const Totals&) = default;
};
/// The totals of `journal` (the journal draft): each at 2 places, "—" without a draft or for 0.
[[nodiscard]] Totals totals(const std::optional<JournalEntry>& journal, const EntryBooks& books);

} // namespace JournalForm

} // namespace kelvo
