/*
 * Checks how a reconciliation is stored as JSON and compared. Cleared line ids behave as a set
 * written in a fixed order, so equal records give equal text whatever order the ids were read in.
 * The tests also separate unset optional values, which leave no key, from present but empty ones,
 * which do. Most of them vary one sample record that has nothing ticked and is not completed.
 */
#include <gtest/gtest.h>

#include "core/records/Reconciliation.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::id;
using test::idText;

// The first empty brace is the empty set of cleared lines; the remaining ones leave the optional
// fields unset. Tests change their own copy.
Reconciliation inProgress() {
    return Reconciliation{id(1), id(2), CurrencyCode("EUR"), day("2024-03-31"), dec("100.00"), {}, {}, {}, {}, {}};
}

TEST(ReconciliationTest, FullRecordRoundTrips) {
    Reconciliation r = inProgress();
    // The ids are given in descending order on purpose, so that the check on the text below proves
    // the sorting.
    r.clearedLineIDs = {id(9), id(3)};
    r.completedOn = day("2024-04-02");
    r.preparedBy = "Ledger bot";
    r.statementFile = "march.csv";
    // The second note has no entry number, which must drop that key from its object instead of
    // writing null.
    r.unmatched = std::vector<StatementLineNote>{{day("2024-03-05"), "Fee", dec("-2.50"), "JE-0012"},
                                                 {day("2024-03-06"), "Refund", dec("10"), std::nullopt}};
    const std::string text = test::expectRoundTrip(r);
    EXPECT_NE(text.find(R"("clearedLineIDs":[")" + idText(3) + R"(",")" + idText(9) + R"("])"), std::string::npos)
        << "ids are written in ascending text order: " << text;
    EXPECT_NE(text.find(R"({"amount":10,"date":"2024-03-06","text":"Refund"})"), std::string::npos) << text;
}

TEST(ReconciliationTest, NothingTickedWritesAnEmptyArrayAndNoOptionalKeys) {
    EXPECT_EQ(test::expectRoundTrip(inProgress()), R"({"accountID":")" + idText(2) +
                                                       R"(","clearedLineIDs":[],"currency":"EUR","id":")" + idText(1) +
                                                       R"(","statementBalance":100,"statementDate":"2024-03-31"})");
}

TEST(ReconciliationTest, ClearedLinesReadAsASetWhateverTheirOrder) {
    const std::string head = R"({"id":")" + idText(1) + R"(","accountID":")" + idText(2) +
                             R"(","currency":"EUR","statementDate":"2024-03-31","statementBalance":100,)";
    // Id 5 appears twice and ahead of id 4. Reading must merge the duplicate, leaving two ids, and
    // give the same record as the ordered input below.
    const Reconciliation a = decodeJson<Reconciliation>(head + R"("clearedLineIDs":[")" + idText(5) + R"(",")" +
                                                        idText(4) + R"(",")" + idText(5) + R"("],"completedOn":null})");
    const Reconciliation b =
        decodeJson<Reconciliation>(head + R"("clearedLineIDs":[")" + idText(4) + R"(",")" + idText(5) + R"("]})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.clearedLineIDs.size(), 2u);
    EXPECT_EQ(a.completedOn, std::nullopt) << "a null completion day means in progress";
    EXPECT_EQ(encodeJson(a), encodeJson(b));
}

TEST(ReconciliationTest, PresentEmptyUnmatchedListDiffersFromNone) {
    Reconciliation r = inProgress();
    // An empty list that is present is written as [] and must come back as present, or the record
    // would no longer equal the one that was saved.
    r.unmatched = std::vector<StatementLineNote>{};
    EXPECT_NE(test::expectRoundTrip(r).find(R"("unmatched":[])"), std::string::npos);
    EXPECT_NE(r, inProgress());
}

TEST(ReconciliationTest, BalancesCompareByValue) {
    Reconciliation r = inProgress();
    // The sample holds 100.00; a different number of decimal places must not make two records
    // unequal.
    r.statementBalance = dec("100");
    EXPECT_EQ(r, inProgress());
}

TEST(ReconciliationTest, RequiredKeysAreRequired) {
    const std::string full = encodeJson(inProgress());
    for (const char* key : {"id", "accountID", "currency", "statementDate", "statementBalance", "clearedLineIDs"}) {
        SCOPED_TRACE(key);
        std::string text = full;
        const std::string quoted = std::string("\"") + key + "\":";
        // Only the opening quote is replaced, so "id": becomes "xid": and the JSON stays well
        // formed.
        text.replace(text.find(quoted), 1, "\"x"); // rename the key so it is unknown
        test::expectDecodingError<Reconciliation>(text, DecodingErrorCase::missingKey);
    }
    // The entry number is absent too, but it is optional, so the error comes from the missing
    // amount.
    test::expectDecodingError<StatementLineNote>(R"({"date":"2024-01-01","text":"x"})", DecodingErrorCase::missingKey);
}

} // namespace
} // namespace kelvo
