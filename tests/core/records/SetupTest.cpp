/*
 * Checks three parts of the setup records: turning text into a setup step, coding the progress,
 * and coding a note. Reading progress is lenient in one way only: unknown steps are dropped, while
 * an unknown starting point or a step that is not text is refused.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/Setup.h"

namespace kelvo {
namespace {

TEST(SetupTest, StepsByAgentNameOrStoredName) {
    // The agent name is not simply the stored name in snake case: starting_point gives
    // openingBalances, while opening_balances gives nothing. Case counts, as Bank_accounts shows.
    const std::pair<const char*, std::optional<SetupStep>> cases[] = {
        {"starting_point", SetupStep::openingBalances},
        {"openingBalances", SetupStep::openingBalances},
        {"bank_accounts", SetupStep::bankAccounts},
        {"bankAccounts", SetupStep::bankAccounts},
        {"business_details", SetupStep::profile},
        {"opening_balances", std::nullopt},
        {"Bank_accounts", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, step] : cases) {
        EXPECT_EQ(setupStepFromAgentName(text), step) << text;
    }
    EXPECT_TRUE(isOptional(SetupStep::chartOfAccounts));
    EXPECT_FALSE(isOptional(SetupStep::taxCodes));
    EXPECT_EQ(agentName(StartingPoint::fullHistory), "full_history");
}

TEST(SetupTest, ProgressWritesOnlyWhatIsSetAndDropsUnknownSteps) {
    EXPECT_EQ(encodeJson(SetupProgress{}), R"({"isSkipped":false,"markedDone":[]})");
    SetupProgress full;
    full.isSkipped = true;
    full.markedDone = {SetupStep::taxCodes, SetupStep::profile};
    full.notNeeded = {SetupStep::chartOfAccounts};
    full.doneBy = {{SetupStep::taxCodes, "Scribe"}, {SetupStep::bankAccounts, "Claude"}};
    full.startingPoint = StartingPoint::fromZero;
    full.files = {"a.csv"};
    full.byHand = true;
    full.readyShown = true;
    const std::string text = encodeJson(full);
    // The steps come out in alphabetical order although taxCodes is given first.
    EXPECT_NE(text.find(R"("doneBy":{"bankAccounts":"Claude","taxCodes":"Scribe"})"), std::string::npos) << text;
    EXPECT_EQ(decodeJson<SetupProgress>(text), full);

    // Here payroll and later are not known steps. The author stored for payroll goes with it, and
    // notNeeded ends up empty. The missing isSkipped is no error either.
    const SetupProgress read = decodeJson<SetupProgress>(
        R"({"markedDone":["profile","payroll"],"doneBy":{"payroll":"X","profile":"Y"},"notNeeded":["later"]})");
    EXPECT_EQ(read.markedDone, SetupStepSet{SetupStep::profile});
    EXPECT_EQ(read.doneBy, (SetupAuthors{{SetupStep::profile, "Y"}}));
    EXPECT_TRUE(read.notNeeded.empty());
    EXPECT_THROW((void)decodeJson<SetupProgress>(R"({"startingPoint":"later"})"), DecodingError);
    EXPECT_THROW((void)decodeJson<SetupProgress>(R"({"markedDone":[1]})"), DecodingError);
}

TEST(SetupTest, NotesNeedAllThreeKeys) {
    const SetupNote note{725846401.5, "Scribe", "Done"};
    EXPECT_EQ(decodeJson<SetupNote>(encodeJson(note)), note);
    EXPECT_THROW((void)decodeJson<SetupNote>(R"({"date":1,"agent":"A"})"), DecodingError);
}

} // namespace
} // namespace kelvo
