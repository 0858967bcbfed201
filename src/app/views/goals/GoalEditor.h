#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "app/views/goals/model/GoalBooksIndex.h"
#include "app/views/goals/model/GoalEditorForm.h"

namespace kelvo {

class AccountPicker;
class ADateField;
class AnalyticsBooks;
class AppStore;
class ASegmented;
class ASelect;
class GoalKindCard;
class GoalPreviewCard;
class MoneyField;
class SheetScaffold;
class StyledButton;
class NumberField;
class TextField;
class TextLabel;
class ViewContext;

/// The sheet in which a goal is made or changed: the kind, the measure (with an expense
/// account for spending), the direction, the amount or limit, a target's deadline and where
/// its bar starts, an optional name, and a live preview. Saving, deleting and archiving are
/// one undoable change each through the store's edit path; closing without saving changes
/// nothing.
class GoalEditor : public QWidget {
    Q_OBJECT
public:
    GoalEditor(AppStore& store, ViewContext& context, const std::optional<Goal>& goal, LocalDate today,
               std::function<void()> close, QWidget* parent = nullptr);
    ~GoalEditor() override;

    [[nodiscard]] const GoalEditorForm& form() const { return form_; }
    /// Runs `change` on the form and shows the result.
    void edit(const std::function<void(GoalEditorForm&)>& change);
    /// Stores the draft and closes the sheet; false when there is no draft or the books refused it.
    bool save();
    /// Asks before deleting the stored goal.
    void askDelete();

private:
    void refresh();
    [[nodiscard]] const AnalyticsBooks& analytics();
    void closeSheet();
    AppStore& store_;
    std::function<void()> close_;
    GoalEditorForm form_;
    GoalBooksIndex index_;
    bool saved_ = false;
    SheetScaffold* scaffold_ = nullptr;
    GoalKindCard* targetCard_ = nullptr;
    GoalKindCard* guardrailCard_ = nullptr;
    TextLabel* nowLabel_ = nullptr;
    ASelect* measure_ = nullptr;
    QWidget* accountRow_ = nullptr;
    AccountPicker* account_ = nullptr;
    TextLabel* directionLabel_ = nullptr;
    ASelect* direction_ = nullptr;
    TextLabel* amountLabel_ = nullptr;
    MoneyField* money_ = nullptr;
    NumberField* plain_ = nullptr;
    TextLabel* whenLabel_ = nullptr;
    TextLabel* checked_ = nullptr;
    ADateField* deadline_ = nullptr;
    QWidget* fill_ = nullptr;
    ASegmented* fillChoice_ = nullptr;
    TextLabel* fillText_ = nullptr;
    TextLabel* nameTrailing_ = nullptr;
    TextField* name_ = nullptr;
    QWidget* previewSection_ = nullptr;
    GoalPreviewCard* preview_ = nullptr;
    QWidget* delete_ = nullptr;
    QWidget* reason_ = nullptr;
    TextLabel* reasonText_ = nullptr;
    StyledButton* saveButton_ = nullptr;
};

} // namespace kelvo
