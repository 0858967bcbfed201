/*
 * Pins how a valuation rule is stored and how its bases are named. The basis and the multiple have
 * to be present when reading, while the amount and the two switches fall back to zero and off.
 * Each basis has two texts, a stored name and a title for people.
 */
#include <gtest/gtest.h>

#include "core/records/CompanyValuation.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

TEST(CompanyValuationTest, RoundTripsWithAllFiveKeys) {
    EXPECT_EQ(test::expectRoundTrip(
                  CompanyValuation{CompanyValuation::Basis::fixed, test::dec("1"), test::dec("900"), true, true}),
              R"({"amount":900,"basis":"fixed","cashLessOwed":true,"includeInvestments":true,"multiple":1})");
}

TEST(CompanyValuationTest, BasisAndMultipleRequiredOthersDefault) {
    const CompanyValuation rule = decodeJson<CompanyValuation>(R"({"basis":"arr","multiple":2.5})");
    EXPECT_EQ(rule, (CompanyValuation{CompanyValuation::Basis::arr, test::dec("2.5"), Decimal(), false, false}));
    // The three defaulted keys are written out, so a rule read from a short text is stored in full
    // the next time.
    EXPECT_EQ(encodeJson(rule),
              R"({"amount":0,"basis":"arr","cashLessOwed":false,"includeInvestments":false,"multiple":2.5})");
    test::expectDecodingError<CompanyValuation>(R"({"basis":"mrr"})", DecodingErrorCase::missingKey);
    test::expectDecodingError<CompanyValuation>(R"({"multiple":3})", DecodingErrorCase::missingKey);
    // Both required keys are present here, so the error is about the basis text and not about a
    // missing key.
    test::expectDecodingError<CompanyValuation>(R"({"basis":"ebitda","multiple":3})", DecodingErrorCase::unknownCase);
}

TEST(CompanyValuationTest, BasisTextsAndTitles) {
    using B = CompanyValuation::Basis;
    // The middle text is what stored data holds and must stay stable; the last is the display
    // title.
    const std::tuple<B, const char*, const char*> rows[] = {{B::revenueTTM, "revenueTTM", "Revenue, last 12 months"},
                                                            {B::profitTTM, "profitTTM", "Profit, last 12 months"},
                                                            {B::arr, "arr", "ARR (MRR \u00D7 12)"},
                                                            {B::mrr, "mrr", "MRR"},
                                                            {B::fixed, "fixed", "A fixed amount"}};
    for (const auto& [basis, name, text] : rows) {
        EXPECT_EQ(encodeJson(basis), std::string("\"") + name + "\"");
        EXPECT_EQ(valuationBasisTitle(basis), text);
    }
}

} // namespace
} // namespace kelvo
