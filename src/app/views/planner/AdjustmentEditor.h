#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/views/planner/model/AdjustmentForm.h"

namespace kelvo {

class AppStore;
template <class Form>
class FormHost;
class PlannerBooks;
class SheetFooter;
class ViewContext;

/// The sheet that adds a change to a what-if scenario or edits one: money in or out, the kind
/// of change (a monthly amount, a percentage, a recurring item that stops, a one-time amount),
/// its inputs, its months, its name, and the cash at the end of the forecast with it. Only the
/// scenario's changes are written, on Save or Delete.
class AdjustmentEditor : public QWidget {
    Q_OBJECT
public:
    AdjustmentEditor(AppStore& store, ViewContext& context, AdjustmentForm form, std::function<void()> close,
                     QWidget* parent = nullptr);
    ~AdjustmentEditor() override;
    [[nodiscard]] const AdjustmentForm& form() const;
    void save();

private:
    QWidget* buildForm();
    SheetFooter* buildFooter();
    [[nodiscard]] const PlannerBooks& books();
    AppStore& store_;
    std::function<void()> close_;
    // The form as the sheet opened, to tell whether the user changed anything.
    // Owned by the sheet (its QObject child).
    FormHost<AdjustmentForm>* host_;
    // The planner's figures of the books, made again after the books change.
    std::shared_ptr<const PlannerBooks> books_;
    SheetFooter* footer_ = nullptr;
};

/// The change editor of `sheet` (a change sheet), or none for any other sheet.
[[nodiscard]] QWidget* makeAdjustmentEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                            std::function<void()> close);

} // namespace kelvo
