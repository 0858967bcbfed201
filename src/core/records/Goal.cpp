/*
 * Maps a goal's fields to their JSON keys and instantiates its coding; each key is tied to its
 * field by member pointer, so the list need not follow the declaration order, as "countFromStart"
 * before "archived" shows.
 */
#include "core/records/Goal.h"

namespace kelvo {

constexpr auto Goal::jsonFields() {
    return jsonFieldList(
        jsonRequired<&Goal::id>("id"), jsonRequired<&Goal::name>("name"), jsonRequired<&Goal::kind>("kind"),
        jsonRequired<&Goal::metric>("metric"), jsonDefaulted<&Goal::direction>("direction"),
        jsonRequired<&Goal::target>("target"), jsonDefaulted<&Goal::deadline>("deadline"),
        jsonDefaulted<&Goal::startValue>("startValue"), jsonRequired<&Goal::startDate>("startDate"),
        jsonDefaulted<&Goal::countFromStart>("countFromStart"), jsonDefaulted<&Goal::isArchived>("archived"));
}

template struct RecordCoding<Goal>;

} // namespace kelvo
