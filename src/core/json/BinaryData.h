#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/json/JsonFields.h"

namespace kelvo {

/// Bytes stored in the books as they are (a logo picture, an uploaded image), coded in JSON as
/// one standard Base64 string. A type of its own so that it never codes as a list of numbers,
/// as a plain `std::vector<std::uint8_t>` would.
class BinaryData {
public:
    /// No bytes.
    BinaryData() = default;
    /// Takes `bytes` over.
    explicit BinaryData(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    /// The bytes.
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
    /// The bytes as a view.
    [[nodiscard]] std::span<const std::uint8_t> span() const noexcept { return bytes_; }
    /// The number of bytes.
    [[nodiscard]] std::size_t size() const noexcept { return bytes_.size(); }
    /// Whether there are no bytes.
    [[nodiscard]] bool empty() const noexcept { return bytes_.empty(); }

    /// The same bytes in the same order.
    friend bool operator==(const BinaryData&, const BinaryData&) = default;

private:
    std::vector<std::uint8_t> bytes_;
};

/// Bytes as a standard, padded Base64 string; reading refuses anything else (white space, the
/// URL alphabet, missing padding) with a decoding error that names the fault.
template <>
struct JsonCoding<BinaryData> {
    static void encode(JsonWriter& writer, const BinaryData& value);
    static BinaryData decode(JsonPullReader& reader, DecodeContext& context);
};

} // namespace kelvo
