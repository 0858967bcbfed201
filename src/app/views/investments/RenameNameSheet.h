#pragma once

#include <QWidget>

#include <functional>

#include "app/views/investments/model/RenameNameForm.h"

namespace kelvo {

class AppStore;
class FormRow;
class SheetScaffold;
class StyledButton;
class TextField;
class ViewContext;

/// The sheet that renames a held-at or group name on every holding that bears it, merging it
/// into a name already in use when the new text matches one, in one undoable change. The store
/// outlives it.
class RenameNameSheet : public QWidget {
    Q_OBJECT
public:
    RenameNameSheet(AppStore& store, ViewContext& context, HoldingNameKind kind, std::string name,
                    std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const RenameNameForm& form() const noexcept { return form_; }
    /// Renames as the primary button does; true when the books took it.
    bool rename();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    RenameNameForm form_;
    bool done_ = false;
    SheetScaffold* scaffold_ = nullptr;
    TextField* field_ = nullptr;
    FormRow* row_ = nullptr;
    StyledButton* primary_ = nullptr;
};

} // namespace kelvo
