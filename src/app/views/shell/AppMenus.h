#pragma once

#include <map>
#include <string>
#include <vector>

#include <QObject>

#include "app/views/shell/MenuCommands.h"

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;

namespace kelvo {

class AppStore;

/// Shows the menu model (`menuBar`) in a window's menu bar: one menu each, one action per
/// command with its title, key and enable rule, brought up to date whenever the store signals
/// a change they follow (the books file, the back and forward pages, the sidebar, the recent
/// files, the undo steps, the language, the app lock) and when the Workspace menu opens, so a
/// books file deleted meanwhile drops out. Choosing an action runs the command of the model
/// as it is then. F10 opens the first menu, Alt and a title's marked letter its menu. The menu
/// bar and the store outlive this.
class AppMenus : public QObject {
    Q_OBJECT
public:
    AppMenus(QMenuBar* bar, AppStore& store, MenuHooks hooks);

    /// The action of the command `id`; none when the menus hold no such command.
    [[nodiscard]] QAction* action(const std::string& id) const;
    /// Builds the model again and brings every menu up to date.
    void refresh();

private:
    void run(const std::string& id);
    void fill(QMenu* menu, const Menu& model);
    /// Keeps the key of `command`, off while the books keep it so, saying why when pressed.
    void explainWhenOff(const MenuCommand& command);

    QMenuBar* bar_;
    AppStore& store_;
    MenuHooks hooks_;
    std::vector<Menu> model_;
    std::vector<QMenu*> menus_;
    std::map<std::string, QAction*> actions_;
    // The keys of the commands the books keep off, by command: made at first need, owned by the
    // window, on only while their command is off so.
    std::map<std::string, QShortcut*> offKeys_;
};

} // namespace kelvo
