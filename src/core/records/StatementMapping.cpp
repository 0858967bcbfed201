/*
 * Ties the column mapping's members to their JSON keys and instantiates its coding once;
 * "firstRow" alone may be absent from the stored form.
 */
#include "core/records/StatementMapping.h"

namespace kelvo {

constexpr auto StatementMapping::jsonFields() {
    return jsonFieldList(
        jsonRequired<&StatementMapping::roles>("roles"), jsonRequired<&StatementMapping::hasHeader>("hasHeader"),
        jsonRequired<&StatementMapping::dateOrder>("dateOrder"), jsonRequired<&StatementMapping::signs>("signs"),
        jsonDefaulted<&StatementMapping::firstRow, JsonOmit::whenInitial>("firstRow"));
}

template struct RecordCoding<StatementMapping>;

} // namespace kelvo
