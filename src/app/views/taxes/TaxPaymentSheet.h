#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "app/views/taxes/model/TaxPaymentForm.h"

namespace kelvo {

class ADateField;
class AppStore;
class ASelect;
class MoneyField;
class ReturnCard;
class SheetScaffold;
class StyledButton;
class TaxTextLine;
class TextLabel;
class TaxLink;
class ViewContext;

/// The sheet that records the payment of a tax return to the tax office, or in its refund form
/// money received back from it: the amount, the date and the account the money went through,
/// with what is left after it. Saving posts the entry and adds the payment to the return's
/// filing as one undoable change, then offers to close the books through the period's end. A
/// refusal keeps the sheet open with everything as typed. The store outlives it.
class TaxPaymentSheet : public QWidget {
    Q_OBJECT
public:
    TaxPaymentSheet(AppStore& store, ViewContext& context, const TaxReturn& taxReturn, LocalDate today, bool refund,
                    std::optional<std::string> typedAmount, std::optional<Uuid> paidFrom, std::function<void()> close,
                    QWidget* parent = nullptr);

    [[nodiscard]] const TaxPaymentForm& form() const noexcept { return form_; }
    /// Changes the form and shows the change, as the controls do.
    void edit(const std::function<void(TaxPaymentForm&)>& change);
    /// Records as the button does; true when the books took it.
    bool record();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    TaxPaymentForm form_;
    bool recorded_ = false;
    int booksRevision_ = 0;
    // The balance line, worked out again only when the account, the date or the books change.
    std::optional<std::tuple<std::optional<Uuid>, LocalDate, int>> balanceFor_;
    std::optional<QString> balance_;
    SheetScaffold* scaffold_;
    TextLabel* amountLabel_;
    TaxLink* all_;
    MoneyField* amount_;
    ADateField* date_;
    TextLabel* accountLabel_;
    TextLabel* balanceLabel_;
    ASelect* account_;
    ReturnCard* card_;
    TaxTextLine* warning_;
    StyledButton* recordButton_;
};

} // namespace kelvo
