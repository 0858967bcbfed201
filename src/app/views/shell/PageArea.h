#pragma once

#include <QPointer>
#include <QWidget>

#include "app/store/PageRoute.h"

namespace kelvo {

class AppStore;
class ViewContext;
class ShellServices;

/// The page area of the main window: the page of the store's screen, built by the screen's
/// area (or a placeholder) with its route. The page is built anew when the screen, its
/// identity (another record focused) or the store's format version changes, and only then,
/// so everything the user did on a page stays while those stay.
class PageArea : public QWidget {
    Q_OBJECT
public:
    PageArea(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* parent = nullptr);
    /// The page shown now.
    [[nodiscard]] QWidget* page() const { return page_; }
    /// The route of the page shown now.
    [[nodiscard]] const PageRoute& route() const { return route_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    /// Builds the page of the store's route when it is not the one shown.
    void build();
    AppStore& store_;
    ViewContext& context_;
    const ShellServices& services_;
    QPointer<QWidget> page_;
    PageRoute route_;
    int formatVersion_ = -1;
    bool building_ = false;
    bool rebuildAsked_ = false;
};

} // namespace kelvo
