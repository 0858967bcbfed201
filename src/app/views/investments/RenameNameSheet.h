#pragma once

#include <QWidget>

#include <functional>

#include "app/views/investments/model/RenameNameForm.h"
#include "app/views/kit/form/FormHost.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that renames a held-at or group name on every holding that bears it, merging it
/// into a name already in use when the new text matches one, in one undoable change. Its form
/// host holds the typed name; Rename is on only while the text differs from the name and some
/// holding still bears the name. The store outlives it.
class RenameNameSheet : public QWidget {
    Q_OBJECT
public:
    RenameNameSheet(AppStore& store, ViewContext& context, HoldingNameKind kind, std::string name,
                    std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const RenameNameForm& form() const noexcept { return host_->form(); }
    /// Renames as the primary button does; true when the books took it.
    bool rename();

private:
    [[nodiscard]] bool canRename(const RenameNameForm& form) const;

    AppStore& store_;
    std::function<void()> close_;
    FormHost<RenameNameForm>* host_;
    bool done_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
