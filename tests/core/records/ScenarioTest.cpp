/*
 * Checks how scenarios and the adjustments inside them are written to JSON and read back. The
 * tests start from minimalChange(), which holds just the required fields, then fill in the
 * optional ones, leave them unset or break one required key at a time. The last test also ties the
 * kinds to their stored texts.
 */
#include <gtest/gtest.h>

#include "core/records/Scenario.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::id;
using test::idText;

// Leaves end, accountID, recurringItemID, currency and native unset; the test for left-out keys
// depends on that.
Adjustment minimalChange() {
    Adjustment change;
    change.id = id(2);
    change.kind = Adjustment::Kind::addExpense;
    change.title = "Designer";
    change.value = dec("2000");
    change.start = day("2024-06-20");
    change.isOn = true;
    return change;
}

TEST(ScenarioTest, FullScenarioRoundTrips) {
    Adjustment full = minimalChange();
    full.kind = Adjustment::Kind::changeExpenses;
    full.value = dec("-0.2");
    // The end lies before the start of 2024-06-20, and the round trip is still expected to hold:
    // coding keeps the dates without comparing them.
    full.end = day("2024-06-10");
    full.accountID = id(3);
    full.recurringItemID = id(4);
    full.currency = CurrencyCode("JPY");
    full.native = dec("300000");
    test::expectRoundTrip(Scenario{id(1), "Hire", {minimalChange(), full}});
}

TEST(ScenarioTest, UnsetOptionalsAreLeftOut) {
    EXPECT_EQ(test::expectRoundTrip(Scenario{id(1), "Hire", {minimalChange()}}),
              R"({"adjustments":[{"id":")" + idText(2) +
                  R"(","isOn":true,"kind":"addExpense","start":"2024-06-20","title":"Designer","value":2000}],)"
                  R"("id":")" +
                  idText(1) + R"(","name":"Hire"})");
    // An empty list and an empty name are values and are written, unlike an unset optional.
    EXPECT_EQ(test::expectRoundTrip(Scenario{id(1), "", {}}),
              R"({"adjustments":[],"id":")" + idText(1) + R"(","name":""})");
}

TEST(ScenarioTest, RequiredKeysAndKindTexts) {
    const std::string change = encodeJson(minimalChange());
    for (const char* key : {"id", "kind", "title", "value", "start", "isOn"}) {
        SCOPED_TRACE(key);
        std::string text = change;
        // Renames one key, such as "kind": to "xkind":, and leaves its value and the other keys as
        // they were, so missingKey can only come from that key.
        text.replace(text.find(std::string("\"") + key + "\":"), 1, "\"x");
        test::expectDecodingError<Adjustment>(text, DecodingErrorCase::missingKey);
    }
    // Without the adjustments key the scenario is refused, though an empty list reads.
    test::expectDecodingError<Scenario>(R"({"id":")" + idText(1) + R"(","name":"x"})", DecodingErrorCase::missingKey);

    const std::pair<Adjustment::Kind, const char*> kinds[] = {{Adjustment::Kind::addIncome, "addIncome"},
                                                              {Adjustment::Kind::addExpense, "addExpense"},
                                                              {Adjustment::Kind::oneTime, "oneTime"},
                                                              {Adjustment::Kind::changeIncome, "changeIncome"},
                                                              {Adjustment::Kind::changeExpenses, "changeExpenses"},
                                                              {Adjustment::Kind::removeRecurring, "removeRecurring"}};
    for (const auto& [kind, name] : kinds) {
        EXPECT_EQ(decodeJson<Adjustment::Kind>(std::string("\"") + name + "\""), kind);
    }
    test::expectDecodingError<Adjustment::Kind>(R"("hire")", DecodingErrorCase::unknownCase);
    EXPECT_EQ(adjustmentTitle(Adjustment::Kind::removeRecurring), "Lose a recurring item");
}

} // namespace
} // namespace kelvo
