#include "core/records/TradeMapping.h"

namespace kelvo {

constexpr auto TradeMapping::jsonFields() {
    return jsonFieldList(jsonRequired<&TradeMapping::roles>("roles"),
                         jsonRequired<&TradeMapping::hasHeader>("hasHeader"),
                         jsonRequired<&TradeMapping::dateOrder>("dateOrder"));
}

template struct RecordCoding<TradeMapping>;

} // namespace kelvo
