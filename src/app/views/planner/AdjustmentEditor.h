#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/views/planner/model/AdjustmentForm.h"

namespace kelvo {

class AppStore;
class ASegmented;
class ASelect;
class FormRow;
class MoneyField;
class PlannerBooks;
class SheetScaffold;
class StyledButton;
class NumberField;
class TextField;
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
    [[nodiscard]] const AdjustmentForm& form() const { return form_; }
    void edit(const std::function<void(AdjustmentForm&)>& change);
    void save();

private:
    void refresh();
    AppStore& store_;
    AdjustmentForm form_;
    std::function<void()> close_;
    std::shared_ptr<const PlannerBooks> books_;
    SheetScaffold* scaffold_;
    ASegmented* direction_;
    class ModeCards* modes_;
    struct AmountRow {
        FormRow* row;
        MoneyField* field;
        ASelect* currency;
        class TextLabel* hint;
    };
    AmountRow monthlyAmount_;
    AmountRow onceAmount_;
    FormRow* accountRow_;
    ASelect* account_;
    FormRow* costsRow_;
    ASelect* costs_;
    FormRow* percentRow_;
    NumberField* percent_;
    FormRow* itemsRow_;
    class ItemList* items_;
    std::vector<std::pair<FormRow*, ASelect*>> starts_;
    FormRow* untilRow_;
    ASelect* until_;
    TextField* name_;
    class PreviewLine* preview_;
    StyledButton* save_;
};

/// The change editor of `sheet` (a change sheet), or none for any other sheet.
[[nodiscard]] QWidget* makeAdjustmentEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                            std::function<void()> close);

} // namespace kelvo
