#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

class ViewContext;

/// The help button the header places after the title: opens the help of the current screen
/// through `onClick`, which the help library wires.
class HelpButton : public SymbolButton {
    Q_OBJECT
public:
    explicit HelpButton(QWidget* parent = nullptr);
};

/// The 48-pixel bar at the top of every screen: sidebar toggle, back and forward, the title
/// with its help button, the screen's own controls, then the corner: a separator, the
/// attention bell and the button that opens the AI panel. What it shows comes from `Props`;
/// what a click does leaves through the callbacks, which the app's store wires. Tab goes
/// through its controls as they are laid out, before the screen's body, however late each was
/// put in (the help button, the bell, the tabs a screen fills in).
class ScreenHeader : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< English key, translated
        bool showsTitle = true;
        bool canGoBack = false;
        bool canGoForward = false;
        bool isChatOpen = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    ScreenHeader(ViewContext& context, QWidget* parent = nullptr);
    void setProps(const Props& props);

    /// The screen's own controls, laid between the title and the corner; buttons in it turn
    /// compact on narrow screens.
    void setTrailing(QWidget* trailing);
    /// The help button, placed after the title.
    void setHelpButton(QWidget* help);
    /// The attention bell (made by the app's attention centre), placed in the corner.
    void setAttentionBell(QWidget* bell);

    std::function<void(bool autoRail)> onToggleSidebar;
    std::function<void()> onBack;
    std::function<void()> onForward;
    std::function<void()> onOpenChat;

    /// True while the trailing controls are compact.
    [[nodiscard]] bool isCompact() const { return compact_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    /// Makes the trailing controls compact or full for the room the header has.
    void arrange();
    /// Chains the controls for Tab in the order they are laid out, from the sidebar toggle on.
    void orderTabs();
    ViewContext& context_;
    Props props_;
    bool compact_ = false;
    QHBoxLayout* layout_;
    SymbolButton* sidebar_;
    SymbolButton* back_;
    SymbolButton* forward_;
    QLabel* title_;
    QHBoxLayout* helpSlot_;
    QHBoxLayout* trailingSlot_;
    QHBoxLayout* bellSlot_;
    QAbstractButton* chat_;
    QPointer<QWidget> trailing_;
};

} // namespace kelvo
