/*
 * Checks the Base64 coder against published vectors, round trips and malformed text. Encoding is
 * compared as text and decoding as bytes, so a fault that cancels out in a round trip still shows.
 * Refusals are judged by the error's case and position, and in some cases by its full message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Base64.h"

namespace kelvo {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648 section 10.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(base64Encoded(bytesOf(plain)), coded);
        EXPECT_EQ(base64Decoded(coded), bytesOf(plain));
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAndLength) {
    // The buffer grows by one byte a pass, so lengths 1 to 300 meet all three padding forms, and
    // values run from 255 down to 0 before wrapping.
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 300; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(255 - i % 256));
        EXPECT_EQ(base64Decoded(base64Encoded(bytes)), bytes) << bytes.size();
    }
    // The bits 111110 111111 1111 give digits 62, 63 and, filled with two zeros, 60: the two
    // symbols of the standard alphabet, then "8".
    EXPECT_EQ(base64Encoded(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64Test, RefusesTextThatIsNotStrictBase64) {
    struct Case {
        const char* text;
        Base64Error::Case expected;
        // A byte index, except for invalidLength, where it is the text's length.
        std::size_t position;
        // Null leaves the message unchecked.
        const char* sentence;
    };
    const Case cases[] = {
        {"Zg", Base64Error::Case::invalidLength, 2, "Invalid Base64 data: its length 2 is not a multiple of 4."},
        {"Zm9vY", Base64Error::Case::invalidLength, 5, nullptr},
        {"Zm 9", Base64Error::Case::invalidCharacter, 2,
         "Invalid Base64 data: the character at position 2 is not a Base64 digit."},
        {"Zm9\n", Base64Error::Case::invalidCharacter, 3, nullptr},
        {"-_8=", Base64Error::Case::invalidCharacter, 0, nullptr},
        {"Zm\xC3\xA9", Base64Error::Case::invalidCharacter, 2, nullptr},
        {"Z=9v", Base64Error::Case::misplacedPadding, 1,
         "Invalid Base64 data: the padding \"=\" at position 1 is not at the end."},
        {"Zg==Zg==", Base64Error::Case::misplacedPadding, 2, nullptr},
        {"Z===", Base64Error::Case::misplacedPadding, 1, nullptr},
        {"====", Base64Error::Case::misplacedPadding, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)base64Decoded(c.text);
            ADD_FAILURE() << "decoded";
        } catch (const Base64Error& error) {
            EXPECT_EQ(error.errorCase(), c.expected);
            EXPECT_EQ(error.position(), c.position);
            if (c.sentence != nullptr) {
                EXPECT_STREQ(error.what(), c.sentence);
            }
        }
    }
}

// "h" is 33 (100001) where "g" is 32 (100000); one byte needs just the top two bits, so both
// decode to "f".
TEST(Base64Test, IgnoresBitsLeftOverInTheLastDigit) {
    EXPECT_EQ(base64Decoded("Zh=="), bytesOf("f"));
    EXPECT_EQ(base64Decoded("Zm9="), bytesOf("fo"));
}

} // namespace
} // namespace kelvo
