#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/store/HeldAsk.h"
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
///
/// What the program opens by itself (a program's request to connect, an agent's request to make
/// books, an alert of the disk watch) never takes the keys from what the user is typing in: it
/// is held back, announced by a toast F6 reaches and listed in the attention centre, until the
/// user opens it from either (`HeldAsk`). When it opens, its safe answer has the keys.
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
        // The key of the unasked presentation whose coming was weighed: shown at once, or held
        // back while the user typed (`HeldAsk`).
        std::string weighed;
    };
    // A presentation the program opens by itself: its kind and what it is about.
    struct Unasked {
        UnaskedAsk kind;
        std::function<QString()> title;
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
    // An `unasked` one that comes while the user types (`typingSomewhere`) is held back instead,
    // until they open it; the rest open at once.
    void present(Presented& slot, bool shown, const std::string& key, const std::function<QWidget*()>& make,
                 std::function<void()> dismiss = {}, std::optional<Unasked> unasked = std::nullopt);
    // Whether the user is in the middle of something an unasked presentation must not take the
    // keys from: the palette, the lock's password, a field, a sheet or a popover.
    [[nodiscard]] bool typingSomewhere() const;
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
