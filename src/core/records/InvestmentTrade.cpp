/*
 * Lists the JSON keys of a trade and compiles the coding from that list, once for the program.
 */
#include "core/records/InvestmentTrade.h"

namespace kelvo {

// The return type is deduced, so this body has to stand above the instantiation of RecordCoding
// below, which needs the finished list.
constexpr auto InvestmentTrade::jsonFields() {
    using T = InvestmentTrade;
    return jsonFieldList(
        jsonRequired<&T::id>("id"), jsonRequired<&T::holdingID>("holdingID"), jsonRequired<&T::kind>("kind"),
        jsonRequired<&T::date>("date"), jsonDefaulted<&T::quantity>("quantity"), jsonDefaulted<&T::price>("price"),
        jsonDefaulted<&T::fees>("fees"), jsonDefaulted<&T::amount>("amount"),
        jsonDefaulted<&T::incomeKind>("incomeKind"), jsonDefaulted<&T::reinvested>("reinvested"),
        jsonDefaulted<&T::cashAccountID>("cashAccountID"), jsonDefaulted<&T::rate>("rate"),
        jsonDefaulted<&T::memo>("memo"), jsonDefaulted<&T::entryID>("entryID"), jsonDefaulted<&T::agent>("agent"),
        jsonDefaulted<&T::costMethod>("costMethod"), jsonDefaulted<&T::taxWithheld>("taxWithheld"),
        jsonDefaulted<&T::splitRatio>("splitRatio"), jsonDefaulted<&T::openingValue>("openingValue"));
}

template struct RecordCoding<InvestmentTrade>;

} // namespace kelvo
