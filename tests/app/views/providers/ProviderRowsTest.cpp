#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"
#include "support/QuietChat.h"
#include "support/SavedProvider.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// The chat models part over a store, a chat and a provider list of their own folders, holding
// one key with a short name, a monthly limit and priced models.
struct ChatModelsFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder / "data", keyring};
    std::unique_ptr<AppStore> store;
    std::unique_ptr<AgentChat> chat;
    AIProvider priced{Uuid::random(), AIProviderKind::custom, "Priced", "https://llm.example/v1",
                      AICatalog::defaults(AIProviderKind::anthropic), 20, "abcd"};

    ChatModelsFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
        chat = test::quietChat(preferences, folder.path(), providers);
        EXPECT_EQ(test::saveProvider(providers, priced, "sk-p"), std::nullopt);
    }
};

// Beside the chat the page keeps 340 points: a key row's name and its connection are shown
// whole there, as in a wide page, the state moving under the name where the line is short.
TEST(ProviderRowsTest, AShortNameAndItsStateShowWholeInTheRoomBesideTheChat) {
    ChatModelsFixture f;
    for (const int width : {340, 420, 900}) {
        SCOPED_TRACE(width);
        ChatModelsView view(*f.store, *f.chat, f.providers);
        view.resize(width, 1600);
        view.show();
        QApplication::processEvents();
        QApplication::processEvents();
        QWidget* row = view.findChild<QWidget*>(QString::fromStdString("provider-" + f.priced.id.toString()));
        ASSERT_NE(row, nullptr);
        QWidget* status = row->findChild<QWidget*>(QString::fromStdString("provider-" + f.priced.id.toString() + "-status"));
        ASSERT_NE(status, nullptr);
        for (const QString& whole : {QStringLiteral("Priced"), QStringLiteral("Connected")}) {
            const TextLabel* shown = nullptr;
            for (const TextLabel* label : row->findChildren<TextLabel*>())
                if (label->text() == whole) shown = label;
            ASSERT_NE(shown, nullptr) << whole.toStdString();
            EXPECT_TRUE(shown->isVisible()) << whole.toStdString();
            EXPECT_EQ(shown->shownText(), whole);
            EXPECT_GE(shown->width(), shown->sizeHint().width()) << whole.toStdString();
            EXPECT_LE(shown->mapTo(&view, QPoint(shown->width(), 0)).x(), width) << whole.toStdString();
        }
        const QWidget* edit = row->findChild<QWidget*>(QString::fromStdString("provider-" + f.priced.id.toString() + "-edit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_LE(edit->mapTo(&view, QPoint(edit->width(), 0)).x(), width);
    }
}

} // namespace
} // namespace kelvo
