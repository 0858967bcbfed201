#pragma once

#include <span>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;
class Ledger;

/// A payment into a tax account that no filing records: a posted entry with a net debit on the
/// account, in the reporting currency. Computed on demand, never stored.
struct UnlinkedTaxPayment {
    /// The entry, copied from the books.
    JournalEntry entry;
    /// The net debit of its lines on the tax account, each line rounded before the sum; above 0.
    Decimal amount;

    /// Both fields equal.
    friend bool operator==(const UnlinkedTaxPayment&, const UnlinkedTaxPayment&) = default;
};

/// The unlinked payments into `account`: posted entries that pay no stored filing (of any
/// account), issued no document and carry no tax code on any line, whose lines on the account
/// sum to a net debit. Ordered by date, then entry number as text, stably. A net credit (a
/// refund received) is never one. One walk over the entries.
[[nodiscard]] std::vector<UnlinkedTaxPayment> unlinkedTaxPayments(const Workspace& books, const Account& account);

/// One tax account and the periods whose returns are asked for.
struct TaxAccountPeriods {
    /// The account and its codes; must outlive the call.
    const TaxAccount* taxAccount = nullptr;
    /// The periods, in the order the returns come back.
    std::vector<TaxPeriod> periods;
};

/// The returns of every account's periods, in the given orders, with the payments into each
/// account applied: the payments stored on its filings re-applied oldest filing first and
/// capped to what their return owes, then its unlinked payments (date, then number) to the
/// returns oldest period first, each up to what the return still owes and never to a period
/// that began after the payment; what no return takes is a credit of the return whose period
/// holds the payment's date. Refunds received from the tax office by entries of the same kind
/// (a net credit on the account) settle the returns owed back the same way, and what none takes
/// counts as collected in the period of the refund. The outcome shows only in the returned
/// filings: nothing is stored.
/// Costs one walk over the entries and one over the posted lines for all accounts together.
[[nodiscard]] std::vector<std::vector<TaxReturn>>
taxReturnsMatchingPayments(const Workspace& books, const Ledger& ledger, std::span<const TaxAccountPeriods> accounts);

/// The same for one tax account with `codes` and `periods`.
[[nodiscard]] std::vector<TaxReturn> taxReturnsMatchingPayments(const Workspace& books, const Account& account,
                                                                const std::vector<TaxCode>& codes,
                                                                std::span<const TaxPeriod> periods);

/// Makes the entry `entryID` the payment of `taxReturn`, whose filing was matched
/// automatically, by recording it on the stored filing as a linked payment (its candidate
/// amount and date). Returns the stored filing. Throws `TaxError::notAPayment`, changing
/// nothing, when the return's filing was not matched automatically or the entry is not among
/// its payment candidates.
TaxFiling changeTaxPaymentMatch(Workspace& books, const TaxReturn& taxReturn, const Uuid& entryID);

} // namespace kelvo
