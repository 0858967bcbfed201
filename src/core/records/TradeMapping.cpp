/*
 * Defines the JSON fields of `TradeMapping` and holds the one explicit instantiation of its record
 * coding that the header's extern template declaration relies on.
 */
#include "core/records/TradeMapping.h"

namespace kelvo {

constexpr auto TradeMapping::jsonFields() {
    return jsonFieldList(jsonRequired<&TradeMapping::roles>("roles"),
                         jsonRequired<&TradeMapping::hasHeader>("hasHeader"),
                         jsonRequired<&TradeMapping::dateOrder>("dateOrder"),
                         jsonDefaulted<&TradeMapping::firstRow, JsonOmit::whenInitial>("firstRow"));
}

template struct RecordCoding<TradeMapping>;

} // namespace kelvo
