/*
 * Binds the budget's members to their JSON keys; the key of `alerts` differs from the member's
 * name.
 */
#include "core/records/Budget.h"

namespace kelvo {

constexpr auto Budget::jsonFields() {
    return jsonFieldList(jsonRequired<&Budget::id>("id"), jsonRequired<&Budget::accountID>("accountID"),
                         jsonRequired<&Budget::monthly>("monthly"), jsonDefaulted<&Budget::alerts>("alertSetting"));
}

template struct RecordCoding<Budget>;

} // namespace kelvo
