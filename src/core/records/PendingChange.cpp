/*
 * Lists the JSON fields of a queued agent call, then instantiates its coding, which must come
 * after the list because its return type is deduced.
 */
#include "core/records/PendingChange.h"

namespace kelvo {

// Only "reason" may be missing, matching the one optional member.
constexpr auto PendingChange::jsonFields() {
    return jsonFieldList(jsonRequired<&PendingChange::id>("id"), jsonRequired<&PendingChange::agent>("agent"),
                         jsonRequired<&PendingChange::created>("created"), jsonRequired<&PendingChange::tool>("tool"),
                         jsonRequired<&PendingChange::input>("input"), jsonRequired<&PendingChange::summary>("summary"),
                         jsonRequired<&PendingChange::arguments>("arguments"),
                         jsonDefaulted<&PendingChange::reason>("reason"));
}

template struct RecordCoding<PendingChange>;

} // namespace kelvo
