/*
 * Builds chats over a scratch folder and renders them to PNG files as a panel alone, a whole
 * window or a column of reply cards. Each shot makes its own store from the given books and its
 * own chat, then passes render() the view to draw. The chats share one set of preferences, so
 * freshChat() writes the backend and mode again before it makes a chat. The chat that show() sets
 * is the one shotChat() returns, and it has to be cleared before that chat is destroyed.
 */
#include "app/snapshot/chat/ChatShots.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/chat/ResultCards.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace Snapshot::ChatShots {

namespace {

// The run's scratch folder: the chats' settings and history, deleted when the run ends.
struct Scratch {
    // Declared before the preferences because members are destroyed in reverse order: the
    // preferences go first, while the folder holding their file still exists.
    QTemporaryDir folder;
    std::unique_ptr<Preferences> preferences;
    Scratch() {
        preferences = std::make_unique<Preferences>(std::filesystem::path(folder.path().toStdString()) / "preferences.json");
    }
};

// Made on the first call and kept as a function-local static, so it outlives the chats that the
// shots hold as locals.
Scratch& scratch() {
    static Scratch made;
    return made;
}

// Borrowed, never owned. While it is null, shown() falls back to snapshotChat().
AgentChat* shownChat = nullptr;

// A view of a fixed width and the height its content asks for at that width.
class FixedWidth : public QWidget {
public:
    // The padding is added outside `width`: the content keeps the full width and the view grows
    // around it.
    FixedWidth(QWidget* content, int width, int padding) : content_(content), width_(width), padding_(padding) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(padding, padding, padding, padding);
        layout->addWidget(content);
        content->setFixedWidth(width);
        setAttribute(Qt::WA_StyledBackground, false);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Content that wraps has a height that depends on its width, so it is asked at the fixed
        // width; other content gives its plain hint. With width 400, padding 16 and a content
        // height of 300, the view asks for 432 by 332.
        const int height = content_->hasHeightForWidth() ? content_->heightForWidth(width_) : content_->sizeHint().height();
        return {width_ + 2 * padding_, height + 2 * padding_};
    }

protected:
    // Paints the whole rectangle, padding included, so the margin around the content has the
    // surface colour too.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    }

private:
    QWidget* content_;
    int width_;
    int padding_;
};

} // namespace

// Writes the settings before constructing the chat, so the chat is made over preferences that
// already hold the wanted mode. The chat keeps a plain pointer to the scratch preferences and must
// not outlive them.
std::unique_ptr<AgentChat> freshChat(const std::string& mode) {
    Scratch& run = scratch();
    try {
        run.preferences->set("agentBackend", JSONValue(std::string("claudeCode")));
        run.preferences->set("agentChatMode", JSONValue(mode));
    } catch (const std::exception&) {
        // The chat starts with its defaults: Claude Code, Needs permission.
    }
    AgentChat::Options options;
    options.preferences = run.preferences.get();
    options.dataFolder = std::filesystem::path(run.folder.path().toStdString());
    // The home folder is the scratch folder as well, so the chat is not pointed at the user's own.
    options.home = options.dataFolder;
    options.providers = &AIProviderStore::shared();
    // Both programs count as installed, whatever this computer has.
    options.findProgram = [](AgentBackend backend) -> std::optional<std::filesystem::path> {
        // The API backend has no program to find. For the others a path is only put together;
        // nothing checks that it exists.
        if (backend == AgentBackend::api) return std::nullopt;
        return std::filesystem::path("/usr/local/bin") / std::string(AgentBackends::command(backend));
    };
    return std::make_unique<AgentChat>(std::move(options));
}

AgentChat& shown() { return shownChat ? *shownChat : snapshotChat(); }

// Takes no ownership. Pass null once the shot is done, before the chat is destroyed, or shown()
// would return a dangling reference.
void show(AgentChat* chat) { shownChat = chat; }

ChatMessage question(std::string text) { return ChatMessage::make(ChatMessage::Role::user, std::move(text)); }

JSONValue object(std::vector<std::pair<std::string, JSONValue>> members) {
    JSONValue::Object object;
    for (auto& [key, value] : members) object.emplace(std::move(key), std::move(value));
    return JSONValue(std::move(object));
}

JSONValue text(const std::string& value) { return JSONValue(value); }

// The view builder refers to the store and chat held by this function, so it is usable only until
// the function returns. With a padding of 0 the view is exactly `width` wide.
void panel(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
           const std::filesystem::path& folder, double width, bool openSteps, const std::string& mode) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setToday(today);
    shotStore->setScreen(Screen::transactions);
    const std::unique_ptr<AgentChat> chat = freshChat(mode);
    chat->setMessages(std::move(messages));
    AppStore& storeRef = *shotStore;
    AgentChat& chatRef = *chat;
    render(
        [&storeRef, &chatRef, width, openSteps](ViewContext& context) -> QWidget* {
            auto* shown = new ChatPanel(storeRef, chatRef, AIProviderStore::shared(), context);
            shown->setOpenSteps(openSteps);
            return new FixedWidth(shown, static_cast<int>(width), 0);
        },
        std::nullopt, folder / (name + ".png"));
}

void window(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
            QSizeF size, const std::filesystem::path& folder, const std::string& mode) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setToday(today);
    shotStore->setScreen(Screen::transactions);
    // Windows narrower than 1200 get a collapsed sidebar, and the toggle runs only when the
    // present state differs. At 1100 an open sidebar is collapsed; at 1200 it stays open.
    if (shotStore->isSidebarCollapsed() != (size.width() < 1200)) shotStore->toggleSidebar(false);
    shotStore->setChatOpen(true);
    const std::unique_ptr<AgentChat> chat = freshChat(mode);
    chat->setMessages(std::move(messages));
    show(chat.get());
    render(rootView(*shotStore), size, folder / (name + ".png"));
    show(nullptr);
}

void cardSheet(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
               const std::filesystem::path& folder, const std::string& mode, double width) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    shotStore->setToday(today);
    const std::unique_ptr<AgentChat> chat = freshChat(mode);
    // Copied here, not moved as in the other shots, because the builder below captures the
    // messages too and makes one card view from each.
    chat->setMessages(messages);
    AppStore& storeRef = *shotStore;
    AgentChat& chatRef = *chat;
    render(
        [&storeRef, &chatRef, messages, width](ViewContext& context) -> QWidget* {
            auto* environment = new ChatEnvironment(storeRef, chatRef, AIProviderStore::shared(), context, {});
            auto* sheet = new QWidget;
            // The cards refer to this one environment, so the sheet becomes its parent and Qt
            // deletes it along with the sheet.
            environment->setParent(sheet);
            auto* column = new QVBoxLayout(sheet);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(18);
            for (const ChatMessage& message : messages) column->addWidget(new ReplyCardsView(*environment, message, sheet));
            return new FixedWidth(sheet, static_cast<int>(width), 16);
        },
        std::nullopt, folder / (name + ".png"));
}

} // namespace Snapshot::ChatShots

AgentChat& shotChat() { return Snapshot::ChatShots::shown(); }

} // namespace kelvo
