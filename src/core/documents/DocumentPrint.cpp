/*
 * Builds the values of a printed page from one document. The constructor works out the status
 * first, then the installments, the due date, the big figure, the plan facts, the header facts and
 * the totals, and the later steps take the earlier results as arguments. The helpers below keep no
 * state of their own: they read the document and return a value. `printedStatus`, `taxesWithBase`
 * and `printedTotals` are static, so they also work without a whole print model. A payment request
 * takes its own branch in the due date, figure, facts and totals.
 */
#include "core/documents/DocumentPrint.h"

#include <algorithm>

#include "core/documents/DocumentFigures.h"
#include "core/money/Money.h"

namespace kelvo {

namespace {
namespace printmodel {

using Status = DocumentPrint::Status;
using Featured = DocumentPrint::Featured;
using Fact = DocumentPrint::Fact;
using Total = DocumentPrint::Total;
using TotalCase = DocumentPrint::TotalKind::Case;

/// The balance the page speaks of: 0 for a credit note, else the billed total less payments and credits.
Decimal balanceOf(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isCreditNote()) return Decimal();
    return document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
}

/// What is left of the whole contract: 0 for a credit note, else the total less payments and credits.
Decimal contractLeft(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isCreditNote()) return Decimal();
    return document.total(codes) - document.amountPaid() - document.amountCredited();
}

Total total(TotalCase kind, Decimal amount, bool strong = false, bool grand = false, bool withCurrency = false) {
    return Total{DocumentPrint::TotalKind::of(kind), amount, strong, grand, withCurrency};
}

/// The due date of the page: the requested term's, else the next open installment's, else the document's.
LocalDate dueOnOf(const BusinessDocument& document, std::span<const TaxCode> codes,
                  const std::vector<Installment>& all, std::optional<std::int64_t> request) {
    // A requested term that matches no installment is not an error: the search falls through to
    // the next open installment, then to the document's own date.
    if (request) {
        for (const Installment& item : all) {
            if (item.term == request) return item.dueDate;
        }
    }
    if (std::optional<Installment> next = nextInstallment(document, codes)) return next->dueDate;
    return document.dueDate;
}

// The order of the tests decides which figure wins. Voided comes first, so a voided quote or
// credit note shows as voided. Paid comes before the request, so a request on a settled document
// shows the full total as paid instead of asking for the term again.
Featured featuredOf(const BusinessDocument& document, std::span<const TaxCode> codes, LocalDate today,
                    std::optional<std::int64_t> request, const Status& status, LocalDate dueOn,
                    const std::vector<Installment>& all) {
    using Case = Featured::Case;
    const Decimal sum = document.total(codes);
    if (document.status == DocumentStatus::voided) return {Case::voided, sum, std::nullopt};
    if (document.isQuote()) return {Case::quoteTotal, sum, document.dueDate};
    if (document.isCreditNote()) return {Case::creditTotal, sum, std::nullopt};
    if (status.kind == Status::Case::paid) return {Case::paid, sum, status.date};
    if (request) return {Case::amountDueNow, requestAmount(document, *request, codes), dueOn};
    if (!document.hasPlan()) return {Case::amountDue, balanceOf(document, codes), dueOn};
    // Adds up what is still open on the installments due up to and including today. With 100 open
    // for 1 March and 100 open for 1 April, 15 March gives 100 due now.
    Decimal dueNow;
    for (const Installment& item : all) {
        if (item.dueDate <= today) dueNow += item.open;
    }
    // A draft with a plan stops here even when nothing is due yet, so its figure can be zero; an
    // issued document goes on to its next installment.
    if (document.status == DocumentStatus::draft || dueNow.signum() > 0) return {Case::amountDueNow, dueNow, dueOn};
    if (std::optional<Installment> next = nextInstallment(document, codes)) {
        return {Case::nextPayment, next->open, next->dueDate};
    }
    // Reached by a plan with nothing due now and no next installment.
    return {Case::amountDue, balanceOf(document, codes), dueOn};
}

// Facts are appended in a fixed order: number, date, due or valid-until date, then the payments or
// the invoice asked for, and the reference last.
std::vector<Fact> factsOf(const BusinessDocument& document, LocalDate today, std::optional<std::int64_t> request,
                          LocalDate dueOn, std::int64_t termCount, bool billedUpFront) {
    using Case = Fact::Case;
    std::vector<Fact> facts;
    if (request) {
        // Term 2 of document "A7" gives "A7-2".
        facts.push_back(Fact{Case::requestNumber, document.number + "-" + std::to_string(*request), {}, 0, false});
    } else {
        facts.push_back(Fact{document.isQuote() ? Case::quoteNumber : Case::number, document.number, {}, 0, false});
    }
    // A request is dated `today`, not the document's issue date; a quote keeps its issue date
    // either way.
    if (request && !document.isQuote()) {
        facts.push_back(Fact{Case::sent, {}, today, 0, false});
    } else {
        facts.push_back(Fact{document.isQuote() ? Case::quoteDate : Case::issued, {}, document.issueDate, 0, false});
    }
    if (document.isQuote()) {
        facts.push_back(Fact{Case::validUntil, {}, dueOn, 0, false});
    } else if (!(document.isCreditNote() && document.kind == DocumentKind::invoice)) {
        facts.push_back(Fact{Case::due, {}, dueOn, 0, false});
    }
    if (!request) {
        if (document.hasPlan()) facts.push_back(Fact{Case::payments, {}, {}, termCount, billedUpFront});
    } else {
        facts.push_back(Fact{Case::forInvoice, document.number, {}, 0, false});
    }
    if (document.reference) {
        const std::string_view trimmed = trimmingSpacesAndTabs(*document.reference);
        // A reference of nothing but spaces and tabs gives no fact, so the page has no empty
        // entry.
        if (!trimmed.empty()) facts.push_back(Fact{Case::reference, std::string(trimmed), {}, 0, false});
    }
    return facts;
}

} // namespace printmodel
} // namespace

// `status` is set in the initializer list because `featuredOf` reads it. In the body, `dueOn` must
// come before `featured` and `facts`, and `termCount` and `billedUpFront` before `facts`; moved
// later, they would be passed on with their default values.
DocumentPrint::DocumentPrint(const BusinessDocument& document, std::span<const TaxCode> codes, LocalDate today,
                             std::optional<std::int64_t> request)
    : status(DocumentPrint::printedStatus(document, codes, today)), term(request) {
    using namespace printmodel;
    const std::vector<Installment> all = installments(document, codes);
    dueOn = dueOnOf(document, codes, all, request);
    featured = featuredOf(document, codes, today, request, status, dueOn, all);
    billedUpFront = document.hasPlan() && document.plan->billing == PlanBilling::upFront;
    termCount = static_cast<std::int64_t>(all.size());
    facts = factsOf(document, today, request, dueOn, termCount, billedUpFront);
    totals = DocumentPrint::printedTotals(document, codes, request);
    // Needs `featured` to be set already. A draft can have a figure that asks for money, so it is
    // ruled out separately.
    showsPayTo = document.kind == DocumentKind::invoice && featured.asksForMoney() &&
                 document.status != DocumentStatus::draft;
}

// The first matching state wins. A quote is tested before draft, so a draft quote prints as a
// quote, and overdue is tested before part paid, so a late document with some money received
// prints as overdue.
DocumentPrint::Status DocumentPrint::printedStatus(const BusinessDocument& document, std::span<const TaxCode> codes,
                                            LocalDate today) {
    using Case = Status::Case;
    if (document.isQuote()) return Status::of(document.status == DocumentStatus::voided ? Case::voided : Case::quote);
    if (document.status == DocumentStatus::draft) return Status::of(Case::draft);
    if (document.status == DocumentStatus::voided) return Status::of(Case::voided);
    if (document.isCreditNote()) return Status::of(Case::creditNote);
    if (isPaid(document, codes)) {
        // A document can count as paid without a payment, for example through credits; the due
        // date then stands in for the day paid. The return also keeps `front()` below from reading
        // an empty list.
        if (document.payments.empty()) return Status::paid(document.dueDate);
        LocalDate last = document.payments.front().date;
        // The latest date is searched for, so the payments need not be in date order.
        for (const Payment& payment : document.payments) last = std::max(last, payment.date);
        return Status::paid(last);
    }
    if (overdueAmount(document, today, codes).signum() > 0) {
        // The days count from the first listed installment that is past due and still has money
        // open; the document's due date is the fallback. Due on 1 March and read on 11 March gives
        // 10 days. An installment due today is not late yet, though `featuredOf` already counts it
        // as due now.
        LocalDate from = document.dueDate;
        for (const Installment& item : installments(document, codes)) {
            if (item.open.signum() > 0 && item.dueDate < today) {
                from = item.dueDate;
                break;
            }
        }
        return Status::overdue(from.daysUntil(today));
    }
    if (document.amountPaid().signum() > 0) return Status::of(Case::partPaid);
    return Status::of(Case::open);
}

// Tax is worked out line by line and added to its code's share. Two lines of 100 and 50 at 10%
// give one share with tax 15 on a base of 150. Lines without a tax code, or with one not among
// `codes`, add nothing.
std::vector<DocumentPrint::TaxShare> DocumentPrint::taxesWithBase(const BusinessDocument& document,
                                                                  std::span<const TaxCode> codes) {
    const auto find = [&](const Uuid& id) -> const TaxCode* {
        for (const TaxCode& code : codes) {
            if (code.id == id) return &code;
        }
        return nullptr;
    };
    std::vector<TaxShare> shares;
    for (const DocumentLine& line : document.lines) {
        if (!line.taxCodeID) continue;
        const TaxCode* code = find(*line.taxCodeID);
        if (code == nullptr) continue;
        const Decimal net = line.net(document.currency);
        const Decimal tax = code->tax(Money(net, document.currency)).amount;
        auto share = std::find_if(shares.begin(), shares.end(),
                                  [&](const TaxShare& candidate) { return candidate.code.id == code->id; });
        if (share == shares.end()) {
            shares.push_back(TaxShare{*code, tax, net});
        } else {
            share->amount += tax;
            share->base += net;
        }
    }
    // Runs after all lines are in, because lines of opposite sign can cancel out. A code with a
    // zero rate goes too, together with its base.
    std::erase_if(shares, [](const TaxShare& share) { return share.amount.isZero(); });
    return shares;
}

std::vector<DocumentPrint::Total> DocumentPrint::printedTotals(const BusinessDocument& document,
                                                        std::span<const TaxCode> codes,
                                                        std::optional<std::int64_t> request) {
    using namespace printmodel;
    const Decimal sum = document.total(codes);
    const Decimal paid = document.amountPaid();
    const Decimal credited = document.amountCredited();
    std::vector<Total> rows;
    if (request) {
        rows.push_back(total(TotalCase::contractTotal, sum));
        if (!(paid + credited).isZero()) rows.push_back(total(TotalCase::paidSoFar, -(paid + credited)));
        const Decimal asked = requestAmount(document, *request, codes);
        rows.push_back(total(TotalCase::thisRequest, asked, true, true, true));
        // With a total of 1000, 200 paid, 100 credited and 300 asked, the rows are 1000, -300, 300
        // and 400 left. When nothing or less remains, the last row is left out.
        const Decimal left = contractLeft(document, codes) - asked;
        if (left.signum() > 0) rows.push_back(total(TotalCase::leftAfterThis, left));
        return rows;
    }
    // Only the label depends on discounts; the amount is `subtotal()` in both cases.
    rows.push_back(total(discountTotal(document).isZero() ? TotalCase::subtotal : TotalCase::subtotalAfterDiscounts,
                         document.subtotal()));
    for (const TaxShare& share : taxesWithBase(document, codes)) {
        // A code with a blank short code is printed under its name.
        const std::string_view code = trimmingSpacesAndTabs(share.code.code);
        rows.push_back(Total{TotalKind{TotalCase::tax, code.empty() ? share.code.name : std::string(code),
                                       share.code.rate, share.base},
                             share.amount, false, false, false});
    }
    // Tests the lists, not their sums: a payment of 100 and a refund of -100 add up to zero and
    // print no paid row, but the closing row still follows. Without any settlement the total is
    // the last row and takes the strong style itself.
    const bool settledNothing = document.payments.empty() && document.credits.empty();
    rows.push_back(total(TotalCase::total, sum, settledNothing, true));
    if (settledNothing) return rows;
    if (!paid.isZero()) rows.push_back(total(TotalCase::amountPaid, -paid));
    if (credited.signum() > 0) rows.push_back(total(TotalCase::credited, -credited));
    const Decimal refund = refundDue(document, codes);
    // A refund due takes precedence over the other closing rows. A plan then closes with what is
    // left of the whole contract, any other document with the balance of its billed total.
    if (refund.signum() > 0) {
        rows.push_back(total(TotalCase::refundDue, refund, true, false, true));
    } else if (document.hasPlan()) {
        rows.push_back(total(TotalCase::leftToPay, contractLeft(document, codes), true, false, true));
    } else {
        rows.push_back(total(TotalCase::balanceDue, balanceOf(document, codes), true, false, true));
    }
    return rows;
}

// Tries each scale from the smallest and stops when rounding changes nothing. 1.25 differs when
// rounded to 0 or 1 decimals and matches at 2, so the result is 2; 0.3333 matches at none and
// gives 3.
int DocumentPrint::quantityScale(const Decimal& value) {
    for (int scale = 0; scale < 3; ++scale) {
        if (value.rounded(scale, RoundingMode::plain) == value) return scale;
    }
    return 3;
}

} // namespace kelvo
