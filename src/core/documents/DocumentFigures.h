#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/money/Locale.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// What a document shows besides its stored fields, computed on each call from the record:
// line and document sums, balances, states, texts and the installments of a payment plan.
// Every amount is in the document's own currency, rounded only where `DocumentLine` and
// `BusinessDocument` round (line gross, percentage discount, line tax); sums of rounded
// amounts are exact. `codes` is always the books' tax codes (`taxCodesOf`).

/// `text` without spaces and tabs at either end, the no-break and other Unicode spaces among
/// them (line breaks stay): how typed numbers, payment terms, names and codes are trimmed.
[[nodiscard]] std::string_view trimmingSpacesAndTabs(std::string_view text);

/// The books' tax codes as one contiguous list, for the figures below.
[[nodiscard]] std::vector<TaxCode> taxCodesOf(const Workspace& books);

/// The three outcomes of reading a typed discount: not readable (none), no discount (an
/// engaged value holding none), or a discount.
using ParsedDiscount = std::optional<std::optional<LineDiscount>>;

/// Reads a discount typed in a document line: blank or 0 is no discount; a trailing "%" makes
/// a percentage (at most 100); a negative number or a text that is no number in `locale`
/// cannot be read.
[[nodiscard]] ParsedDiscount parseDiscount(std::string_view text, const Locale& locale);

/// The sum of the lines' gross amounts.
[[nodiscard]] Decimal grossSubtotal(const BusinessDocument& document);
/// The sum of the lines' discount amounts.
[[nodiscard]] Decimal discountTotal(const BusinessDocument& document);
/// The total, negated on a credit note.
[[nodiscard]] Decimal signedTotal(const BusinessDocument& document, std::span<const TaxCode> codes);
/// What was paid and credited beyond what was billed, on an issued document that is not a
/// credit note; else 0. Never negative.
[[nodiscard]] Decimal refundDue(const BusinessDocument& document, std::span<const TaxCode> codes);
/// What is left of the whole contract, unbilled terms included: 0 for a credit note, else the
/// total less payments and credits. Not clamped.
[[nodiscard]] Decimal leftToPay(const BusinessDocument& document, std::span<const TaxCode> codes);

/// Issued and fully paid (an issued credit note always is); the whole total counts, billed or
/// not.
[[nodiscard]] bool isPaid(const BusinessDocument& document, std::span<const TaxCode> codes);
/// Issued, not paid, and some installment due strictly before `day` is still open.
[[nodiscard]] bool isOverdue(const BusinessDocument& document, LocalDate day, std::span<const TaxCode> codes);
/// An open quote whose valid-until date lies strictly before `day`.
[[nodiscard]] bool isExpired(const BusinessDocument& document, LocalDate day);
/// A draft that is not a quote.
[[nodiscard]] bool isDraft(const BusinessDocument& document);

/// "Quote", "Credit note", "Vendor credit", "Invoice" or "Bill" (English source texts).
[[nodiscard]] std::string documentTitle(const BusinessDocument& document);
/// The number, or `draft` for an unnumbered document.
[[nodiscard]] std::string displayNumber(const BusinessDocument& document, std::string_view draft);
/// The number, or "Draft" (English source text; the screens translate it).
[[nodiscard]] std::string shownNumber(const BusinessDocument& document);
/// The memo to print: trimmed; none when blank or when it is a short agent note ("Drafted by
/// …", at most 60 characters, without a full stop or line break).
[[nodiscard]] std::optional<std::string> printedMemo(const BusinessDocument& document);

/// The document's print language, else its contact's, else the business's; may be none.
[[nodiscard]] std::optional<std::string> printLanguage(const Workspace& books, const BusinessDocument& document);
/// Sets (or clears) the print language of the first document with id `documentID`; an unknown
/// id does nothing.
void setLanguage(Workspace& books, const std::optional<std::string>& language, const Uuid& documentID);

/// The spacing of evenly split terms: the due date `n` steps after `first`, always counted
/// from `first` (months keep its day, clamped to the month's length).
[[nodiscard]] LocalDate planDate(PlanInterval every, std::int64_t n, LocalDate first);

/// `total` split into `count` terms (one when below 2) of the same amount rounded down to the
/// currency's minor units, the last term carrying the remainder; fresh term ids.
[[nodiscard]] PaymentPlan evenPlan(const Decimal& total, std::int64_t count, LocalDate first, PlanInterval every,
                                   const CurrencyCode& currency, PlanBilling billing);

/// One term of a plan (or the whole document) as lists, panels and pages show it.
struct Installment {
    /// Position in due-date order counted from 1; none for a whole document without a plan.
    std::optional<std::int64_t> term;
    /// Number of terms; 1 for a whole document.
    std::int64_t count = 1;
    /// The term's or the document's due date.
    LocalDate dueDate;
    /// The term's amount, or the document total.
    Decimal amount;
    /// The part not yet covered by payments and credits; never below 0.
    Decimal open;
    /// Whether the amount has been posted by the day asked for.
    bool billed = true;

    friend bool operator==(const Installment&, const Installment&) = default;
};

/// The installments of a document: with a plan, one per term in due-date order, payments and
/// credits (dated on or before `asOf` when given) filling the oldest terms first; without, one
/// for the whole document. Status is not looked at.
[[nodiscard]] std::vector<Installment> installments(const BusinessDocument& document, std::span<const TaxCode> codes,
                                                    std::optional<LocalDate> asOf = std::nullopt);
/// The installments with an open part, of an issued document that is neither a credit note
/// nor a quote (billed ones only with `billedOnly`); empty for every other document.
[[nodiscard]] std::vector<Installment> openInstallments(const BusinessDocument& document,
                                                        std::span<const TaxCode> codes, bool billedOnly = false,
                                                        std::optional<LocalDate> asOf = std::nullopt);
/// The first open installment, unbilled terms included; none when nothing is open.
[[nodiscard]] std::optional<Installment> nextInstallment(const BusinessDocument& document,
                                                         std::span<const TaxCode> codes);
/// The open parts of installments due strictly before `day`.
[[nodiscard]] Decimal overdueAmount(const BusinessDocument& document, LocalDate day, std::span<const TaxCode> codes);
/// What the request for term `term` asks: the open parts of terms 1 to `term` (a whole-document
/// installment counts when `term` is above 0).
[[nodiscard]] Decimal requestAmount(const BusinessDocument& document, std::int64_t term,
                                    std::span<const TaxCode> codes);
/// "INV-0007" for a whole document, "INV-0007 · 2/3" for the second of three terms.
[[nodiscard]] std::string installmentLabel(const BusinessDocument& document, const Installment& installment);

} // namespace kelvo
