#pragma once

#include <vector>

#include "app/views/entry/EntryEditorSheet.h"

class QHBoxLayout;

namespace kelvo {

class ADateField;
class AccountPicker;
class AmountField;
class ASelect;
class CurrencyPicker;
class FieldBlock;
class FieldChrome;
class OpenDocumentCallout;
class PostingPreviewBox;
class RateLineView;
class SymbolButton;
class SymbolLink;
class SymbolMoneyField;
class TextField;
class TextLabel;
class Toggle;

/// A part of a form that scrolls by itself inside the sheet (see `SheetScrollingPart`), told
/// whenever its content's size changes, so the sheet fits it anew.
[[nodiscard]] QWidget* scrollingPart(QWidget* content, QWidget* parent);

/// Makes the select of money accounts the money and transfer forms share, picking through `pick`.
[[nodiscard]] ASelect* makeBankPicker(const QString& name, std::function<void(std::optional<Uuid>)> pick,
                                      QWidget* parent);
/// Makes the contact select the money and journal forms share.
[[nodiscard]] ASelect* makeContactPicker(EntryEditorSheet& sheet, QWidget* parent);
/// Sets a select of account ids to `options` and `selection`.
void showAccountSelect(ASelect* select, const std::vector<AnyOption>& options, const std::optional<Uuid>& selection,
                       const char* placeholder, std::optional<QString> symbol, int lines);

/// The money-out and money-in form.
class MoneyFormView : public EntryForm {
    Q_OBJECT
public:
    explicit MoneyFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct SplitRow {
        Uuid id;
        ASelect* category;
        SymbolMoneyField* amount;
    };
    FieldBlock* amountBlock_;
    AmountField* amount_;
    FieldBlock* dateBlock_;
    ADateField* date_;
    RateLineView* rateLine_;
    FieldBlock* bankBlock_;
    ASelect* bank_;
    FieldBlock* contactBlock_;
    ASelect* contact_;
    TextField* memo_;
    QWidget* splitHeader_ = nullptr;
    TextLabel* splitCount_ = nullptr;
    FieldBlock* categoryBlock_ = nullptr;
    ASelect* category_ = nullptr;
    std::vector<SplitRow> splitRows_;
    OpenDocumentCallout* callout_;
    Toggle* includesTax_;
    ASelect* tax_;
    SymbolLink* split_;
    PostingPreviewBox* preview_;
};

/// The transfer form.
class TransferFormView : public EntryForm {
    Q_OBJECT
public:
    explicit TransferFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);
    void refresh() override;

private:
    FieldBlock* fromBlock_;
    ASelect* from_;
    FieldBlock* toBlock_;
    ASelect* to_;
    FieldBlock* amountBlock_;
    AmountField* amount_;
    QWidget* receivedColumn_;
    FieldBlock* receivedBlock_;
    AmountField* received_;
    RateLineView* rateLine_;
    ADateField* date_;
    TextField* memo_;
    AmountField* fee_;
    AccountPicker* feeAccount_;
    PostingPreviewBox* preview_;
    std::optional<Uuid> shownFeeAccount_;
    // The books the fee account's options were made from.
    const EntryBooks* feeBooks_ = nullptr;
};

/// The journal form: date, description and contact over the table of lines and its totals.
class JournalFormView : public EntryForm {
    Q_OBJECT
public:
    explicit JournalFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Row {
        Uuid id;
        AccountPicker* account;
        TextField* memo;
        CurrencyPicker* currency;
        TextField* rate;
        FieldChrome* dash;
        SymbolMoneyField* debit;
        TextLabel* debitHint;
        SymbolMoneyField* credit;
        TextLabel* creditHint;
        SymbolButton* remove;
        std::optional<Uuid> shownAccount;
        CurrencyCode shownCurrency;
        // The books the pickers' options were made from.
        const EntryBooks* shownBooks = nullptr;
    };
    [[nodiscard]] QWidget* buildRow(const EntryEditor::Line& line, std::size_t index, QWidget* parent);
    ADateField* date_;
    TextField* memo_;
    ASelect* contact_;
    TextLabel* rateHeader_;
    std::vector<Row> rows_;
    TextLabel* totalLabel_;
    TextLabel* totalDebit_;
    TextLabel* totalCredit_;
};

} // namespace kelvo
