#pragma once

// Checks of how records code to and from JSON.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/json/JsonCoding.h"

namespace kelvo::test {

/// Whether the JSON object text `json` has the top-level or nested key `key` (as "\"key\":").
inline bool hasKey(std::string_view json, std::string_view key) {
    return json.find("\"" + std::string(key) + "\":") != std::string_view::npos;
}

/// Encodes `value`, decodes the text and checks that the result equals `value`; gives the text.
template <typename T>
std::string expectRoundTrip(const T& value) {
    const std::string text = encodeJson(value);
    EXPECT_EQ(decodeJson<T>(text), value) << text;
    return text;
}

/// Checks that decoding `text` as a `T` fails with a decoding error of `errorCase`.
template <typename T>
void expectDecodingError(std::string_view text, DecodingErrorCase errorCase) {
    try {
        (void)decodeJson<T>(text);
        ADD_FAILURE() << "decoded without error: " << text;
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.errorCase(), errorCase) << text << ": " << error.what();
    }
}

} // namespace kelvo::test
