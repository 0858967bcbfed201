#pragma once

// The window app over the demo books, at one size, for tests that use it as a user does: every
// screen, sheet and menu is reached through the store and the keys, as in the program.

#include <QApplication>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/l10n/L10n.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppLaunch.h"
#include "app/store/AppStore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/PageArea.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellView.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"
#include "support/SampleBooks.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"
#include "support/UserInput.h"

namespace kelvo::test {

/// The demo books (or `books`) in the window with every area's pages, shown and active at `size`. The store and its
/// preferences are the test's own (a temporary folder); the window goes before the store.
class DemoWindow {
public:
    /// Books opened from a file in a folder this process may not write in: books that can only be
    /// read here (`booksFile`), which stay so while the window lives.
    struct OnlyReadable {};

    /// The program's first start: the sample books built in a data folder of the window's own
    /// (`booksFile`) and opened behind the welcome, as the launch opens them.
    struct FirstStart {};

    explicit DemoWindow(QSize size, Workspace books = demoSample()) : preferences_(folder_.path() / "preferences.json") {
        open(size, std::move(books), std::nullopt);
    }
    /// The window over the screens of `services` (a list of screens the test made, given what the
    /// window app gives its own), which outlive it.
    DemoWindow(QSize size, const ShellServices& services, Workspace books = demoSample())
        : preferences_(folder_.path() / "preferences.json"), services_(&services) {
        open(size, std::move(books), std::nullopt);
    }
    DemoWindow(QSize size, OnlyReadable, Workspace books = demoSample())
        : preferences_(folder_.path() / "preferences.json") {
        const std::filesystem::path shelf = folder_.path() / "Books";
        std::filesystem::create_directory(shelf);
        booksFile = shelf / "Kelvo Sample.kelvo";
        writeBooksFile(books, booksFile);
        closed_ = std::make_unique<UnwritableFolder>(shelf);
        WorkspaceFile file(booksFile);
        Workspace opened = file.load();
        open(size, std::move(opened), std::move(file));
    }
    DemoWindow(QSize size, FirstStart) : preferences_(folder_.path() / "preferences.json") {
        Theme::setSnapshot(true);
        LaunchSetting setting;
        setting.preferences = &preferences_;
        setting.supportFolder = folder_.path() / "Kelvo";
        setting.store.snapshotRun = true;
        setting.store.hooks.useLanguage = [](const std::string& code) {
            L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::en));
        };
        store = AppLaunch::launch(std::move(setting));
        booksFile = AppLaunch::sampleURL(folder_.path() / "Kelvo");
        show(size);
    }
    ~DemoWindow() {
        window.reset();
        letEventsRun();
        Theme::setSnapshot(false);
    }
    DemoWindow(const DemoWindow&) = delete;
    DemoWindow& operator=(const DemoWindow&) = delete;
    [[nodiscard]] OverlayLayer& layer() const { return *OverlayLayer::of(window.get()); }
    [[nodiscard]] QWidget* page() const { return window->root()->shell()->pageArea()->page(); }
    /// The page with its header, beside the sidebar.
    [[nodiscard]] QWidget* pageArea() const { return window->root()->shell()->pageArea(); }
    /// Shows the screens built from now on as the program shows them, not as a snapshot does:
    /// their lists hold every row and scroll (a snapshot's stop at a screenful and stand still).
    void showLive() { window->root()->context().setSnapshot(false); }
    /// Whether a sheet or a popover is over the page.
    [[nodiscard]] bool overlaid() const { return layer().sheet() || !layer().popovers().empty(); }
    /// Escape until the sheets and popovers are gone (a question asked is answered Discard);
    /// what Escape leaves is closed by the layer. Returns whether Escape alone closed them.
    bool escape() {
        for (int press = 0; press < 5 && overlaid(); ++press) {
            pressKey(window.get(), Qt::Key_Escape);
            if (const std::optional<Confirmation> asked = store->confirmation()) {
                store->setConfirmation(std::nullopt);
                if (asked->action) asked->action();
                letEventsRun();
            }
        }
        const bool closed = !overlaid();
        layer().dismissPopovers();
        while (QWidget* sheet = layer().sheet()) layer().closeSheet(sheet);
        store->setSheet(std::nullopt);
        letEventsRun();
        return closed;
    }

    /// The books file of books that can only be read here, or of the sample of a first start;
    /// empty for the others.
    std::filesystem::path booksFile;
    /// The preferences of the window's store.
    [[nodiscard]] Preferences& preferences() { return preferences_; }
    /// Whether the folder of `booksFile` refuses this process a new file.
    [[nodiscard]] bool onlyReadable() const { return closed_ && closed_->binds(); }

private:
    void open(QSize size, Workspace books, std::optional<WorkspaceFile> file) {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences_;
        options.snapshotRun = true;
        options.hooks.isSample = &SampleData::isSample;
        store = std::make_unique<AppStore>(std::move(books), std::move(file), std::move(options));
        show(size);
    }
    void show(QSize size) {
        window = std::make_unique<MainWindow>(*store, services_ ? *services_ : Snapshot::programServices());
        window->resize(size);
        window->show();
        // Active, as the user's window is: the keys go to it.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
        letEventsRun();
    }

    TempFolder folder_;
    Preferences preferences_;
    const ShellServices* services_ = nullptr;
    // Given back after the store and the window have gone.
    std::unique_ptr<UnwritableFolder> closed_;

public:
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainWindow> window;
};

/// The shown widget of type T called `name` (an object name) in `w`'s window; none when no
/// such widget shows.
template <typename T = QWidget>
T* shownNamed(const DemoWindow& w, const char* name) {
    for (T* found : w.window->findChildren<T*>(QLatin1String(name)))
        if (found->isVisible()) return found;
    return nullptr;
}

/// Presses Tab in `w`'s window until `name` (an object name) has the focus, at most `most`
/// times; the widget with the focus then, or none.
inline QWidget* tabTo(DemoWindow& w, const QString& name, int most = 40) {
    for (int press = 0; press < most; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->objectName() == name) return focus;
        pressKey(w.window.get(), Qt::Key_Tab);
    }
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName() == name ? focus : nullptr;
}

/// Ctrl+F6 until the keys are in `w`'s page, then Tab until `reached` holds for the focused
/// control, at most `most` times; the control, or null when Tab went round without it.
template <typename Reached>
QWidget* tabInPageTo(DemoWindow& w, Reached reached, int most = 80) {
    for (int press = 0; press < 4 && !w.pageArea()->isAncestorOf(QApplication::focusWidget()); ++press)
        pressKey(w.window.get(), Qt::Key_F6, Qt::ControlModifier);
    for (int press = 0; press < most; ++press) {
        if (QWidget* focus = QApplication::focusWidget(); focus && reached(focus)) return focus;
        pressKey(w.window.get(), Qt::Key_Tab);
    }
    return nullptr;
}

/// Ctrl+K, the title of `screen` typed, Down to the screen's own row (its Go to): the palette
/// open on that row, Return to go. False when no palette opened or it shows no such row.
inline bool toScreenInThePalette(DemoWindow& w, Screen screen) {
    pressKey(w.window.get(), Qt::Key_K, Qt::ControlModifier);
    auto* palette = w.window->findChild<CommandPalette*>();
    if (!palette || !w.store->isCommandMenuOpen()) return false;
    const std::string_view english = screenTitle(screen);
    const QString title = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    typeText(w.window.get(), title);
    const auto& rows = palette->rows();
    const auto at = std::ranges::find_if(rows, [&](const PaletteCommand& row) { return row.title == title; });
    if (at == rows.end()) return false;
    for (auto step = rows.begin(); step != at; ++step) pressKey(w.window.get(), Qt::Key_Down);
    return true;
}

} // namespace kelvo::test
