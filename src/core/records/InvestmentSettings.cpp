/*
 * Pairs each settings member with its JSON key and compiles the coding here once. No key is
 * required, so an empty object reads as fresh settings with the average cost method.
 */
#include "core/records/InvestmentSettings.h"

namespace kelvo {

constexpr auto InvestmentSettings::jsonFields() {
    using S = InvestmentSettings;
    return jsonFieldList(jsonDefaulted<&S::valuation>("valuation"), jsonDefaulted<&S::costMethod>("costMethod"),
                         jsonDefaulted<&S::incomeAccountID>("incomeAccountID"),
                         jsonDefaulted<&S::realizedAccountID>("realizedAccountID"),
                         jsonDefaulted<&S::unrealizedAccountID>("unrealizedAccountID"),
                         jsonDefaulted<&S::taxAccountID>("taxAccountID"));
}

template struct RecordCoding<InvestmentSettings>;

} // namespace kelvo
