#include <QTest>
#include <QUndoGroup>
#include <gtest/gtest.h>

#include "SetupTestBooks.h"
#include "app/chat/AgentChat.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupChecklistView.h"
#include "app/views/setup/SetupConnectView.h"
#include "app/views/setup/SetupFlow.h"
#include "app/views/setup/SetupStageView.h"
#include "app/views/setup/SetupStepper.h"
#include "core/books/SetupChecklist.h"

namespace kelvo::setup_flow_test {
namespace {

using namespace test;

// The flow over some books in a window of its own, with a chat that cannot run.
struct Flow : SetupStoreFixture {
    explicit Flow(Workspace books) : SetupStoreFixture(std::move(books)), chat(chatOptions()) {
        flow = std::make_unique<SetupFlow>(store, context, chat);
        flow->resize(700, 900);
        flow->show();
        settle();
    }
    AgentChat::Options chatOptions() {
        AgentChat::Options options;
        options.preferences = &preferences;
        options.dataFolder = folder.path() / "data";
        options.home = folder.path();
        options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>(); };
        return options;
    }
    template <typename T = QWidget>
    T* find(const QString& name) const {
        return flow->findChild<T*>(name);
    }
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    ViewContext context;
    AgentChat chat;
    std::unique_ptr<SetupFlow> flow;
};

TEST(SetupFlowTest, TheStepperMarksTheStepsBeforeTheCurrentOneDone) {
    Workspace books = setupBooks();
    books.setup.byHand = true;
    Flow f(std::move(books));
    ASSERT_EQ(f.flow->stage(), SetupStage::checklist);
    auto* stepper = f.find<SetupStepper>(QStringLiteral("setupStepper"));
    ASSERT_NE(stepper, nullptr);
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
    EXPECT_TRUE(f.find(QStringLiteral("setupStartInChat"))->isVisibleTo(f.flow.get())) << "the chosen chat starts";
    EXPECT_FALSE(f.find(QStringLiteral("setupCopyPrompt"))->isVisibleTo(f.flow.get()));

    f.click(f.find(QStringLiteral("setupAnotherAgent")));
    EXPECT_EQ(f.flow->stage(), SetupStage::connect);

    f.click(f.find(QStringLiteral("setupSkip")));
    EXPECT_TRUE(f.store.workspace().setup.isSkipped);
}

TEST(SetupFlowTest, PickingAnAppShowsItsLineAndTakesTheCopiedMarkBack) {
    Flow f(setupBooks());
    auto* connect = qobject_cast<SetupConnectView*>(f.flow->stageView());
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(connect->snippet().startsWith("claude mcp add --scope user kelvo -- "));
    auto* copy = f.find<HeaderButton>(QStringLiteral("setupCopySnippet"));
    f.click(copy);
    EXPECT_EQ(copy->text(), "Copied");
    f.click(f.find(QStringLiteral("setupApp-3")));
    EXPECT_EQ(connect->app(), SetupApp::other);
    EXPECT_EQ(copy->text(), "Copy");
    EXPECT_EQ(f.find<TextLabel>(QStringLiteral("setupWaiting"))->text(), "Waiting for your agent…");
    EXPECT_TRUE(connect->snippet().endsWith(" --mcp"));
}

TEST(SetupFlowTest, TheChecklistOpensRowsAndSettlesSteps) {
    Workspace books = setupBooks();
    books.setup.byHand = true;
    Flow f(std::move(books));
    auto* checklist = qobject_cast<SetupChecklistView*>(f.flow->stageView());
    ASSERT_NE(checklist, nullptr);
    EXPECT_NE(f.find(QStringLiteral("setupStep-profile"))->findChild<QWidget*>(QStringLiteral("setupStepPrimary")), nullptr);
    EXPECT_EQ(f.find(QStringLiteral("setupStepAsk")), nullptr) << "nothing to ask without an agent or a chat";
    EXPECT_FALSE(f.find(QStringLiteral("setupHelpLine"))->isVisibleTo(f.flow.get()));

    f.click(f.find(QStringLiteral("setupStep-taxCodes")));
    EXPECT_EQ(checklist->expanded(), SetupStep::taxCodes);
    f.click(f.find(QStringLiteral("setupStep-taxCodes"))->findChild<QWidget*>(QStringLiteral("setupStepSettle")));
    EXPECT_TRUE(isDone(f.store.workspace(), SetupStep::taxCodes));
    EXPECT_EQ(checklist->expanded(), std::nullopt);

    f.click(f.find(QStringLiteral("setupStep-openingBalances")));
    f.click(f.find(QStringLiteral("setupPoint-fromZero")));
    EXPECT_EQ(checklist->point(), StartingPoint::fromZero);
    EXPECT_EQ(f.store.workspace().setup.startingPoint, std::nullopt) << "a click alone writes nothing";
    f.click(f.find(QStringLiteral("setupPointConfirm")));
    EXPECT_EQ(f.store.workspace().setup.startingPoint, StartingPoint::fromZero);
    EXPECT_TRUE(isDone(f.store.workspace(), SetupStep::openingBalances));
}

TEST(SetupFlowTest, TheReadyStageDismissesItselfForGood) {
    Workspace books = setupBooks();
    for (SetupStep step : allSetupSteps) markDone(books, step);
    Flow f(std::move(books));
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
