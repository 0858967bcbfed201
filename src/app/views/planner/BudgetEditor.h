#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/store/EditorSheet.h"
#include "core/records/Budget.h"

namespace kelvo {

class AppStore;
template <class Form>
class FormHost;
class PlannerBooks;
class SheetFooter;
class ViewContext;

/// The sheet that creates, edits or removes one monthly spending limit: the expense account,
/// the limit with quick fills from the account's average and this month's spending, a preview
/// of this month against the typed limit, and the Overview's warning switch. Nothing is written
/// until Save or Remove.
class BudgetEditor : public QWidget {
    Q_OBJECT
public:
    /// What the sheet's form holds: the chosen account, the typed limit and the warning switch,
    /// with the budget as it was opened (none for a new one), whose id and chips it keeps.
    struct Form {
        std::optional<Budget> opened;
        /// The id a new budget gets, made once as the editor opens.
        Uuid id;
        std::optional<Uuid> account;
        std::string amount;
        bool alerts = true;
        /// The budget the form describes, or none while it cannot be saved.
        [[nodiscard]] std::optional<Budget> draft() const;
        /// There is a budget to save: an account and a limit above zero that reads as a number.
        [[nodiscard]] bool canSave() const;
    };
    BudgetEditor(AppStore& store, ViewContext& context, std::optional<Budget> budget, std::function<void()> close,
                 QWidget* parent = nullptr);
    ~BudgetEditor() override;
    /// Saves when the inputs make a budget; closes the sheet when the books took it.
    void save();

private:
    QWidget* buildForm();
    SheetFooter* buildFooter();
    [[nodiscard]] const PlannerBooks& books();
    AppStore& store_;
    std::function<void()> close_;
    // Owned by the sheet (its QObject child).
    FormHost<Form>* host_;
    // The planner's figures of the books, made again after the books change.
    std::shared_ptr<const PlannerBooks> books_;
    SheetFooter* footer_ = nullptr;
};

/// The budget editor of `sheet` (a budget sheet), or none for any other sheet.
[[nodiscard]] QWidget* makeBudgetEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                        std::function<void()> close);

} // namespace kelvo
