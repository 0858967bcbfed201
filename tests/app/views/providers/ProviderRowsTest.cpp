#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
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

// Shows `view` `width` points wide, laid out, and gives its row named `name` (none when it has none).
QWidget* shownRow(ChatModelsView& view, int width, const std::string& name) {
    view.resize(width, 1600);
    view.show();
    QApplication::processEvents();
    QApplication::processEvents();
    return view.findChild<QWidget*>(QString::fromStdString(name));
}

// Beside the chat the page keeps 340 points: a key row's name and its connection are shown
// whole there, as in a wide page, the state moving under the name where the line is short.
TEST(ProviderRowsTest, AShortNameAndItsStateShowWholeInTheRoomBesideTheChat) {
    ChatModelsFixture f;
    for (const int width : {340, 420, 900}) {
        SCOPED_TRACE(width);
        ChatModelsView view(*f.store, *f.chat, f.providers);
        QWidget* row = shownRow(view, width, "provider-" + f.priced.id.toString());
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

// A local server's row lists its models by name. Names with version numbers are no amounts:
// where the line is short it is cut, with an ellipsis, in the line's own font, never drawn
// smaller to fit whole.
TEST(ProviderRowsTest, ALocalServersModelNamesAreCutInTheLinesOwnFont) {
    ChatModelsFixture f;
    AIProvider local{Uuid::random(), AIProviderKind::lmstudio, "LM Studio", "http://localhost:1234/v1", {}, std::nullopt, ""};
    for (const char* id : {"qwen2.5-7b-instruct", "llama-3.1-8b-instruct", "Mistral Small 3.2 24B Instruct 2506"})
        local.models.push_back(AIModel{id, id});
    ASSERT_EQ(test::saveProvider(f.providers, local, std::nullopt), std::nullopt);
    for (const int width : {340, 1200}) {
        SCOPED_TRACE(width);
        ChatModelsView view(*f.store, *f.chat, f.providers);
        QWidget* row = shownRow(view, width, "local-" + local.id.toString());
        ASSERT_NE(row, nullptr);
        const TextLabel* models = nullptr;
        for (const TextLabel* label : row->findChildren<TextLabel*>())
            if (label->text().contains(QStringLiteral("qwen2.5-7b-instruct"))) models = label;
        ASSERT_NE(models, nullptr);
        EXPECT_TRUE(models->isVisible());
        EXPECT_EQ(models->shownFont().pixelSize(), models->font().pixelSize());
        const bool fits = Painting::textWidth(models->font(), models->text()) <= models->contentsRect().width();
        EXPECT_EQ(models->shownText().contains(QStringLiteral("…")), !fits) << models->shownText().toStdString();
        if (width == 340) EXPECT_FALSE(fits) << "the line is long enough to be cut beside the chat";
        else EXPECT_EQ(models->shownText(), models->text());
    }
}

} // namespace
} // namespace kelvo
