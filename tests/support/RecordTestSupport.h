#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonCoding.h"
#include "core/dates/LocalDate.h"
#include "core/base/Uuid.h"

namespace kelvo::recordtest {

/// A fixed id whose last group is `n` ("00000000-0000-0000-0000-0000000000n"), so that
/// tests read and sort predictably.
inline Uuid testId(unsigned n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012X", n);
    return *Uuid::parse(text);
}

/// The decimal of `text`; the test fails loudly on a typo.
inline Decimal dec(std::string_view text) {
    const auto value = Decimal::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

/// The date of "YYYY-MM-DD" `text`.
inline LocalDate day(std::string_view text) {
    const auto value = LocalDate::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(LocalDate());
}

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

} // namespace kelvo::recordtest

namespace kelvo::test {

using recordtest::dec;
using recordtest::expectRoundTrip;

/// A fixed id whose last two decimal digits are `n`, so expected JSON texts stay readable.
inline Uuid id(int n) {
    std::string text = "00000000-0000-0000-0000-0000000000";
    text += static_cast<char>('0' + n / 10 % 10);
    text += static_cast<char>('0' + n % 10);
    return *Uuid::parse(text);
}

/// The text of `id(n)`.
inline std::string idText(int n) { return id(n).toString(); }

inline LocalDate date(std::string_view text) { return recordtest::day(text); }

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
