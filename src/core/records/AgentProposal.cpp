#include "core/records/AgentProposal.h"

namespace kelvo {

constexpr auto AgentProposal::jsonFields() {
    return jsonFieldList(
        jsonRequired<&AgentProposal::id>("id"), jsonRequired<&AgentProposal::agent>("agent"),
        jsonRequired<&AgentProposal::created>("created"), jsonDefaulted<&AgentProposal::note>("note"),
        jsonRequired<&AgentProposal::accounts>("accounts"),
        jsonDefaulted<&AgentProposal::openingBalances>("openingBalances"),
        jsonRequired<&AgentProposal::contacts>("contacts"), jsonRequired<&AgentProposal::taxCodes>("taxCodes"),
        jsonDefaulted<&AgentProposal::profile>("profile"), jsonDefaulted<&AgentProposal::settings>("settings"),
        jsonRequired<&AgentProposal::rates>("rates"));
}

template struct RecordCoding<AgentProposal>;

} // namespace kelvo
