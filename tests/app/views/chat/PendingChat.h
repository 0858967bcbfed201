#pragma once

// Demo books after a reply that left the void of an unpaid bill waiting for approval, with a
// store and a chat of their own folders that show the question and the reply: the chat panel's
// tests work on it as a user would.

#include <filesystem>
#include <memory>
#include <string>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/snapshot/chat/ChatFixture.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/QuietChat.h"
#include "support/TempFolder.h"

namespace kelvo::test {

// The number of the demo books' first issued bill without payments.
inline std::string unpaidBill(const Workspace& books) {
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::bill && document.status == DocumentStatus::issued && document.payments.empty())
            return document.number;
    return {};
}

// Demo books after a reply that left the void of an unpaid bill waiting for approval, a store
// over them, and a chat of its own folders that shows the question and the reply.
struct PendingChat {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder / "data", keyring};
    Snapshot::ChatFixture fixture{SampleData::demo(), SampleData::demoToday()};
    std::string bill = unpaidBill(fixture.workspace);
    ChatMessage question = ChatMessage::make(ChatMessage::Role::user, "Void " + bill + ", they sent it twice");
    ChatMessage reply = Snapshot::ChatValues::reply(
        fixture, "The void waits for you.", ChatMode::approve,
        {{"void_document", JSONValue(JSONValue::Object{{"number", JSONValue(bill)}, {"reason", JSONValue(std::string("Sent twice"))}})}});
    std::unique_ptr<AppStore> store;
    std::unique_ptr<AgentChat> chat;
    ViewContext context;
    /// The changes of the demo books that wait besides the reply's.
    std::size_t othersWaiting = 0;

    PendingChat() {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(fixture.workspace, std::nullopt, options);
        store->setToday(fixture.today);
        othersWaiting = store->workspace().pending.size() - 1;
        chat = quietChat(preferences, folder.path(), providers);
        chat->setMessages({question, reply});
    }

    /// Keeps the books in a file of the fixture's folder, as books the user saved, and the store
    /// over it: the chat asks an agent program only about books in a file.
    void keepInFile() {
        const std::filesystem::path file = folder / "Studio.kelvo";
        WorkspaceFile(file).save(store->workspace());
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(fixture.workspace, WorkspaceFile(file), options);
        store->setToday(fixture.today);
    }

    [[nodiscard]] Uuid pendingID() const { return reply.pendingChangeIDs.value().at(0); }
    /// Whether the reply's change still waits.
    [[nodiscard]] bool waits() const {
        for (const PendingChange& change : store->workspace().pending)
            if (change.id == pendingID()) return true;
        return false;
    }
    /// Whether the bill is voided in the store's books.
    [[nodiscard]] bool voided() const {
        for (const BusinessDocument& document : store->workspace().documents)
            if (document.number == bill) return document.status == DocumentStatus::voided;
        return false;
    }
    [[nodiscard]] std::size_t decisions() const {
        const std::optional<std::vector<ChatDecision>>& made = chat->messages().back().decisions;
        return made ? made->size() : 0;
    }
};

} // namespace kelvo::test
