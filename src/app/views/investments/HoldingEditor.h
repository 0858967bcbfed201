#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/store/EditorSheet.h"
#include "app/views/investments/model/HoldingEditorForm.h"
#include "app/views/kit/form/FormHost.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that adds a holding or changes one: its type, names, place, currency, group and
/// valuation, and the terms of a bond or deposit; an edited holding is deleted while it has no
/// trades, else archived or restored. It posts nothing. Its controls are made once, section by
/// section, and follow the form through its host; saving applies what the user changed to the
/// holding as it is now in the books, through the store's edit path as one undoable change, and
/// closes. The store outlives it.
class HoldingEditor : public QWidget {
    Q_OBJECT
public:
    /// `forTrade`: the new trade this holding is added for, whose editor takes this one's place
    /// once the holding is added, with it chosen.
    HoldingEditor(AppStore& store, ViewContext& context, const std::optional<Holding>& holding, LocalDate today,
                  std::optional<std::string> heldAt, std::optional<std::string> group, std::function<void()> close,
                  std::optional<sheets::NewTrade> forTrade = std::nullopt, QWidget* parent = nullptr);

    [[nodiscard]] const HoldingEditorForm& form() const noexcept { return host_->form(); }
    /// Changes the form and shows the change at once, as a script does.
    void edit(const std::function<void(HoldingEditorForm&)>& change);
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    // What the books say of the edited holding, worked out once per refresh before any control
    // reads it.
    struct Shown {
        std::int64_t trades = 0;
        bool locked = false;
        bool archived = false;
    };
    void buildType(QVBoxLayout* stack, QWidget* content);
    void buildNames(QVBoxLayout* stack, QWidget* content);
    void buildPlace(QVBoxLayout* stack, QWidget* content);
    void buildTerms(QVBoxLayout* stack, QWidget* content);
    void buildValuation(QVBoxLayout* stack, QWidget* content);
    SheetFooter* buildFooter();
    [[nodiscard]] bool canSave(const HoldingEditorForm& form) const;
    void run(const QString& title, const std::function<void(Workspace&)>& change);
    void remove();
    void archive();

    AppStore& store_;
    std::function<void()> close_;
    std::optional<sheets::NewTrade> forTrade_;
    FormHost<HoldingEditorForm>* host_;
    /// The form as the editor opened: saving applies only what differs from it.
    Shown shown_;
    bool done_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
