#pragma once

#include <QString>

#include <vector>

#include "app/views/ledger/model/LedgerColumns.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct Account;
struct LedgerItem;
class LedgerNames;

/// What the rows of the general ledger table show beyond the model's own values: the texts of
/// a line row, and each row's height, which comes from its kind and the tier alone so that a
/// list of any length lays out without measuring text.
namespace LedgerRows {

/// One part of a line row's second line.
struct Part {
    QString text;
    /// Set in the amount font (the foreign amount and its rate).
    bool amountFont = false;
    friend bool operator==(const Part&, const Part&) = default;
};

/// The texts of a line row.
struct LineView {
    /// The entry's date, with its year when the period spans two calendar years.
    QString date;
    QString number;
    /// The memo, or the number when the memo is empty.
    QString title;
    /// Contact, the other side of the entry and the foreign amount, each only when it says
    /// something; shown joined by `separator`.
    std::vector<Part> subtitle;
    /// The line is on the debit side (its Dr/Cr label).
    bool debit = false;
    friend bool operator==(const LineView&, const LineView&) = default;
};
/// The separator between the parts of a line's second line (not translated).
inline const QString separator = QStringLiteral("  \u00B7  ");

/// The texts of the `line` item `item` in the section of `account`.
[[nodiscard]] LineView lineView(const LedgerItem& item, const Account& account, const LedgerNames& names,
                                const CurrencyCode& reporting, bool crossesYear);

/// The subtitle as one text (tests, accessibility).
[[nodiscard]] QString joined(const std::vector<Part>& parts);

/// The height of a row of `item`'s kind in `tier`.
[[nodiscard]] int height(const LedgerItem& item, LedgerTier tier);

/// "Dr" or "Cr", in the interface language.
[[nodiscard]] QString sideLabel(bool debit);

} // namespace LedgerRows

} // namespace kelvo
