#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/views/chat/model/CardModels.h"

class QVBoxLayout;

namespace kelvo {

class ChatEnvironment;

/// The result cards and the follow-up line under one reply. They are worked out again from
/// the message and the books whenever either changes (and the day, and the chat's running
/// state); a card that stays the same keeps its widget. The buttons act through the store's
/// operations and record the user's decision on the message; each checks again, before it
/// acts, that the card still stands where it showed, so a second click of an approval that
/// already went through does nothing.
class ReplyCardsView : public QWidget {
    Q_OBJECT
public:
    ReplyCardsView(ChatEnvironment& environment, const ChatMessage& message, QWidget* parent = nullptr);
    /// Shows the cards of `message` (the same message, changed).
    void setMessage(const ChatMessage& message);
    /// The items shown now (tests).
    [[nodiscard]] const std::vector<Cards::Item>& items() const noexcept { return items_; }
    /// The card of `key`, none when there is none (tests).
    [[nodiscard]] QWidget* card(const std::string& key) const;
    /// Works the cards out again now (tests; otherwise at the end of the event loop's turn).
    void refreshNow();

private:
    void scheduleRefresh();
    void act(const std::string& key, Cards::Action action);
    [[nodiscard]] Cards::Context context(const Cards::BooksIndex& index) const;
    [[nodiscard]] const ChatMessage* currentMessage() const;

    ChatEnvironment& environment_;
    ChatMessage message_;
    std::vector<Cards::Item> items_;
    std::vector<QPointer<QWidget>> widgets_;
    QVBoxLayout* column_;
    /// The refusal of the last approval tried from each card, by record id; lives as long as
    /// this view.
    std::map<Uuid, QString> problems_;
    bool scheduled_ = false;
};

} // namespace kelvo
