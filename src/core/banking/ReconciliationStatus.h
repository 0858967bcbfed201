#pragma once

#include <cstddef>
#include <vector>

#include "core/base/Decimal.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The working figures of one reconciliation: the balance its statement period starts from, the
/// lines that can be ticked, and the statement's closing balance. Computed on demand, never
/// stored; amounts are exact, in the reconciliation's currency, in the account's sign.
struct ReconciliationStatus {
    /// One line that can be ticked, with full copies of its entry and line.
    struct Item {
        /// The posted entry the line belongs to.
        JournalEntry entry;
        /// The line on the reconciled account in the reconciled currency.
        JournalLine line;
        /// The line's effect on the account: money in positive, money out negative.
        Decimal amount;
        /// The line is ticked.
        bool isCleared = false;

        /// All four fields equal.
        friend bool operator==(const Item&, const Item&) = default;
    };

    /// The balance the statement period starts from.
    Decimal beginningBalance;
    /// The lines that can be ticked, in statement order.
    std::vector<Item> items;
    /// The statement's closing balance.
    Decimal statementBalance;

    /// Sum of the ticked amounts above zero; 0 when there are none.
    [[nodiscard]] Decimal clearedDeposits() const;
    /// Sum of the ticked amounts below zero, as a number ≥ 0.
    [[nodiscard]] Decimal clearedWithdrawals() const;
    /// `beginningBalance` + `clearedDeposits()` − `clearedWithdrawals()`.
    [[nodiscard]] Decimal clearedBalance() const { return beginningBalance + clearedDeposits() - clearedWithdrawals(); }
    /// `statementBalance` − `clearedBalance()`: what the ticked lines do not yet explain.
    [[nodiscard]] Decimal difference() const { return statementBalance - clearedBalance(); }
    /// The number of ticked items.
    [[nodiscard]] std::size_t tickedCount() const;

    /// All three fields equal.
    friend bool operator==(const ReconciliationStatus&, const ReconciliationStatus&) = default;
};

} // namespace kelvo
