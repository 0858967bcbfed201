#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "app/views/kit/PopoverHandle.h"

class QVBoxLayout;

namespace kelvo {

class ChatEnvironment;
class SymbolButton;
class ThreadRow;

/// The clock button of the chat panel's header and its list of the chats saved for the open
/// books: searched by title, grouped by the day they were saved, each opened or deleted from
/// its row, its delete button a control of its own beside it. The search stays while the button is on screen. Down and Up go from the search into
/// the chats and from chat to chat, Up from the first back to the search.
class ChatHistoryButton : public QWidget {
    Q_OBJECT
public:
    ChatHistoryButton(ChatEnvironment& environment, QWidget* parent = nullptr);
    /// Opens or closes the list, as a click does (it first makes the chat use the open books).
    void toggle();
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    /// The list's content, as the popover shows it.
    [[nodiscard]] QWidget* makeList();
    [[nodiscard]] QSize sizeHint() const override { return {24, 24}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRows();
    /// The chats' rows shown now, in their order.
    [[nodiscard]] std::vector<ThreadRow*> shownThreads() const;
    /// Gives the keys to the delete button of the chat at `index`, after a chat was deleted.
    void focusDeleteAt(int index);

    ChatEnvironment& environment_;
    SymbolButton* button_;
    PopoverHandle popover_;
    QString query_;
    QVBoxLayout* rows_ = nullptr;
    QWidget* searchEditor_ = nullptr; // the search's field, while the list is open
    QWidget* empty_ = nullptr;
    QWidget* footer_ = nullptr;
};

} // namespace kelvo
