/*
 * Builds a small form sheet around one typed name and applies the new name to the books. The form
 * host holds the text; the field writes into it, and refresh callbacks read it back together with
 * the store's current books to set the hint, the title, the subtitle and the Rename button. The
 * button and the Return key both end in rename(), which checks canRename(), changes the books
 * through the store and then closes the sheet. done_ is shared by the check and the save, so one
 * sheet renames at most once.
 */
#include "app/views/investments/RenameNameSheet.h"

#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

RenameNameSheet::RenameNameSheet(AppStore& store, ViewContext&, HoldingNameKind kind, std::string name,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<RenameNameForm>(RenameNameForm{kind, name, name}, this)) {
    setObjectName(QStringLiteral("renameNameSheet"));
    using Form = RenameNameForm;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    auto* field = host_->bind(new TextField(content), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.newName), QString(), true, Qt::AlignLeading};
    });
    field->setObjectName(QStringLiteral("renameName"));
    field->onEdited = host_->editor([](Form& f, const QString& text) { f.newName = text.toStdString(); });
    auto* row = new FormRow(TextKey("Name"), field, std::nullopt, content);
    host_->onRefresh(row, [this, row] { row->setHintText(host_->form().hint(store_.workspace())); });
    stack->addWidget(row);
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("renameCancel"), SheetFooter::Side::trailing, [this] {
                           // Calls a copy of close_: closing may destroy this sheet, and the
                           // member with it, while the callable is still running.
                           if (const std::function<void()> closing = close_) closing();
                       }, false});
    actions.push_back({QStringLiteral("renameSave"), SheetFooter::Side::trailing, [this] { (void)rename(); }});
    footer_ = host_->bind(new SheetFooter(std::move(actions)), [this](const Form& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back(
            SheetFooter::Button::showing(f.primaryTitle(store_.workspace()), SheetFooter::Look::primary, canRename(f)));
        return props;
    });
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->onRefresh(scaffold, [this, scaffold] {
        const Form& f = host_->form();
        scaffold->setProps({f.title(), f.subtitle(store_.workspace()), 420, false});
    });
    layout->addWidget(scaffold);
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("renameSave")); });
    // The hint, the count and whether anything bears the name follow the books.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
    host_->refreshNow();
}

// Counts in the current books, not in those the sheet opened with: if the last holding with the
// name goes while the sheet is open, the count is 0 and renaming turns off.
bool RenameNameSheet::canRename(const RenameNameForm& form) const {
    return !done_ && form.canRename() && form.count(store_.workspace()) > 0;
}

bool RenameNameSheet::rename() {
    if (!canRename(host_->form())) return false;
    // Set before the store is called, so a press that arrives while the change runs is refused by
    // canRename(). A failed change clears it and asks for a refresh, which lets the button come
    // back on.
    done_ = true;
    const RenameNameForm form = host_->form();
    if (!store_.perform(QStringLiteral("Couldn’t rename"), [form](Workspace& books) { form.rename(books); })) {
        done_ = false;
        host_->requestRefresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_RenameNameSheet.cpp"
