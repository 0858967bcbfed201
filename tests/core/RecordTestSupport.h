#pragma once

#include <cstdint>
#include <string>

#include "core/JsonCoding.h"
#include "core/Uuid.h"

namespace kelvo::test {

/// A fixed id whose last byte is `n`, so tests can name ids by number.
inline Uuid testId(std::uint8_t n) {
    Uuid::Bytes bytes{};
    bytes[0] = 0xAB;
    bytes[15] = n;
    return Uuid(bytes);
}

/// The value written and read back.
template <typename T>
T roundTrip(const T& value) {
    return decodeJson<T>(encodeJson(value));
}

} // namespace kelvo::test
