/*
 * Checks the texts and decisions behind the setup checklist, and those of the stages where an
 * agent works on the books, without building a widget. Each test makes its own books with
 * setupBooks, settles steps or adds records, then asks SetupChecklistModel or SetupStageTexts what
 * should be shown. The model calls work on plain values, so "now", "today" and the row the user
 * opened are passed in and the expected strings are exact. Order matters within a test: later
 * expectations build on the steps already marked on the same books.
 */
#include <gtest/gtest.h>

#include "SetupTestBooks.h"
#include "app/views/setup/model/SetupChecklistModel.h"
#include "app/views/setup/model/SetupStageTexts.h"
#include "core/books/EntryEditing.h"
#include "core/books/SetupChecklist.h"

namespace kelvo::setup_checklist_model_test {
namespace {

using namespace test;
namespace M = SetupChecklistModel;

// Records a balanced entry of 100, debit bank and credit income, on the given date. Both accounts
// are dereferenced unchecked, so the books passed in must hold a bank account and an income
// account.
void post(Workspace& books, LocalDate date) {
    const Account* bank = nullptr;
    const Account* income = nullptr;
    for (const Account& account : books.accounts) {
        // The first match of each kind is kept. The pointers lead into books.accounts, so they are
        // used up in building the lines before record changes the books.
        if (!bank && account.isBank) bank = &account;
        if (!income && account.type == AccountType::income) income = &account;
    }
    JournalEntry entry;
    entry.id = Uuid::random();
    // Numbered from the current count: the first entry in empty books is JE-1, the next JE-2.
    entry.number = "JE-" + std::to_string(books.entries.size() + 1);
    entry.date = date;
    entry.status = EntryStatus::posted;
    entry.lines = {JournalLine::makeDebit(*bank, Decimal(100), books.reporting, Decimal(1)),
                   JournalLine::makeCredit(*income, Decimal(100), books.reporting, Decimal(1))};
    record(books, std::move(entry));
}

// The flag beside the chip's text is true exactly in the cases where an agent is named. A step
// settled with no name gets the plain wording.
TEST(SetupChecklistModelTest, ChipsSayWhoSettledAStep) {
    struct Case {
        SetupStatus status;
        bool optional;
        M::Chip chip;
    };
    // The optional flag is set only for a step still to do, where it turns "To do" into
    // "Optional".
    const std::vector<Case> cases{
        {{SetupStatus::Done{"Codex"}}, false, {"By Codex", true}},
        {{SetupStatus::Done{}}, false, {"Done", false}},
        {{SetupStatus::NotNeeded{"Codex"}}, false, {"Not needed · Codex", true}},
        {{SetupStatus::NotNeeded{}}, false, {"Not needed", false}},
        {{SetupStatus::ToDo{}}, true, {"Optional", false}},
        {{SetupStatus::ToDo{}}, false, {"To do", false}},
    };
    for (const Case& c : cases) EXPECT_EQ(M::chip(c.status, c.optional), c.chip) << c.chip.text.toStdString();
    EXPECT_EQ(SetupStageTexts::who({SetupStatus::Done{"Codex"}}), "Codex");
    // who() takes only the status, so it answers "Optional" for a step to do without being told
    // whether the step is optional.
    EXPECT_EQ(SetupStageTexts::who({SetupStatus::ToDo{}}), "Optional");
}

// A row's detail comes from the records in the books, not from the done mark alone. The same books
// are changed step by step, so the order of the blocks matters.
TEST(SetupChecklistModelTest, DetailsFollowWhatTheBooksHold) {
    Workspace books = setupBooks();
    markDone(books, SetupStep::profile);
    EXPECT_EQ(M::setupInfo(books, SetupStep::profile).detail,
              "Logo, legal name, address and tax ID. Shown on every invoice and report.")
        << "a profile marked done without details keeps the explanation";
    books.profile.legalName = "Dental Care Ltd";
    // An address of spaces counts as blank. Were it kept, the joined line would show an empty part
    // between the name and the tax ID.
    books.profile.address = "  ";
    books.profile.taxID = "01.234";
    EXPECT_EQ(M::setupInfo(books, SetupStep::profile).detail, "Dental Care Ltd · 01.234");

    markDone(books, SetupStep::bankAccounts);
    EXPECT_NE(M::setupInfo(books, SetupStep::bankAccounts).detail.indexOf("Bank account"), -1);
    // Accounts are copied out, changed and put back by index through replace. An account already
    // archived stays so, and each bank account joins it, which leaves no open one to list.
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        Account account = books.accounts[i];
        account.isArchived = account.isArchived || account.isBank;
        books.accounts.replace(i, account);
    }
    EXPECT_EQ(M::setupInfo(books, SetupStep::bankAccounts).detail, "") << "no open bank account: an empty line";

    // Until a starting point is chosen the row asks the question. Setting the field is enough to
    // switch the text, with no call to markDone.
    EXPECT_EQ(M::setupInfo(books, SetupStep::openingBalances).detail, "How your books begin: pick the one that’s true for you.");
    books.setup.startingPoint = StartingPoint::openingBalances;
    EXPECT_EQ(M::setupInfo(books, SetupStep::openingBalances).detail, "Opening balances");

    TaxCode vat;
    vat.id = Uuid::random();
    vat.code = "VAT";
    vat.rate = Decimal(11) / Decimal(100);
    books.taxCodes.append(vat);
    // The copy carries the first code's id too, so it needs a fresh one to be a record of its own.
    TaxCode small = vat;
    small.id = Uuid::random();
    small.code = "LOW";
    // 125 / 10000 is 0.0125, shown as "1.25%", while 0.11 is shown as "11%": decimals appear only
    // when the rate has them. The codes are listed in the order they were appended.
    small.rate = Decimal(125) / Decimal(10000);
    books.taxCodes.append(small);
    EXPECT_EQ(M::setupInfo(books, SetupStep::taxCodes).detail, "VAT 11% · LOW 1.25%");
}

TEST(SetupChecklistModelTest, TheOpenRowIsTheFirstStepToDoUnlessTheUserOpenedAnother) {
    Workspace books = setupBooks();
    EXPECT_EQ(M::currentStep(books, std::nullopt), SetupStep::profile);
    markDone(books, SetupStep::profile);
    EXPECT_EQ(M::currentStep(books, std::nullopt), SetupStep::bankAccounts);
    // The row the user opened wins over the first step to do, here bankAccounts, as long as that
    // step is unsettled.
    EXPECT_EQ(M::currentStep(books, SetupStep::taxCodes), SetupStep::taxCodes);
    EXPECT_TRUE(M::isOpen(books, SetupStep::taxCodes, SetupStep::taxCodes));
    markNotNeeded(books, SetupStep::taxCodes);
    EXPECT_FALSE(M::isOpen(books, SetupStep::taxCodes, SetupStep::taxCodes)) << "done meanwhile: no row is open";
    // bankAccounts is the first step to do, yet it does not open by itself: the user's pick still
    // stands, although its step is settled. The second argument is the row asked about, the third
    // the row the user opened.
    EXPECT_FALSE(M::isOpen(books, SetupStep::bankAccounts, SetupStep::taxCodes));
    // Runs over the settled steps as well, so marking a step twice must do no harm. The count ends
    // at 6 of 6, a fraction of 1.0, and no current step is left.
    for (SetupStep step : allSetupSteps) markDone(books, step);
    EXPECT_EQ(M::currentStep(books, std::nullopt), std::nullopt);
    EXPECT_EQ(M::progress(books), (M::Progress{"6 of 6", 1.0}));
}

TEST(SetupChecklistModelTest, TheStartingPointChooserSuggestsWhatTheBooksShow) {
    Workspace empty = setupBooks();
    // Books with no entries and no pick fall back to opening balances.
    EXPECT_EQ(M::selectedPoint(empty, std::nullopt), StartingPoint::openingBalances);
    EXPECT_EQ(M::pointTitle(empty, StartingPoint::openingBalances), "Opening balances on a date");
    EXPECT_EQ(M::pointDetail(empty, StartingPoint::fullHistory), "Every transaction since the business began is in the books.");
    // With no opening date in the profile, the request uses the date passed in. The dated books
    // below show the profile's date winning over that same argument.
    EXPECT_TRUE(M::openingRequest(empty, LocalDate(2026, 3, 4)).contains("as of Mar 4, 2026."));

    Workspace history = setupBooks();
    // Posted newest first on purpose for the check below: "from Jan 2, 2026" has to be the
    // earliest date, not the date of the entry recorded first.
    post(history, LocalDate(2026, 2, 2));
    post(history, LocalDate(2026, 1, 2));
    EXPECT_EQ(suggestedStartingPoint(history), StartingPoint::fullHistory);
    EXPECT_EQ(M::selectedPoint(history, std::nullopt), StartingPoint::fullHistory);
    // A pick by the user overrides what the books suggest.
    EXPECT_EQ(M::selectedPoint(history, StartingPoint::fromZero), StartingPoint::fromZero);
    EXPECT_EQ(M::pointDetail(history, StartingPoint::fullHistory),
              "Every transaction since the business began is in the books: 2 entries from Jan 2, 2026.");

    Workspace dated = setupBooks();
    // An opening date gives the chooser a date to show, but suggests no starting point on these
    // books without entries.
    dated.profile.openingDate = LocalDate(2026, 10, 31);
    EXPECT_EQ(suggestedStartingPoint(dated), std::nullopt);
    EXPECT_EQ(M::pointTitle(dated, StartingPoint::openingBalances), "Opening balances on Oct 31, 2026");
    EXPECT_TRUE(M::openingRequest(dated, LocalDate(2026, 3, 4)).contains("as of Oct 31, 2026."));
}

TEST(SetupChecklistModelTest, EachStepOffersItsOwnButtons) {
    // Opening balances are settled through the starting point chooser, so the row has no buttons
    // of the common kind.
    EXPECT_EQ(M::actions(SetupStep::openingBalances), M::Actions{});
    const M::Actions recurring = M::actions(SetupStep::recurring);
    // The three actions are optional values. Asserting them first keeps the dereferences below
    // from reading an empty one.
    ASSERT_TRUE(recurring.primary && recurring.settle && recurring.request);
    EXPECT_EQ(recurring.primary->symbol, QStringLiteral("plus"));
    EXPECT_EQ(recurring.settle->kind, M::ActionKind::markNotNeeded);
    EXPECT_EQ(M::actions(SetupStep::bankAccounts).primary->kind, M::ActionKind::openChart);
    EXPECT_EQ(M::actions(SetupStep::chartOfAccounts).primary->kind, M::ActionKind::openChart);
    EXPECT_FALSE(M::actions(SetupStep::bankAccounts).request);
    EXPECT_FALSE(M::actions(SetupStep::profile).settle);
}

// A question counts when the first flag is on, the second is off, and the assistant's message ends
// in a question mark once trailing blanks and line breaks are ignored. Each negative case breaks
// one of these conditions, and an empty chat asks nothing.
TEST(SetupStageTextsTest, TheWorkingStagesSignals) {
    using Role = ChatMessage::Role;
    const auto message = [](Role role, std::string text) {
        ChatMessage made;
        made.role = role;
        made.text = std::move(text);
        return made;
    };
    EXPECT_TRUE(SetupStageTexts::asksQuestion(true, false, {message(Role::assistant, "Which bank?  \n")}));
    EXPECT_FALSE(SetupStageTexts::asksQuestion(true, false, {message(Role::assistant, "Done.")}));
    EXPECT_FALSE(SetupStageTexts::asksQuestion(true, true, {message(Role::assistant, "Which bank?")}));
    EXPECT_FALSE(SetupStageTexts::asksQuestion(true, false, {message(Role::user, "Which bank?")}));
    EXPECT_FALSE(SetupStageTexts::asksQuestion(false, false, {message(Role::assistant, "Which bank?")}));
    EXPECT_FALSE(SetupStageTexts::asksQuestion(true, false, {}));

    // The limit is exclusive: 60 seconds without news is not yet silence, 61 is. With no time of
    // last news there is nothing to measure, so it is not silence either.
    EXPECT_FALSE(SetupStageTexts::isSilent(1000.0 - 60, 1000));
    EXPECT_TRUE(SetupStageTexts::isSilent(1000.0 - 61, 1000));
    EXPECT_FALSE(SetupStageTexts::isSilent(std::nullopt, 1000));
    // The first flag, a question, outranks silence. The third flag holds back the silence notice
    // but not the question.
    EXPECT_EQ(SetupStageTexts::notice(true, true, true), SetupStageTexts::Notice::question);
    EXPECT_EQ(SetupStageTexts::notice(false, true, true), SetupStageTexts::Notice::none);
    EXPECT_EQ(SetupStageTexts::notice(false, true, false), SetupStageTexts::Notice::silence);
    EXPECT_EQ(SetupStageTexts::relativeTime(991, 1000), "just now");
    // A time 1000 seconds ahead of now still reads "just now", so a clock that was set back gives
    // no negative age. In the past the wording lasts for 9 seconds and ends at 10.
    EXPECT_EQ(SetupStageTexts::relativeTime(2000, 1000), "just now");
    EXPECT_NE(SetupStageTexts::relativeTime(990, 1000), "just now");

    Workspace books = setupBooks();
    // Notes 1 to 8 are stamped 100 to 800. The working stage shows the latest six, 3 to 8, oldest
    // first, while the review's shorter list begins at note 5.
    for (int i = 1; i <= 8; ++i) addSetupNote(books, "note " + std::to_string(i), "A", 100.0 * i);
    const std::vector<SetupNote> shown = SetupStageTexts::shownNotes(books);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front().text, "note 3");
    EXPECT_EQ(SetupStageTexts::reviewNotes(books).front().text, "note 5");
    // The newest note's time, 800, is taken over the 500 passed in. Books without notes give back
    // the 500.
    EXPECT_EQ(SetupStageTexts::lastHeard(books, 500.0), 800.0);
    EXPECT_EQ(SetupStageTexts::lastHeard(setupBooks(), 500.0), 500.0);
}

TEST(SetupStageTextsTest, TheHeadingAndTheReadyLine) {
    Workspace books = setupBooks();
    // The heading is optional and the ready stage has none, which is why the other calls
    // dereference the result.
    EXPECT_FALSE(SetupStageTexts::heading(SetupStage::ready, books, "x", false));
    EXPECT_EQ(SetupStageTexts::heading(SetupStage::review, books, "x", false)->step, 2);
    EXPECT_EQ(SetupStageTexts::heading(SetupStage::working, books, "your agent", false)->title,
              "your agent is working on your books");
    for (SetupStep step : {SetupStep::profile, SetupStep::bankAccounts, SetupStep::openingBalances, SetupStep::recurring})
        markDone(books, step);
    EXPECT_EQ(SetupStageTexts::heading(SetupStage::checklist, books, "x", false)->title, "What your books still need");
    // A step settled as not needed moves the heading on just as a done one does.
    markNotNeeded(books, SetupStep::taxCodes);
    EXPECT_EQ(SetupStageTexts::heading(SetupStage::checklist, books, "x", false)->title, "Almost there");

    EXPECT_EQ(SetupStageTexts::readyLine(books), "Dental Care is set up. Everything from here is ordinary bookkeeping.");
    // Marking a step again with a name replaces the earlier mark without one. Codex settles two
    // steps but is named once, and Claude Code comes first although it was recorded last.
    markDone(books, SetupStep::profile, "Codex");
    markDone(books, SetupStep::recurring, "Codex");
    markNotNeeded(books, SetupStep::taxCodes, "Claude Code");
    EXPECT_EQ(SetupStageTexts::readyLine(books), "Dental Care is set up. Claude Code, Codex did most of it; you approved it.");
}

} // namespace
} // namespace kelvo::setup_checklist_model_test
