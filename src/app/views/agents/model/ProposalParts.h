#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/views/agents/model/PartRows.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/setup/ProposalPreview.h"

/// What the parts of a setup proposal's review show: its accounts, contacts, tax codes with
/// the settings and rates it sets, its profile values and its opening entry, each as a part
/// table's columns and rows, worked out from the proposal's preview. Plain functions of their
/// inputs; every text in the interface language.
namespace kelvo::ProposalParts {

/// A label (English, translated when shown) and the value the proposal sets for it.
using Field = ProposalPreview::Field;

/// The accounts table: code, name (with `accountDetail` below it, struck through when
/// archived), type, group and the status pill, one row per listed account.
[[nodiscard]] PartTableModel accounts(const ProposalPreview& preview, const CurrencyCode& reporting);
/// "Other accounts already in the books stay as they are: %ld." for one untouched account and
/// more; none for none.
[[nodiscard]] std::optional<QString> untouchedNote(const ProposalPreview& preview);
/// The second line of an account's name: "Was" and its old name (its old code and name when the
/// code changed), and for a money account "Bank" with its currencies (the reporting currency
/// when it names none), joined by " · "; none when neither applies.
[[nodiscard]] std::optional<QString> accountDetail(const ProposalPreview::AccountRow& row,
                                                   const CurrencyCode& reporting);

/// The contacts table: name, kind, email, tax ID and the status pill.
[[nodiscard]] PartTableModel contacts(const std::vector<ProposalPreview::Row<Contact>>& rows);

/// The tax codes table: code, name, rate (two decimals and "%"), the payable account's display
/// name in `books` (empty when none is found) and the status pill.
[[nodiscard]] PartTableModel taxCodes(const ProposalPreview& preview, const Workspace& books);
/// The settings as shown: a fiscal year start of 1 to 12 as that month's stand-alone name, a
/// "YYYY-MM-DD" value as a medium date, any other value as it stands.
[[nodiscard]] std::vector<Field> settings(const ProposalPreview& preview);
/// One field per rate: "%@ rate on %@" (currency, day and month) with "%@ per %@ [rate]" (the rate,
/// the reporting currency of `books`).
[[nodiscard]] std::vector<Field> rates(const ProposalPreview& preview, const Workspace& books);
/// A table of fields: the label (an English key translated, or with `translateLabels` false a
/// text shown as it stands) and the value as it stands, both wrapping.
[[nodiscard]] PartTableModel fields(const std::vector<Field>& fields, bool translateLabels = true);

/// "Balances on %@ · the books start %@" for the opening date and the day after; none without
/// an opening date.
[[nodiscard]] std::optional<QString> openingHeading(const ProposalPreview& preview);
/// The opening entry's lines: the account (its display name in `books`, empty when gone), the
/// "Difference" pill on the balancing line, the line's own amount for a foreign currency, and
/// the debit or credit in the reporting currency of `books`; the balancing line tinted.
[[nodiscard]] PartTableModel opening(const ProposalPreview& preview, const Workspace& books);

/// What the pinned totals under the opening balances say.
struct OpeningTotals {
    /// "Total · %@" with the reporting currency.
    QString label;
    /// The sum of the entry's debits in the reporting currency, shown under both columns.
    QString total;
    /// Why the difference went to the balancing account; none when the balances balanced.
    std::optional<QString> banner;
    /// "Balanced · Apply will post one opening entry dated %@"; none with an error, without
    /// resulting books or without an opening date.
    std::optional<QString> confirmation;
    friend bool operator==(const OpeningTotals&, const OpeningTotals&) = default;
};
[[nodiscard]] OpeningTotals openingTotals(const ProposalPreview& preview, const JournalEntry& entry,
                                          const Workspace& books);

/// A non-negative amount as the opening tables write it: the number locale, exactly
/// `scale` decimals, no currency sign.
[[nodiscard]] QString plainAmount(const Decimal& amount, int scale);

} // namespace kelvo::ProposalParts
