/*
 * Cuts a copy of a document down to what had posted by the closing day, so the caller's document
 * stays untouched.
 */
#include "core/documents/DocumentClosedPart.h"

#include <algorithm>

namespace kelvo {

std::optional<BusinessDocument> closedPart(const BusinessDocument& document, LocalDate closedThrough) {
    if (document.status == DocumentStatus::draft || document.isQuote()) return std::nullopt;
    BusinessDocument part = document;
    const auto later = [&](LocalDate day) { return closedThrough < day; };
    std::erase_if(part.payments, [&](const Payment& payment) { return later(payment.date); });
    std::erase_if(part.credits, [&](const DocumentCredit& credit) { return later(credit.date); });
    bool billedBefore = false;
    if (part.plan) {
        for (PaymentTerm& term : part.plan->terms) {
            if (term.billedOn && later(*term.billedOn)) {
                term.billedOn.reset();
                term.entryID.reset();
            }
            billedBefore = billedBefore || term.billedOn.has_value();
        }
    }
    // Tested last, on what the cuts above left: a document issued after the closing is still
    // partly fixed if one earlier payment, credit or billed term remains.
    if (later(part.issueDate) && part.payments.empty() && part.credits.empty() && !billedBefore) return std::nullopt;
    return part;
}

} // namespace kelvo
