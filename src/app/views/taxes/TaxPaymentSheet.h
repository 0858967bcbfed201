#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/form/FormHost.h"
#include "app/views/taxes/model/TaxPaymentForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that records the payment of a tax return to the tax office, or in its refund form
/// money received back from it: the amount, the date and the account the money went through,
/// with what is left after it. Saving posts the entry and adds the payment to the return's
/// filing as one undoable change, then offers to close the books through the period's end. A
/// refusal keeps the sheet open with everything as typed. Its controls are made once and follow
/// the form through its host. The store outlives it.
class TaxPaymentSheet : public QWidget {
    Q_OBJECT
public:
    TaxPaymentSheet(AppStore& store, ViewContext& context, const TaxReturn& taxReturn, LocalDate today, bool refund,
                    std::optional<std::string> typedAmount, std::optional<Uuid> paidFrom, std::function<void()> close,
                    QWidget* parent = nullptr);

    [[nodiscard]] const TaxPaymentForm& form() const noexcept { return host_->form(); }
    /// Records as the button does; true when the books took it.
    bool record();

private:
    [[nodiscard]] QWidget* buildForm();
    [[nodiscard]] SheetFooter* buildFooter();

    AppStore& store_;
    std::function<void()> close_;
    FormHost<TaxPaymentForm>* host_;
    bool recorded_ = false;
    int booksRevision_ = 0;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
