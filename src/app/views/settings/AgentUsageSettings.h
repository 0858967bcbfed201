#pragma once

#include <QWidget>

#include <cstdint>

namespace kelvo {

class AgentChat;
class AppStore;
class ASelect;
class StyledButton;

/// The chat history block of the AI agents page: how long the built-in chat keeps a saved chat
/// (a preference of this computer, written at once; the chat drops older chats the next time it
/// saves), and clearing every chat about the open books, which asks first and cannot be undone.
/// The chats are not part of the books. Without a chat (`chat` none) the history length can be
/// set but nothing can be cleared. The store and the chat outlive the block.
class AgentUsageSettings : public QWidget {
    Q_OBJECT
public:
    AgentUsageSettings(AppStore& store, AgentChat* chat, QWidget* parent = nullptr);

    void setDays(std::int64_t days);
    /// Asks before clearing the open books' chats.
    void askToClear();
    [[nodiscard]] std::int64_t days() const { return days_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDays();
    AppStore& store_;
    AgentChat* chat_;
    std::int64_t days_;
    ASelect* select_ = nullptr;
};

} // namespace kelvo
