/*
 * Checks that binary data is coded in JSON as padded Base64 text and that other input is refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/json/BinaryData.h"
#include "core/json/JsonCoding.h"

namespace kelvo {
namespace {

TEST(BinaryDataTest, CodesAsABase64StringAndRefusesBadText) {
    const BinaryData data(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
    EXPECT_EQ(encodeJson(data), "\"iVBORw==\"");
    EXPECT_EQ(decodeJson<BinaryData>("\"iVBORw==\""), data);
    EXPECT_EQ(decodeJson<BinaryData>("\"\""), BinaryData());
    try {
        (void)decodeJson<std::vector<BinaryData>>(R"(["iVBORw==","iVBORw"])");
        ADD_FAILURE() << "decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.errorCase(), DecodingErrorCase::invalidValue);
        // The path [1] counts from zero, and byte 12 is the second string's opening quote. Its six
        // characters lack the padding that makes the first one eight.
        EXPECT_STREQ(error.what(),
                     "Cannot read [1] (byte 12): invalid Base64 data: its length 6 is not a multiple of 4.");
    }
    EXPECT_THROW((void)decodeJson<BinaryData>("[1,2]"), DecodingError);
}

} // namespace
} // namespace kelvo
