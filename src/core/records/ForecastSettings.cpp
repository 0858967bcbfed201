/*
 * Names the two JSON keys of the forecast settings and instantiates their coding for the whole
 * program here.
 */
#include "core/records/ForecastSettings.h"

namespace kelvo {

constexpr auto ForecastSettings::jsonFields() {
    return jsonFieldList(jsonRequired<&ForecastSettings::averageMonths>("averageMonths"),
                         jsonRequired<&ForecastSettings::overdueCollection>("overdueCollection"));
}

template struct RecordCoding<ForecastSettings>;

} // namespace kelvo
