#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/PostedAmounts.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Money.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// One line of a posted entry as the ledger's walks hand it out: the entry, the line and the
/// line's value in the reporting currency, rounded to its minor units. The pointers are valid
/// while the ledger's entries are not changed (`record`, `post`).
struct PostedLine {
    /// The posted entry the line belongs to.
    const JournalEntry* entry;
    /// The line itself.
    const JournalLine* line;
    /// `line->reportingAmount(scale)` at the ledger's reporting scale; debit positive.
    Decimal amount;
    /// The entry's shared storage, for results that keep the entry beyond the walk.
    const std::shared_ptr<const JournalEntry>* sharedEntry;
};

/// The view of one set of books through which entries are posted and balances are read: the
/// chart of accounts (sorted by code as text), the journal in stored order, the reporting
/// currency, the closed-through date and the fiscal-year start month.
///
/// Storage and lifetime. The ledger never deep-copies the books: it holds the account and
/// entry lists as `RecordList`s, the same copy-on-write storage the books keep, so building a
/// ledger costs a check that the chart is sorted by code (a chart already sorted is shared as
/// it is; otherwise the ledger keeps a sorted list of the same shared account records).
/// Copying a ledger shares both lists. `record`, `post` and `add` change the ledger's own
/// list; a list still shared with the books is copied first as a list of pointers (O(n)
/// pointer copies once, never a copy of the records), so no other holder sees a change.
/// `entries()` hands the current list back to the books.
///
/// Indexes. Look-ups by id (accounts, entries, the set of account ids used by validation) go
/// through hash indexes built on first use, once per state of the lists, in O(n). Building is
/// guarded by `std::call_once`, so const operations may run on one ledger from several threads
/// at once. Mutating operations need the ledger to themselves, as for any value.
///
/// Costs, n entries with L lines in all, A accounts: `netDebit`, `netDebits`, `balance`,
/// `balances`, `yearBalances`, `cash` and `owed` take their figures from the sums of the valued
/// lines kept per state of the journal (`PostedAmounts`): O(L) once per state, then O(A) and the
/// rows dated past the day asked for (or within the range asked for, when fewer);
/// `nativeBalance` takes the account's totals by currency (`AccountTotals`) less the lines of
/// the entries dated after the day asked for (`EntriesByDate`). `record` of a new id is O(lines of the entry)
/// amortised while the ledger owns its list (after the first record that copied it, O(n)
/// once); re-recording a stored id finds the old entry through the entry index without
/// reading other records, and takes its pointer out of the list (moving the pointers after it
/// one place, never touching their records); only an id stored twice is removed by a scan of
/// the records. The entry index stays as it is but for that id.
class Ledger {
public:
    /// The account list, as the books keep it.
    using AccountList = RecordList<Account>;
    /// The entry list, as the books keep it.
    using EntryList = RecordList<JournalEntry>;

    /// A view of the given lists (shared, not copied). Accounts are ordered by code compared
    /// as text, stably.
    Ledger(AccountList accounts, EntryList entries, CurrencyCode reporting, std::optional<LocalDate> closedThrough,
           int fiscalYearStartMonth);
    /// The same from plain lists (moved into shared storage); for tests and tools.
    Ledger(std::vector<Account> accounts, std::vector<JournalEntry> entries, CurrencyCode reporting,
           std::optional<LocalDate> closedThrough, int fiscalYearStartMonth);

    /// The chart of accounts, ascending by code as text; equal codes keep their given order.
    [[nodiscard]] const AccountList& accounts() const noexcept { return accounts_; }
    /// The journal in stored order; after `record`, the list to write back into the books.
    [[nodiscard]] const EntryList& entries() const noexcept { return entries_; }

    /// The books' reporting currency; its minor units are the scale of every rounding here.
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return reporting_; }
    /// Sets the reporting currency.
    void setReporting(CurrencyCode reporting) {
        reporting_ = std::move(reporting);
        scale_ = reporting_.minorUnits();
        posted_ = std::make_shared<PostedTable>();
    }
    /// `reporting().minorUnits()`.
    [[nodiscard]] int scale() const noexcept { return scale_; }
    /// The last closed day; nullopt when nothing is closed.
    [[nodiscard]] const std::optional<LocalDate>& closedThrough() const noexcept { return closedThrough_; }
    /// Sets the last closed day.
    void setClosedThrough(std::optional<LocalDate> date) noexcept { closedThrough_ = date; }
    /// The month (1 to 12) in which each fiscal year starts on day 1.
    [[nodiscard]] int fiscalYearStartMonth() const noexcept { return fiscalYearStartMonth_; }
    /// Sets the fiscal-year start month (a month outside 1 to 12 makes the fiscal operations
    /// throw `DateError`).
    void setFiscalYearStartMonth(int month) noexcept { fiscalYearStartMonth_ = month; }

    /// The first account with id `id`, or null. Valid while this ledger or another holder of
    /// the record lives.
    [[nodiscard]] const Account* account(const Uuid& id) const;
    /// The first account whose code equals `code` exactly, or null. Valid like `account`.
    [[nodiscard]] const Account* accountWithCode(std::string_view code) const;
    /// The ids of all accounts, archived ones included: what may be posted to.
    [[nodiscard]] const std::unordered_set<Uuid>& accountIDs() const;
    /// Appends the account and orders the chart again.
    void add(Account account);

    /// The first stored entry with id `id`, or null. Valid while a holder of the record lives.
    [[nodiscard]] const JournalEntry* entry(const Uuid& id) const;

    /// Stores `entry`: throws `LedgerError::periodClosed` with the entry's date when it is on
    /// or before `closedThrough` (any status); validates a posted entry against every account
    /// at the reporting scale; then removes every stored entry with its id and appends it. On
    /// a thrown error nothing changes.
    void record(JournalEntry entry);
    /// Records a copy of the first stored entry with id `draftID`, status set to posted; an id
    /// not stored does nothing. Errors as for `record`, leaving the stored entry as it was.
    void post(const Uuid& draftID);

    /// The posted entries in stored order (pointers valid while the entries do not change).
    [[nodiscard]] std::vector<const JournalEntry*> posted() const;

    /// Calls `visit(const PostedLine&)` for every line of the posted entries dated from `from`
    /// (when given) through `through` (when given), both included, entry by entry in stored
    /// order and each entry's lines in order. The walk every register and statement builds on.
    template <typename Visit>
    void forEachPostedLine(std::optional<LocalDate> from, std::optional<LocalDate> through, Visit&& visit) const {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const JournalEntry& e = *it;
            if (!isPostedWithin(e, from, through)) continue;
            const auto& element = it.element();
            for (const JournalLine& l : e.lines) visit(PostedLine{&e, &l, l.reportingAmount(scale_), &element});
        }
    }

    /// The posted lines valued at the ledger's scale, in stored order (see `PostedAmounts`):
    /// found or made on the first call, shared with the other readers of the same entries, and
    /// kept by this ledger until its entries or its reporting currency change.
    [[nodiscard]] const PostedAmounts& postedAmounts() const;

    /// Sum of the reporting amounts of the posted lines on account `accountID` dated from
    /// `from` (nullopt: since the first entry) through `through`; positive when debits weigh
    /// more. Any id is accepted; an id without lines gives 0.
    [[nodiscard]] Decimal netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate through) const;
    /// The net debit of every account id that has posted lines in the range, in one walk.
    [[nodiscard]] std::unordered_map<Uuid, Decimal> netDebits(std::optional<LocalDate> from, LocalDate through) const;

    /// The balance on `asOf`, all time, with the natural sign of the account's type.
    [[nodiscard]] Decimal balance(const Account& account, LocalDate asOf) const;
    /// `balance` of every account of the chart (0 for those without lines), in one walk.
    [[nodiscard]] std::unordered_map<Uuid, Decimal> balances(LocalDate asOf) const;

    /// The balance in `currency`'s own amounts: debit − credit of the account's posted lines in
    /// that currency through `asOf`, no rate, adjustment or rounding; natural sign.
    [[nodiscard]] Money nativeBalance(const Account& account, const CurrencyCode& currency, LocalDate asOf) const;

    /// For income and expense accounts the balance since the start of the fiscal year that
    /// contains `asOf`; for the other types `balance`.
    [[nodiscard]] Decimal yearBalance(const Account& account, LocalDate asOf) const;
    /// `yearBalance` of every account of the chart, in one walk.
    [[nodiscard]] std::unordered_map<Uuid, Decimal> yearBalances(LocalDate asOf) const;

    /// Whether the account's figures restart each fiscal year: income and expense accounts.
    [[nodiscard]] static bool restartsEachYear(const Account& account) noexcept;
    /// `netDebit` turned into the natural sign of `type`: negated for liability, equity and
    /// income.
    [[nodiscard]] static Decimal naturalSign(AccountType type, Decimal netDebit) noexcept;
    /// Day 1 of `fiscalYearStartMonth` in the fiscal year that contains `date`. Throws
    /// `DateError` when the start month is not 1 to 12.
    [[nodiscard]] LocalDate fiscalYearStart(LocalDate containing) const;

    /// Sum of the balances of the money accounts of asset type (archived ones included).
    [[nodiscard]] Decimal cash(LocalDate asOf) const;
    /// The balance of the tax code's payable account when the chart has it; else 0.
    [[nodiscard]] Decimal owed(const TaxCode& code, LocalDate asOf) const;
    /// The taxable base, collected and paid figures of `code` over the posted lines dated
    /// `from` through `to`.
    [[nodiscard]] TaxSummary taxSummary(const TaxCode& code, LocalDate from, LocalDate to) const;

private:
    // Lazily built look-ups of the accounts; shared by copies that view the same list.
    struct AccountIndex {
        std::once_flag once;
        std::unordered_map<Uuid, std::size_t> byID;
        std::unordered_map<std::string_view, std::size_t> byCode;
        std::unordered_set<Uuid> ids;
    };
    // Where the first entry with an id is stored: the record itself, which never moves, and
    // its position when it was placed. Entries only move towards the front (when an earlier
    // one is removed), so `at` is an upper bound of the position, and the element is found by
    // comparing element pointers backwards from there, one step per entry removed before it.
    struct EntryPlace {
        const JournalEntry* record;
        std::size_t at;
    };
    // Lazily built first entry with each id, and the ids stored more than once; shared like
    // `AccountIndex`. Removing one id and appending an entry keeps it right without touching
    // the other keys.
    struct EntryIndex {
        std::once_flag once;
        bool built = false;
        std::unordered_map<Uuid, EntryPlace> first;
        std::unordered_set<Uuid> repeated;
    };

    [[nodiscard]] bool isPostedWithin(const JournalEntry& entry, const std::optional<LocalDate>& from,
                                      const std::optional<LocalDate>& through) const noexcept {
        return entry.status == EntryStatus::posted && (!from || entry.date >= *from) &&
               (!through || entry.date <= *through);
    }
    // Calls `visit(entry, line)` for the lines of the posted entries in the range, without
    // valuing them, so walks that keep few lines divide only for those.
    template <typename Visit>
    void walkPosted(const std::optional<LocalDate>& from, const std::optional<LocalDate>& through,
                    Visit&& visit) const {
        for (const JournalEntry& e : entries_) {
            if (!isPostedWithin(e, from, through)) continue;
            for (const JournalLine& l : e.lines) visit(e, l);
        }
    }
    [[nodiscard]] const AccountIndex& accountIndex() const;
    [[nodiscard]] const EntryIndex& entryIndex() const;
    void sortAccounts();
    // Removes every stored entry with `id` (known to be stored, at `place` when the index is
    // built), keeping the others in order.
    void removeStored(const Uuid& id, const EntryPlace* place);

    AccountList accounts_;
    EntryList entries_;
    CurrencyCode reporting_;
    int scale_ = 2;
    std::optional<LocalDate> closedThrough_;
    int fiscalYearStartMonth_ = 1;
    std::shared_ptr<AccountIndex> accountIndex_ = std::make_shared<AccountIndex>();
    std::shared_ptr<EntryIndex> entryIndex_ = std::make_shared<EntryIndex>();
    // The valued posted lines of `entries_`, made once; replaced (not changed) when the entries
    // or the scale change, so copies of this ledger keep the table of their own entries.
    struct PostedTable {
        std::once_flag once;
        std::shared_ptr<const PostedAmounts> table;
    };
    std::shared_ptr<PostedTable> posted_ = std::make_shared<PostedTable>();
    // Records that looked for their id by scanning, before the entry index was worth building.
    int scansWithoutIndex_ = 0;
};

/// The ledger view of a books value: its accounts, entries, reporting currency, closed-through
/// date and fiscal-year start month (`tax.fiscalYearStartMonth`), sharing the books' lists.
/// Built anew on each call; take one and reuse it when many balances are needed. (A template,
/// as the books record lives in a layer above the ledger.)
template <typename Books>
[[nodiscard]] Ledger ledgerOf(const Books& books) {
    return Ledger(books.accounts, books.entries, books.reporting, books.closedThrough, books.tax.fiscalYearStartMonth);
}

} // namespace kelvo
