/*
 * Ties the members of `ReportNote` to their JSON keys and emits the one instantiation of its
 * coding that the header's extern declaration promises.
 */
#include "core/records/ReportNote.h"

namespace kelvo {

constexpr auto ReportNote::jsonFields() {
    return jsonFieldList(jsonRequired<&ReportNote::id>("id"), jsonRequired<&ReportNote::kind>("kind"),
                         jsonRequired<&ReportNote::key>("key"), jsonRequired<&ReportNote::summary>("summary"),
                         jsonRequired<&ReportNote::changes>("changes"), jsonRequired<&ReportNote::watch>("watch"),
                         jsonRequired<&ReportNote::nextSteps>("nextSteps"),
                         jsonRequired<&ReportNote::drafter>("drafter"), jsonRequired<&ReportNote::created>("created"),
                         jsonRequired<&ReportNote::edited>("edited"),
                         jsonRequired<&ReportNote::includeInExport>("includeInExport"));
}

// Must stay below `jsonFields`, whose deduced return type cannot be used before its body is seen.
template struct RecordCoding<ReportNote>;

} // namespace kelvo
