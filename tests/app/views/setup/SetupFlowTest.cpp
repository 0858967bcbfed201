/*
 * Drives the whole setup flow as a user would, by clicks and keys on real widgets, and checks both
 * what is shown and what is written to the books. The stage follows from the books, the store's
 * state, the chat and the clock, so tests prepare those and then let pending work settle before
 * looking. Widgets are found by object name, which makes those names part of what the tests depend
 * on. A fixed clock replaces real waiting where the age of a note matters. The last test also
 * counts how often the books are read, to keep the periodic tick cheap.
 */
#include <fstream>

#include <QTest>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "SetupTestBooks.h"
#include "app/chat/AgentChat.h"
#include "app/store/SheetRoute.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupChecklistView.h"
#include "app/views/setup/SetupConnectView.h"
#include "app/views/setup/SetupFlow.h"
#include "app/views/setup/SetupStageView.h"
#include "app/views/setup/SetupStepper.h"
#include "app/views/setup/SetupStore.h"
#include "core/books/SetupChecklist.h"
#include "core/platform/Clock.h"
#include "core/records/AgentProposal.h"
#include "support/UserInput.h"
#include "support/TestWindow.h"

namespace kelvo::setup_flow_test {
namespace {

using namespace test;

// The flow over some books in a window of its own, with a chat that cannot run.
struct Flow : SetupStoreFixture {
    // The fixture base is built first, so its preferences and folder exist when chatOptions()
    // reads them for the chat. The flow comes last because it takes the store, context and chat,
    // and it is shown at once because clicks and visibility checks need a visible widget.
    explicit Flow(Workspace books) : SetupStoreFixture(std::move(books)), chat(chatOptions()) {
        flow = std::make_unique<SetupFlow>(store, context, chat);
        flow->resize(700, 900);
        flow->show();
        settle();
    }
    AgentChat::Options chatOptions() {
        AgentChat::Options options;
        options.preferences = &preferences;
        // Chat data and home both point into the fixture's own folder, which keeps the tests out
        // of the real home folder.
        options.dataFolder = folder.path() / "data";
        options.home = folder.path();
        // No program is found for any backend, so the chat can be opened but not run an agent.
        options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>(); };
        return options;
    }
    template <typename T = QWidget>
    T* find(const QString& name) const {
        // Searches the whole tree under the flow and gives null when nothing of that name and type
        // exists. Tests use the null to show that a widget is absent.
        return flow->findChild<T*>(name);
    }
    void click(QWidget* widget) {
        // ASSERT returns from click only, not from the calling test, so after a missing widget the
        // test goes on with its next line.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    ViewContext context;
    AgentChat chat;
    // Declared last so that it is destroyed first, while the context, the chat and the base's
    // store that it was given still exist.
    std::unique_ptr<SetupFlow> flow;
};

TEST(SetupFlowTest, TheStepperMarksTheStepsBeforeTheCurrentOneDone) {
    Workspace books = setupBooks();
    // Choosing to set up by hand is what brings new books straight to the checklist.
    books.setup.byHand = true;
    Flow f(std::move(books));
    ASSERT_EQ(f.flow->stage(), SetupStage::checklist);
    auto* stepper = f.find<SetupStepper>(QStringLiteral("setupStepper"));
    ASSERT_NE(stepper, nullptr);
    // The checklist is step 3, so title 1 is a passed step in the secondary colour and only the
    // current title is bold.
    EXPECT_EQ(stepper->current(), 3);
    EXPECT_EQ(stepper->titleRole(1), ColorRole::textSecondary);
    EXPECT_EQ(stepper->titleRole(3), ColorRole::textPrimary);
    EXPECT_EQ(stepper->titleFont(3).weight(), QFont::DemiBold);
    EXPECT_EQ(stepper->titleFont(2).weight(), QFont::Medium);
}

TEST(SetupFlowTest, ChoicesMoveTheFlowFromStageToStage) {
    Flow f(setupBooks());
    EXPECT_EQ(f.flow->stage(), SetupStage::connect);
    EXPECT_TRUE(f.find(QStringLiteral("setupFooter"))->isVisible());

    // The choice is an edit of the books, so it lands on the undo stack and the stage follows it
    // back.
    f.click(f.find(QStringLiteral("setupByHand")));
    f.settle();
    EXPECT_EQ(f.flow->stage(), SetupStage::checklist);
    f.store.undoGroup()->undo();
    f.settle();
    EXPECT_EQ(f.flow->stage(), SetupStage::connect) << "undoing by hand goes back";

    f.click(f.find(QStringLiteral("setupUseChat")));
    EXPECT_EQ(f.flow->stage(), SetupStage::files);
    EXPECT_TRUE(f.store.isChatOpen());
    EXPECT_EQ(f.find<TextLabel>(QStringLiteral("setupPromptTitle"))->text(), "What the chat will ask your agent");
    // isVisibleTo asks whether the widget would show if the flow did, so a result of false means
    // that it was hidden on purpose.
    EXPECT_TRUE(f.find(QStringLiteral("setupStartInChat"))->isVisibleTo(f.flow.get())) << "the chosen chat starts";
    EXPECT_FALSE(f.find(QStringLiteral("setupCopyPrompt"))->isVisibleTo(f.flow.get()));

    // Going back to choose another agent takes back the choice of the chat; otherwise the flow
    // would stay in the files stage.
    f.click(f.find(QStringLiteral("setupAnotherAgent")));
    EXPECT_EQ(f.flow->stage(), SetupStage::connect);

    f.click(f.find(QStringLiteral("setupSkip")));
    EXPECT_TRUE(f.store.workspace().setup.isSkipped);
}

// The files stage's start button is off while the chat runs, and on again once it stops.
TEST(SetupFlowTest, TheStartButtonIsOffWhileTheChatRuns) {
    Flow f(setupBooks());
    f.click(f.find(QStringLiteral("setupUseChat")));
    ASSERT_EQ(f.flow->stage(), SetupStage::files);
    auto* start = f.find<HeaderButton>(QStringLiteral("setupStartInChat"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled());
    // The state is set by hand, since no agent program is available to make the chat run.
    f.chat.setRunning(true);
    f.settle();
    EXPECT_FALSE(start->isEnabled());
    const std::size_t messages = f.chat.messages().size();
    // A click on the disabled button must neither send a message nor move the stage.
    f.click(start);
    EXPECT_EQ(f.chat.messages().size(), messages);
    EXPECT_EQ(f.flow->stage(), SetupStage::files);
    f.chat.setRunning(false);
    f.settle();
    EXPECT_TRUE(start->isEnabled());
}

TEST(SetupFlowTest, PickingAnAppShowsItsLineAndTakesTheCopiedMarkBack) {
    Flow f(setupBooks());
    // The cast gives null when another stage is showing, so the assert below also proves that this
    // is the connect stage.
    auto* connect = qobject_cast<SetupConnectView*>(f.flow->stageView());
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(connect->snippet().startsWith("claude mcp add --scope user kelvo -- "));
    auto* copy = f.find<HeaderButton>(QStringLiteral("setupCopySnippet"));
    f.click(copy);
    EXPECT_EQ(copy->text(), "Copied");
    f.click(f.find(QStringLiteral("setupApp-3")));
    EXPECT_EQ(connect->app(), SetupApp::other);
    // The mark belonged to the previous app's line. Leaving it would claim that the new line had
    // been copied.
    EXPECT_EQ(copy->text(), "Copy");
    EXPECT_EQ(f.find<TextLabel>(QStringLiteral("setupWaiting"))->text(), "Waiting for your agent…");
    EXPECT_TRUE(connect->snippet().endsWith(" --mcp"));
}

// The agent apps are one choice, as a group of radio buttons is: one Tab stop on the chosen app,
// Right and Left choose the next and the one before, the line to paste following; Tab goes on
// out of the group. In a real window at both sizes, key by key.
TEST(SetupFlowTest, TheAppsAreOneChoiceTheArrowsChoose) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        // Set up by hand instead of with Flow, because keyboard focus is tested in a real window
        // and the flow has to be a child of its content.
        SetupStoreFixture books(setupBooks());
        AgentChat::Options options;
        options.preferences = &books.preferences;
        options.dataFolder = books.folder.path() / "data";
        options.home = books.folder.path();
        options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>(); };
        AgentChat chat(std::move(options));
        ViewContext context;
        TestWindow window(size);
        auto* column = new QVBoxLayout(window.content());
        // The window's content owns the flow. The window is declared after the store, chat and
        // context, so it goes first and takes the flow with it while they are still alive.
        auto* flow = new SetupFlow(books.store, context, chat, window.content());
        column->addWidget(flow);
        letEventsRun();
        auto* connect = qobject_cast<SetupConnectView*>(flow->stageView());
        ASSERT_NE(connect, nullptr);
        auto* first = flow->findChild<QWidget*>(QStringLiteral("setupApp-0"));
        ASSERT_NE(first, nullptr);
        // Focus is placed on the first app directly, so the test does not depend on how many Tab
        // stops come before the group.
        first->setFocus(Qt::TabFocusReason);
        pressKey(&window, Qt::Key_Right);
        EXPECT_EQ(connect->app(), SetupApp::codex) << "Right did not choose the next app";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("setupApp-1"));
        EXPECT_TRUE(connect->snippet().startsWith("codex")) << connect->snippet().toStdString();
        // On to the third app and back to the second, so that Left is checked from a place where
        // it has somewhere to go.
        pressKey(&window, Qt::Key_Right);
        pressKey(&window, Qt::Key_Left);
        EXPECT_EQ(connect->app(), SetupApp::codex);
        pressKey(&window, Qt::Key_Tab);
        EXPECT_FALSE(QApplication::focusWidget()->objectName().startsWith(QLatin1String("setupApp-")))
            << "Tab went on to another app, not out of the group";
        // Coming back lands on the chosen app, not on the first or last of the group.
        pressKey(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("setupApp-1"))
            << "Shift+Tab did not come back to the chosen app";
    }
}

TEST(SetupFlowTest, TheChecklistOpensRowsAndSettlesSteps) {
    Workspace books = setupBooks();
    books.setup.byHand = true;
    Flow f(std::move(books));
    auto* checklist = qobject_cast<SetupChecklistView*>(f.flow->stageView());
    ASSERT_NE(checklist, nullptr);
    // The profile row is open from the start as the first step to do, so its buttons already
    // exist.
    EXPECT_NE(f.find(QStringLiteral("setupStep-profile"))->findChild<QWidget*>(QStringLiteral("setupStepPrimary")), nullptr);
    EXPECT_EQ(f.find(QStringLiteral("setupStepAsk")), nullptr) << "nothing to ask without an agent or a chat";
    EXPECT_FALSE(f.find(QStringLiteral("setupHelpLine"))->isVisibleTo(f.flow.get()));

    f.click(f.find(QStringLiteral("setupStep-taxCodes")));
    EXPECT_EQ(checklist->expanded(), SetupStep::taxCodes);
    // The row is looked up again after the click that opened it, as its widgets may have been
    // rebuilt.
    f.click(f.find(QStringLiteral("setupStep-taxCodes"))->findChild<QWidget*>(QStringLiteral("setupStepSettle")));
    EXPECT_TRUE(isDone(f.store.workspace(), SetupStep::taxCodes));
    // Settling the step also clears the row the user had opened.
    EXPECT_EQ(checklist->expanded(), std::nullopt);

    f.click(f.find(QStringLiteral("setupStep-openingBalances")));
    // The picked point lives in the view until it is confirmed. Confirming writes it to the books,
    // and that also settles the step.
    f.click(f.find(QStringLiteral("setupPoint-fromZero")));
    EXPECT_EQ(checklist->point(), StartingPoint::fromZero);
    EXPECT_EQ(f.store.workspace().setup.startingPoint, std::nullopt) << "a click alone writes nothing";
    f.click(f.find(QStringLiteral("setupPointConfirm")));
    EXPECT_EQ(f.store.workspace().setup.startingPoint, StartingPoint::fromZero);
    EXPECT_TRUE(isDone(f.store.workspace(), SetupStep::openingBalances));
}

// "Enter opening balances" opens a new journal entry dated on the books' opening date, the day
// before the books start, however far today lies beyond it; books without one date it today.
TEST(SetupFlowTest, OpeningBalancesAreEnteredOnTheOpeningDate) {
    // One case with an opening date and one without, run through the same clicks.
    for (const std::optional<LocalDate> opening : {std::optional(LocalDate(2026, 11, 30)), std::optional<LocalDate>()}) {
        Workspace books = setupBooks();
        books.setup.byHand = true;
        books.profile.openingDate = opening;
        Flow f(std::move(books));
        // 33 days after the opening date of Nov 30, 2026 and in another year, so a date taken from
        // today cannot pass by chance.
        f.store.setToday(LocalDate(2027, 1, 2));
        f.settle();
        f.click(f.find(QStringLiteral("setupStep-openingBalances")));
        f.click(f.find(QStringLiteral("setupEnterOpening")));
        ASSERT_TRUE(f.store.sheet());
        // The open sheet is a variant. get_if gives null for another kind of sheet, so the test
        // fails cleanly instead of throwing.
        const auto* sheet = std::get_if<sheets::NewEntry>(&*f.store.sheet());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->kind, TransactionKind::journal);
        SheetInputs inputs;
        inputs.books = &f.store.workspace();
        inputs.today = f.store.today();
        inputs.newEntryDate = f.store.state<EntryState>().newEntryDate;
        // Resolves the sheet to the route that would be shown, since that is where the date ends
        // up. The callback supplies a blank document to satisfy the signature.
        const auto route = sheetRoute(*f.store.sheet(), inputs, [] { return BusinessDocument{}; });
        ASSERT_TRUE(std::holds_alternative<SheetRoute>(route));
        // The first case expects Nov 30, 2026, the second falls back to Jan 2, 2027.
        EXPECT_EQ(std::get<SheetRoute>(route).today, opening.value_or(LocalDate(2027, 1, 2)));
    }
}

// A long books name and a narrow column: the welcome line wraps to show the whole name, and
// the chip of the open row keeps its text beside the three buttons under it.
TEST(SetupFlowTest, LongTextsStayWholeInANarrowColumn) {
    Workspace books = setupBooks("PT Kopi Nusantara Sejahtera Abadi Indonesia, Kantor Pusat dan Cabang Jakarta Selatan");
    books.setup.byHand = true;
    // An agent app with access makes the row offer its ask button, and the long name adds to the
    // pressure on the width.
    books.agentSettings.apps = {AgentApp{"Assistant de clôture et de rapprochement", AgentAccess::full, 1, 2}};
    Flow f(std::move(books));
    f.flow->resize(560, 900);
    f.settle();
    auto* welcome = f.find<TextLabel>(QStringLiteral("setupWelcome"));
    ASSERT_NE(welcome, nullptr);
    // At least two lines high means that the text wrapped instead of being cut off at one.
    EXPECT_GE(welcome->height(), 2 * QFontMetrics(welcome->font()).lineSpacing());
    f.click(f.find(QStringLiteral("setupStep-taxCodes")));
    QWidget* open = f.find(QStringLiteral("setupStep-taxCodes"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->findChild<QWidget*>(QStringLiteral("setupStepAsk")), nullptr);
    ASSERT_NE(open->findChild<QWidget*>(QStringLiteral("setupStepSettle")), nullptr);
    const QWidget* chip = open->findChild<QWidget*>(QStringLiteral("setupChip"));
    ASSERT_NE(chip, nullptr);
    // A chip narrower than its size hint would have been squeezed by the buttons and lose part of
    // its text.
    EXPECT_GE(chip->width(), chip->sizeHint().width());
}

TEST(SetupFlowTest, TheReadyStageDismissesItselfForGood) {
    Workspace books = setupBooks();
    for (SetupStep step : allSetupSteps) markDone(books, step);
    Flow f(std::move(books));
    // The pending flag is kept in the store's state, while readyShown is kept in the books. The
    // button sets the one and clears the other, so the stage does not come back.
    f.store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    f.settle();
    EXPECT_EQ(f.flow->stage(), SetupStage::ready);
    EXPECT_FALSE(f.find(QStringLiteral("setupFooter"))->isVisibleTo(f.flow.get()));
    EXPECT_FALSE(f.find(QStringLiteral("setupStepper"))->isVisibleTo(f.flow.get()));
    f.click(f.find(QStringLiteral("setupGoToOverview")));
    EXPECT_TRUE(f.store.workspace().setup.readyShown);
    EXPECT_FALSE(f.store.state<SetupState>().setupReadyPending);
}

} // namespace
} // namespace kelvo::setup_flow_test

namespace kelvo::setup_flow_test {
namespace {

TEST(SetupFlowTest, TheFilesStageListsCopiesAndWarnsOfMovedOnes) {
    TempFolder temp;
    Workspace books = setupBooks();
    // An agent app already known to the books takes the flow past the connect stage, and its name
    // goes into the prompt's title.
    books.agentSettings.apps = {AgentApp{"Cursor", AgentAccess::full, 1, 2}};
    const std::filesystem::path present = temp / "Statement.CSV";
    std::ofstream(present) << "date,amount\n";
    // Only the first path exists on disk. The second is listed without ever being written, as if
    // its file had been moved.
    books.setup.files = {present.string(), (temp / "gone.pdf").string()};
    Flow f(std::move(books));
    ASSERT_EQ(f.flow->stage(), SetupStage::files);
    EXPECT_EQ(f.find<TextLabel>(QStringLiteral("setupPromptTitle"))->text(), "What to tell Cursor");
    EXPECT_FALSE(f.find(QStringLiteral("setupStartInChat"))->isVisibleTo(f.flow.get())) << "no chat can run";
    EXPECT_TRUE(f.find(QStringLiteral("setupCopyPrompt"))->isVisibleTo(f.flow.get()));

    std::vector<QWidget*> rows;
    for (QWidget* row : f.flow->findChildren<QWidget*>(QStringLiteral("setupFileRow"))) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    const auto texts = [](QWidget* row) {
        QStringList shown;
        for (TextLabel* label : row->findChildren<TextLabel*>()) shown << label->text();
        return shown;
    };
    EXPECT_FALSE(texts(rows[0]).contains("Moved or deleted"));
    EXPECT_TRUE(texts(rows[1]).contains("Moved or deleted"));

    // Gone meanwhile: the next refresh shows it moved, and "Remove" takes it off the list only.
    std::filesystem::remove(present);
    // The books have not changed, so it is the refresh itself that has to look at the disk again.
    f.flow->refresh();
    f.settle();
    // The rows are collected anew, because a refresh may replace the widgets and leave the old
    // pointers dangling.
    rows.clear();
    for (QWidget* row : f.flow->findChildren<QWidget*>(QStringLiteral("setupFileRow"))) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(texts(rows[0]).contains("Moved or deleted"));

    QString copied;
    // The clipboard is passed in as a function, so the test catches the text without touching the
    // system's. Both files are gone by now and are named in the prompt as left out.
    SetupStore::copyPrompt(f.store, [&copied](const QString& text) { copied = text; });
    EXPECT_NE(copied.indexOf("Left out: Statement.CSV, gone.pdf (moved or deleted)."), -1);
    f.settle();
    EXPECT_EQ(f.flow->stage(), SetupStage::working) << "copying the prompt starts the setup";
}

TEST(SetupFlowTest, TheWorkingStageNoticesAQuestionInTheChat) {
    Workspace books = setupBooks();
    // A note 5 seconds old is recent enough to hold the flow in the working stage.
    addSetupNote(books, "Reading the balance sheet", "Claude Code", SetupStore::now() - 5);
    Flow f(std::move(books));
    f.store.editState<SetupState>([](SetupState& state) { state.setupUsesChat = true; });
    ChatMessage asked;
    asked.role = ChatMessage::Role::assistant;
    // The line break at the end must not hide the question mark.
    asked.text = "Which bank holds the loan?\n";
    f.chat.setMessages({asked});
    f.settle();
    ASSERT_EQ(f.flow->stage(), SetupStage::working);
    EXPECT_FALSE(f.find(QStringLiteral("setupLastHeard"))->isVisibleTo(f.flow.get())) << "no last-heard line in the chat";
    auto* reply = f.find(QStringLiteral("setupNoticeAction"));
    ASSERT_NE(reply, nullptr);
    // Closed first, so that finding the chat open afterwards can only be the button's doing.
    f.store.setChatOpen(false);
    f.click(reply);
    EXPECT_TRUE(f.store.isChatOpen());

    f.click(f.find(QStringLiteral("setupStartOver")));
    ASSERT_TRUE(f.store.confirmation());
    EXPECT_EQ(f.store.confirmation()->title, "Start over?");
    // Starting over waits for a confirmation. The test runs the confirmed action itself instead of
    // clicking through a dialog.
    f.store.confirmation()->action();
    f.settle();
    EXPECT_TRUE(f.store.workspace().setupNotes.empty());
    // The notes are gone but the choice of the chat remains, which is why the flow returns to the
    // files stage and not to connect.
    EXPECT_EQ(f.flow->stage(), SetupStage::files) << "back to handing over files in the chat";
}

TEST(SetupFlowTest, EachProposalCardOpensItsOwnReview) {
    Workspace books = setupBooks();
    std::vector<Uuid> ids;
    for (const char* agent : {"Claude Code", "Codex"}) {
        AgentProposal proposal;
        proposal.id = Uuid::random();
        proposal.agent = agent;
        // The ids are kept aside because the books are moved into the flow before the sheet is
        // checked.
        ids.push_back(proposal.id);
        books.proposals.append(proposal);
    }
    Flow f(std::move(books));
    ASSERT_EQ(f.flow->stage(), SetupStage::review);
    std::vector<QWidget*> buttons;
    for (QWidget* button : f.flow->findChildren<QWidget*>(QStringLiteral("setupReviewAndApply"))) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    // The second card is clicked, since a button that simply opened the first proposal would pass
    // on the first card.
    f.click(buttons[1]);
    ASSERT_TRUE(f.store.sheet());
    const auto* opened = std::get_if<sheets::Proposal>(&*f.store.sheet());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->proposalID, ids[1]);
}

} // namespace
} // namespace kelvo::setup_flow_test

namespace kelvo::setup_flow_test {
namespace {

TEST(SetupFlowTest, AnAgentsNoteStopsCountingOnceItIsFifteenMinutesOld) {
    constexpr double start = 800'000'000;
    // Held in an optional so that time can be moved: emplace ends the old clock before building
    // the next, and the two never overlap.
    std::optional<FixedClock> clock(std::in_place, start);
    Workspace books = setupBooks();
    // 895 seconds old at the start. Five seconds later it is exactly 900, or 15 minutes, and no
    // longer counts, so the limit itself is already too old.
    addSetupNote(books, "Reading the balance sheet", "Claude Code", start - 895);
    Flow f(std::move(books));
    EXPECT_EQ(f.flow->stage(), SetupStage::working);
    clock.emplace(start + 5);
    f.flow->refresh();
    EXPECT_EQ(f.flow->stage(), SetupStage::connect) << "nothing else keeps the flow in the working stage";
}

// The flow reads the books once per state of the books: its ticks only age the notes and look
// at what its stage follows outside the books, and an edit of the books is read once.
TEST(SetupFlowTest, TheBooksAreReadOncePerStateNotAtEveryTick) {
    constexpr double start = 800'000'000;
    std::optional<FixedClock> clock(std::in_place, start);
    {
        Workspace books = setupBooks();
        books.setup.byHand = true;
        Flow f(std::move(books));
        ASSERT_EQ(f.flow->stage(), SetupStage::checklist);
        // Building the flow reads the books too, so later counts are compared with this starting
        // value.
        const int passes = f.flow->booksPasses();
        SetupStageView* view = f.flow->stageView();
        for (int i = 0; i < 5; ++i) {
            // Moves time on by 3 seconds a round, to 15 in all, so the ticks see a new time while
            // the books stay the same.
            clock.emplace(start + 3.0 * (i + 1));
            f.flow->tick();
            f.settle();
        }
        EXPECT_EQ(f.flow->booksPasses(), passes);
        // The same pointer means that the ticks did not rebuild the stage's view, which could lose
        // what the user was doing in it.
        EXPECT_EQ(f.flow->stageView(), view);
        f.store.update([](Workspace& edited) { edited.setup.byHand = false; });
        f.settle();
        f.flow->tick();
        // The edit costs one pass and the tick after it none.
        EXPECT_EQ(f.flow->booksPasses(), passes + 1);
        EXPECT_EQ(f.flow->stage(), SetupStage::connect);
    }
    // A note growing old on a tick moves the stage with no new read of the books.
    clock.emplace(start);
    Workspace books = setupBooks();
    addSetupNote(books, "Reading the balance sheet", "Claude Code", start - 895);
    Flow f(std::move(books));
    ASSERT_EQ(f.flow->stage(), SetupStage::working);
    const int passes = f.flow->booksPasses();
    clock.emplace(start + 5);
    f.flow->tick();
    EXPECT_EQ(f.flow->stage(), SetupStage::connect);
    EXPECT_EQ(f.flow->booksPasses(), passes);
}

} // namespace
} // namespace kelvo::setup_flow_test
