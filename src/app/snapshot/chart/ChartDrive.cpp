#include "app/snapshot/chart/ChartDrive.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <variant>

#include "app/snapshot/Drive.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/kit/controls/Dropdown.h"
#include "core/base/EnumCases.h"

namespace kelvo::Snapshot::ChartDrive {

SnapshotView page(AppStore& store, const ChartState& state) {
    store.setState(state);
    return rootView(store);
}

ChartOfAccountsView* chartPage(const Drive& drive) { return drive.window().findChild<ChartOfAccountsView*>(); }

SnapshotView form(AppStore& store, FormMaker make, ChartAlertHost::Placement placement) {
    return [&store, make = std::move(make), placement](ViewContext& context) -> QWidget* {
        return new ChartAlertHost(store, make(store, context), placement);
    };
}

void click(Drive& drive, QWidget* widget, std::optional<QRect> area, bool textField) {
    if (!widget || (area && area->isEmpty())) return;
    const QPoint middle = widget->mapTo(&drive.window(), area ? area->center() : widget->rect().center());
    // The drive's clicks are sent, not spontaneous, so the application gives no focus for
    // them: a click on a text field takes it here, as the window system's click would, on the
    // first widget from the one hit up that takes focus by clicks.
    if (textField) {
        for (QWidget* target = drive.window().childAt(middle); target && target != &drive.window();
             target = target->parentWidget()) {
            if (target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                target->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    drive.click(middle.x(), middle.y(), nullptr, textField);
}

QWidget* control(const Drive& drive, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QWidget* found = nullptr;
    // Children come depth first in the order they were made, the overlay layer after the page:
    // the last visible match is the one on top.
    for (QWidget* widget : drive.window().findChildren<QWidget*>(wanted))
        if (widget->isVisible()) found = widget;
    return found;
}

void clickMenuRow(Drive& drive, const QString& title) {
    auto* rows = qobject_cast<DropdownListView*>(control(drive, "dropdownRows"));
    if (!rows) return;
    for (std::size_t row = 0; row < rows->items().size(); ++row)
        if (rows->items()[row].title == title) {
            click(drive, rows, rows->rowRect(row));
            return;
        }
}

void type(Drive& drive, const QString& text, bool replace) {
    QWidget* focus = drive.window().focusWidget();
    auto* line = qobject_cast<QLineEdit*>(focus);
    auto* plain = qobject_cast<QPlainTextEdit*>(focus);
    if (!line && !plain) return;
    if (replace) {
        if (line) line->selectAll();
        if (plain) plain->selectAll();
    }
    // One key press carrying the whole text: the control inserts it as typed, so its edit
    // signals run as they do for a user.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &release);
    drive.settle(8);
}

namespace {

std::string inQuotes(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "nil"; }

struct SheetText {
    std::string operator()(const sheets::EditAccount& sheet) const {
        return "account(" + (sheet.account ? inQuotes(sheet.account->displayName()) : std::string("nil")) + ")";
    }
    std::string operator()(const sheets::NewAccount& sheet) const {
        return "newAccount(type: " + std::string(enumName(sheet.type)) + ", group: " + inQuotes(sheet.group) +
               ", isBank: " + (sheet.isBank ? "true" : "false") + ")";
    }
    std::string operator()(const sheets::RenameGroup& sheet) const {
        return "renameGroup(type: " + std::string(enumName(sheet.type)) + ", name: " + inQuotes(sheet.name) + ")";
    }
    template <typename Other>
    std::string operator()(const Other&) const {
        return {};
    }
};

} // namespace

std::string sheetText(const AppStore& store) {
    const std::optional<EditorSheet>& sheet = store.sheet();
    if (!sheet) return "nil";
    const std::string text = std::visit(SheetText{}, *sheet);
    return text.empty() ? sheetID(*sheet) : text;
}

} // namespace kelvo::Snapshot::ChartDrive
