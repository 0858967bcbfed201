#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/analytics/EntryFactsTable.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/documents/DocumentTotals.h"
#include "core/ledger/Ledger.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

/// The books seen by the analytics and planning engines: the ledger and every index the
/// figures need, built once per books state so that a run of months, a forecast or a list of
/// contacts costs one walk over the entries, not one per month, row or contact.
///
/// The facts of the posted entries come from the table of the books' state of the journal
/// (`EntryFactsTable::of`), shared with the other readers of that state and derived from the
/// table of the state before an edit, so that making the index after an edit costs what the
/// edit changed and the books' other lists, not a walk of the journal.
///
/// Holds a reference to the books and pointers into their accounts, contacts, items and
/// documents: it must not outlive the `Workspace` it was made from, and must be made afresh
/// after the books change. The entry facts it hands out hold their entries themselves.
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
    [[nodiscard]] bool isInvestmentResult(const Uuid& id) const { return resultIDs_.contains(id); }

    /// The posted entries a period from `from` through `to` counts, in date order (books order
    /// within a day): those dated in it on or after the books start. What is dated before the
    /// books start is their opening position, carried in as balances, never a period's revenue,
    /// costs, spending or cash movements, as in every report of the same dates.
    [[nodiscard]] EntryFactsTable::Range posted(LocalDate from, LocalDate to) const {
        return facts_->posted(countedFrom(from), to);
    }
    /// The totals of the entries `posted(from, to)` hands out.
    [[nodiscard]] EntryFactsTable::Totals totals(LocalDate from, LocalDate to) const {
        return facts_->totals(countedFrom(from), to);
    }
    /// Each account's debits less credits over the entries `posted(from, to)` hands out; accounts
    /// without a line there left out.
    [[nodiscard]] std::unordered_map<Uuid, Decimal> netDebits(LocalDate from, LocalDate to) const {
        return ledger_.netDebits(countedFrom(from), to);
    }
    /// Every posted entry, in date order.
    [[nodiscard]] EntryFactsTable::Range posted() const { return facts_->all(); }
    /// The table the posted entries' facts come from, shared with the other readers of the journal.
    [[nodiscard]] const EntryFactsTable& entryFacts() const noexcept { return *facts_; }
    /// The balance of the cash accounts at the end of `asOf`, every posted entry counted.
    [[nodiscard]] Decimal cashOn(LocalDate asOf) const { return facts_->cashThrough(asOf); }
    /// Equity at the end of `asOf`: the equity accounts' credit balances plus all earnings to date.
    [[nodiscard]] Decimal netWorthOn(LocalDate asOf) const { return facts_->worthThrough(asOf); }
    /// The sum of the reporting values of the entry's lines on the cash accounts.
    [[nodiscard]] Decimal cashEffect(const JournalEntry& entry) const;

    /// Subtotal plus tax of one of the books' documents, worked out once per state of the
    /// documents and tax codes (`DocumentTotals`).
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
    /// The amount to expect from one run of `item`, in the reporting currency, unrounded: at
    /// the item's rate, else the books' latest one (`recurringRate`); 0 for an item in another
    /// currency with no rate at all, which no reporting-currency sum can hold.
    [[nodiscard]] Decimal expectedAmount(const RecurringItem& item) const;
    /// Whether the item has a value in the reporting currency: it is in that currency, or it
    /// or the books have a rate for its own.
    [[nodiscard]] bool isValued(const RecurringItem& item) const { return latestRate(item).has_value(); }
    /// `expectedAmount` spread over one month, rounded to 2 places.
    [[nodiscard]] Decimal monthlyAmount(const RecurringItem& item) const;
    /// Whether the item brings money in: it credits an income account, or debits a bank account.
    [[nodiscard]] bool isIncoming(const RecurringItem& item) const;

private:
    // The later of `from` and the books start.
    [[nodiscard]] LocalDate countedFrom(LocalDate from) const noexcept {
        return booksStart_ && from < *booksStart_ ? *booksStart_ : from;
    }
    // The rate runs yet to come are valued at: the item's own, else the books' latest.
    [[nodiscard]] std::optional<Decimal> latestRate(const RecurringItem& item) const;

    const Workspace& books_;
    Ledger ledger_;
    std::vector<TaxCode> taxCodes_;
    std::optional<LocalDate> booksStart_;
    std::unordered_set<Uuid> cashIDs_;
    std::unordered_set<Uuid> resultIDs_;
    std::unordered_map<Uuid, const Contact*> contacts_;
    std::unordered_map<Uuid, const RecurringItem*> items_;
    std::shared_ptr<const DocumentTotals> documentTotals_;
    std::shared_ptr<const EntryFactsTable> facts_;
    Decimal openReceivable_;
    std::vector<LocalDate> lateFrom_;   ///< each open invoice's earliest open due date, ascending
    std::vector<Decimal> lateThrough_;  ///< the receivables of `lateFrom_`'s invoices through each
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
