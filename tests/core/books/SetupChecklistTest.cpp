/*
 * Exercises the setup checklist of a set of books: how a step's status follows from marks set by
 * hand, from the chosen starting point and from what the books already contain. The tests change
 * the fixture's books directly or through the checklist functions and then read the status back,
 * so the order of calls within a test matters. Setup notes and the question whether an agent
 * helped are covered as well.
 */
#include "core/books/SetupChecklist.h"

#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/records/ProposalOutcome.h"
#include "core/records/RecurringItem.h"
#include "support/EditingBooks.h"

namespace kelvo {
namespace {

using test::EditingBooks;

using Done = SetupStatus::Done;
using NotNeeded = SetupStatus::NotNeeded;
using ToDo = SetupStatus::ToDo;

// The books, the sample accounts and the entry helpers come from the base class, which is why the
// tests use them unqualified. GoogleTest builds a new fixture for each test, so marks and entries
// do not carry over.
class SetupChecklistTest : public ::testing::Test, protected EditingBooks {};

TEST_F(SetupChecklistTest, MarksAndAuthors) {
    markDone(books, SetupStep::recurring, std::string("Helper"));
    EXPECT_EQ(setupStepStatus(books, SetupStep::recurring), SetupStatus{Done{"Helper"}});
    // The earlier done mark stays stored, yet the status reads as not needed: when both marks are
    // present, that one wins, with its own author.
    markNotNeeded(books, SetupStep::recurring, std::string("Other"));
    EXPECT_TRUE(books.setup.markedDone.contains(SetupStep::recurring));
    EXPECT_EQ(setupStepStatus(books, SetupStep::recurring), SetupStatus{NotNeeded{"Other"}});
    // Reopening has to clear both marks and the author. If the done mark survived, the step would
    // fall back to done instead of to do.
    reopen(books, SetupStep::recurring);
    EXPECT_EQ(setupStepStatus(books, SetupStep::recurring), SetupStatus{ToDo{}});
    EXPECT_TRUE(books.setup.doneBy.empty());

    markDone(books, SetupStep::taxCodes, std::string("Helper"));
    // Marking again without an author drops the earlier one, so the status does not go on
    // crediting the helper.
    markDone(books, SetupStep::taxCodes);
    EXPECT_EQ(setupStepStatus(books, SetupStep::taxCodes), SetupStatus{Done{std::nullopt}});
}

TEST_F(SetupChecklistTest, StartingPoints) {
    setStartingPoint(books, StartingPoint::fromZero);
    EXPECT_TRUE(isDone(books, SetupStep::openingBalances));
    // For this step the starting point itself counts as the answer, so reopening must clear it
    // too.
    reopen(books, SetupStep::openingBalances);
    EXPECT_FALSE(books.setup.startingPoint.has_value());
    EXPECT_FALSE(isDone(books, SetupStep::openingBalances));

    markNotNeeded(books, SetupStep::openingBalances);
    // Choosing a starting point withdraws the not-needed mark, but opening balances are not done
    // by being chosen: the books must also hold an opening entry.
    setStartingPoint(books, StartingPoint::openingBalances, std::string("Helper"));
    EXPECT_FALSE(books.setup.notNeeded.contains(SetupStep::openingBalances));
    EXPECT_FALSE(isDone(books, SetupStep::openingBalances));
    books.profile.openingDate = LocalDate::fromISO("2025-01-01");
    // One day after the opening date is too late to count as an opening entry; the entry dated on
    // the day itself, recorded below, does count.
    record(books, entry("JE-0001", "2025-01-02", bank, sales));
    EXPECT_FALSE(hasOpeningEntry(books));
    EXPECT_EQ(suggestedStartingPoint(books), std::nullopt);
    record(books, entry("JE-0002", "2025-01-01", bank, sales));
    EXPECT_TRUE(hasOpeningEntry(books));
    // The author given with the starting point is kept until the entry completes the step.
    EXPECT_EQ(setupStepStatus(books, SetupStep::openingBalances), SetupStatus{Done{"Helper"}});
    EXPECT_EQ(suggestedStartingPoint(books), StartingPoint::openingBalances);
}

TEST_F(SetupChecklistTest, TheClosedThroughDateIsTheCutOffWithoutAnOpeningDate) {
    EXPECT_EQ(suggestedStartingPoint(books), std::nullopt);
    record(books, entry("JE-0001", "2025-01-31", bank, sales));
    EXPECT_EQ(suggestedStartingPoint(books), StartingPoint::fullHistory);
    // The same entry, dated on the closing day itself, now counts as an opening entry although no
    // opening date is set.
    books.closedThrough = LocalDate::fromISO("2025-01-31");
    EXPECT_TRUE(hasOpeningEntry(books));
}

TEST_F(SetupChecklistTest, StepsDoneFromTheBooks) {
    EXPECT_EQ(setupDoneCount(books), 0);
    record(books, entry("JE-0001", "2025-02-01", bank, sales, "10", EntryStatus::draft));
    EXPECT_FALSE(isDone(books, SetupStep::bankAccounts)); // a draft does not count
    record(books, entry("JE-0002", "2025-02-01", bank, sales));
    EXPECT_TRUE(isDone(books, SetupStep::bankAccounts));

    // Whitespace alone does not fill a field. The address below then completes the step by itself,
    // while the legal name is still blank.
    books.profile.legalName = " \t";
    EXPECT_FALSE(isDone(books, SetupStep::profile));
    books.profile.address = "1 Main Street\n";
    EXPECT_TRUE(isDone(books, SetupStep::profile));

    RecurringItem item;
    item.id = Uuid::random();
    books.recurring.append(item);
    TaxCode code;
    code.id = Uuid::random();
    books.taxCodes.append(code);
    setStartingPoint(books, StartingPoint::fullHistory);
    // Setup is complete with five steps done while the chart of accounts is still to do, so that
    // step does not hold up completion.
    EXPECT_TRUE(isSetupComplete(books));
    EXPECT_EQ(setupDoneCount(books), 5);
    EXPECT_EQ(setupStepStatus(books, SetupStep::chartOfAccounts), SetupStatus{ToDo{}});
    // A step done because of what the books contain has no author.
    EXPECT_EQ(setupStepStatus(books, SetupStep::recurring), SetupStatus{Done{std::nullopt}});
}

TEST_F(SetupChecklistTest, NotesAreTrimmedCutAndCapped) {
    addSetupNote(books, " \n ", "Helper", 1);
    EXPECT_TRUE(books.setupNotes.empty());
    // The surrounding blanks go first, then the 300 letters are cut to 200.
    addSetupNote(books, "  " + std::string(300, 'a') + "\n", "Helper", 2);
    EXPECT_EQ(books.setupNotes[0].text, std::string(200, 'a'));
    // Characters, not bytes: a letter with a combining accent is one character.
    std::string accented;
    for (int i = 0; i < 201; ++i) accented += "e\u0301";
    addSetupNote(books, accented, "Helper", 3);
    // The letter takes one byte and the accent two in UTF-8, so 201 characters are 603 bytes and
    // the cut leaves 600. A cut by bytes would keep far fewer characters and could split one.
    EXPECT_EQ(books.setupNotes[1].text.size(), 200u * 3);
    // Two notes are already stored, so twenty more make 22 and the two oldest are dropped, leaving
    // "note 0" in front.
    for (int i = 0; i < 20; ++i) addSetupNote(books, "note " + std::to_string(i), "Helper", 10 + i);
    ASSERT_EQ(books.setupNotes.size(), 20u);
    EXPECT_EQ(books.setupNotes.front().text, "note 0");
    EXPECT_EQ(books.setupNotes.back().text, "note 19");
}

TEST_F(SetupChecklistTest, AgentHelpIsSeenInAuthorsOrAppliedProposals) {
    EXPECT_FALSE(agentHelpedSetUp(books));
    ProposalOutcome outcome;
    outcome.id = Uuid::random();
    outcome.result = ProposalOutcome::Result::discarded;
    books.proposalOutcomes.append(outcome);
    EXPECT_FALSE(agentHelpedSetUp(books));
    outcome.result = ProposalOutcome::Result::applied;
    books.proposalOutcomes.append(outcome);
    EXPECT_TRUE(agentHelpedSetUp(books));
    // The applied proposal is removed first, so that the author on the mark below is the only sign
    // of help left.
    books.proposalOutcomes = {};
    markNotNeeded(books, SetupStep::chartOfAccounts, std::string("Helper"));
    EXPECT_TRUE(agentHelpedSetUp(books));
}

} // namespace
} // namespace kelvo
