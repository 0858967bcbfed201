#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/store/AccountIndex.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/EntriesByDate.h"
#include "core/ledger/PostedAmounts.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/RecurringItem.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// The open books as the calendar reads them on one day: the entries in date order and the
/// posted amounts come from the tables shared by every reader of the journal's state, which
/// follow an edit by what it changed (`EntriesByDate`, `PostedAmounts`), so a screen that asks
/// for the events of a few weeks and for fifty cash figures reads only those weeks' entries
/// and, for a figure, the accounts and the rows between its day and the nearer end of the
/// dates. Everything a computation asks of the books more than once (open installments, tax
/// owed, positions held, the cash on a day) is worked out once, on first use.
///
/// Holds the books and the two tables of their entries, so it stays valid while the store
/// moves on; it describes the books and today it was made from, and is made afresh when either
/// changes. Main thread (its look-ups fill themselves in on first use).
class CalendarBooks {
public:
    CalendarBooks(SharedBooks books, LocalDate today);
    /// `books` on `today` (the store's books and day), shared.
    [[nodiscard]] static std::shared_ptr<const CalendarBooks> of(SharedBooks books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_->reporting; }

    /// The balance at the end of `day` of the money accounts of asset type, from the posted
    /// entries dated on or before it, each line valued in the reporting currency at its minor
    /// units (the ledger's cash figure).
    [[nodiscard]] Decimal cashOn(LocalDate day) const;

    /// The first day whose entries the calendar shows: the day after the opening date, else
    /// the day after the closed-through date, else 1900-01-01.
    [[nodiscard]] LocalDate entriesStart() const noexcept { return entriesStart_; }
    /// The first day the books are open: the day after the opening date, else the day after
    /// the closed-through date, else none.
    [[nodiscard]] std::optional<LocalDate> booksStart() const;
    /// The entries (any status) dated from `from` through `through`, by date, stored order
    /// within a day; they live as long as this.
    [[nodiscard]] std::vector<const JournalEntry*> entries(LocalDate from, LocalDate through) const;

    [[nodiscard]] const Contact* contact(const std::optional<Uuid>& id) const;
    /// The name of the money account of asset type with `id`, none for any other account.
    [[nodiscard]] const std::string* bankName(const Uuid& id) const;
    /// The entry's effect on cash, each line rounded to 2 places; none when it touches no money
    /// account of asset type.
    [[nodiscard]] std::optional<Decimal> cashEffect(const JournalEntry& entry) const {
        return accounts_.cashEffect(entry);
    }
    /// Whether the recurring item brings money in.
    [[nodiscard]] bool isIncoming(const RecurringItem& item) const;

    /// An open installment of an issued document.
    struct OpenDue {
        const BusinessDocument* document;
        Installment installment;
    };
    /// The open installments of the issued documents, documents in stored order.
    [[nodiscard]] const std::vector<OpenDue>& openDues() const;
    /// What the tax code's payable account owes on today, when the code stands for its account
    /// (`standsForAccount`); 0 for another code of a shared account, so the balance counts once.
    [[nodiscard]] Decimal owedToday(const TaxCode& code) const;
    /// Whether the code is the one its payable account's balance shows under: of the codes that
    /// share an account, the first with posted lines, else the first (`taxAccountsOwed`).
    [[nodiscard]] bool standsForAccount(const TaxCode& code) const;
    /// The return of the code's payable account whose deadline is `due`, or none (a code
    /// without an account, or a day that is no deadline of the account's schedule): one of the
    /// returns the taxes page lists up to today, or for a deadline gone by whose period none of
    /// those covers (before the first, or between two filed ones) the return of that period
    /// worked out alone; for a deadline to come, only a listed one. Lives as long as this.
    [[nodiscard]] const TaxReturn* taxReturnDue(const TaxCode& code, LocalDate due) const;
    /// The document a payment or refund entry settles.
    struct Settled {
        const BusinessDocument* document;
        bool refund;
    };
    /// The document whose payment or refund posted the entry `entryID`, or none.
    [[nodiscard]] const Settled* settled(const Uuid& entryID) const;
    /// The first holding with `id`, or none.
    [[nodiscard]] const Holding* holding(const Uuid& id) const;
    /// Whether the holding holds a quantity above zero today.
    [[nodiscard]] bool holdsToday(const Holding& holding) const;
    /// The income trades of the holding with `id`, in stored order.
    [[nodiscard]] const std::vector<const InvestmentTrade*>& incomeTrades(const Uuid& holdingID) const;

private:
    SharedBooks books_;
    LocalDate today_;
    LocalDate entriesStart_;
    AccountIndex accounts_;
    std::shared_ptr<const EntriesByDate> byDate_;
    std::shared_ptr<const PostedAmounts> posted_;
    // The numbers in `posted_` of the money accounts of asset type.
    std::vector<std::uint32_t> cashAccounts_;
    mutable std::map<LocalDate, Decimal> cash_;
    std::unordered_map<Uuid, const Contact*> contacts_;
    std::unordered_map<Uuid, std::string> banks_;
    mutable std::optional<std::vector<OpenDue>> openDues_;
    // By the code that stands for each tax account, what the account owes today.
    [[nodiscard]] const std::unordered_map<Uuid, Decimal>& owedByCode() const;
    mutable std::optional<std::unordered_map<Uuid, Decimal>> owedByCode_;
    // The returns up to today, each one's place by its account and deadline, and the first
    // period start of each account's; the returns of earlier periods as asked for (a map keeps
    // them in place).
    mutable std::optional<std::vector<TaxReturn>> returns_;
    mutable std::map<std::pair<Uuid, LocalDate>, std::size_t> returnsDue_;
    /// The periods of each tax account's listed returns.
    mutable std::unordered_map<Uuid, std::vector<TaxPeriod>> listedPeriods_;
    mutable std::vector<TaxAccount> taxAccounts_;
    mutable std::map<std::pair<Uuid, LocalDate>, std::optional<TaxReturn>> earlierReturns_;
    // By the entry each payment posted, its document; the documents' payments once, on first use.
    mutable std::optional<std::unordered_map<Uuid, Settled>> settled_;
    mutable std::unordered_map<Uuid, bool> holds_;
    mutable std::optional<std::unordered_map<Uuid, std::vector<const InvestmentTrade*>>> incomeTrades_;
};

} // namespace kelvo
