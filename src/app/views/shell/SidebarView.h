#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "app/views/shell/model/SidebarModel.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;
class LogoImage;
class ScrollArea;
class PopoverSurface;

/// The leading column of the main window: the band with the workspace button, the sample-books
/// notice, Ask AI and search, and the screens in their folding sections, ending with Help. Its
/// full form shows labels; its rail (`compact`) shows icons only. It reads the store on every
/// change and acts only through it: it shows screens, folds sections, opens the AI panel, the
/// palette and the workspace switcher, never touching the books.
class SidebarView : public QWidget {
    Q_OBJECT
public:
    SidebarView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Draws the rail (true) or the full sidebar.
    void setCompact(bool compact);
    [[nodiscard]] bool isCompact() const { return compact_; }
    /// The screens and their section headers: one stop of Tab and Shift+Tab, the arrows going
    /// through it (the shell moves the keys past it and into it).
    [[nodiscard]] QWidget* list() const { return list_; }
    /// Where Tab and Shift+Tab come into the list: the button the keys were last on in it, else
    /// the row of the screen shown.
    [[nodiscard]] QWidget* listStop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Up and Down on a row or section header of the list go to the one above or below it
    /// (Tab leaves the list for the page: the shell's).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void refresh();
    void followSwitcher();
    AppStore& store_;
    ViewContext& context_;
    bool compact_ = false;
    /// The band at the top, as high as a page's header.
    static constexpr int bandHeight = 48;
    QWidget* head_;
    QWidget* notice_;
    QWidget* marker_;
    QWidget* workspaceButton_;
    QWidget* ask_ = nullptr;
    QWidget* search_ = nullptr;
    ScrollArea* scroll_;
    QWidget* list_ = nullptr;
    std::vector<SidebarSection> shown_;
    QPointer<QWidget> lastInList_; // the list's button the keys were on last, while they stay its stop
    QPointer<PopoverSurface> switcher_;
};

} // namespace kelvo
