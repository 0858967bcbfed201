#include "app/views/shell/MenuItemAccessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// One command of a menu, as Qt's menu item says it, in plain words. Holds the menu and the
// command by guarded pointers: the element may outlive either.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    [[nodiscard]] bool isValid() const override { return menu_ && action_; }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override {
        QAccessibleInterface* up = parent();
        return up ? up->window() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        QMenu* sub = action_ ? action_->menu() : nullptr;
        return index == 0 && sub ? QAccessible::queryAccessibleInterface(sub) : nullptr;
    }
    [[nodiscard]] int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!action_) return {};
        switch (kind) {
        case QAccessible::Name: {
            // A mnemonic's mark is no word, "&&" an ampersand shown.
            QString title = action_->text();
            title.replace(QStringLiteral("&&"), QStringLiteral("\u0001")).remove(QLatin1Char('&'));
            return SpokenText::plain(title.replace(QChar(0x0001), QLatin1Char('&')));
        }
        case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!menu_ || !action_) return {};
        const QRect place = menu_->actionGeometry(action_);
        return place.isNull() ? QRect() : QRect(menu_->mapToGlobal(place.topLeft()), place.size());
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!menu_ || !action_) return state;
        state.focusable = true;
        state.invisible = !action_->isVisible() || !menu_->isVisible();
        state.disabled = !action_->isEnabled();
        state.focused = menu_->activeAction() == action_;
        state.hotTracked = state.focused;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!menu_ || !action_ || !action_->isEnabled()) return;
        if (name == pressAction() && !action_->menu()) {
            menu_->hide();
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            menu_->setActiveAction(action_);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu a command stands in, for a command of a menu; none for a title of the menu bar, which
// Qt says as the bar shows it. A title is also held by the menu of the titles a narrow bar has no
// room for, which shows only while it is open: said as an item of that menu, every title but the
// first would be told hidden, though the bar draws it.
QMenu* menuOf(QAction* action) {
    const QObjectList holders = action->associatedObjects();
    if (std::ranges::any_of(holders, [](const QObject* holder) { return qobject_cast<const QMenuBar*>(holder); }))
        return nullptr;
    for (QObject* holder : holders)
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

QAccessibleInterface* menuItemFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    QMenu* menu = action ? menuOf(action) : nullptr;
    return menu ? new MenuItemAccessible(menu, action) : nullptr;
}

} // namespace

void installMenuItemAccessibility() {
    static const bool installed = [] {
        installAccessibleFactory(&menuItemFactory);
        return true;
    }();
    (void)installed;
}

} // namespace kelvo
