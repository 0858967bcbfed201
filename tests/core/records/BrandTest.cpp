/*
 * Checks a Brand in two forms: one with its fields set, which must survive a round trip, and one
 * with just the four required keys, which must read and write without gaining any others. The
 * sample image bytes, payment block and style come from the shared test helpers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/DecodingError.h"
#include "core/records/Brand.h"
#include "support/ProfileRecords.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

TEST(BrandTest, RoundTripsAndNeedsItsFourKeys) {
    // The values go in by position and must follow the order of Brand's fields.
    Brand brand{id(7),
                "Fit",
                png(),
                png(),
                LogoCrop::whole(),
                "bolt",
                "#FF0000",
                InvoiceTemplate::formal,
                "e",
                "p",
                "w",
                "a",
                "FIT-",
                std::vector<PaymentDetails>{fullDetails()},
                "f",
                true,
                fullStyle()};
    expectRoundTrip(brand);

    const Brand minimal = decodeJson<Brand>(
        R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","template":"bold","prefix":"FIT-"})");
    Brand expected;
    expected.id = id(7);
    expected.name = "Fit";
    expected.templateDesign = InvoiceTemplate::bold;
    expected.prefix = "FIT-";
    EXPECT_EQ(minimal, expected);
    // With no choice stored, the tax ID is shown.
    EXPECT_TRUE(minimal.showsTaxID());
    EXPECT_EQ(encodeJson(minimal),
              R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","prefix":"FIT-","template":"bold"})");
    // Each text lacks a different required key, so making any one of them optional fails its case.
    for (const char* text : {R"({"name":"Fit","template":"bold","prefix":"FIT-"})",
                             R"({"id":"00000000-0000-0000-0000-000000000007","template":"bold","prefix":"FIT-"})",
                             R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","prefix":"FIT-"})",
                             R"({"id":"00000000-0000-0000-0000-000000000007","name":"Fit","template":"bold"})"}) {
        EXPECT_THROW((void)decodeJson<Brand>(text), DecodingError) << text;
    }
}

} // namespace
} // namespace kelvo
