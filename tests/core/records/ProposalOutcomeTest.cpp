/*
 * Checks the JSON form of a proposal's outcome: a closed set of result texts, required keys and an
 * optional note. Encoding leaves an unset note out, and decoding treats a missing note and a null
 * one alike.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/ProposalOutcome.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

TEST(ProposalOutcomeTest, RoundTripsAndLeavesOutAnAbsentNote) {
    const ProposalOutcome noted{id(1), "Scribe", "Set up the chart", ProposalOutcome::Result::discarded, 12.5};
    test::expectRoundTrip(noted);
    // The whole-number date is written as 3, without a fraction.
    const ProposalOutcome plain{id(1), "Scribe", std::nullopt, ProposalOutcome::Result::applied, 3};
    const std::string text = encodeJson(plain);
    EXPECT_EQ(text, R"({"agent":"Scribe","date":3,"id":"00000000-0000-0000-0000-000000000001","result":"applied"})");
    EXPECT_EQ(decodeJson<ProposalOutcome>(text), plain);
}

TEST(ProposalOutcomeTest, RefusesOtherResultsAndMissingKeys) {
    // The input is complete apart from its result, so the unknown text alone must cause the error.
    EXPECT_THROW((void)decodeJson<ProposalOutcome>(
                     R"({"agent":"A","date":3,"id":"00000000-0000-0000-0000-000000000001","result":"rejected"})"),
                 DecodingError);
    // Here the result is valid and the date is missing.
    EXPECT_THROW((void)decodeJson<ProposalOutcome>(
                     R"({"agent":"A","id":"00000000-0000-0000-0000-000000000001","result":"applied"})"),
                 DecodingError);
    EXPECT_EQ(
        decodeJson<ProposalOutcome>(
            R"({"agent":"A","date":3,"id":"00000000-0000-0000-0000-000000000001","result":"discarded","note":null})")
            .note,
        std::nullopt);
}

} // namespace
} // namespace kelvo
