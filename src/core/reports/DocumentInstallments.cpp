/*
 * Pools the payments and credits dated up to the day and pours the pool over the plan terms from
 * the first on. A document without a plan skips the pool and takes its open amount from its own
 * balance.
 */
#include "core/reports/DocumentInstallments.h"

#include <algorithm>

namespace kelvo {

std::vector<DocumentInstallment> documentInstallments(const BusinessDocument& document,
                                                      std::span<const TaxCode> codes, LocalDate asOf) {
    if (!document.hasPlan()) {
        return {DocumentInstallment{.dueDate = document.dueDate,
                                    .amount = document.total(codes),
                                    .open = std::max(document.balanceDue(codes, asOf), Decimal())}};
    }
    Decimal settled;
    for (const Payment& payment : document.payments) {
        if (payment.date <= asOf) settled += payment.amount;
    }
    for (const DocumentCredit& credit : document.credits) {
        if (credit.date <= asOf) settled += credit.amount;
    }
    // A negative sum counts as nothing settled.
    Decimal left = std::max(settled, Decimal());
    const std::vector<PaymentTerm> terms = document.plan->ordered();
    const bool upFront = document.plan->billing == PlanBilling::upFront;
    std::vector<DocumentInstallment> result;
    result.reserve(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const PaymentTerm& term = terms[i];
        // Takes no more than the term and no more than is left: 150 settled over two terms of 100
        // applies 100 and then 50, leaving 0 and 50 open. The inner `max` keeps the upper bound
        // from falling below zero, which `std::clamp` does not allow.
        const Decimal applied = std::clamp(left, Decimal(), std::max(term.amount, Decimal()));
        left -= applied;
        result.push_back({.term = static_cast<int>(i) + 1,
                          .count = static_cast<int>(terms.size()),
                          .dueDate = term.dueDate,
                          .amount = term.amount,
                          .open = std::max(term.amount - applied, Decimal()),
                          .billed = upFront || (term.billedOn && *term.billedOn <= asOf)});
    }
    return result;
}

} // namespace kelvo
