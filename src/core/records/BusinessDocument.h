#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/records/DocumentLine.h"
#include "core/records/PaymentPlan.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// The two kinds of document; quotes and credit notes are variants of them.
enum class DocumentKind : std::uint8_t {
    invoice, ///< Money in, from a customer.
    bill,    ///< Money out, to a supplier.
};

/// Names of the kinds, invoice then bill; also their JSON text.
constexpr auto enumCases(DocumentKind) {
    return std::to_array<EnumCase<DocumentKind>>({{DocumentKind::invoice, "invoice"}, {DocumentKind::bill, "bill"}});
}

/// The number prefix of a kind: "INV" or "BILL".
[[nodiscard]] constexpr std::string_view documentPrefix(DocumentKind kind) noexcept {
    return kind == DocumentKind::bill ? "BILL" : "INV";
}

/// The English title of a kind: "Invoice" or "Bill" (a quote's or credit note's own title
/// belongs to the document, not the kind).
[[nodiscard]] constexpr std::string_view documentKindTitle(DocumentKind kind) noexcept {
    return kind == DocumentKind::bill ? "Bill" : "Invoice";
}

/// Where a document stands; paid, overdue and the like are computed, never stored.
enum class DocumentStatus : std::uint8_t { draft, issued, voided };

/// Names of the statuses; also their JSON text ("void" for `voided`, a C++ keyword).
constexpr auto enumCases(DocumentStatus) {
    return std::to_array<EnumCase<DocumentStatus>>(
        {{DocumentStatus::draft, "draft"}, {DocumentStatus::issued, "issued"}, {DocumentStatus::voided, "void"}});
}

/// The state of a quote; set exactly on quotes.
enum class QuoteStatus : std::uint8_t { open, accepted, declined };

/// Names of the quote states; also their JSON text.
constexpr auto enumCases(QuoteStatus) {
    return std::to_array<EnumCase<QuoteStatus>>(
        {{QuoteStatus::open, "open"}, {QuoteStatus::accepted, "accepted"}, {QuoteStatus::declined, "declined"}});
}

/// A payment or refund recorded against a document; a refund has a negative amount.
struct Payment {
    /// Identity of the payment.
    Uuid id;
    /// The day the money moved.
    LocalDate date;
    /// Amount in the document currency; negative for a refund.
    Decimal amount;
    /// Units of the document currency per one unit of the reporting currency for this payment.
    Decimal rate;
    /// The bank or cash account the money went through.
    Uuid bankAccountID;
    /// The journal entry that posted the payment.
    Uuid entryID;

    /// All six fields equal.
    bool operator==(const Payment&) const = default;

    /// JSON: every key always written and required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A credit note applied to the document it credits.
struct DocumentCredit {
    /// The credit note.
    Uuid creditNoteID;
    /// The credit note's date.
    LocalDate date;
    /// The amount credited, in the document currency.
    Decimal amount;

    /// All three fields equal.
    bool operator==(const DocumentCredit&) const = default;

    /// JSON: every key always written and required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One invoice or bill of the books; a quote when `quoteStatus` is set, a credit note when
/// `creditFor` is set. Every amount is in `currency`. The figures below are computed from the
/// record on each call; nothing of them is stored.
struct BusinessDocument {
    /// Identity of the document.
    Uuid id;
    /// Invoice or bill.
    DocumentKind kind = DocumentKind::invoice;
    /// The document number; empty on a draft that is numbered on issue.
    std::string number;
    /// The customer or supplier.
    std::optional<Uuid> contactID;
    /// Date of the document, on which it posts.
    LocalDate issueDate;
    /// Date payment is due; on a quote, the last day it is valid.
    LocalDate dueDate;
    /// Currency of every amount of the document.
    CurrencyCode currency;
    /// Units of `currency` per one unit of the reporting currency; 1 for the reporting currency.
    Decimal rate = Decimal(1);
    /// The lines in the order shown and printed.
    std::vector<DocumentLine> lines;
    /// Note printed on the document.
    std::optional<std::string> memo;
    /// Draft, issued or void.
    DocumentStatus status = DocumentStatus::draft;
    /// Payments and refunds in the order recorded.
    std::vector<Payment> payments;
    /// The entry that posted the document when it was issued.
    std::optional<Uuid> entryID;
    /// Print language (a language identifier); unset follows the contact, then the business.
    std::optional<std::string> language;
    /// The brand the document is issued under; unset means the business itself.
    std::optional<Uuid> brandID;
    /// A free reference printed among the document's facts.
    std::optional<std::string> reference;
    /// On a credit note: the document it credits.
    std::optional<Uuid> creditFor;
    /// Credit notes applied to this document.
    std::vector<DocumentCredit> credits;
    /// Set exactly when the document is a quote.
    std::optional<QuoteStatus> quoteStatus;
    /// On an accepted quote: the invoice made from it.
    std::optional<Uuid> convertedTo;
    /// The recurring item linked to this document.
    std::optional<Uuid> repeatID;
    /// The payment plan of an invoice.
    std::optional<PaymentPlan> plan;

    /// Whether the document is a quote (`quoteStatus` set).
    [[nodiscard]] bool isQuote() const noexcept { return quoteStatus.has_value(); }
    /// Whether the document is a credit note (`creditFor` set).
    [[nodiscard]] bool isCreditNote() const noexcept { return creditFor.has_value(); }
    /// Whether the document has a plan with at least one term.
    [[nodiscard]] bool hasPlan() const noexcept { return plan.has_value() && !plan->terms.empty(); }
    /// Whether the document has a plan with terms that is billed term by term.
    [[nodiscard]] bool billsEachTerm() const noexcept { return hasPlan() && plan->billing == PlanBilling::eachTerm; }

    /// The entries that posted the document itself: `entryID` when set, then the entry of every
    /// billed plan term in the terms' stored order. Payment entries are not included.
    [[nodiscard]] std::vector<Uuid> postedEntryIDs() const;

    /// The sum of the lines' net amounts (each line's gross rounded, less its discount).
    [[nodiscard]] Decimal subtotal() const;
    /// The tax of the lines: for each line whose tax code is among `codes` (the first with that
    /// id), net times the code's rate rounded to the currency's minor units; the rounded line
    /// taxes summed. Lines without a known code add nothing.
    [[nodiscard]] Decimal tax(std::span<const TaxCode> codes) const;
    /// Subtotal plus tax; prices are net of tax.
    [[nodiscard]] Decimal total(std::span<const TaxCode> codes) const;
    /// The sum of the payments; refunds are negative and reduce it.
    [[nodiscard]] Decimal amountPaid() const;
    /// The sum of the applied credits.
    [[nodiscard]] Decimal amountCredited() const;
    /// What has been posted of the total: for a plan billed each term the sum of the billed
    /// terms; for every other document `total(codes)`.
    [[nodiscard]] Decimal billedTotal(std::span<const TaxCode> codes) const;
    /// What is still owed: 0 for a credit note, else billed total less payments and credits.
    /// Not clamped: negative when more was paid.
    [[nodiscard]] Decimal balanceDue(std::span<const TaxCode> codes) const;
    /// What was owed at the end of `day`: 0 for a credit note; else, for a plan billed each
    /// term, the terms billed on or before the day, for every other document the total; less
    /// the payments and credits dated on or before the day. Not clamped.
    [[nodiscard]] Decimal balanceDue(std::span<const TaxCode> codes, LocalDate day) const;

    /// All twenty-two fields equal, lists element by element.
    bool operator==(const BusinessDocument&) const = default;

    /// JSON: keys are the field names; unset optionals are left out, `credits` while empty;
    /// `lines` and `payments` are always written. A missing `rate` reads as 1.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<Payment>;
extern template struct RecordCoding<DocumentCredit>;
extern template struct RecordCoding<BusinessDocument>;

} // namespace kelvo
