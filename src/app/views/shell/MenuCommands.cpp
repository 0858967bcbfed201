#include "app/views/shell/MenuCommands.h"

#include <QUndoGroup>

#include <filesystem>

#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/RecentWorkspace.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

namespace {

// How many remembered books files have a key of their own (Ctrl+1 to Ctrl+9).
constexpr int recentKeys = 9;

// The first of `keys` is shown; every one of them chooses the command.
MenuCommand command(std::string id, QString title, const QList<QKeySequence>& keys, std::function<void()> run,
                    bool enabled = true) {
    return MenuCommand{std::move(id), std::move(title), keys.value(0), keys.mid(1), enabled, std::move(run), {}, {}};
}

// `item`, a command that works on the open books: off while none are open (the welcome shows,
// the sample waiting behind it), saying why, so that nothing reaches the sample unseen.
MenuCommand onTheBooks(MenuCommand item, const AppStore& store) {
    if (!store.isWelcomeOpen()) return item;
    item.enabled = false;
    item.offBecause = AppStore::noBooksReason();
    return item;
}

// `item`, a command that changes the books: off while none are open, and in books that can only
// be read here, saying why, its key saying it again.
MenuCommand changing(MenuCommand item, AppStore& store) {
    if (store.isWelcomeOpen()) return onTheBooks(std::move(item), store);
    if (!store.canOnlyRead()) return item;
    item.enabled = false;
    item.offBecause = AppStore::readOnlyReason();
    item.explainOff = [s = &store] { s->noteReadOnly(); };
    return item;
}

MenuCommand line() { return MenuCommand{}; }

// Every key the desktop gives the standard command, its first the one it shows.
QList<QKeySequence> keys(QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); }
QList<QKeySequence> keys(QKeyCombination key) { return {QKeySequence(key)}; }

// Redo's keys: the desktop's, and both that desktops use for it, whichever this one gives, as
// Undo's Ctrl+Z is the same everywhere.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> all = keys(QKeySequence::Redo);
    for (const QKeySequence& also : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!all.contains(also)) all.append(also);
    return all;
}

std::vector<MenuCommand> fileMenu(AppStore& store, const MenuHooks& hooks) {
    const bool hasFile = store.file().has_value();
    // Books that can only be read here take no command that would change them; a copy of them
    // can always be made.
    AppStore* s = &store;
    return {
        command("newWorkspace", tr("New Workspace…"), keys(QKeySequence::New), [s] { s->newWorkspace(); }),
        command("open", tr("Open…"), keys(QKeySequence::Open),
                [s] {
                    if (const auto chosen = s->openPanel(tr("Open Workspace"))) s->open(*chosen);
                }),
        command("openFreshSample", tr("Open Fresh Sample Books"), {}, [s] { s->openFreshSample(); }),
        line(),
        changing(command("newTransaction", tr("New Transaction…"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                         [s] { s->setSheet(sheets::Entry{}); }),
                 store),
        changing(command("save", tr("Save"), keys(QKeySequence::Save), [s] { (void)s->saveNow(); }, hasFile), store),
        line(),
        changing(command("importAndMerge", tr("Import & Merge…"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                         [s] { s->importAndMerge(); }),
                 store),
        changing(command("importStatement", tr("Import Bank Statement…"), {}, [s] { s->importStatement(); }), store),
        onTheBooks(command("exportCopy", tr("Export a Copy…"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                           [s] { s->exportCopy(); }),
                   store),
        line(),
        onTheBooks(command("showInFileManager", tr("Show in File Manager"), {}, [s] { s->revealInFinder(); }, hasFile),
                   store),
        line(),
        command("quit", tr("Quit"), keys(Qt::CTRL | Qt::Key_Q), hooks.quit),
    };
}

std::vector<MenuCommand> editMenu(AppStore& store, const MenuHooks& hooks) {
    QUndoGroup* undo = store.undoGroup();
    const QString undoText = undo->undoText();
    const QString redoText = undo->redoText();
    AppStore* s = &store;
    std::vector<MenuCommand> commands{
        onTheBooks(command("undo", tr("Undo"), keys(QKeySequence::Undo), [undo] { undo->undo(); }, undo->canUndo()),
                   store),
        onTheBooks(command("redo", tr("Redo"), redoKeys(), [undo] { undo->redo(); }, undo->canRedo()), store),
        line(),
        onTheBooks(command("find", tr("Find"), keys(QKeySequence::Find), hooks.find), store),
        line(),
        command("settings", tr("Settings…"), keys(Qt::CTRL | Qt::Key_Comma), [s] { s->showSettings(); }),
    };
    // The step to undo is named as the activity log names the change.
    if (!undoText.isEmpty()) commands[0].title = tr("Undo %@", undoText);
    if (!redoText.isEmpty()) commands[1].title = tr("Redo %@", redoText);
    return commands;
}

std::vector<MenuCommand> viewMenu(AppStore& store) {
    AppStore* s = &store;
    // The pages, the palette that reaches them and the sidebar are those of the open books.
    return {
        onTheBooks(command("back", tr("Back"), keys(QKeySequence::Back), [s] { s->goBack(); },
                           !store.backStack().empty()),
                   store),
        onTheBooks(command("forward", tr("Forward"), keys(QKeySequence::Forward), [s] { s->goForward(); },
                           !store.forwardStack().empty()),
                   store),
        line(),
        onTheBooks(command("commandPalette", tr("Search and Commands…"), keys(Qt::CTRL | Qt::Key_K),
                           [s] { s->setCommandMenuOpen(!s->isCommandMenuOpen()); }),
                   store),
        onTheBooks(command("sidebar", store.isSidebarCollapsed() ? tr("Show Sidebar") : tr("Hide Sidebar"),
                           keys(Qt::CTRL | Qt::ALT | Qt::Key_S), [s] { s->toggleSidebar(false); }),
                   store),
    };
}

std::vector<MenuCommand> workspaceMenu(AppStore& store) {
    AppStore* s = &store;
    // The switcher is the sidebar's; the remembered files each open and end the welcome.
    std::vector<MenuCommand> commands{
        onTheBooks(command("switchWorkspace", tr("Switch Workspace…"), {},
                           [s] { s->setSwitcherOpen(!s->isSwitcherOpen()); }),
                   store),
        line(),
    };
    // Only files still on disk, each once; a deleted one leaves no gap in the digits. Each is
    // called as the switcher calls it.
    const std::vector<RecentWorkspace> shown = store.recentWorkspaces();
    for (int i = 0; i < static_cast<int>(shown.size()) && i < recentKeys; ++i) {
        const RecentWorkspace& recent = shown[static_cast<std::size_t>(i)];
        MenuCommand item;
        item.id = "recent" + std::to_string(i);
        item.title = QString::fromStdString(recent.shownName());
        item.shortcut = QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i));
        item.run = [s, i] { s->switchToRecent(i); };
        commands.push_back(std::move(item));
    }
    if (commands.back().isSeparator()) commands.pop_back();
    return commands;
}

} // namespace

std::vector<Menu> menuBar(AppStore& store, const MenuHooks& hooks) {
    AppStore* s = &store;
    // Each title marks its mnemonic (Alt and the letter opens the menu); each language's title
    // marks its own, one letter per menu.
    std::vector<Menu> menus{
        {"file", tr("&File"), fileMenu(store, hooks)},
        {"edit", tr("&Edit"), editMenu(store, hooks)},
        {"view", tr("&View"), viewMenu(store)},
        {"workspace", tr("&Workspace"), workspaceMenu(store)},
        {"agent", tr("&Agent"),
         {onTheBooks(command("askAgent", tr("Ask agent"), keys(Qt::CTRL | Qt::Key_J),
                             [s] { s->setChatOpen(!s->isChatOpen()); }),
                     store)}},
        {"help", tr("&Help"),
         {command("help", tr("Kelvo Help"), keys(QKeySequence::HelpContents), [s] { s->openHelp(std::nullopt); }),
          command("helpForScreen", tr("Help for This Screen"), {}, [s] { s->openHelpForScreen(); })}},
    };
    // Nothing but Quit acts while the lock screen covers the books.
    if (store.lock().isLocked()) {
        for (Menu& menu : menus)
            for (MenuCommand& item : menu.commands) {
                item.enabled = item.enabled && item.id == "quit";
                item.offBecause.clear();
                item.explainOff = nullptr;
            }
    }
    return menus;
}

const MenuCommand* findCommand(const std::vector<Menu>& menus, std::string_view id) {
    for (const Menu& menu : menus)
        for (const MenuCommand& item : menu.commands)
            if (!item.isSeparator() && item.id == id) return &item;
    return nullptr;
}

} // namespace kelvo
