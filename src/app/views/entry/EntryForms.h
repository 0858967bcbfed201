#pragma once

#include <optional>
#include <vector>

#include "app/views/entry/EntryEditorSheet.h"
#include "app/views/kit/controls/Select.h"

class QHBoxLayout;
class QVBoxLayout;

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
[[nodiscard]] ASelect* makeBankPicker(const QString& name, std::function<void(std::optional<Uuid>)> pick, QWidget* parent);
/// Makes the contact select the money and journal forms share, bound to the sheet.
[[nodiscard]] ASelect* makeContactPicker(EntryEditorSheet& sheet, QWidget* parent);
/// Makes the exchange-rate line of a form, bound to the sheet: it shows the line `lineOf` finds
/// in the model (none: the model holds no part of the form) while there is one.
[[nodiscard]] RateLineView* makeRateLine(
    EntryEditorSheet& sheet, std::function<const std::optional<RateLine::Line>*(const EntrySheet::Model&)> lineOf,
    QWidget* parent);
/// The props of a select of account ids showing `options` and `selection`.
[[nodiscard]] ASelect::Props accountSelect(const std::vector<AnyOption>& options, const std::optional<Uuid>& selection,
                                           const char* placeholder, std::optional<QString> symbol, int lines);

class SplitRow;

/// The money-out and money-in form: one category, or a row per category once split.
class MoneyFormView : public EntryForm {
    Q_OBJECT
public:
    explicit MoneyFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);

private:
    void buildAmountAndDate(QVBoxLayout* column);
    void buildBankAndContact(QVBoxLayout* column);
    void buildCategories(QVBoxLayout* rest, QWidget* parent);
    void buildTax(QVBoxLayout* rest, QWidget* parent);
    // A row per category once split, each made for its split's id.
    KeyedWidgets<Uuid, SplitRow> splits_;
};

/// The transfer form.
class TransferFormView : public EntryForm {
    Q_OBJECT
public:
    explicit TransferFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);

private:
    void buildAccounts(QVBoxLayout* column);
    void buildAmounts(QVBoxLayout* column);
    void buildDateAndFee(QVBoxLayout* rest, QWidget* parent);
};

class JournalLineRow;

/// The journal form: date, description and contact over the table of lines and its totals.
/// Each line's row is made for its id and kept while the line stays.
class JournalFormView : public EntryForm {
    Q_OBJECT
public:
    explicit JournalFormView(EntryEditorSheet& sheet, QWidget* parent = nullptr);

private:
    void buildTop(QVBoxLayout* column);
    QWidget* buildTable();
    KeyedWidgets<Uuid, JournalLineRow> rows_;
};

} // namespace kelvo
