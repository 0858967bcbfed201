#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/BusinessDocument.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// What a printed page of one document says, settled before any layout: its printed status,
/// the big figure with its date, the header facts and the totals rows in print order. A plain
/// value computed from the document, the books' tax codes, a day and, for a payment request,
/// the plan term asked for. Deductions (paid, credited) are negative amounts.
struct DocumentPrint {
    /// The printed state of the document.
    struct Status {
        enum class Case : std::uint8_t { overdue, paid, draft, open, partPaid, voided, quote, creditNote };
        Case kind = Case::open;
        /// Days overdue (`overdue` only).
        std::int64_t days = 0;
        /// The day it was paid (`paid` only).
        LocalDate date;

        static Status overdue(std::int64_t days) { return {Case::overdue, days, {}}; }
        static Status paid(LocalDate on) { return {Case::paid, 0, on}; }
        static Status of(Case kind) { return {kind, 0, {}}; }
        friend bool operator==(const Status&, const Status&) = default;
    };

    /// The big figure of the page.
    struct Featured {
        enum class Case : std::uint8_t { amountDue, amountDueNow, nextPayment, quoteTotal, creditTotal, paid, voided };
        Case kind = Case::amountDue;
        Decimal amount;
        /// The due date, the valid-until date or the day paid; none for `creditTotal` and `voided`.
        std::optional<LocalDate> date;

        /// The figure is money the reader is asked to pay.
        [[nodiscard]] bool asksForMoney() const noexcept {
            return kind == Case::amountDue || kind == Case::amountDueNow || kind == Case::nextPayment;
        }
        friend bool operator==(const Featured&, const Featured&) = default;
    };

    /// One header fact.
    struct Fact {
        enum class Case : std::uint8_t {
            number, quoteNumber, requestNumber, issued, quoteDate, sent, due, validUntil, payments, forInvoice, reference
        };
        Case kind = Case::number;
        /// The number, the invoice number or the reference.
        std::string text;
        /// The date of the date facts.
        LocalDate date;
        /// The number of payments (`payments` only).
        std::int64_t count = 0;
        /// Whether the plan is billed up front (`payments` only).
        bool billedUpFront = false;

        [[nodiscard]] bool isNumber() const noexcept {
            return kind == Case::number || kind == Case::quoteNumber || kind == Case::requestNumber;
        }
        friend bool operator==(const Fact&, const Fact&) = default;
    };

    /// What a totals row is; a tax row carries its code's name, rate (a fraction) and taxed base.
    struct TotalKind {
        enum class Case : std::uint8_t {
            tax, subtotal, discount, total, amountPaid, credited, refundDue, leftToPay, balanceDue,
            subtotalAfterDiscounts, contractTotal, paidSoFar, thisRequest, leftAfterThis
        };
        Case kind = Case::subtotal;
        std::string name;
        Decimal rate;
        Decimal base;

        static TotalKind of(Case kind) { return {kind, {}, {}, {}}; }
        friend bool operator==(const TotalKind&, const TotalKind&) = default;
    };

    /// One totals row; the amount is signed (deductions are negative).
    struct Total {
        TotalKind kind;
        Decimal amount;
        bool strong = false;
        bool grand = false;
        bool withCurrency = false;
        friend bool operator==(const Total&, const Total&) = default;
    };

    /// One tax code's share of a document: its tax and the net amounts it was taken on.
    struct TaxShare {
        TaxCode code;
        Decimal amount;
        Decimal base;
    };

    Status status;
    Featured featured;
    /// The due date the page speaks of.
    LocalDate dueOn;
    std::vector<Fact> facts;
    std::vector<Total> totals;
    /// The page prints where to pay.
    bool showsPayTo = false;
    /// The document has a plan billed up front.
    bool billedUpFront = false;
    /// The plan term a payment request asks for; none on an ordinary page.
    std::optional<std::int64_t> term;
    /// The number of installments (1 without a plan).
    std::int64_t termCount = 1;

    /// The print model of `document` on `today`; `request` is the 1-based plan term of a
    /// payment request, none for the document itself.
    DocumentPrint(const BusinessDocument& document, std::span<const TaxCode> codes, LocalDate today,
                  std::optional<std::int64_t> request);

    [[nodiscard]] static Status printedStatus(const BusinessDocument& document, std::span<const TaxCode> codes,
                                       LocalDate today);
    /// The tax per code in the order codes first appear among the lines, with the net amounts
    /// taxed; codes whose tax is exactly zero are left out.
    [[nodiscard]] static std::vector<TaxShare> taxesWithBase(const BusinessDocument& document,
                                                             std::span<const TaxCode> codes);
    [[nodiscard]] static std::vector<Total> printedTotals(const BusinessDocument& document, std::span<const TaxCode> codes,
                                                   std::optional<std::int64_t> request);
    /// The fewest decimals, 0 to 3, that write `value` without loss; 3 when even three are not
    /// enough.
    [[nodiscard]] static int quantityScale(const Decimal& value);

    friend bool operator==(const DocumentPrint&, const DocumentPrint&) = default;
};

} // namespace kelvo
