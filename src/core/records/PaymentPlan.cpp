/*
 * Orders and totals the terms of a payment plan and lists the JSON fields of both records. The two
 * computations only read the stored terms, so the order of entry survives. The field lists have
 * deduced return types and must be defined before the instantiations at the end.
 */
#include "core/records/PaymentPlan.h"

#include <algorithm>

namespace kelvo {

constexpr auto PaymentTerm::jsonFields() {
    return jsonFieldList(jsonRequired<&PaymentTerm::id>("id"), jsonRequired<&PaymentTerm::dueDate>("dueDate"),
                         jsonRequired<&PaymentTerm::amount>("amount"), jsonDefaulted<&PaymentTerm::label>("label"),
                         jsonDefaulted<&PaymentTerm::billedOn>("billedOn"),
                         jsonDefaulted<&PaymentTerm::entryID>("entryID"));
}

constexpr auto PaymentPlan::jsonFields() {
    return jsonFieldList(jsonRequired<&PaymentPlan::billing>("billing"), jsonRequired<&PaymentPlan::terms>("terms"));
}

std::vector<PaymentTerm> PaymentPlan::ordered() const {
    std::vector<PaymentTerm> result = terms;
    // The upper-case UUID text orders like the id's bytes (digits sort before A-F), so
    // comparing ids compares their texts without building them.
    std::stable_sort(result.begin(), result.end(), [](const PaymentTerm& a, const PaymentTerm& b) {
        // The id decides only between equal due dates, so re-entering terms in another order does
        // not renumber them. Terms equal in both keep their stored order.
        if (a.dueDate != b.dueDate) {
            return a.dueDate < b.dueDate;
        }
        return a.id < b.id;
    });
    return result;
}

Decimal PaymentPlan::sum() const {
    Decimal total;
    for (const PaymentTerm& term : terms) {
        total += term.amount;
    }
    return total;
}

template struct RecordCoding<PaymentTerm>;
template struct RecordCoding<PaymentPlan>;

} // namespace kelvo
