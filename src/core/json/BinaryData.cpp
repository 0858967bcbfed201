#include "core/json/BinaryData.h"

#include "core/base/Base64.h"
#include "core/json/JsonCoding.h"

namespace kelvo {

void JsonCoding<BinaryData>::encode(JsonWriter& writer, const BinaryData& value) {
    writer.writeString(base64Encoded(value.span()));
}

BinaryData JsonCoding<BinaryData>::decode(JsonPullReader& reader, DecodeContext&) {
    const std::string_view text = detail::decodeString(reader);
    try {
        return BinaryData(base64Decoded(text));
    } catch (const Base64Error& error) {
        // The Base64 sentence ends with a full stop; the decoding sentence adds its own.
        std::string problem = error.what();
        if (!problem.empty() && problem.back() == '.') {
            problem.pop_back();
        }
        problem[0] = 'i';
        throw DecodingError(DecodingErrorCase::invalidValue, std::move(problem));
    }
}

} // namespace kelvo
