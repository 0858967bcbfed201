#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

#include "app/views/kit/FocusPlace.h"

namespace kelvo {

class AppStore;
class ViewContext;
class ShellView;
class WelcomeView;
class LockScreen;
class LaunchScreen;
class CommandPalette;
class ToastView;
class SheetHost;
class FilePanels;
class ShellServices;

/// The one view of the main window. It shows the welcome view or the shell; over them the
/// launch screen, the command palette and the toast; on the window's overlay layer every
/// window-level presentation the store asks for (the new-workspace, trash and agent sheets,
/// the editor sheet, the close-the-books offer, confirmations and alerts), each bound to its
/// store property so that closing it clears the property. It owns no state of its own.
///
/// While the app lock is on, the base is blurred and takes no input, the lock card alone takes
/// the keyboard, the palette closes, and sheets, alerts and agent requests wait behind the lock
/// (those asked for meanwhile too) until it opens; a toast still shows its text, without its
/// action. A change of language builds the base anew; open sheets stay.
class RootView : public QWidget {
    Q_OBJECT
public:
    RootView(AppStore& store, const ShellServices& services, QWidget* parent = nullptr);
    ~RootView() override;

    [[nodiscard]] ViewContext& context() const { return *context_; }
    /// The shell, while the welcome view is not shown.
    [[nodiscard]] ShellView* shell() const;
    [[nodiscard]] WelcomeView* welcome() const;
    [[nodiscard]] LockScreen* lockScreen() const { return lock_; }
    [[nodiscard]] CommandPalette* palette() const { return palette_; }
    [[nodiscard]] ToastView* toast() const { return toast_; }
    [[nodiscard]] QWidget* base() const { return base_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Presented {
        QPointer<QWidget> widget;
        std::string key;
    };
    void rebuildBase();
    void followLock();
    void followLaunch();
    void followPalette();
    void placeToast();
    void restack();
    // `dismiss` is what Escape in the sheet does (the layer's default closes it). A card the
    // store asks for passes the withdrawal of that ask, as its cancel does: closed alone, the
    // ask would stay set and the same ask made again would never show.
    void present(Presented& slot, bool shown, const std::string& key, const std::function<QWidget*()>& make,
                 std::function<void()> dismiss = {});
    void followCreating();
    void followTrashing();
    void followAgentRequest();
    void followConnection();
    void followCloseOffer();
    void followAlert();
    void followConfirmation();
    [[nodiscard]] bool locked() const;

    AppStore& store_;
    const ShellServices& services_;
    ViewContext* context_;
    QPointer<QWidget> base_;
    bool baseIsWelcome_ = false;
    std::string baseLanguage_;
    LaunchScreen* launch_ = nullptr;
    QWidget* paletteLayer_;
    CommandPalette* palette_ = nullptr;
    FocusPlace paletteOpener_; // had the keys when the palette opened
    LockScreen* lock_;
    ToastView* toast_;
    SheetHost* sheets_;
    Presented creating_;
    Presented trashing_;
    Presented agentRequest_;
    Presented connection_;
    Presented closeOffer_;
    Presented alert_;
    Presented confirmation_;
};

} // namespace kelvo
