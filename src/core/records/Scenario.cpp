/*
 * Lists the JSON keys of a scenario and of its adjustments, then instantiates the coding of both.
 * A scenario nests its adjustments under "adjustments", so a changed adjustment key also changes
 * the stored form of every scenario that holds one.
 */
#include "core/records/Scenario.h"

namespace kelvo {

// The five defaulted keys belong to optional members, so a missing key reads as none.
constexpr auto Adjustment::jsonFields() {
    return jsonFieldList(jsonRequired<&Adjustment::id>("id"), jsonRequired<&Adjustment::kind>("kind"),
                         jsonRequired<&Adjustment::title>("title"), jsonRequired<&Adjustment::value>("value"),
                         jsonRequired<&Adjustment::start>("start"), jsonDefaulted<&Adjustment::end>("end"),
                         jsonRequired<&Adjustment::isOn>("isOn"), jsonDefaulted<&Adjustment::accountID>("accountID"),
                         jsonDefaulted<&Adjustment::recurringItemID>("recurringItemID"),
                         jsonDefaulted<&Adjustment::currency>("currency"),
                         jsonDefaulted<&Adjustment::native>("native"));
}

constexpr auto Scenario::jsonFields() {
    return jsonFieldList(jsonRequired<&Scenario::id>("id"), jsonRequired<&Scenario::name>("name"),
                         jsonRequired<&Scenario::adjustments>("adjustments"));
}

template struct RecordCoding<Adjustment>;
template struct RecordCoding<Scenario>;

} // namespace kelvo
