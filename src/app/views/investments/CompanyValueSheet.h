#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/investments/model/CompanyValueForm.h"
#include "app/views/kit/form/FormHost.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that sets the rule by which the overview shows what the business is worth: a
/// basis, a multiple or a fixed amount, and the cash, debts and investments it adds; a card
/// beside the form works the value out live on a copy of the books. Its controls are made once
/// and follow the form through its host. Saving stores what the user changed into the books'
/// rule as it is now, in one undoable change; the rule changes no account, entry or report.
/// The store outlives it.
class CompanyValueSheet : public QWidget {
    Q_OBJECT
public:
    CompanyValueSheet(AppStore& store, ViewContext& context, const std::optional<CompanyValuation>& rule,
                      std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const CompanyValueForm& form() const noexcept { return host_->form(); }
    /// Changes the form and shows the change at once, as a script does.
    void edit(const std::function<void(CompanyValueForm&)>& change);
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    void buildBases(QVBoxLayout* column, QWidget* content);
    void buildAmount(QVBoxLayout* column, QWidget* content);
    void buildMultiple(QVBoxLayout* column, QWidget* content);
    void buildChecks(QVBoxLayout* column, QWidget* content);
    QWidget* buildCard(QWidget* content);
    SheetFooter* buildFooter();
    [[nodiscard]] bool canSave(const CompanyValueForm& form) const;
    // Changes the books in one undoable step and closes; false when refused (the sheet stays).
    bool run(const std::function<void(Workspace&)>& change);

    AppStore& store_;
    std::function<void()> close_;
    FormHost<CompanyValueForm>* host_;
    /// The form as the sheet opened: saving applies only what differs from it.
    // The rule's value on the day, worked out once per refresh before any control reads it.
    std::optional<ValuationResult> result_;
    bool done_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
