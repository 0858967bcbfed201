#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

/// What one posted entry brings to the analytic figures, worked out once.
struct EntryFacts {
    const JournalEntry* entry = nullptr;
    std::size_t order = 0; ///< place among the books' entries
    LocalDate date;
    Decimal revenue;         ///< credit less debit on the business income accounts
    Decimal costs;           ///< debit less credit on the expense accounts, investment results left out
    Decimal cash;            ///< the entry's cash effect (debit positive)
    Decimal worth;           ///< credit less debit on the equity, income and expense accounts
    bool investment = false; ///< made by an investment trade or revaluation
    bool recurringRevenue = false;
};

/// The books seen by the analytics and planning engines: the ledger and every index the
/// figures need, built once per books state so that a run of months, a forecast or a list of
/// contacts costs one walk over the entries, not one per month, row or contact.
///
/// Holds a reference to the books and pointers into their entries: it must not outlive the
/// `Workspace` it was made from, and must be made afresh after the books change.
class AnalyticsBooks {
public:
    explicit AnalyticsBooks(const Workspace& books);
    /// The index points into the books, so books that are about to go away cannot be indexed.
    explicit AnalyticsBooks(Workspace&& books) = delete;

    [[nodiscard]] const Workspace& books() const noexcept { return books_; }
    [[nodiscard]] const Ledger& ledger() const noexcept { return ledger_; }
    /// The reporting currency's minor units.
    [[nodiscard]] int scale() const noexcept { return ledger_.scale(); }
    [[nodiscard]] const std::vector<TaxCode>& taxCodes() const noexcept { return taxCodes_; }

    /// The day after the opening date, else the day after the closed-through date, else none.
    [[nodiscard]] const std::optional<LocalDate>& booksStart() const noexcept { return booksStart_; }
    /// The books start, else the earliest posted entry's date, else none.
    [[nodiscard]] std::optional<LocalDate> analyticsStart() const;

    [[nodiscard]] const Account* account(const Uuid& id) const { return ledger_.account(id); }
    [[nodiscard]] const Contact* contact(const Uuid& id) const;
    [[nodiscard]] const RecurringItem* recurringItem(const Uuid& id) const;
    [[nodiscard]] bool isCashAccount(const Uuid& id) const { return cashIDs_.contains(id); }
    [[nodiscard]] bool isBusinessIncome(const Uuid& id) const { return incomeIDs_.contains(id); }
    [[nodiscard]] bool isInvestmentResult(const Uuid& id) const { return resultIDs_.contains(id); }
    [[nodiscard]] const std::unordered_set<Uuid>& investmentResultIDs() const noexcept { return resultIDs_; }
    [[nodiscard]] bool isInvestmentEntry(const Uuid& id) const { return investmentEntryIDs_.contains(id); }
    [[nodiscard]] bool isRecurringRevenueEntry(const Uuid& id) const { return recurringRevenueIDs_.contains(id); }

    /// The posted entries dated from `from` through `to`, in date order (books order within a day).
    [[nodiscard]] std::span<const EntryFacts> posted(LocalDate from, LocalDate to) const;
    /// Every posted entry, in date order.
    [[nodiscard]] std::span<const EntryFacts> posted() const noexcept { return facts_; }
    /// The balance of the cash accounts at the end of `asOf`, every posted entry counted.
    [[nodiscard]] Decimal cashOn(LocalDate asOf) const;
    /// Equity at the end of `asOf`: the equity accounts' credit balances plus all earnings to date.
    [[nodiscard]] Decimal netWorthOn(LocalDate asOf) const;
    /// The sum of the reporting values of the entry's lines on the cash accounts.
    [[nodiscard]] Decimal cashEffect(const JournalEntry& entry) const;

    /// Subtotal plus tax of one of the books' documents, worked out once.
    [[nodiscard]] Decimal documentTotal(const BusinessDocument& document) const;
    /// What is left to pay on a document: its total less payments and credits; 0 for a credit note.
    [[nodiscard]] Decimal documentBalance(const BusinessDocument& document) const;

    /// What the issued invoices with a balance to pay leave open, in the reporting currency
    /// (credit notes, and invoices with no rate of their own nor in the books, left out), and
    /// the part of it on invoices with an open installment due before `today`: the overdue
    /// share's two figures, worked out from one walk of the documents.
    [[nodiscard]] const Decimal& openReceivable() const noexcept { return openReceivable_; }
    [[nodiscard]] Decimal overdueReceivable(LocalDate today) const;

    /// At most `count` amounts an item posted, newest first (see `recentAmounts`).
    [[nodiscard]] std::vector<Decimal> recentAmounts(const RecurringItem& item, std::size_t count) const;
    /// The amount to expect from one run of `item`, in the reporting currency, unrounded.
    [[nodiscard]] Decimal expectedAmount(const RecurringItem& item) const;
    /// `expectedAmount` spread over one month, rounded to 2 places.
    [[nodiscard]] Decimal monthlyAmount(const RecurringItem& item) const;
    /// Whether the item brings money in: it credits an income account, or debits a bank account.
    [[nodiscard]] bool isIncoming(const RecurringItem& item) const;

private:
    /// How many of `facts_` are dated on or before `asOf`.
    [[nodiscard]] std::size_t countThrough(LocalDate asOf) const;

    const Workspace& books_;
    Ledger ledger_;
    std::vector<TaxCode> taxCodes_;
    std::optional<LocalDate> booksStart_;
    std::unordered_set<Uuid> cashIDs_;
    std::unordered_set<Uuid> incomeIDs_;
    std::unordered_set<Uuid> resultIDs_;
    std::unordered_set<Uuid> investmentEntryIDs_;
    std::unordered_set<Uuid> recurringRevenueIDs_;
    std::unordered_map<Uuid, const Contact*> contacts_;
    std::unordered_map<Uuid, const RecurringItem*> items_;
    std::unordered_map<const BusinessDocument*, Decimal> documentTotals_;
    std::vector<EntryFacts> facts_;
    std::vector<Decimal> cashThrough_;                                             ///< cash after each of `facts_`
    std::vector<Decimal> worthThrough_;                                            ///< equity after each of `facts_`
    Decimal openReceivable_;
    std::vector<LocalDate> lateFrom_;   ///< each open invoice's earliest open due date, ascending
    std::vector<Decimal> lateThrough_;  ///< the receivables of `lateFrom_`'s invoices through each
    std::unordered_map<Uuid, std::vector<const JournalEntry*>> madeEntries_;       ///< books order
    std::unordered_map<Uuid, std::vector<const BusinessDocument*>> madeDocuments_; ///< books order
};

/// Whether a recurring item brings money in: `credit` (the account it credits) is an income
/// account, or `debit` (the account it debits) is a bank account of asset type. Either may be
/// null when the item names an account the books no longer have.
[[nodiscard]] bool bringsMoneyIn(const Account* credit, const Account* debit);

/// First day of `date`'s month moved by `months` months.
[[nodiscard]] LocalDate monthStart(LocalDate date, std::int64_t months = 0);

/// `value` rounded half away from zero to `places`.
[[nodiscard]] inline Decimal roundedTo(const Decimal& value, int places) {
    return value.rounded(places, RoundingMode::plain);
}

} // namespace kelvo
