#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/PostedAmounts.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"

namespace kelvo {

struct Workspace;
class Ledger;

/// The statement of one tax account for one period: what was sold and bought under the
/// account's tax codes, the tax collected and reclaimed through the account, and the filing
/// that records whether it was filed and paid. Never stored: computed from the posted lines,
/// the tax codes and the stored filings each time it is asked for, so an edit of an old entry
/// shows at once in every return it touches. Amounts are in the books' reporting currency;
/// "net" is collected less reclaimed.
struct TaxReturn {
    /// Where a return stands on a given day.
    enum class Status : std::uint8_t {
        collecting,   ///< the period has not ended yet
        due,          ///< ended, nothing filed, the deadline not passed (or none)
        overdue,      ///< nothing filed and the due date has passed
        paid,         ///< the filing's payments settle the return
        filed,        ///< filed without payment, or filed with nothing owed while nothing is owed
        partPaid,     ///< payments exist but do not settle the return
        refunded,     ///< settled by a filing whose total is negative
        nothingToPay, ///< ended without a filing, nothing collected or reclaimed
        changed,      ///< filed with nothing owed, but the figures no longer net to zero
    };

    /// The tax account: the account the return's tax codes pay into.
    Account account;
    /// The tax codes paying into `account`, in the books' order.
    std::vector<TaxCode> codes;
    /// The period of the return.
    TaxPeriod period;
    /// Net credit of the income lines tagged with one of `codes`; sales positive.
    Decimal taxableSales;
    /// Net credit of the income lines tagged with a zero-rated code not among `codes`; sales
    /// returns only.
    Decimal exemptSales;
    /// Net debit of the other lines tagged with one of `codes`.
    Decimal taxablePurchases;
    /// Tax collected through the tax account, positive.
    Decimal collected;
    /// Tax reclaimed through the tax account, positive.
    Decimal reclaimed;
    /// The filing of this return, if any.
    std::optional<TaxFiling> filing;
    /// The signed sum of the unapplied payment credits counted into this return.
    Decimal unappliedCredit;

    /// The account's id as upper-case UUID text, "-", and the period start as YYYY-MM-DD.
    [[nodiscard]] std::string id() const { return idOf(account.id, period.start); }
    /// The id of the return of the tax account `accountID` for the period from `start` (a
    /// filing's return: its `accountID` and its period's start).
    [[nodiscard]] static std::string idOf(const Uuid& accountID, LocalDate start) {
        return accountID.toString() + "-" + start.toString();
    }
    /// Collected less reclaimed: positive when tax is owed, negative when it is due back.
    [[nodiscard]] Decimal computedOwed() const { return collected - reclaimed; }
    /// The filing's amount when it counts as paid in (present and not `notPaid`), else 0.
    [[nodiscard]] Decimal paid() const;
    /// 0 when a payment was made outside the books, else net less `paid`.
    [[nodiscard]] Decimal stillOwed() const;
    /// The filing's amount when `isPaid`, else `stillOwed`.
    [[nodiscard]] Decimal netOwed() const;
    /// What is left to pay: 0 when `isPaid`, else `stillOwed` when above 0, else 0.
    [[nodiscard]] Decimal remaining() const;
    /// What is due back: 0 when `isPaid`, else minus `stillOwed` when above 0, else 0.
    [[nodiscard]] Decimal refundDue() const;
    /// The filing's payments settle the return exactly (or were made outside the books).
    [[nodiscard]] bool isPaid() const;
    /// A filing with payments in the books exists, but they do not settle the return.
    [[nodiscard]] bool isPartPaid() const;
    /// Net less the filing's payments dated on or before `day` (net without a paid-in filing;
    /// 0 when paid outside the books).
    [[nodiscard]] Decimal stillOwed(LocalDate day) const;
    /// The status of the return on `today`.
    [[nodiscard]] Status status(LocalDate today) const;
    /// Whether the return still needs the user's attention on `today`: false when paid,
    /// refunded or with nothing to pay, and when filed with nothing owed.
    [[nodiscard]] bool isOpen(LocalDate today) const;
    /// The kind of the first code that is not exempt; sales when there is none.
    [[nodiscard]] TaxCode::Kind kind() const;

    /// All fields equal.
    friend bool operator==(const TaxReturn&, const TaxReturn&) = default;

private:
    [[nodiscard]] bool countsAsPaidIn() const noexcept { return filing && filing->notPaid != true; }
    [[nodiscard]] bool paidOutside() const;
};

/// The case names of a return's status: "collecting", "due", "overdue", "paid", "filed",
/// "partPaid", "refunded", "nothingToPay", "changed".
constexpr auto enumCases(TaxReturn::Status) {
    using Status = TaxReturn::Status;
    return std::to_array<EnumCase<Status>>({{Status::collecting, "collecting"},
                                            {Status::due, "due"},
                                            {Status::overdue, "overdue"},
                                            {Status::paid, "paid"},
                                            {Status::filed, "filed"},
                                            {Status::partPaid, "partPaid"},
                                            {Status::refunded, "refunded"},
                                            {Status::nothingToPay, "nothingToPay"},
                                            {Status::changed, "changed"}});
}

/// A tax account with the codes that pay into it, in the books' order of tax codes.
struct TaxAccount {
    /// The account of the chart.
    Account account;
    /// Its codes, never empty.
    std::vector<TaxCode> codes;

    /// Both fields equal.
    friend bool operator==(const TaxAccount&, const TaxAccount&) = default;
};

/// The payments that the matching of unlinked tax payments applied: their entries stay out of
/// the figures, and the parts no return took count as credits in the return whose period
/// contains the payment's date.
struct TaxPaymentMatch {
    /// Entries whose lines stay out of the returns' figures.
    std::unordered_set<Uuid> matched;
    /// By payment entry, the part of the payment no return took.
    std::unordered_map<Uuid, Decimal> credits;
};

/// The ledger balance of a tax account beside what its returns say is still owed, on the day
/// of a check.
struct TaxAccountCheck {
    /// The account's balance (credits less debits for a liability).
    Decimal ledger;
    /// The sum of the returns' `stillOwed(on:)` on that day.
    Decimal returns;

    /// Both equal.
    friend bool operator==(const TaxAccountCheck&, const TaxAccountCheck&) = default;
};

/// The tax accounts of the books in chart order: each account that at least one tax code
/// names as its payable account (archived accounts and exempt codes included).
[[nodiscard]] std::vector<TaxAccount> taxAccounts(const Workspace& books);

/// The period of the tax account's schedule (that of its first code with one) whose deadline is
/// `due`, for the books' fiscal year; none when the account has no deadlines or none of its
/// periods falls due that day.
[[nodiscard]] std::optional<TaxPeriod> periodDue(const Workspace& books, const TaxAccount& taxAccount, LocalDate due);

/// One return of `account` with `codes` for `period`, leaving out the entries that pay stored
/// filings and those of `match.matched`, and counting `match.credits`.
[[nodiscard]] TaxReturn taxReturn(const Workspace& books, const Account& account, const std::vector<TaxCode>& codes,
                                  const TaxPeriod& period, const TaxPaymentMatch& match = {});

/// One period of one tax account to compute.
struct TaxReturnRequest {
    /// The account and its codes; must outlive the call.
    const TaxAccount* taxAccount;
    /// The period.
    TaxPeriod period;
    /// Applied payments of the account, or null for none; must outlive the call.
    const TaxPaymentMatch* match = nullptr;
};

/// The returns of all `requests`, in their order, from ONE walk over the posted lines of
/// `ledger` (which must view `books`): the cost is O(lines + requests · log requests) however
/// many accounts and periods are asked for.
[[nodiscard]] std::vector<TaxReturn> taxReturns(const Workspace& books, const Ledger& ledger,
                                                std::span<const TaxReturnRequest> requests);

/// Adds to `taxReturn` each credit of a posted entry dated within its period: a positive one
/// to `reclaimed`, a negative one to `collected` (by its size), and both to `unappliedCredit`.
/// Credits of other entries, and of 0, add nothing. `findEntry(id)` gives the first stored
/// entry with the id, or null.
template <typename FindEntry>
void addPaymentCredits(TaxReturn& taxReturn, const std::unordered_map<Uuid, Decimal>& credits, FindEntry&& findEntry) {
    for (const auto& [entryID, amount] : credits) {
        if (amount.isZero()) continue;
        const JournalEntry* entry = findEntry(entryID);
        if (!entry || entry->status != EntryStatus::posted || entry->date < taxReturn.period.start ||
            taxReturn.period.end < entry->date) {
            continue;
        }
        if (amount.signum() > 0) {
            taxReturn.reclaimed += amount;
        } else {
            taxReturn.collected -= amount;
        }
        taxReturn.unappliedCredit += amount;
    }
}

/// Every return of every tax account from the first day the books consider up to `today`
/// (the period containing today included), plus the periods of stored filings and of the
/// opening balances outside them. A stored filing keeps the period it was filed for, whatever
/// the schedule is now: the schedule's periods that meet it are cut to the days before and
/// after it. The payments into each account are matched to its returns
/// (`taxReturnsMatchingPayments`); the returns are sorted by period start, latest first, then by account code.
/// About one walk over the books, however many accounts and periods.
[[nodiscard]] std::vector<TaxReturn> taxReturns(const Workspace& books, LocalDate today);
/// The same on `ledger`, which must view `books`.
[[nodiscard]] std::vector<TaxReturn> taxReturns(const Workspace& books, const Ledger& ledger, LocalDate today);

/// The checks of tax accounts against their returns on one day, for a screen that shows many:
/// built once from the books and the returns of that day, a check then costs a binary search
/// and a pass over the returns of its own account. The accounts' net debits through the days
/// the returns are checked on come from the table of valued posted lines of the books' journal
/// state (`PostedAmounts`, shared and derived across an edit): one sum of every account per
/// span between two such days, so the rows through today are each read once, not valued again.
///
/// Lifetime: keeps pointers into `returns`, which must outlive it, and shares the table of the
/// books' journal state; keeps nothing else of the books.
class TaxAccountChecks {
public:
    /// The index of the tax accounts of `returns` (as `taxReturns(books, today)` gives them).
    TaxAccountChecks(const Workspace& books, std::span<const TaxReturn> returns, LocalDate today);

    /// The balance of the return's account beside the sum of `stillOwed(on:)` of the account's
    /// returns starting on or before the day of the check: today, or the return's period end
    /// when that is earlier. An account none of the indexed returns belongs to checks as 0, 0.
    [[nodiscard]] TaxAccountCheck check(const TaxReturn& taxReturn) const;

private:
    // One tax account: its returns, its number in the table, and its net debit through each day
    // a check of the indexed returns is on.
    struct AccountIndex {
        Account account;
        std::vector<const TaxReturn*> returns;
        // None when no posted line names the account.
        std::optional<std::uint32_t> number;
        // (day, net debit through that day), ascending by day.
        std::vector<std::pair<LocalDate, Decimal>> throughDays;
    };
    // The day a check of `taxReturn` is on: today, or the period's end when that is earlier.
    [[nodiscard]] LocalDate checkDay(const TaxReturn& taxReturn) const;

    LocalDate today_;
    // Null when no return is indexed.
    std::shared_ptr<const PostedAmounts> posted_;
    std::unordered_map<Uuid, AccountIndex> accounts_;
};

/// One check, building the returns and the index for it: O(books). A screen listing many
/// returns builds one `TaxAccountChecks` instead.
[[nodiscard]] TaxAccountCheck taxAccountCheck(const Workspace& books, const TaxReturn& taxReturn, LocalDate today);

} // namespace kelvo
