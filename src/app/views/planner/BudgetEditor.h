#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/store/EditorSheet.h"
#include "core/records/Budget.h"

namespace kelvo {

class AccountPicker;
class AppStore;
class FormRow;
class MoneyField;
class PlannerBooks;
class SheetScaffold;
class StyledButton;
class Toggle;
class ViewContext;

/// The sheet that creates, edits or removes one monthly spending limit: the expense account,
/// the limit with quick fills from the account's average and this month's spending, a preview
/// of this month against the typed limit, and the Overview's warning switch. Nothing is written
/// until Save or Remove.
class BudgetEditor : public QWidget {
    Q_OBJECT
public:
    BudgetEditor(AppStore& store, ViewContext& context, std::optional<Budget> budget, std::function<void()> close,
                 QWidget* parent = nullptr);
    ~BudgetEditor() override;
    void setAccount(std::optional<Uuid> account);
    void setAmount(std::string text);
    /// Saves when the inputs make a budget; closes the sheet when the books took it.
    void save();
    [[nodiscard]] bool canSave() const;

private:
    void refresh();
    AppStore& store_;
    std::optional<Budget> original_;
    std::function<void()> close_;
    std::optional<Uuid> account_;
    std::string amount_;
    bool alerts_ = true;
    std::shared_ptr<const PlannerBooks> books_;
    SheetScaffold* scaffold_;
    AccountPicker* picker_;
    MoneyField* field_;
    FormRow* limitRow_;
    class QuickFills* fills_;
    class LimitPreview* preview_;
    Toggle* switch_;
    StyledButton* save_;
};

/// The budget editor of `sheet` (a budget sheet), or none for any other sheet.
[[nodiscard]] QWidget* makeBudgetEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                        std::function<void()> close);

} // namespace kelvo
