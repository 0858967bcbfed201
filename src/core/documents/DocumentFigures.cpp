/*
 * Derives the sums, states, texts and installments of a document from its stored lines, payments,
 * credits and plan. Plan figures start in `installments`, which spreads the money received over
 * the terms. `openInstallments` filters that result, and the next, overdue and `isOverdue` answers
 * build on the filter, so a change to the spreading reaches them all. `setLanguage` is the one
 * function here that changes the books.
 */
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"

#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/money/NumberInput.h"
#include "core/records/Contact.h"

namespace kelvo {

std::string_view trimmingSpacesAndTabs(std::string_view text) {
    // A no-break or narrow no-break space at an end looks like a plain one: a name or code
    // pasted with one must find the record it looks like, not make a second one.
    return UnicodeText::trimmingBlanks(text);
}

// Returns a copy, so a span over it is valid only while the returned vector lives.
std::vector<TaxCode> taxCodesOf(const Workspace& books) { return books.taxCodes.toVector(); }

ParsedDiscount parseDiscount(std::string_view text, const Locale& locale) {
    std::string_view rest = trimmingSpacesAndTabs(text);
    // An empty inner optional makes the outer one engaged, meaning "no discount"; `std::nullopt`
    // below leaves the outer one empty, meaning "not readable".
    if (rest.empty()) return std::optional<LineDiscount>();
    // The percent sign as the languages write it: "10%", "10 %" (German, French), "10٪" (Arabic).
    bool percent = false;
    for (const std::string_view sign : {std::string_view("%"), std::string_view("\u066A")}) {
        if (!rest.ends_with(sign)) continue;
        percent = true;
        rest.remove_suffix(sign.size());
        // "10 %" loses the sign, then the space, and leaves "10". Only one sign is taken off, so
        // "10%%" hands "10%" to the number parser.
        for (const std::string_view space : {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")})
            if (rest.ends_with(space)) rest.remove_suffix(space.size());
        break;
    }
    const std::optional<Decimal> value = NumberInput::parse(rest, locale);
    if (!value || value->isNaN() || value->isNegative()) return std::nullopt;
    // The limit holds for percentages alone: "150%" is refused, while "150" is an amount and is
    // not compared with the line here.
    if (percent && *value > Decimal(100)) return std::nullopt;
    if (value->isZero()) return std::optional<LineDiscount>();
    return std::optional<LineDiscount>(
        LineDiscount{percent ? LineDiscountKind::percent : LineDiscountKind::amount, *value});
}

Decimal grossSubtotal(const BusinessDocument& document) {
    Decimal sum;
    for (const DocumentLine& line : document.lines) sum += line.gross(document.currency);
    return sum;
}

Decimal discountTotal(const BusinessDocument& document) {
    Decimal sum;
    for (const DocumentLine& line : document.lines) sum += line.discountAmount(document.currency);
    return sum;
}

Decimal signedTotal(const BusinessDocument& document, std::span<const TaxCode> codes) {
    const Decimal total = document.total(codes);
    return document.isCreditNote() ? -total : total;
}

Decimal refundDue(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.status != DocumentStatus::issued || document.isCreditNote()) return Decimal();
    // Measured against the billed part, not the total: with three terms of 100, one of them
    // billed, and 150 paid, 50 is refundable although 150 of the contract is still left to pay.
    const Decimal over = document.amountPaid() + document.amountCredited() - document.billedTotal(codes);
    return over.signum() > 0 ? over : Decimal();
}

Decimal leftToPay(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isCreditNote()) return Decimal();
    // Goes below zero on overpayment: a total of 100 with 120 paid gives -20. The status is not
    // looked at, so drafts get a figure too.
    return document.total(codes) - document.amountPaid() - document.amountCredited();
}

bool isPaid(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.status != DocumentStatus::issued) return false;
    if (document.isCreditNote()) return true;
    // Zero or less counts as paid, so an overpaid document is paid, and one with a total of 0 is
    // paid as soon as it is issued.
    return (document.total(codes) - document.amountPaid() - document.amountCredited()).signum() <= 0;
}

bool isOverdue(const BusinessDocument& document, LocalDate day, std::span<const TaxCode> codes) {
    return document.status == DocumentStatus::issued && !isPaid(document, codes) &&
           overdueAmount(document, day, codes).signum() > 0;
}

bool isExpired(const BusinessDocument& document, LocalDate day) {
    // A quote keeps its valid-until date in `dueDate`. Once its status is no longer open, it
    // cannot expire.
    return document.quoteStatus == QuoteStatus::open && document.dueDate < day;
}

bool isDraft(const BusinessDocument& document) {
    return document.status == DocumentStatus::draft && !document.isQuote();
}

std::string documentTitle(const BusinessDocument& document) {
    if (document.isQuote()) return "Quote";
    // Tested before the plain kind title, because a credit note also has a kind, which here picks
    // between the two credit titles.
    if (document.isCreditNote()) return document.kind == DocumentKind::invoice ? "Credit note" : "Vendor credit";
    return std::string(documentKindTitle(document.kind));
}

std::string displayNumber(const BusinessDocument& document, std::string_view draft) {
    return document.number.empty() ? std::string(draft) : document.number;
}

std::string shownNumber(const BusinessDocument& document) { return displayNumber(document, "Draft"); }

namespace {

/// The number of code points of UTF-8 `text`.
std::size_t codePointCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts each
    // character once: the two bytes C3 A9 count as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool hasLineBreak(std::string_view text) {
    // The breaks beyond ASCII are searched as whole UTF-8 sequences, so a single byte shared with
    // another character does not match.
    for (const std::string_view brk : {"\n", "\r", "\u0085", "\u2028", "\u2029", "\v", "\f"}) {
        if (text.find(brk) != std::string_view::npos) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> printedMemo(const BusinessDocument& document) {
    if (!document.memo) return std::nullopt;
    const std::string_view memo = UnicodeText::trimmingWhitespace(*document.memo);
    if (memo.empty()) return std::nullopt;
    // All conditions must hold, to keep real memos in print: "Drafted by the assistant" is
    // dropped, but "Drafted by the assistant. Pay in ten days" has a full stop and prints.
    if (memo.starts_with("Drafted by ") && codePointCount(memo) <= 60 && memo.find('.') == std::string_view::npos &&
        !hasLineBreak(memo)) {
        return std::nullopt;
    }
    return std::string(memo);
}

std::optional<std::string> printLanguage(const Workspace& books, const BusinessDocument& document) {
    if (document.language) return document.language;
    if (document.contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id != *document.contactID) continue;
            if (contact.documentLanguage) return contact.documentLanguage;
            // The first contact with the id decides. If it has no language, or no contact matches,
            // the business's language applies.
            break;
        }
    }
    return books.profile.documentLanguage;
}

void setLanguage(Workspace& books, const std::optional<std::string>& language, const Uuid& documentID) {
    for (std::size_t i = 0; i < books.documents.size(); ++i) {
        if (books.documents[i].id != documentID) continue;
        BusinessDocument document = books.documents[i];
        document.language = language;
        // The change is made on a copy and put back through `DocumentIndex::replace`, not written
        // into the list directly. The status is not checked, so issued documents are changed as
        // well.
        DocumentIndex::replace(books.documents, i, std::move(document));
        return;
    }
}

LocalDate planDate(PlanInterval every, std::int64_t n, LocalDate first) {
    switch (every) {
    case PlanInterval::week: return first.addingDays(7 * n);
    case PlanInterval::twoWeeks: return first.addingDays(14 * n);
    // Monthly terms from January 31 fall on February 28 and then March 31; stepping from the
    // previous term would stay on the 28th.
    case PlanInterval::month: return first.addingMonths(n);
    case PlanInterval::quarter: return first.addingMonths(3 * n);
    }
    return first;
}

PaymentPlan evenPlan(const Decimal& total, std::int64_t count, LocalDate first, PlanInterval every,
                     const CurrencyCode& currency, PlanBilling billing) {
    // At least one term, which also rules out a division by zero below.
    const std::int64_t n = count < 2 ? 1 : count;
    // Rounded down so that the last term is not the smaller one for a positive total: 100.00 in
    // three gives 33.33, 33.33 and 33.34. Rounding up would make 0.05 in four 0.02 three times and
    // then -0.01.
    const Decimal share = (total / Decimal(n)).rounded(currency.minorUnits(), RoundingMode::down);
    PaymentPlan plan;
    plan.billing = billing;
    plan.terms.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = planDate(every, i, first);
        // Taken as a difference, so the terms add up to `total` exactly, whatever the rounding
        // left over.
        term.amount = i == n - 1 ? total - share * Decimal(n - 1) : share;
        plan.terms.push_back(std::move(term));
    }
    return plan;
}

std::vector<Installment> installments(const BusinessDocument& document, std::span<const TaxCode> codes,
                                      std::optional<LocalDate> asOf) {
    std::vector<Installment> result;
    if (!document.hasPlan()) {
        Installment whole;
        whole.dueDate = document.dueDate;
        whole.amount = document.total(codes);
        const Decimal balance = asOf ? document.balanceDue(codes, *asOf) : document.balanceDue(codes);
        whole.open = balance.signum() > 0 ? balance : Decimal();
        result.push_back(whole);
        return result;
    }
    // Payments and credits go into one pool, so which of them covers a term does not matter, nor
    // does their order.
    Decimal pool;
    for (const Payment& payment : document.payments) {
        if (!asOf || payment.date <= *asOf) pool += payment.amount;
    }
    for (const DocumentCredit& credit : document.credits) {
        if (!asOf || credit.date <= *asOf) pool += credit.amount;
    }
    const bool upFront = document.plan->billing == PlanBilling::upFront;
    // Numbering and filling both follow this order, so it must be by due date and not as stored.
    const std::vector<PaymentTerm> terms = document.plan->ordered();
    result.reserve(terms.size());
    std::int64_t k = 0;
    for (const PaymentTerm& term : terms) {
        Installment item;
        item.term = ++k;
        item.count = static_cast<std::int64_t>(terms.size());
        item.dueDate = term.dueDate;
        item.amount = term.amount;
        // With 150 received on three terms of 100, the pool runs 150, 50, -50 and the open parts
        // are 0, 50 and 100. Without the sign test the negative pool would raise the third to 150.
        Decimal open = pool.signum() > 0 ? term.amount - pool : term.amount;
        item.open = open.signum() < 0 ? Decimal() : open;
        pool -= term.amount;
        // Up-front plans count every term as billed; otherwise a term needs a billing day, no
        // later than `asOf` when that is given.
        item.billed = upFront || (term.billedOn && (!asOf || *term.billedOn <= *asOf));
        result.push_back(item);
    }
    return result;
}

std::vector<Installment> openInstallments(const BusinessDocument& document, std::span<const TaxCode> codes,
                                          bool billedOnly, std::optional<LocalDate> asOf) {
    std::vector<Installment> result;
    if (document.status != DocumentStatus::issued || document.isCreditNote() || document.isQuote()) return result;
    // The loop holds a fresh vector, so its items can be moved out; their due-date order is kept,
    // which `nextInstallment` relies on.
    for (Installment& item : installments(document, codes, asOf)) {
        if (item.open.signum() > 0 && (!billedOnly || item.billed)) result.push_back(std::move(item));
    }
    return result;
}

std::optional<Installment> nextInstallment(const BusinessDocument& document, std::span<const TaxCode> codes) {
    std::vector<Installment> open = openInstallments(document, codes);
    if (open.empty()) return std::nullopt;
    return open.front();
}

Decimal overdueAmount(const BusinessDocument& document, LocalDate day, std::span<const TaxCode> codes) {
    Decimal sum;
    // Unbilled terms count as well, and no `asOf` is passed: a payment dated after `day` still
    // lowers the result.
    for (const Installment& item : openInstallments(document, codes)) {
        if (item.dueDate < day) sum += item.open;
    }
    return sum;
}

Decimal requestAmount(const BusinessDocument& document, std::int64_t term, std::span<const TaxCode> codes) {
    Decimal sum;
    for (const Installment& item : installments(document, codes)) {
        // A whole document counts as term 1. With open parts of 0, 50 and 100, the request for
        // term 2 asks 50 and that for term 3 asks 150; a `term` of 0 or less asks nothing.
        if (item.term.value_or(1) <= term && term > 0) sum += item.open;
    }
    return sum;
}

std::string installmentLabel(const BusinessDocument& document, const Installment& installment) {
    // The stored number is used as it is, so an unnumbered document gets no "Draft" text here.
    if (!installment.term) return document.number;
    return document.number + " \u00B7 " + std::to_string(*installment.term) + "/" + std::to_string(installment.count);
}

} // namespace kelvo
