/*
 * Maps an import rule to JSON and instantiates its coding; "uses" is required although the field
 * itself starts at 0.
 */
#include "core/records/ImportRule.h"

namespace kelvo {

constexpr auto ImportRule::jsonFields() {
    return jsonFieldList(jsonRequired<&ImportRule::id>("id"), jsonRequired<&ImportRule::text>("text"),
                         jsonRequired<&ImportRule::accountID>("accountID"),
                         jsonDefaulted<&ImportRule::contactID>("contactID"), jsonRequired<&ImportRule::uses>("uses"));
}

template struct RecordCoding<ImportRule>;

} // namespace kelvo
