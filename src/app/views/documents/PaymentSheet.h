#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/documents/model/PaymentForm.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kelvo {

class ADateField;
class AppStore;
class ASelect;
class DocumentRateLine;
class SheetScaffold;
class SizeHint;
class StyledButton;
class TextButton;
class TextLabel;
class ViewContext;

/// The large amount entry of the payment sheet: the currency's code on a chip, the amount
/// regrouped as it is typed (at the end) and when it is left, and the currency's sign.
class BigAmountField : public QWidget {
    Q_OBJECT
public:
    explicit BigAmountField(QWidget* parent = nullptr);
    void setProps(const std::string& text, const CurrencyCode& currency);
    std::function<void(const std::string&)> onChange;
    [[nodiscard]] QLineEdit* editor() const { return editor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& proposed);
    std::string text_;
    CurrencyCode currency_ = CurrencyCode::usd();
    bool focused_ = false;
    QLabel* chip_;
    QLineEdit* editor_;
    QLabel* sign_;
    SizeHint* hint_;
};

/// The sheet that records a payment on an invoice or bill, or the refund of an overpaid one,
/// and shows before it does so what the posting will do, in the reporting currency too. It
/// records once: a second press while the first is recording, or after it, does nothing. A
/// refusal keeps the sheet open with everything as typed. The store outlives it.
class PaymentSheet : public QWidget {
    Q_OBJECT
public:
    PaymentSheet(AppStore& store, ViewContext& context, const BusinessDocument& document, LocalDate today, bool refund,
                 std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const PaymentForm& form() const noexcept { return form_; }
    /// Changes the form and shows the change, as the controls do.
    void edit(const std::function<void(PaymentForm&)>& change);
    /// Records the payment or refund as the button does; true when the books took it.
    bool record();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    PaymentForm form_;
    bool recorded_ = false;
    SheetScaffold* scaffold_;
    TextButton* payAll_;
    BigAmountField* amount_;
    ADateField* date_;
    DocumentRateLine* rate_;
    TextLabel* balance_;
    ASelect* account_;
    QWidget* result_;
    QVBoxLayout* resultLayout_;
    TextLabel* note_;
    StyledButton* recordButton_;
};

} // namespace kelvo
