#pragma once

#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The period of a tax return and its deadline.
struct TaxPeriod {
    /// First day of the period.
    LocalDate start;
    /// Last day of the period.
    LocalDate end;
    /// The deadline for filing and paying; none means the return is never overdue.
    std::optional<LocalDate> due;

    bool operator==(const TaxPeriod&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One payment to the tax authority (positive) or refund from it (negative), in the reporting
/// currency.
struct TaxPayment {
    /// The journal entry that moved the money; none for a payment made outside these books.
    std::optional<Uuid> entryID;
    /// Positive when paid to the authority, negative for a refund received.
    Decimal amount;
    /// Day of the payment.
    LocalDate date;
    /// True on a payment the automatic matching attached; none on payments the user recorded.
    std::optional<bool> matched;

    bool operator==(const TaxPayment&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A filed or paid tax return with its payments. The first payment is not stored as a
/// `TaxPayment`: it is implied by `amount`, `paidOn` and `entryID` (see `payments`).
struct TaxFiling {
    /// Identity of the filing.
    Uuid id;
    /// The tax account the return's tax codes pay into.
    Uuid accountID;
    /// The period of the return as it was when the filing was made.
    TaxPeriod period;
    /// The total of all payments of the filing; 0 when filed without payment.
    Decimal amount;
    /// The date of the first payment, or the day it was filed when there is no payment.
    LocalDate paidOn;
    /// The entry of the first payment; none when paid outside these books or not paid.
    std::optional<Uuid> entryID;
    /// The payments after the first, in the order they were added; none when there are none.
    std::optional<std::vector<TaxPayment>> laterPayments;
    /// The day the return was marked filed; none while it is only paid.
    std::optional<LocalDate> filedOn;
    /// True when the return was filed without payment, so its amount is still to be paid.
    std::optional<bool> notPaid;
    /// True when the payment was an entry already in the books linked to the return.
    std::optional<bool> linked;
    /// True when the automatic matching of payments made the filing.
    std::optional<bool> matchedAutomatically;

    /// The payments of the filing, first payment first: the implied first payment (amount less
    /// the later payments, dated `paidOn`, with `entryID`) followed by `laterPayments`. The
    /// first payment is left out when it has no entry and its amount is zero.
    [[nodiscard]] std::vector<TaxPayment> payments() const;

    /// The entry ids of `payments`, in the same order, leaving out payments without an entry.
    [[nodiscard]] std::vector<Uuid> paymentEntryIDs() const;

    bool operator==(const TaxFiling&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<TaxPeriod>;
extern template struct RecordCoding<TaxPayment>;
extern template struct RecordCoding<TaxFiling>;

} // namespace kelvo
