#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// What the entries of one state of the journal add up to on each account, over every date:
/// the posted lines by currency (their own amounts and their reporting amounts at one scale),
/// the latest date of a posted entry, and how many entries are not void. A screen that shows
/// balances through today takes the few lines dated after today off these instead of walking
/// every line of the account.
///
/// One table is made per state of the journal and scale, shared by every reader of that state
/// while one of them holds it, and the table of a state a few edits further on is derived from
/// the one asked for last (`FollowedTable`): the changed entries' figures taken off and put on
/// the accounts they touch, whose figures are copied; every other account's are shared. Only an
/// edit that takes away the last posted entry of an account's latest date makes it afresh.
/// Immutable once made; safe to read from several threads.
///
/// Costs, n entries with L lines over A accounts: making it walks every line once, O(L);
/// deriving it costs finding the changes (`entryChanges`), the list of accounts and the changed
/// entries' lines, O(A + lines changed).
class AccountTotals {
public:
    /// The posted lines of an account in one currency.
    struct InCurrency {
        /// Debits less credits, in the currency's own amounts.
        Decimal native;
        /// The lines' reporting amounts (`JournalLine::reportingAmount`), debit positive.
        Decimal booked;
        std::size_t lines = 0;
        friend bool operator==(const InCurrency&, const InCurrency&) = default;
    };
    /// The figures of one account.
    struct Totals {
        /// The posted lines by currency; a currency is here while a posted line is in it.
        std::map<CurrencyCode, InCurrency> byCurrency;
        /// The latest date of a posted entry with a line on the account, and how many such
        /// entries are dated on it.
        std::optional<LocalDate> latestPosted;
        std::size_t postedOnLatest = 0;
        /// The entries with a line on the account that are not void, each counted once.
        std::size_t liveEntries = 0;
        friend bool operator==(const Totals&, const Totals&) = default;
    };

    /// Adds up every entry of `entries`, valuing the posted lines at `scale` decimals.
    AccountTotals(const RecordList<JournalEntry>& entries, int scale);

    /// The table of `entries` at `scale`: the one another reader of this state holds, else one
    /// derived from the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const AccountTotals> of(const RecordList<JournalEntry>& entries, int scale);

    [[nodiscard]] int scale() const noexcept { return scale_; }
    /// The figures of the account; all empty for an account no entry has a line on.
    [[nodiscard]] const Totals& totals(const Uuid& accountID) const;

private:
    class Following;

    explicit AccountTotals(int scale) : scale_(scale) {}

    int scale_;
    // Shared by the tables of states an edit or a few apart, but for the accounts an edit touched.
    std::unordered_map<Uuid, std::shared_ptr<const Totals>> byAccount_;
};

} // namespace kelvo
