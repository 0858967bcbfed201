#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "app/views/goals/model/GoalBooksIndex.h"
#include "app/views/goals/model/GoalEditorForm.h"

namespace kelvo {

class AnalyticsBooks;
class AppStore;
template <class Form>
class FormHost;
class SheetFooter;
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

    [[nodiscard]] const GoalEditorForm& form() const;
    /// Stores the draft and closes the sheet; false when there is no draft or the books refused it.
    bool save();
    /// Asks before deleting the stored goal.
    void askDelete();

private:
    // What every control reads, worked out once per refresh before any of them: the books'
    // index and the goal the form describes now.
    struct Facts {
        const AnalyticsBooks* books = nullptr;
        std::optional<Goal> draft;
    };
    QWidget* buildForm();
    SheetFooter* buildFooter();
    void closeSheet();
    AppStore& store_;
    std::function<void()> close_;
    GoalBooksIndex index_;
    // Owned by the sheet (its QObject child).
    FormHost<GoalEditorForm>* host_;
    Facts facts_;
    SheetFooter* footer_ = nullptr;
    bool saved_ = false;
};

} // namespace kelvo
