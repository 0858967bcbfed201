#pragma once

#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/views/chat/ChatEnvironment.h"
#include "core/base/Uuid.h"
#include "core/chat/ChatRecords.h"

class QLabel;

namespace kelvo {

class AIProviderStore;
class AgentChat;
class AppStore;
class ChatComposer;
class ChatHistoryButton;
class KitButton;
class MessageList;
class TextLabel;
class ViewContext;

/// The agent chat as a side panel of the main window: a header with the thread's title, its
/// cost, the earlier chats and the new-chat and close buttons; the thread's messages with the
/// line of what a question sees, the welcome of an empty thread and a button back to the
/// newest message; and the composer at its foot. Files dropped anywhere on it wait for the next
/// question. Shown, and whenever other books open, it makes the chat use the open books; shown,
/// it also puts the caret in the question field.
///
/// The store, the chat, the provider store and the view context outlive the panel.
class ChatPanel : public QWidget {
    Q_OBJECT
public:
    ChatPanel(AppStore& store, AgentChat& chat, AIProviderStore& providers, ViewContext& context,
              ChatServices services = {}, QWidget* parent = nullptr);
    ~ChatPanel() override;

    /// Shows every reply's tool steps opened (snapshot states).
    void setOpenSteps(bool open);
    [[nodiscard]] ChatComposer* composer() const noexcept { return composer_; }
    [[nodiscard]] MessageList* list() const noexcept { return list_; }
    [[nodiscard]] ChatEnvironment& environment() noexcept { return environment_; }
    /// The panel's header title (tests).
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void messagesChanged();
    void refreshHeader();
    void placeJump();
    void useBooks();
    [[nodiscard]] QWidget* makeRow(std::size_t index, QWidget* parent);
    void updateRow(QWidget* widget, std::size_t index);
    [[nodiscard]] int estimate(std::size_t index, int width) const;
    /// What row `index` says to assistive technologies (none for the end marker).
    [[nodiscard]] std::optional<QString> spoken(std::size_t index) const;
    [[nodiscard]] std::size_t firstMessageRow() const;

    ChatEnvironment environment_;
    bool openSteps_ = false;
    std::vector<ChatMessage> shown_;
    /// The chat whose messages `shown_` holds.
    Uuid shownChat_;
    bool running_ = false;
    std::optional<Uuid> booksID_;
    QWidget* header_;
    ChatHistoryButton* history_;
    TextLabel* title_;
    TextLabel* cost_;
    MessageList* list_;
    KitButton* jump_;
    ChatComposer* composer_;
};

} // namespace kelvo
