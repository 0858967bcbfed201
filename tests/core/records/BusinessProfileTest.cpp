/*
 * Covers the JSON form of the business profile and its payment details, along with two derived
 * answers: whether the tax ID is shown and which accent colour applies. Most of it turns on the
 * difference between a value that is unset and one that is set but empty, since the latter has to
 * survive a round trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/DecodingError.h"
#include "core/records/BusinessProfile.h"
#include "support/ProfileRecords.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

TEST(BusinessProfileTest, FullProfileRoundTripsWithBytesAsBase64) {
    BusinessProfile profile = fullProfile();
    // Set but without bytes, which must be written as an empty text and not left out.
    profile.appIconPNG = BinaryData();
    const std::string text = expectRoundTrip(profile);
    EXPECT_NE(text.find(R"("logoPNG":"iVBORwD/")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("appIconPNG":"")"), std::string::npos) << "empty bytes are still set";
    EXPECT_FALSE(profile.showsTaxID());
    EXPECT_EQ(profile.accentHex(), "#000000");
}

TEST(BusinessProfileTest, EmptyProfileIsTheEmptyObject) {
    EXPECT_EQ(encodeJson(BusinessProfile{}), "{}");
    EXPECT_EQ(decodeJson<BusinessProfile>(R"({"legalName":null,"other":1})"), BusinessProfile{});
    EXPECT_TRUE(BusinessProfile{}.showsTaxID());
    EXPECT_EQ(BusinessProfile{}.accentHex(), std::nullopt);
    BusinessProfile coloured;
    coloured.logoColor = "#123456";
    // With no other colour chosen, the logo colour serves as the accent.
    EXPECT_EQ(coloured.accentHex(), "#123456");
    // An empty list of bank details is set, unlike no list.
    coloured.paymentDetails = std::vector<PaymentDetails>{};
    EXPECT_TRUE(hasKey(expectRoundTrip(coloured), "paymentDetails"));
}

TEST(BusinessProfileTest, BadValuesRefuseTheProfile) {
    // Each text is wrong in one place, such as a space inside the base64, 30 February, a crop
    // without its other values or "Auto" with a capital. One bad optional value refuses the whole
    // profile; it is not read as unset.
    for (const char* text :
         {R"({"invoiceTemplate":"fancy"})", R"({"logoPNG":"iVBOR w=="})", R"({"logoPNG":[1]})",
          R"({"openingDate":"2026-02-30"})", R"({"logoCrop":{"x":0}})", R"({"invoiceStyle":{"logoMode":"Auto"}})",
          R"({"paymentDetails":[{"id":"00000000-0000-0000-0000-000000000001"}]})"}) {
        EXPECT_THROW((void)decodeJson<BusinessProfile>(text), DecodingError) << text;
    }
}

// The text may be empty, but its key must be there.
TEST(PaymentDetailsTest, MinimalBlockNeedsIdAndText) {
    const PaymentDetails block =
        decodeJson<PaymentDetails>(R"({"id":"00000000-0000-0000-0000-000000000001","text":"","currency":"eur"})");
    EXPECT_EQ(block,
              (PaymentDetails{id(1), CurrencyCode::eur(), "", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(
        encodeJson(PaymentDetails{id(1), std::nullopt, "x", std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
        R"({"id":"00000000-0000-0000-0000-000000000001","text":"x"})");
    expectRoundTrip(fullDetails());
    EXPECT_THROW((void)decodeJson<PaymentDetails>(R"({"text":""})"), DecodingError);
}

} // namespace
} // namespace kelvo
