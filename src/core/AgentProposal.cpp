/*
 * Writes a tax kind to JSON as its raw value text and reads it back, throwing when the text names
 * no kind.
 */
#include "core/AgentProposal.h"

namespace kelvo {

void JsonCoding<TaxCode::Kind>::encode(JsonWriter& writer, TaxCode::Kind kind) {
    detail::encodeCaseName(writer, TaxCode::rawValue(kind));
}

TaxCode::Kind JsonCoding<TaxCode::Kind>::decode(JsonNode node, DecodeContext&) {
    const std::string_view text = detail::decodeString(node);
    if (const auto kind = TaxCode::kindFromRawValue(text)) return *kind;
    detail::throwUnknownCase(text);
}

} // namespace kelvo
