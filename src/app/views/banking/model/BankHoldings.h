#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/base/Decimal.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/AccountLines.h"
#include "core/ledger/AccountTotals.h"
#include "core/ledger/EntriesByDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"

namespace kelvo {

/// The balance of one money account in one currency, with its value in the reporting currency
/// where a rate allows. Computed on demand, never stored; identified by its currency.
struct BankHolding {
    CurrencyCode currency;
    /// The balance in the currency's own amounts, as of the day asked; for a card positive when
    /// owed.
    Decimal native;
    /// The balance in the reporting currency; none exactly when the currency is foreign, its
    /// balance is not zero and it has no rate on or before the day.
    std::optional<Decimal> value;
    /// The rate used (units of the currency per reporting unit); never for the reporting
    /// currency, none for a foreign one without a rate.
    std::optional<Decimal> rate;
    friend bool operator==(const BankHolding&, const BankHolding&) = default;
};

/// An amount in a currency's own units, such as a balance left unconverted.
using CurrencyAmount = std::pair<CurrencyCode, Decimal>;

/// The books and the day every Banking figure is taken from, with the journal's lines by
/// account, so an account's figures read its own lines and never walk the whole journal.
///
/// Holds the books it was made from, so what it hands out stays valid while it lives, also after
/// the open books moved on; a screen makes it afresh when they change. The line index and the accounts' totals are shared by the readers of a
/// state of the journal and follow an edit (`AccountLines`, `AccountTotals`), so the figures
/// through today cost the accounts' totals and the entries dated after today.
class BankingBooks {
public:
    BankingBooks(SharedBooks books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_->reporting; }
    /// The lines of every entry (all statuses) on the account, in stored order.
    [[nodiscard]] const AccountLines::Lines& lines(const Uuid& accountID) const;
    /// The account with the id; none when the books have none.
    [[nodiscard]] const Account* account(const Uuid& id) const;

    /// The account's foreign-currency positions as of today, as `currencyPositions` gives them
    /// for a money account (none for an archived account or one without the bank flag), in
    /// currency order.
    [[nodiscard]] std::vector<CurrencyPosition> positions(const Account& account) const;
    /// The account's holdings: one per currency of its own list, in its order, then one per
    /// further currency of its positions.
    [[nodiscard]] std::vector<BankHolding> holdings(const Account& account) const;
    /// The account's total in the reporting currency: its holdings' values, a holding without a
    /// value counting as zero.
    [[nodiscard]] Decimal value(const Account& account) const;
    /// The balance in one currency's own amounts, natural sign, posted entries through today.
    [[nodiscard]] Decimal nativeBalance(const Account& account, const CurrencyCode& currency) const;
    /// The latest date of the posted entries on the account (any date); none without one.
    [[nodiscard]] std::optional<LocalDate> lastEntryDate(const Uuid& accountID) const;
    /// The number of entries on the account that are not void (drafts count).
    [[nodiscard]] int liveEntryCount(const Uuid& accountID) const;
    /// Whether any entry, of any status, has a line on the account.
    [[nodiscard]] bool hasEntries(const Uuid& accountID) const { return !lines(accountID).empty(); }
    /// Whether a posted line on the account, of any date, is in a currency other than the
    /// reporting one.
    [[nodiscard]] bool hasForeignLines(const Uuid& accountID) const;

private:
    // The account's posted lines through today, by currency: its totals less the lines dated
    // after today.
    [[nodiscard]] std::map<CurrencyCode, AccountTotals::InCurrency> throughToday(const Uuid& accountID) const;

    SharedBooks books_;
    LocalDate today_;
    std::shared_ptr<const AccountLines> lines_;
    std::shared_ptr<const AccountTotals> totals_;
    // The posted entries dated after today, by date.
    std::vector<const JournalEntry*> later_;
    // Holds the entries of `later_`.
    std::shared_ptr<const EntriesByDate> byDate_;
    std::unordered_map<Uuid, const Account*> accounts_;
};

/// The holdings without a value, summed per currency and sorted by currency code; empty when
/// every holding has a value.
[[nodiscard]] std::vector<CurrencyAmount> notConverted(std::span<const BankHolding> holdings);

/// The colour that stands for a currency on the Banking screens: the chart line for the
/// reporting currency; else warning, info or positive by the sum of the code's characters
/// modulo 3, so a currency keeps its colour everywhere.
[[nodiscard]] ColorRole holdingColor(const CurrencyCode& currency, const CurrencyCode& reporting);

/// The amounts in their own currencies, each its magnitude as money with the currency's sign and
/// a leading "−" for a negative one (kept before the digits right to left), joined by " + ".
[[nodiscard]] QString amountsText(std::span<const CurrencyAmount> amounts);

} // namespace kelvo
