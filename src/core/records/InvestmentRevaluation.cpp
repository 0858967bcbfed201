/*
 * Names the JSON keys of a revaluation and compiles its coding here, so that other sources link to
 * this copy instead of making their own.
 */
#include "core/records/InvestmentRevaluation.h"

namespace kelvo {

constexpr auto InvestmentRevaluation::jsonFields() {
    return jsonFieldList(jsonRequired<&InvestmentRevaluation::id>("id"),
                         jsonRequired<&InvestmentRevaluation::date>("date"),
                         jsonDefaulted<&InvestmentRevaluation::changes>("changes"),
                         jsonDefaulted<&InvestmentRevaluation::entryID>("entryID"));
}

template struct RecordCoding<InvestmentRevaluation>;

} // namespace kelvo
