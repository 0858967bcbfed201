#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "app/views/chat/model/MessageModel.h"
#include "app/views/chat/model/PanelModel.h"

class QVBoxLayout;

namespace kelvo {

class ChatEnvironment;
class ReplyCardsView;
class ReplyText;
class SelectableText;

/// The user's question: a bubble at the trailing edge with its text as typed (selectable), and
/// Copy and, for the last question while nothing runs, Edit, shown while the pointer is over it
/// or the keys are on one of them.
class UserMessage : public QWidget {
    Q_OBJECT
public:
    UserMessage(const ChatMessage& message, bool canEdit, std::function<void()> edit, QWidget* parent = nullptr);
    void setMessage(const ChatMessage& message, bool canEdit);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void showActions(bool shown);
    /// Calls the question's buttons by its words as well: every question has them.
    void nameActions();

    ChatMessage message_;
    bool canEdit_;
    std::function<void()> edit_;
    QWidget* bubble_;
    SelectableText* text_;
    QWidget* actions_;
    QWidget* copyButton_;
    QWidget* editButton_;
};

/// An assistant's reply: the waiting line, the work block of thinking and tool steps (open while
/// the reply works, else folded behind its summary), the reply's text, its result cards, the
/// note of a reply the user stopped, and Copy, Retry and the facts of the reply. The user's
/// opening of the steps and of the thinking stays while the bubble is on screen.
class AgentReply : public QWidget {
    Q_OBJECT
public:
    AgentReply(ChatEnvironment& environment, const ChatMessage& message, bool isLast, bool openSteps,
               QWidget* parent = nullptr);
    /// Shows `message` (the same message, changed or not) as the thread's last or not.
    void setMessage(const ChatMessage& message, bool isLast);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    /// What it shows now (tests).
    [[nodiscard]] const MessageModel::Reply& parts() const noexcept { return parts_; }
    [[nodiscard]] ReplyText* text() const noexcept { return text_; }
    [[nodiscard]] ReplyCardsView* cards() const noexcept { return cards_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh(bool force);
    [[nodiscard]] QWidget* workBlock();
    [[nodiscard]] QWidget* stoppedNote();
    [[nodiscard]] QWidget* actionRow();

    ChatEnvironment& environment_;
    ChatMessage message_;
    bool isLast_;
    bool openSteps_;
    bool showSteps_ = false;
    bool showThinking_ = false;
    std::vector<ChatStep> steps_;
    MessageModel::Reply parts_;
    bool running_ = false;
    /// The parts' column lives on `body_`, which fills the reply: the reply itself has no layout,
    /// so the list above it measures it by `heightForWidth` even when no part of it wraps.
    QWidget* body_;
    QVBoxLayout* column_;
    QWidget* waiting_ = nullptr;
    QWidget* work_ = nullptr;
    ReplyText* text_ = nullptr;
    ReplyCardsView* cards_ = nullptr;
    QWidget* stopped_ = nullptr;
    QWidget* actions_ = nullptr;
};

/// A failure of the chat as a warning box, with "Try again" on the thread's last message while
/// nothing runs.
class ErrorBubble : public QWidget {
    Q_OBJECT
public:
    ErrorBubble(const ChatMessage& message, bool tryAgain, std::function<void()> retry, QWidget* parent = nullptr);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
};

/// The card of a reached monthly spending limit, and the thin bar of how much of it is used.
class LimitCard : public QWidget {
    Q_OBJECT
public:
    LimitCard(ChatEnvironment& environment, const Uuid& providerID, bool midReply, QWidget* parent = nullptr);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    void refresh();
    ChatEnvironment& environment_;
    Uuid providerID_;
    bool midReply_;
    QWidget* body_ = nullptr;
};

/// A thin bar of a used share from 0 to 1, 4 points high in whatever height it is given.
class UsageBar : public QWidget {
public:
    explicit UsageBar(double used, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return {100, 5}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double used_;
};

/// Copies `text` to the clipboard as plain text, replacing what it held.
void copyText(const std::string& text);

} // namespace kelvo
