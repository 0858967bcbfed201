/*
 * Lists the JSON fields of a decision and instantiates its coding below them. Only "note" may be
 * absent, since a request can lack one.
 */
#include "core/records/ProposalOutcome.h"

namespace kelvo {

constexpr auto ProposalOutcome::jsonFields() {
    return jsonFieldList(jsonRequired<&ProposalOutcome::id>("id"), jsonRequired<&ProposalOutcome::agent>("agent"),
                         jsonDefaulted<&ProposalOutcome::note>("note"),
                         jsonRequired<&ProposalOutcome::result>("result"),
                         jsonRequired<&ProposalOutcome::date>("date"));
}

template struct RecordCoding<ProposalOutcome>;

} // namespace kelvo
