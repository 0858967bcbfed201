/*
 * Pairs the three optional account ids with their JSON keys and compiles the coding once, below
 * the list it uses.
 */
#include "core/records/ControlAccounts.h"

namespace kelvo {

constexpr auto ControlAccounts::jsonFields() {
    return jsonFieldList(jsonDefaulted<&ControlAccounts::receivable>("receivable"),
                         jsonDefaulted<&ControlAccounts::payable>("payable"),
                         jsonDefaulted<&ControlAccounts::exchange>("exchange"));
}

template struct RecordCoding<ControlAccounts>;

} // namespace kelvo
