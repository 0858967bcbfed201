#pragma once

#include <functional>

#include <QWidget>

#include "app/views/kit/PopoverHandle.h"
#include "core/chat/ChatCeiling.h"

namespace kelvo {

class ChatEnvironment;
class KitButton;
class LinesLabel;

/// The menu of chat modes: Ask only, Needs permission and Auto with a note each, the ceiling
/// the books' agent settings put on every mode, and the way to those settings.
class ChatModeMenu : public QWidget {
    Q_OBJECT
public:
    ChatModeMenu(ChatEnvironment& environment, ChatCeiling ceiling, std::function<void()> close, QWidget* parent = nullptr);
    /// Its fixed width and the height its wrapped notes take at that width (a popover sizes
    /// itself from the hint alone).
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    /// Its height is fixed by its own width, whatever room it is offered.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
};

/// The mode indicator under the question field: a pill with the mode in force that opens the
/// menu, and a hint beside it that wraps to the room it has. Locked to Ask only when the settings allow only
/// reading; dimmed while a reply runs.
class ChatModeLine : public QWidget {
    Q_OBJECT
public:
    explicit ChatModeLine(ChatEnvironment& environment, QWidget* parent = nullptr);
    void toggle();
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    void refresh();
    ChatEnvironment& environment_;
    KitButton* pill_;
    LinesLabel* hint_;
    PopoverHandle popover_;
};

} // namespace kelvo
