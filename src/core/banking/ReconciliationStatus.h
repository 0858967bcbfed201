#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/books/SimpleTransaction.h"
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

    /// Why a reconciliation cannot be finished yet.
    struct FinishBlock {
        /// The reasons, in their fixed order.
        enum class Reason : std::uint8_t {
            difference,    ///< the difference is not exactly zero (`difference`)
            nothingTicked, ///< zero difference, nothing ticked, no empty statement confirmed
        };
        /// The reason.
        Reason reason = Reason::nothingTicked;
        /// The difference of `Reason::difference`; 0 otherwise.
        Decimal difference;

        /// Same reason and, for `difference`, equal differences by value.
        friend bool operator==(const FinishBlock&, const FinishBlock&) = default;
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

    /// The one finish rule every caller follows: a difference that is not exactly zero blocks,
    /// whatever is ticked; a zero difference blocks only when nothing is ticked and the user
    /// has not confirmed that the statement shows no transactions. None: may be finished.
    [[nodiscard]] std::optional<FinishBlock> finishBlock(bool confirmedNoTransactions) const;
    /// Nothing blocks finishing, without the empty-statement confirmation.
    [[nodiscard]] bool canFinish() const { return canFinish(false); }
    /// Nothing blocks finishing with `confirmedNoTransactions` as given.
    [[nodiscard]] bool canFinish(bool confirmedNoTransactions) const {
        return !finishBlock(confirmedNoTransactions).has_value();
    }

    /// The kind of transaction that would close `difference`: money in when exactly one of
    /// "the difference is above 0" and `isCard` holds, else money out.
    [[nodiscard]] static TransactionKind missingKind(const Decimal& difference, bool isCard);
    /// `amount` as the item amount a transaction of `kind` would give: unchanged when exactly
    /// one of "`kind` is money in" and `isCard` holds, else negated. With `kind` from
    /// `missingKind(d, isCard)` and `amount` = |d|, the result is d.
    [[nodiscard]] static Decimal signedAmount(const Decimal& amount, TransactionKind kind, bool isCard);

    /// All three fields equal.
    friend bool operator==(const ReconciliationStatus&, const ReconciliationStatus&) = default;
};

} // namespace kelvo
