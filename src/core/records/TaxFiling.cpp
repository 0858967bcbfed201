#include "core/records/TaxFiling.h"

namespace kelvo {

std::vector<TaxPayment> TaxFiling::payments() const {
    const std::vector<TaxPayment> none;
    const std::vector<TaxPayment>& later = laterPayments ? *laterPayments : none;
    Decimal first = amount;
    for (const TaxPayment& payment : later) {
        first = first - payment.amount;
    }
    std::vector<TaxPayment> result;
    result.reserve(later.size() + 1);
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
