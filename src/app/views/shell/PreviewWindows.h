#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

#include "app/store/PreviewRequest.h"

class QWidget;

namespace kelvo {

class AppStore;

/// The document preview windows of the window app: one per distinct request, titled "Preview"
/// and 1100 by 1000 points when first shown; asking again for an open one brings it to the
/// front. What a window shows is made by `make` (the paper area's preview), so this class never
/// sees a screen area's widgets. While the app lock is on the windows are hidden, as the books
/// are behind the lock screen, and those that were shown come back at the unlock; a request
/// made meanwhile opens hidden. The store's `previewRequested` opens windows here.
///
/// A window's keys come back to it from a dialog over it, and a window with the keyboard that
/// closes gives the keyboard back to the main window (its parent), the keys where they were in it.
///
/// Owns its windows: `closeAll` (the main window closing) and the destructor close every one.
/// Main thread only; the store outlives this.
class PreviewWindows : public QObject {
    Q_OBJECT
public:
    using Make = std::function<QWidget*(AppStore& store, const PreviewRequest& request)>;

    PreviewWindows(AppStore& store, Make make, QObject* parent = nullptr);
    ~PreviewWindows() override;

    /// The window for `request`, made and shown, or brought to the front when one is open;
    /// none when nothing can make previews.
    QWidget* open(const PreviewRequest& request);
    /// Closes every preview window.
    void closeAll();
    /// The open windows, shown or held back behind the lock, earliest first.
    [[nodiscard]] std::vector<QWidget*> windows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        PreviewRequest request;
        QPointer<QWidget> widget;
        /// Hidden by the lock, to be shown again at the unlock.
        bool heldBack = false;
    };
    void followLock();
    void forgetClosed();

    AppStore& store_;
    Make make_;
    std::vector<Window> windows_;
    /// The window closing while it had the keyboard, until it hides.
    QPointer<QObject> closingWithKeyboard_;
};

} // namespace kelvo
