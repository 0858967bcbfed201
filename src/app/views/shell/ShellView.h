#pragma once

#include <QPointer>
#include <QWidget>

#include "app/views/kit/FocusPlace.h"
#include "app/views/shell/model/ShellFrame.h"

namespace kelvo {

class AppStore;
class ViewContext;
class SidebarView;
class PageArea;
class ChatResizeHandle;
class ShellServices;

/// The frame every screen lives in: the sidebar, the page, and the agent chat panel beside
/// the page when it fits or floating over the page's trailing side when it does not, with the
/// handle that resizes it. Laid out by `shellFrame` from its own width, so the live window and
/// the snapshot renderer's windows are framed alike. Hands the page's width and the sidebar's
/// form to the view context.
class ShellView : public QWidget {
    Q_OBJECT
public:
    ShellView(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* parent = nullptr);
    ~ShellView() override;
    [[nodiscard]] SidebarView* sidebar() const { return sidebar_; }
    [[nodiscard]] PageArea* pageArea() const { return page_; }
    /// The chat panel's frame, when the chat is open.
    [[nodiscard]] QWidget* chatFrame() const { return chat_; }
    [[nodiscard]] const ShellFrame& frame() const { return frame_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Tab and Shift+Tab between the sidebar, the page and the chat: the page's controls are
    /// reached in the order they are laid out (the sidebar's screens are one stop, its own).
    bool focusNextPrevChild(bool next) override;

private:
    void relayout();
    /// Ctrl+F6: the focus to the next region, sidebar → page → chat → sidebar.
    void focusNextRegion();
    [[nodiscard]] QRect place(int x, int width) const;
    AppStore& store_;
    ViewContext& context_;
    const ShellServices& services_;
    SidebarView* sidebar_;
    PageArea* page_;
    QPointer<QWidget> chat_;
    /// Where the keys were when the chat opened, or when they went into it: closed, it gives them
    /// back.
    FocusPlace beforeChat_;
    bool chatShown_ = false;   // the chat was open at the last layout
    bool movedInPage_ = false; // the user moved the keys outside the chat since it opened
    ChatResizeHandle* handle_;
    ShellFrame frame_;
};

} // namespace kelvo
