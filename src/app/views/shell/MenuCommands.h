#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

namespace kelvo {

class AppStore;

/// One entry of a menu: a command, or the line between two groups of commands.
struct MenuCommand {
    /// The command's stable name ("save", "recent2"); empty for a line.
    std::string id;
    /// The title shown, in the interface language (a recent workspace: its file's name).
    QString title;
    /// The key shown beside the title.
    QKeySequence shortcut;
    /// Other keys that choose it too, not shown: the desktop's other keys for a standard
    /// command, and both Ctrl+Shift+Z and Ctrl+Y for Redo on every desktop.
    QList<QKeySequence> moreShortcuts;
    bool enabled = true;
    /// What choosing the command does: a thin call into the store. Empty for a line.
    std::function<void()> run;
    /// Why the command is off, where the books keep it so (books that can only be read here):
    /// said as the command's tooltip. Empty for a command that is on, or off for want of
    /// something to act on.
    QString offBecause;
    /// What the command's key does while the books keep it off: it says why, as its menu does.
    std::function<void()> explainOff;

    [[nodiscard]] bool isSeparator() const noexcept { return id.empty(); }
};

/// One menu of the menu bar.
struct Menu {
    /// The menu's stable name ("file", "workspace").
    std::string id;
    /// The title, its mnemonic marked with "&" ("&File").
    QString title;
    std::vector<MenuCommand> commands;
};

/// What the menu bar's commands need beyond the store.
struct MenuHooks {
    /// The app's Find command: the search fields on screen open and take the keyboard.
    std::function<void()> find;
    /// Ends the program (after the save on quit, which may keep it running).
    std::function<void()> quit;
};

/// The whole menu bar over `store` as it is now: File, Edit, View, Workspace, Agent and Help,
/// each command with its title, its key (Qt's standard key where the desktop has one) and
/// whether it can be chosen. Save and Show in File Manager need a books file, Back and Forward
/// a page to go to, Undo and Redo a step; in books that can only be read here the commands that
/// would change them are off, saying why, and their keys bring back the notice that says so
/// (`AppStore::noteReadOnly`), Export a Copy stays on; the sidebar command is named for what it
/// will do; the Workspace menu lists the remembered books files that still exist, Ctrl+1 to
/// Ctrl+9.
/// While the app lock is on every command but Quit is disabled, so nothing reaches the books
/// past the lock screen. The commands hold `store`, which must outlive them.
[[nodiscard]] std::vector<Menu> menuBar(AppStore& store, const MenuHooks& hooks);

/// The command named `id` in `menus`; none when no menu has it.
[[nodiscard]] const MenuCommand* findCommand(const std::vector<Menu>& menus, std::string_view id);

} // namespace kelvo
