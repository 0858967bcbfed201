/*
 * Stores tax filings and rebuilds their payment list. A filing keeps its total and its later
 * payments, and the first payment is worked out from the two on each call of `payments`.
 * `paymentEntryIDs` builds on that list, so both follow the same order and the same rule for
 * leaving out the first payment.
 */
#include "core/records/TaxFiling.h"

namespace kelvo {

constexpr auto TaxPeriod::jsonFields() {
    return jsonFieldList(jsonRequired<&TaxPeriod::start>("start"), jsonRequired<&TaxPeriod::end>("end"),
                         jsonDefaulted<&TaxPeriod::due>("due"));
}

constexpr auto TaxPayment::jsonFields() {
    return jsonFieldList(jsonDefaulted<&TaxPayment::entryID>("entryID"), jsonRequired<&TaxPayment::amount>("amount"),
                         jsonRequired<&TaxPayment::date>("date"), jsonDefaulted<&TaxPayment::matched>("matched"));
}

constexpr auto TaxFiling::jsonFields() {
    return jsonFieldList(jsonRequired<&TaxFiling::id>("id"), jsonRequired<&TaxFiling::accountID>("accountID"),
                         jsonRequired<&TaxFiling::period>("period"), jsonRequired<&TaxFiling::amount>("amount"),
                         jsonRequired<&TaxFiling::paidOn>("paidOn"), jsonDefaulted<&TaxFiling::entryID>("entryID"),
                         jsonDefaulted<&TaxFiling::laterPayments>("laterPayments"),
                         jsonDefaulted<&TaxFiling::filedOn>("filedOn"), jsonDefaulted<&TaxFiling::notPaid>("notPaid"),
                         jsonDefaulted<&TaxFiling::linked>("linked"),
                         jsonDefaulted<&TaxFiling::matchedAutomatically>("matchedAutomatically"));
}

std::vector<TaxPayment> TaxFiling::payments() const {
    // Stands in for absent later payments; it is a named local so that the reference below stays
    // valid through the function.
    const std::vector<TaxPayment> none;
    const std::vector<TaxPayment>& later = laterPayments ? *laterPayments : none;
    // Starts from the total and takes off each later payment: 500 with later payments of 200 and
    // 50 leaves 250 for the first. Code that adds a later payment must raise `amount` as well, or
    // the first one shrinks.
    Decimal first = amount;
    for (const TaxPayment& payment : later) {
        first = first - payment.amount;
    }
    std::vector<TaxPayment> result;
    result.reserve(later.size() + 1);
    // A first payment with an entry is kept even at zero, so its entry id still reaches
    // `paymentEntryIDs`. A filing with amount 0, no entry and no later payments gives an empty
    // list.
    if (entryID || !first.isZero()) {
        result.push_back(TaxPayment{entryID, first, paidOn, std::nullopt});
    }
    result.insert(result.end(), later.begin(), later.end());
    return result;
}

std::vector<Uuid> TaxFiling::paymentEntryIDs() const {
    std::vector<Uuid> ids;
    for (const TaxPayment& payment : payments()) {
        if (payment.entryID) ids.push_back(*payment.entryID);
    }
    return ids;
}

template struct RecordCoding<TaxPeriod>;
template struct RecordCoding<TaxPayment>;
template struct RecordCoding<TaxFiling>;

} // namespace kelvo
