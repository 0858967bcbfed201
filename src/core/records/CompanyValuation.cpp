/*
 * Pairs the five fields of a valuation rule with their JSON keys and compiles the coding here,
 * after the field list whose deduced return type it needs.
 */
#include "core/records/CompanyValuation.h"

namespace kelvo {

constexpr auto CompanyValuation::jsonFields() {
    return jsonFieldList(jsonRequired<&CompanyValuation::basis>("basis"),
                         jsonRequired<&CompanyValuation::multiple>("multiple"),
                         jsonDefaulted<&CompanyValuation::amount>("amount"),
                         jsonDefaulted<&CompanyValuation::cashLessOwed>("cashLessOwed"),
                         jsonDefaulted<&CompanyValuation::includeInvestments>("includeInvestments"));
}

template struct RecordCoding<CompanyValuation>;

} // namespace kelvo
