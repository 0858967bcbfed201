#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"

namespace kelvo {

class AccountIndex;
class TextMeasurer;
class LedgerNames;
struct Workspace;

/// What the entry detail panel shows of one entry: where it stands in its host's list, its
/// title block, its facts and its journal lines table. Pure functions of the entry and the
/// books; texts in the interface language.
namespace EntryDetailModel {

/// The entry's place in the host's list and the entries before and after it.
struct Position {
    /// None when the entry is not in the list.
    std::optional<std::size_t> index;
    std::optional<Uuid> previous;
    std::optional<Uuid> next;
    friend bool operator==(const Position&, const Position&) = default;
};
[[nodiscard]] Position position(const Uuid& entryID, const std::vector<Uuid>& list);

/// The title block: memo, amount and the line under it.
struct Title {
    QString memo;
    bool voided = false;
    QString amount;
    ColorRole amountRole = ColorRole::textPrimary;
    std::optional<QString> subLine;
    friend bool operator==(const Title&, const Title&) = default;
};
[[nodiscard]] Title title(const JournalEntry& entry, const std::optional<Decimal>& cashEffect,
                          const CurrencyCode& reporting);

/// "Includes %@ at %@" for the first foreign line, the journal-entry note without cash, or none.
[[nodiscard]] std::optional<QString> subLine(const JournalEntry& entry, const std::optional<Decimal>& cashEffect,
                                             const CurrencyCode& reporting);

/// One labelled fact.
struct Fact {
    /// English key, translated when shown.
    const char* label = "";
    QString value;
    std::optional<QString> symbol;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const Fact&, const Fact&) = default;
};
/// Date, type, status (drafts), contact, bank account, reconciliation (posted bank entries)
/// and source.
[[nodiscard]] std::vector<Fact> facts(const JournalEntry& entry, const Workspace& books, const AccountIndex& accounts,
                                      const LedgerNames& names, const std::optional<Decimal>& cashEffect);

/// "1 line" or "%ld lines".
[[nodiscard]] QString lineCount(std::size_t lines);

/// The balance badge: whether the entry's totals at 2 decimals are equal.
[[nodiscard]] bool balanced(const JournalEntry& entry);

/// The journal lines table.
namespace Lines {

/// Entries of this many lines and more fold.
inline constexpr std::size_t foldFrom = 7;

/// The indexes of the lines shown: all, unless a long entry is folded to its first four
/// lines, then its later lines on money accounts, else its largest line when that is later.
[[nodiscard]] std::vector<std::size_t> shown(const JournalEntry& entry, const AccountIndex& accounts,
                                             bool collapsible, bool expanded);

/// The amount columns' width: the widest of the entry's amount texts (its lines and its total)
/// and the two headings as `measurer` measures them, with room for the total's heavier weight
/// and a gap, at least 64; the account column keeps the rest, so a name wraps only where the
/// figures need the room.
[[nodiscard]] double columnWidth(const JournalEntry& entry, int reportingScale, const TextMeasurer& measurer);

/// The amount text of a table cell: grouped, `reportingScale` decimals, no sign.
[[nodiscard]] QString amountText(const Decimal& value, int reportingScale);

/// One row of the table.
struct Row {
    QString account;
    QString debit;
    QString credit;
    std::optional<QString> sub;
    /// The line's account (line rows only).
    std::optional<Uuid> accountID;
    friend bool operator==(const Row&, const Row&) = default;
};
[[nodiscard]] Row row(const JournalLine& line, const AccountIndex& accounts, const CurrencyCode& reporting,
                      int reportingScale);
[[nodiscard]] Row total(const JournalEntry& entry, int reportingScale);
/// What a screen reader says for `row` under the column headings `header`: the account, its
/// note, then each amount after its column's heading ("Office rent, Debit 1,200.00"); the
/// heading row itself says its headings.
[[nodiscard]] QString spokenText(const Row& row, const Row& header);

/// The fold button's text: "Show fewer lines" when unfolded, else the hidden count.
[[nodiscard]] QString foldLabel(bool expanded, std::size_t hidden);

/// The link's help: the general ledger of the entry's month.
[[nodiscard]] QString linkHelp(LocalDate date);

} // namespace Lines

} // namespace EntryDetailModel

} // namespace kelvo
