#include "app/views/shell/AppMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QUndoGroup>

#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/shell/MenuItemAccessible.h"

namespace kelvo {

namespace {

// Titles are shown as they are: an ampersand in a file's name is no mnemonic.
QString shownTitle(const QString& title) {
    QString shown = title;
    return shown.replace(u'&', QStringLiteral("&&"));
}

bool sameCommands(const QMenu* menu, const Menu& model) {
    const QList<QAction*> shown = menu->actions();
    if (shown.size() != static_cast<qsizetype>(model.commands.size())) return false;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i]->objectName().toStdString() != model.commands[static_cast<std::size_t>(i)].id) return false;
    return true;
}

} // namespace

AppMenus::AppMenus(QMenuBar* bar, AppStore& store, MenuHooks hooks)
    : QObject(bar), bar_(bar), store_(store), hooks_(std::move(hooks)) {
    installMenuItemAccessibility();
    model_ = menuBar(store_, hooks_);
    bar_->setFont(Theme::ui());
    for (const Menu& menu : model_) {
        QMenu* shown = bar->addMenu(menu.title);
        shown->setObjectName(QString::fromStdString(menu.id));
        menus_.push_back(shown);
        fill(shown, menu);
        // A remembered file may have gone since the list was made.
        if (menu.id == "workspace") connect(shown, &QMenu::aboutToShow, this, &AppMenus::refresh);
        // Escape closes a menu and gives the keys back to the window, as the desktop's menus do,
        // rather than leaving the bar holding them with a title marked, where Tab and the
        // shortcuts of the window would go on to the bar. Arrows to the next menu keep it open.
        connect(shown, &QMenu::aboutToHide, this, [bar = QPointer<QMenuBar>(bar_)] {
            QTimer::singleShot(0, bar, [bar] {
                if (!bar || QApplication::activePopupWidget() || !bar->activeAction() || !bar->hasFocus()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(bar, &escape);
            });
        });
    }
    // F10 opens the first menu, as on the Linux desktops; Alt and a title's letter opens its menu.
    if (QWidget* window = bar_->parentWidget()) {
        auto* first = new QShortcut(QKeySequence(Qt::Key_F10), window);
        first->setObjectName(QStringLiteral("openMenus"));
        connect(first, &QShortcut::activated, this, [this] {
            const QList<QAction*> titles = bar_->actions();
            if (!titles.isEmpty() && bar_->isVisible()) bar_->setActiveAction(titles.front());
        });
    }
    // A save the books' folder refused turns them into books that can only be read; the end of
    // the welcome opens the books the commands work on.
    for (auto signal : {&AppStore::fileChanged, &AppStore::saveStatusChanged, &AppStore::backStackChanged,
                        &AppStore::forwardStackChanged,
                        &AppStore::isSidebarCollapsedChanged, &AppStore::recentPathsChanged,
                        &AppStore::languageChanged, &AppStore::isWelcomeOpenChanged})
        connect(&store_, signal, this, &AppMenus::refresh);
    connect(&store_.lock(), &AppLock::isLockedChanged, this, &AppMenus::refresh);
    QUndoGroup* undo = store_.undoGroup();
    connect(undo, &QUndoGroup::canUndoChanged, this, &AppMenus::refresh);
    connect(undo, &QUndoGroup::canRedoChanged, this, &AppMenus::refresh);
    connect(undo, &QUndoGroup::undoTextChanged, this, &AppMenus::refresh);
    connect(undo, &QUndoGroup::redoTextChanged, this, &AppMenus::refresh);
}

QAction* AppMenus::action(const std::string& id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void AppMenus::fill(QMenu* menu, const Menu& model) {
    menu->setTitle(model.title);
    // The interface font of the language in use, as everywhere else in the window.
    menu->setFont(Theme::ui());
    if (!sameCommands(menu, model)) {
        // Only the Workspace menu changes its commands; the old actions may be the one running.
        for (QAction* old : menu->actions()) {
            menu->removeAction(old);
            if (!old->isSeparator()) actions_.erase(old->objectName().toStdString());
            old->deleteLater();
        }
        for (const MenuCommand& command : model.commands) {
            if (command.isSeparator()) {
                menu->addSeparator()->setObjectName(QString());
                continue;
            }
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromStdString(command.id));
            const std::string id = command.id;
            connect(action, &QAction::triggered, this, [this, id] { run(id); });
            actions_[id] = action;
        }
    }
    for (const MenuCommand& command : model.commands) {
        if (command.isSeparator()) continue;
        QAction* action = actions_.at(command.id);
        action->setText(shownTitle(command.title));
        action->setShortcuts(command.shortcut.isEmpty() ? QList<QKeySequence>()
                                                         : QList<QKeySequence>{command.shortcut} + command.moreShortcuts);
        action->setEnabled(command.enabled && static_cast<bool>(command.run));
        // A command the books keep off says why where the pointer rests on it.
        action->setToolTip(command.offBecause);
        explainWhenOff(command);
    }
    menu->setToolTipsVisible(true);
}

void AppMenus::explainWhenOff(const MenuCommand& command) {
    const bool explains = !command.enabled && command.explainOff && !command.shortcut.isEmpty();
    const auto found = offKeys_.find(command.id);
    QShortcut* key = found == offKeys_.end() ? nullptr : found->second;
    if (!key) {
        QWidget* window = bar_->parentWidget();
        if (!explains || !window) return;
        key = new QShortcut(window);
        key->setObjectName(QString::fromStdString(command.id) + QStringLiteral("WhenOff"));
        const std::string id = command.id;
        connect(key, &QShortcut::activated, this, [this, id] {
            const MenuCommand* off = findCommand(model_, id);
            if (off && !off->enabled && off->explainOff) off->explainOff();
        });
        offKeys_[command.id] = key;
    }
    // The key is the action's while the action is on: never both at once, which would make it
    // ambiguous.
    key->setKey(explains ? command.shortcut : QKeySequence());
    key->setEnabled(explains);
}

void AppMenus::refresh() {
    model_ = menuBar(store_, hooks_);
    bar_->setFont(Theme::ui());
    for (std::size_t i = 0; i < menus_.size() && i < model_.size(); ++i) fill(menus_[i], model_[i]);
}

void AppMenus::run(const std::string& id) {
    const MenuCommand* command = findCommand(model_, id);
    if (!command || !command->enabled || !command->run) return;
    // The command may change what the menus show, and so the model it is kept in.
    const std::function<void()> work = command->run;
    work();
}

} // namespace kelvo

#include "moc_AppMenus.cpp"
