#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Error.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// What turning a sale into an invoice made.
struct SaleInvoiceResult {
    /// The new invoice.
    Uuid invoiceID;
    /// The number it was issued under.
    std::string invoiceNumber;
    /// The entry that posted its payment.
    Uuid paymentEntryID;
    /// The sale entry, now void.
    Uuid voidedEntryID;

    friend bool operator==(const SaleInvoiceResult&, const SaleInvoiceResult&) = default;
};

/// Why a sale entry cannot become an invoice. `what()` names the entry's number (the complete
/// sentence for the user or a language model); nothing was changed.
class SaleInvoiceError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        notPosted,
        notASale,
        closed,     ///< `date`: the closed-through date
        reconciled, ///< `date`: the statement date
        madeElsewhere,
        noRate,
        noCustomer,
        wouldChangeTotals,
        notFound,
    };

    /// The error of `errorCase` for the entry numbered `number` (`date` for `closed` and
    /// `reconciled`).
    SaleInvoiceError(Case errorCase, std::string number, std::optional<LocalDate> date = std::nullopt);

    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    [[nodiscard]] const std::string& number() const noexcept { return number_; }
    [[nodiscard]] const std::optional<LocalDate>& date() const noexcept { return date_; }

    friend bool operator==(const SaleInvoiceError& a, const SaleInvoiceError& b) {
        return a.case_ == b.case_ && a.number_ == b.number_ && a.date_ == b.date_;
    }

private:
    Case case_;
    std::string number_;
    std::optional<LocalDate> date_;
};

/// Turns the posted sale entry `entryID` (one bank, cash or card line receiving money against
/// income lines and their tax) into an issued invoice of the same customer, accounts, amounts
/// and tax, paid into the same account on the sale's date, and voids the sale with a note
/// naming the invoice, so that no balance moves. `contactID` names the customer when given,
/// else the entry's contact or its first line's. All or nothing: the work runs on a copy that
/// replaces `books` only after proving that every account's balance is unchanged. Throws
/// `SaleInvoiceError` only.
SaleInvoiceResult invoiceFromSale(Workspace& books, const Uuid& entryID, const std::optional<Uuid>& contactID);

} // namespace kelvo
