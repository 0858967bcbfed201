#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/documents/model/PaymentForm.h"
#include "app/views/kit/form/FormHost.h"

class QLabel;
class QLayout;
class QLineEdit;

namespace kelvo {

class AppStore;
class MoneyField;
class SheetFooter;
class TextLabel;
class ViewContext;

/// The large amount entry of the payment sheet: the currency's code on a chip, the kit's money
/// field in its large style (the amount regrouped as it is typed, and when it is left or shown),
/// and the currency's sign, in a frame that follows the field's focus. The sheet's form owns the
/// text.
class BigAmountField : public QWidget {
    Q_OBJECT
public:
    explicit BigAmountField(QWidget* parent = nullptr);
    void setProps(const std::string& text, const CurrencyCode& currency);
    /// Runs with the text after every edit and regrouping.
    std::function<void(const std::string&)> onChange;
    [[nodiscard]] QLineEdit* editor() const;
    [[nodiscard]] MoneyField* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextLabel* chip_;
    MoneyField* field_;
};

/// The sheet that records a payment on an invoice or bill, or the refund of an overpaid one,
/// and shows before it does so what the posting will do, in the reporting currency too. The
/// payment as typed lives in the sheet's form host, its controls made once and following it;
/// the document it pays follows the books while the sheet is open. It records once: a second
/// press while the first is recording, or after it, does nothing. A refusal keeps the sheet open
/// with everything as typed. The store outlives it.
class PaymentSheet : public QWidget {
    Q_OBJECT
public:
    PaymentSheet(AppStore& store, ViewContext& context, const BusinessDocument& document, LocalDate today, bool refund,
                 std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const PaymentForm& form() const noexcept { return host_->form(); }
    /// Changes the form as the controls do; the sheet shows it on the next turn of the event loop.
    void edit(const std::function<void(PaymentForm&)>& change);
    /// Records the payment or refund as the button does; true when the books took it.
    bool record();

private:
    QLayout* buildAmountAndDate(QWidget* parent);
    QLayout* buildAccount(QWidget* parent);
    QWidget* buildResult(QWidget* parent);
    SheetFooter* buildFooter();

    AppStore& store_;
    std::function<void()> close_;
    FormHost<PaymentForm>* host_;
    /// The preview of the typed payment over the books, worked out once per refresh before any
    /// control reads it; none while the amount does not read or the document is gone.
    std::optional<PaymentPreview> preview_;
    bool recorded_ = false;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
