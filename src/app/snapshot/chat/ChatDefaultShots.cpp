// The chat shots of the default run: two windows with a conversation about the month, three
// overview screens of the books with more history, a reply still streaming and a conversation
// stopped twice. Every conversation is built in memory; no provider or agent program runs.

#include <QVBoxLayout>
#include <QWidget>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/ChatPanel.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SecondCompany.h"

namespace kelvo::Snapshot {

namespace {

using ChatShots::question;

ChatMessage answer(std::string text, std::vector<std::string> tools) {
    ChatMessage made = ChatMessage::make(ChatMessage::Role::assistant, std::move(text));
    made.tools = std::move(tools);
    return made;
}

// The id of the first draft entry of `books`; none when they hold no draft.
std::optional<Uuid> firstDraft(const Workspace& books) {
    for (const JournalEntry& entry : books.entries)
        if (entry.status == EntryStatus::draft) return entry.id;
    return std::nullopt;
}

// The customer billed in Singapore dollars; empty when there is none.
std::string dollarCustomer(const Workspace& books) {
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != DocumentKind::invoice || document.currency != CurrencyCode::sgd() || !document.contactID) continue;
        for (const Contact& contact : books.contacts)
            if (contact.id == *document.contactID) return contact.name;
    }
    return {};
}

// The month's conversation: a report, then a depreciation entry drafted for approval.
std::vector<ChatMessage> monthConversation(const Workspace& books) {
    ChatMessage draft = answer("Done. It’s a draft waiting for your approval.", {"list_accounts", "draft_journal_entry"});
    if (const std::optional<Uuid> id = firstDraft(books)) draft.draftEntryIDs = {*id};
    return {question("How did we do this month?"),
            answer("October was strong: **revenue $57,814.67** and **net income $35,766.27**. Cash rose $13,126.55 to "
                   "$187,761.21.\n\nThree invoices are overdue ($10,500), " +
                       dollarCustomer(books) + " is the largest at SGD 8,072.40.",
                   {"get_overview", "get_profit_and_loss", "list_documents"}),
            question("Draft the month-end depreciation entry"), std::move(draft)};
}

// The same conversation over other books: the drafted entry is theirs, all else is kept.
std::vector<ChatMessage> overBooks(std::vector<ChatMessage> messages, const Workspace& books) {
    for (ChatMessage& message : messages) {
        if (message.draftEntryIDs.empty()) continue;
        const std::optional<Uuid> id = firstDraft(books);
        message.draftEntryIDs = id ? std::vector<Uuid>{*id} : std::vector<Uuid>{};
    }
    return messages;
}

std::string toolStart(const std::string& id, const std::string& name) {
    return R"({"type":"stream_event","event":{"type":"content_block_start","content_block":{"type":"tool_use","id":")" + id +
           R"(","name":")" + name + R"("}}})";
}
std::string toolResult(const std::string& id) {
    return R"({"type":"user","message":{"content":[{"type":"tool_result","tool_use_id":")" + id + R"("}]}})";
}
std::string textDelta(const std::string& text) {
    return R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"text_delta","text":")" + text +
           R"("}}})";
}

// The window with `chat` in its panel.
void windowShot(AppStore& store, AgentChat& chat, QSizeF size, const std::filesystem::path& file) {
    ChatShots::show(&chat);
    render(rootView(store), size, file);
    ChatShots::show(nullptr);
}

// A view of a fixed size holding `content`, whatever size the content would take.
class Framed : public QWidget {
public:
    Framed(QWidget* content, QSize size) : size_(size) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        setFixedSize(size);
    }
    [[nodiscard]] QSize sizeHint() const override { return size_; }

private:
    QSize size_;
};

// The chat panel over `store` and `chat`, `width` × `height`.
void panelShot(AppStore& store, AgentChat& chat, int width, int height, const std::filesystem::path& file) {
    render(
        [&store, &chat, width, height](ViewContext& context) -> QWidget* {
            return new Framed(new ChatPanel(store, chat, AIProviderStore::shared(), context), QSize(width, height));
        },
        std::nullopt, file);
}

} // namespace

void renderDefaultChatShots(AppStore& store, const std::filesystem::path& folder) {
    // 1: the window on the overview with the month's conversation.
    const std::unique_ptr<AgentChat> chatA = ChatShots::freshChat();
    chatA->setMessages(monthConversation(store.workspace()));
    store.setScreen(Screen::overview);
    store.setChatOpen(true);
    windowShot(store, *chatA, QSizeF(1440, 900), folder / "chat.png");

    // 2 to 5: the books with more history.
    SampleLog log("Second company sample: ");
    const std::unique_ptr<AppStore> history = Snapshot::store(SecondCompany::withHistory(log));
    if (history->isSidebarCollapsed()) history->toggleSidebar(false);
    const std::unique_ptr<AgentChat> chatH = ChatShots::freshChat();
    chatH->setMessages(overBooks(chatA->messages(), history->workspace()));
    history->setScreen(Screen::overview);
    history->setChatOpen(true);
    windowShot(*history, *chatH, QSizeF(1600, 1000), folder / "site-chat.png");
    history->setChatOpen(false);
    const std::unique_ptr<AgentChat> empty = ChatShots::freshChat();
    windowShot(*history, *empty, QSizeF(1440, 900), folder / "site-overview.png");
    history->setScreen(Screen::analytics);
    windowShot(*history, *empty, QSizeF(1440, 900), folder / "site-analytics.png");
    history->setScreen(Screen::profitAndLoss);
    windowShot(*history, *empty, QSizeF(1440, 900), folder / "site-pnl.png");

    // 6: a reply still streaming: two tools done, the third open, the text cut mid-sentence.
    store.setChatOpen(false);
    const std::unique_ptr<AgentChat> chatS = ChatShots::freshChat();
    chatS->replay("And what about next quarter?",
                  {toolStart("t1", "mcp__kelvo__get_forecast"), toolResult("t1"),
                   toolStart("t2", "mcp__kelvo__get_profit_and_loss"), toolResult("t2"),
                   toolStart("t3", "mcp__kelvo__list_upcoming"),
                   R"({"type":"stream_event","event":{"type":"content_block_start","content_block":{"type":"text"}}})",
                   textDelta("Next quarter looks steady: forecast cash stays above "),
                   textDelta("**$180K**, with the dip in January when payroll")},
                  AgentBackend::claudeCode);
    panelShot(store, *chatS, 400, 700, folder / "chat-streaming.png");
    chatS->stop();

    // 7: a conversation stopped after a change, then stopped before any text.
    const std::unique_ptr<AgentChat> chatB = ChatShots::freshChat();
    ChatMessage partial = answer("Recording October’s Stripe payouts: 12 of 31 done so far.", {});
    ChatStep recorded;
    recorded.id = "s1";
    recorded.tool = "record_transactions";
    recorded.done = true;
    partial.steps = std::vector<ChatStep>{recorded};
    partial.model = "Claude Code";
    partial.stopped = true;
    partial.changedBeforeStop = true;
    ChatMessage nothing = answer("", {});
    nothing.model = "Claude Code";
    nothing.stopped = true;
    chatB->setMessages({question("Record all of October’s Stripe payouts"), std::move(partial),
                        question("Draft the November invoices"), std::move(nothing)});
    panelShot(store, *chatB, 400, 640, folder / "chat-stopped.png");
}

} // namespace kelvo::Snapshot
