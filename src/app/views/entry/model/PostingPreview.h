#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"
#include "core/records/Journal.h"

namespace kelvo {

class EntryBooks;

/// The "Will post" box of the money and transfer forms: the journal lines the draft would
/// record. Pure functions of the draft and the books.
namespace PostingPreview {

/// One line as the preview shows it.
struct Row {
    Uuid id;
    /// "Dr" or "Cr".
    QString side;
    /// The account's display name, or "—" for an account the books do not hold.
    QString account;
    /// "· €100.00 at 1.0870" for a line in a foreign currency.
    std::optional<QString> conversion;
    /// The line's value in the reporting currency, unsigned, as a plain number.
    QString amount;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The rows of `draft`, in line order; empty without a draft.
[[nodiscard]] std::vector<Row> rows(const std::optional<JournalEntry>& draft, const EntryBooks& books);
/// A reporting value as the preview and the journal totals write it: rounded to 2 places, shown
/// with the reporting currency's decimals as a plain grouped number.
[[nodiscard]] QString reportingNumber(const Decimal& value, const EntryBooks& books);

} // namespace PostingPreview

} // namespace kelvo
