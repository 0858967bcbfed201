/*
 * Pins the JSON form of ImportRule: which keys it must have, how ids are spelled, and how an
 * absent contact is stored.
 */
#include <gtest/gtest.h>

#include "core/records/ImportRule.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;
using test::idText;

TEST(ImportRuleTest, RoundTripsAndLeavesOutAnAbsentContact) {
    // The spaces around the text are part of the rule and must survive; neither reading nor
    // writing trims them.
    const ImportRule full{id(1), " Streamly ", id(2), id(3), 42};
    EXPECT_EQ(test::expectRoundTrip(full), R"({"accountID":")" + idText(2) + R"(","contactID":")" + idText(3) +
                                               R"(","id":")" + idText(1) + R"(","text":" Streamly ","uses":42})");
    // A count of zero is still written, whereas an absent contact leaves no key behind, not even a
    // null.
    const ImportRule noContact{id(1), "cafe", id(2), std::nullopt, 0};
    EXPECT_EQ(test::expectRoundTrip(noContact),
              R"({"accountID":")" + idText(2) + R"(","id":")" + idText(1) + R"(","text":"cafe","uses":0})");
}

TEST(ImportRuleTest, ReadsLowerCaseIdsAndANullContact) {
    // The account id is in lower case here. Ids are read in either case and turned back into text
    // in upper case, so a record may change its spelling once it is saved again.
    const std::string text = R"({"id":")" + test::idText(1) +
                             R"(","text":"x","accountID":"0000000a-0000-0000-0000-00000000000b",)"
                             R"("contactID":null,"uses":3})";
    const ImportRule rule = decodeJson<ImportRule>(text);
    EXPECT_EQ(rule.accountID.toString(), "0000000A-0000-0000-0000-00000000000B");
    EXPECT_EQ(rule.contactID, std::nullopt);
    EXPECT_EQ(rule.uses, 3);
}

TEST(ImportRuleTest, RequiresIdTextAccountAndUses) {
    const std::string i = R"("id":")" + idText(1) + R"(")";
    const std::string a = R"("accountID":")" + idText(2) + R"(")";
    // The four texts leave out id, accountID, text and uses in that order. The braced list lives
    // until the loop ends, so the reference to each joined string stays valid.
    for (const std::string& text : {"{" + a + R"(,"text":"x","uses":0})", "{" + i + R"(,"text":"x","uses":0})",
                                    "{" + i + "," + a + R"(,"uses":0})", "{" + i + "," + a + R"(,"text":"x"})"}) {
        test::expectDecodingError<ImportRule>(text, DecodingErrorCase::missingKey);
    }
    // A count of 1.5 is a number but not a whole one, so the error is invalidValue and not
    // wrongType. The same holds for an id that is a string but does not parse.
    test::expectDecodingError<ImportRule>("{" + i + "," + a + R"(,"text":"x","uses":1.5})",
                                          DecodingErrorCase::invalidValue);
    test::expectDecodingError<ImportRule>(R"({"id":"not-an-id",)" + a + R"(,"text":"x","uses":1})",
                                          DecodingErrorCase::invalidValue);
}

} // namespace
} // namespace kelvo
