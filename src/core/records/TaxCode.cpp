/*
 * Gives tax codes their JSON keys, their tax calculation and their hashes. The hash of a
 * `TaxSummary` starts from that of its `TaxCode`, so a field added to the code's hash counts in
 * both.
 */
#include "core/records/TaxCode.h"

#include "core/base/HashCombine.h"

namespace kelvo {

constexpr auto TaxCode::jsonFields() {
    return jsonFieldList(
        jsonRequired<&TaxCode::id>("id"), jsonRequired<&TaxCode::code>("code"), jsonRequired<&TaxCode::name>("name"),
        jsonRequired<&TaxCode::rate>("rate"), jsonRequired<&TaxCode::kind>("kind"),
        jsonDefaulted<&TaxCode::payableAccountID>("payableAccountID"), jsonDefaulted<&TaxCode::filing>("filing"));
}

// Rounds once, after the full product: 0.25 at a rate of 0.1 is 0.025, which becomes 0.03 in a
// currency with two minor digits, and -0.25 gives -0.03.
Money TaxCode::tax(const Money& amount) const { return Money(amount.amount * rate, amount.currency).rounded(); }

template struct RecordCoding<TaxCode>;

} // namespace kelvo

// Must agree with `operator==`: equal codes need equal hashes, so a field may be hashed here only
// if equality compares it too. The order of the combining steps is part of the result.
std::size_t std::hash<kelvo::TaxCode>::operator()(const kelvo::TaxCode& code) const noexcept {
    std::size_t seed = std::hash<kelvo::Uuid>{}(code.id);
    kelvo::hashCombine(seed, std::hash<std::string>{}(code.code));
    kelvo::hashCombine(seed, std::hash<std::string>{}(code.name));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(code.rate));
    kelvo::hashCombine(seed, std::hash<std::string_view>{}(kelvo::enumName(code.kind)));
    kelvo::hashOptional(seed, code.payableAccountID);
    kelvo::hashOptional(seed, code.filing);
    return seed;
}

std::size_t std::hash<kelvo::TaxSummary>::operator()(const kelvo::TaxSummary& summary) const noexcept {
    std::size_t seed = std::hash<kelvo::TaxCode>{}(summary.code);
    kelvo::hashCombine(seed, std::hash<kelvo::LocalDate>{}(summary.from));
    kelvo::hashCombine(seed, std::hash<kelvo::LocalDate>{}(summary.to));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.taxableBase));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.collected));
    kelvo::hashCombine(seed, std::hash<kelvo::Decimal>{}(summary.paid));
    return seed;
}
