#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Decimal.h"
#include "core/DecodingError.h"
#include "core/JsonCoding.h"
#include "core/LocalDate.h"
#include "core/Uuid.h"

namespace kelvo::test {

/// A fixed id whose last digits are `n`, so expected JSON texts stay readable.
inline Uuid id(int n) {
    std::string text = "00000000-0000-0000-0000-0000000000";
    text += static_cast<char>('0' + n / 10 % 10);
    text += static_cast<char>('0' + n % 10);
    return *Uuid::parse(text);
}

/// The text of `id(n)`.
inline std::string idText(int n) { return id(n).toString(); }

inline LocalDate date(std::string_view text) { return *LocalDate::parse(text); }

inline Decimal dec(std::string_view text) { return *Decimal::parse(text); }

/// Encodes `value`, decodes the text and checks that the same value comes back; returns the text.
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
