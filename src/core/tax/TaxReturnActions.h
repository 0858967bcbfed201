#pragma once

#include <cstdint>
#include <optional>

#include "core/base/Decimal.h"
#include "core/base/Error.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/TaxFiling.h"
#include "core/tax/TaxError.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// How a return is filed: paid by an entry already in the books, to be paid later, or with
/// nothing to pay. Neither stored nor coded.
class TaxFilingPayment {
public:
    /// The three ways.
    enum class Kind : std::uint8_t { entry, notPaid, nothingOwed };

    /// Filed and paid by the entry `entryID`, already in the books.
    [[nodiscard]] static TaxFilingPayment entry(Uuid entryID) { return TaxFilingPayment(Kind::entry, entryID); }
    /// Filed, to be paid later.
    [[nodiscard]] static TaxFilingPayment notPaid() { return TaxFilingPayment(Kind::notPaid, Uuid()); }
    /// Filed with nothing to pay.
    [[nodiscard]] static TaxFilingPayment nothingOwed() { return TaxFilingPayment(Kind::nothingOwed, Uuid()); }

    /// The way.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// The paying entry of `entry`; the nil id otherwise.
    [[nodiscard]] const Uuid& entryID() const noexcept { return entryID_; }

    /// Same way and, for `entry`, the same id.
    friend bool operator==(const TaxFilingPayment&, const TaxFilingPayment&) = default;

private:
    TaxFilingPayment(Kind kind, Uuid entryID) : kind_(kind), entryID_(entryID) {}
    Kind kind_;
    Uuid entryID_;
};

/// Posts the payment of `taxReturn`: an entry dated `on` debiting `amount` (in `currency`, the
/// reporting currency when none, at `rate` units per reporting unit) to the tax account and
/// crediting it to `from`, numbered from the entry series of `today`; then records the payment
/// (amount ÷ rate at the reporting scale) on the return's filing. Throws `TaxError`
/// (`alreadyPaid`, `nothingOwed` for an amount not above 0) and the errors of recording an
/// entry; a refusal changes nothing. Returns the filing after the payment.
TaxFiling payTaxReturn(Workspace& books, const TaxReturn& taxReturn, Decimal amount, LocalDate on, const Uuid& from,
                       std::optional<CurrencyCode> currency, Decimal rate, LocalDate today);

/// Posts a refund of `taxReturn` received into `into` (debit `into`, credit the tax account)
/// and records it on the filing as a negative payment. Throws `TaxError` (`alreadyPaid`,
/// `nothingOwedBack` when no refund is due, `nothingOwed` for an amount not above 0) and the
/// errors of recording an entry; a refusal changes nothing.
TaxFiling recordTaxRefund(Workspace& books, const TaxReturn& taxReturn, Decimal amount, LocalDate on, const Uuid& into,
                          std::optional<CurrencyCode> currency, Decimal rate, LocalDate today);

/// Marks `taxReturn` filed on `on`: paid by an entry among its payment candidates, not paid
/// yet, or with nothing owed. Throws `TaxError`, changing nothing. Returns the filing that now
/// stands for the return.
TaxFiling fileTaxReturn(Workspace& books, const TaxReturn& taxReturn, LocalDate on, const TaxFilingPayment& payment);

/// Records `payment` on the stored filing of `taxReturn`: appended as a later payment to a
/// filing that already records payments (and is not `notPaid`), else as the first payment of
/// a filing that replaces the stored one (keeping its id). Never fails.
TaxFiling add(Workspace& books, const TaxPayment& payment, const TaxReturn& taxReturn, std::optional<LocalDate> filedOn,
              bool linked);

/// Stores `filing` at the end of the books' filings in place of every filing of the same tax
/// account and period start. Never fails.
void keep(Workspace& books, TaxFiling filing);

/// Whether the stored filing of `taxReturn` can be taken back: it exists, has a filing date
/// and records no payment.
[[nodiscard]] bool canUndoTaxFiling(const Workspace& books, const TaxReturn& taxReturn);

/// Removes the filings of the return's tax account and period start. Throws
/// `TaxError::notFiled`, changing nothing, when `canUndoTaxFiling` is false. No entry is
/// touched.
void undoTaxFiling(Workspace& books, const TaxReturn& taxReturn);

} // namespace kelvo
