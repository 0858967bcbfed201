#include "app/views/investments/RenameNameSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"

namespace kelvo {

RenameNameSheet::RenameNameSheet(AppStore& store, ViewContext&, HoldingNameKind kind, std::string name,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("renameNameSheet"));
    form_.kind = kind;
    form_.name = name;
    form_.newName = std::move(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    field_ = new TextField(content);
    field_->setObjectName(QStringLiteral("renameName"));
    field_->onEdited = [this](const QString& text) {
        form_.newName = text.toStdString();
        refresh();
    };
    row_ = new FormRow(TextKey("Name"), field_, std::nullopt, content);
    stack->addWidget(row_);
    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    footerRow->addStretch(1);
    primary_ = InvestmentsParts::sheetButtons(footerRow, footer, "rename", [this] {
            if (const std::function<void()> close = close_) close();
        }, [this] { (void)rename(); });
    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)rename(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void RenameNameSheet::refresh() {
    const Workspace& books = store_.workspace();
    scaffold_->setProps({form_.title(), form_.subtitle(books), 420, false, std::nullopt, false});
    field_->setProps({QString::fromStdString(form_.newName), QString(), true, Qt::AlignLeading});
    row_->setHintText(form_.hint(books));
    const bool enabled = !done_ && form_.canRename();
    primary_->setProps({form_.primaryTitle(books), true, false, enabled});
    primary_->setEnabled(enabled);
}

bool RenameNameSheet::rename() {
    if (done_ || !form_.canRename()) return false;
    done_ = true;
    const RenameNameForm form = form_;
    if (!store_.perform(QStringLiteral("Couldn’t rename"), [form](Workspace& books) { form.rename(books); })) {
        done_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_RenameNameSheet.cpp"
