#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/views/investments/model/CompanyValueForm.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class CompanyValueCheck;
class LinkButton;
class MoneyField;
class StyledButton;
class NumberField;
class TextLabel;
class ViewContext;

/// The sheet that sets the rule by which the overview shows what the business is worth: a
/// basis, a multiple or a fixed amount, and the cash, debts and investments it adds; a card
/// beside the form works the value out live on a copy of the books. Saving stores the rule in
/// one undoable change; the rule changes no account, entry or report. The store outlives it.
class CompanyValueSheet : public QWidget {
    Q_OBJECT
public:
    CompanyValueSheet(AppStore& store, ViewContext& context, const std::optional<CompanyValuation>& rule,
                      std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const CompanyValueForm& form() const noexcept { return form_; }
    void edit(const std::function<void(CompanyValueForm&)>& change);
    /// Saves as the primary button does; true when the books took it.
    bool save();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    CompanyValueForm form_;
    bool done_ = false;
    std::map<CompanyValuation::Basis, class BasisRow*> rows_;
    QWidget* amountRow_ = nullptr;
    MoneyField* amount_ = nullptr;
    QWidget* timesRow_ = nullptr;
    NumberField* multiple_ = nullptr;
    std::vector<std::pair<std::string, class MultipleChip*>> chips_;
    CompanyValueCheck* cash_ = nullptr;
    CompanyValueCheck* investments_ = nullptr;
    class ValueFigure* value_ = nullptr;
    QWidget* divider_ = nullptr;
    QVBoxLayout* lines_ = nullptr;
    LinkButton* remove_ = nullptr;
    StyledButton* primary_ = nullptr;
};

} // namespace kelvo
