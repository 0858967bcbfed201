// The provider sheet's Save while the keyring asks for its password: the sheet waits without
// holding the window, can be cancelled, and takes the answer however late it comes.

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "app/ai/AIProviderStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/providers/ProviderSheetView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"
#include "support/HeldKeyring.h"
#include "support/OnScreen.h"
#include "support/SavedProvider.h"
#include "support/ScriptedTransport.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"

namespace kelvo {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

const char* const toolReply =
    R"({"choices":[{"message":{"content":null,"tool_calls":[{"id":"1","function":{"name":"ping","arguments":"{}"}}]}}]})";

// The models step of the sheet over a listed provider, in a real window, after the user went
// back to the connection, typed a new key and came on again; the keyring holds every store
// until the test answers it.
struct KeyringSheet {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    test::HeldKeyring keyring;
    AIProviderStore providers{preferences, folder.path(), keyring};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    AIProvider listed{Uuid::random(), AIProviderKind::openai, std::string("Team OpenAI"), std::nullopt,
                      AICatalog::defaults(AIProviderKind::openai), std::nullopt, "1111"};
    int closed = 0;
    QPointer<ProviderSheetView> sheet;
    std::unique_ptr<test::SheetInWindow> shown;

    explicit KeyringSheet(QSize windowSize = test::windowSizes[0].size) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
        EXPECT_FALSE(test::saveProvider(providers, listed, std::nullopt));
        // The check that follows the new key finds the provider answering and its models there.
        auto transport = std::make_shared<test::ScriptedTransport>("https://api.openai.com/v1");
        std::string listing;
        for (const AIModel& model : listed.models) {
            listing += (listing.empty() ? "" : ",") + ("{\"id\":\"" + model.id + "\"}");
            transport->reply("/chat/completions", 200, toolReply);
        }
        transport->reply("/models", 200, "{\"data\":[" + listing + "]}");
        providers.setTransport(transport);
        sheet = new ProviderSheetView(*store, context, providers, std::nullopt, listed, 3, [this] { ++closed; });
        shown = std::make_unique<test::SheetInWindow>(sheet, windowSize);
        typeTheNewKey();
    }
    // The window goes first, and its overlay layer with the sheet it holds.
    ~KeyringSheet() {
        shown.reset();
        QThreadPool::globalInstance()->waitForDone(10000);
    }
    // As the user gives a new key: back to the connection, the key typed key by key, and on.
    void typeTheNewKey() {
        click("sheetBack");
        auto* key = shown->find<TextField>("providerKey");
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(test::typesAndKeeps(key, QStringLiteral("sk-new-key-7777")));
        click("sheetContinue");
        EXPECT_TRUE(QTest::qWaitFor([this] { return sheet && !sheet->state().checking; }, 30'000));
        settle();
        EXPECT_EQ(sheet->state().step, 3);
    }
    QAbstractButton* button(const char* name) const { return sheet->findChild<QAbstractButton*>(QString::fromLatin1(name)); }
    void click(const char* name) const {
        QAbstractButton* found = button(name);
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->isVisible()) << name;
        QTest::mouseClick(found, Qt::LeftButton);
        settle();
    }
    // The footer's status line.
    QString reason() const {
        const auto* why = sheet->findChild<QLabel*>(QStringLiteral("sheetStatus"));
        return why ? why->text() : QString();
    }
    bool problemShown() const {
        const auto* problem = sheet->findChild<QWidget*>(QStringLiteral("saveProblem"));
        return problem && problem->isVisible();
    }
};

TEST(ProviderSheetKeyringTest, SaveWaitsForTheKeyringWithCancelAndSavesOnItsAnswer) {
    KeyringSheet s;
    s.click("sheetSave");
    ASSERT_EQ(s.keyring.waiting(), 1U);
    EXPECT_TRUE(s.sheet->savePending());
    EXPECT_TRUE(s.reason().contains(QStringLiteral("Waiting for the keyring"))) << s.reason().toStdString();
    EXPECT_FALSE(s.button("sheetSave")->isEnabled());
    EXPECT_FALSE(s.button("sheetBack")->isEnabled());
    ASSERT_NE(s.button("sheetCancelSave"), nullptr);
    EXPECT_TRUE(s.button("sheetCancelSave")->isEnabled());
    // The window goes on while the keyring asks; nothing gives up on it.
    for (int turn = 0; turn < 20; ++turn) settle();
    EXPECT_TRUE(s.sheet->savePending());
    EXPECT_EQ(s.closed, 0);
    EXPECT_EQ(s.providers.provider(s.listed.id)->keyHint, "1111");
    s.keyring.answer();
    settle();
    EXPECT_EQ(s.closed, 1);
    EXPECT_EQ(s.providers.provider(s.listed.id)->keyHint, "7777");
    EXPECT_EQ(s.keyring.key(s.listed.id), "sk-new-key-7777");
}

TEST(ProviderSheetKeyringTest, ACancelledSaveLeavesTheSheetAsItWasAndDropsTheLateAnswer) {
    KeyringSheet s;
    s.click("sheetSave");
    s.click("sheetCancelSave");
    EXPECT_FALSE(s.sheet->savePending());
    EXPECT_TRUE(s.button("sheetCancelSave")->isHidden());
    EXPECT_TRUE(s.button("sheetSave")->isEnabled());
    EXPECT_FALSE(s.reason().contains(QStringLiteral("Waiting for the keyring"))) << s.reason().toStdString();
    // The keyring's request was left to finish; its late answer changes nothing on screen.
    ASSERT_EQ(s.keyring.waiting(), 1U);
    s.keyring.answer(QStringLiteral("The keyring was locked."));
    settle();
    EXPECT_EQ(s.closed, 0);
    EXPECT_FALSE(s.problemShown());
    EXPECT_EQ(s.providers.provider(s.listed.id)->keyHint, "1111");
    // Saving again asks again, and a refusal is said on the sheet.
    s.click("sheetSave");
    ASSERT_EQ(s.keyring.waiting(), 1U);
    s.keyring.answer(QStringLiteral("The keyring was locked."));
    settle();
    EXPECT_FALSE(s.sheet->savePending());
    EXPECT_TRUE(s.problemShown());
    EXPECT_EQ(s.closed, 0);
}

// Cancel stores nothing: a keyring that keeps the key after the Cancel (its password typed
// late) has it taken out again, and the provider, whose old key that late store replaced,
// shows that it has none.
TEST(ProviderSheetKeyringTest, AKeyStoredAfterCancelIsRemoved) {
    KeyringSheet s;
    s.click("sheetSave");
    s.click("sheetCancelSave");
    ASSERT_EQ(s.keyring.waiting(), 1U);
    s.keyring.answer();
    settle();
    EXPECT_EQ(s.closed, 0);
    EXPECT_FALSE(s.keyring.key(s.listed.id));
    EXPECT_EQ(s.providers.provider(s.listed.id)->keyHint, "");
    EXPECT_EQ(s.keyring.waiting(), 0U);
}

// A Save the keyring refuses says why where the user looks: the sentence under the form is
// scrolled into sight in a real window at both sizes, not left below the cut of the sheet.
TEST(ProviderSheetKeyringTest, ARefusedSaveBringsItsSentenceIntoSight) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        KeyringSheet s(size.size);
        s.click("sheetSave");
        ASSERT_EQ(s.keyring.waiting(), 1U);
        s.keyring.answer(QStringLiteral("No keyring could keep this one."));
        settle();
        const auto* problem = s.sheet->findChild<QWidget*>(QStringLiteral("saveProblem"));
        ASSERT_TRUE(problem);
        EXPECT_TRUE(test::isOnScreen(problem));
        EXPECT_EQ(s.closed, 0);
    }
}

TEST(ProviderSheetKeyringTest, ClosingTheSheetWhileTheKeyringAsksDropsTheAnswer) {
    KeyringSheet s;
    s.click("sheetSave");
    OverlayLayer::of(&s.shown->window)->closeSheet(s.sheet);
    settle();
    EXPECT_TRUE(s.sheet.isNull());
    s.keyring.answer();
    settle();
    EXPECT_EQ(s.closed, 0);
    EXPECT_EQ(s.providers.provider(s.listed.id)->name, "Team OpenAI");
}

} // namespace
} // namespace kelvo
