#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/store/EditorSheet.h"
#include "app/views/contacts/model/TaxCodeForm.h"

namespace kelvo {

class AccountPicker;
class AppStore;
class ASegmented;
class ASelect;
class FormRow;
class GrowingTextField;
class SheetScaffold;
class StyledButton;
class TextField;
class TextLabel;
class ViewContext;

/// The sheet that adds a tax code or edits one: its short code, name, rate in percent (a stored
/// rate shown with every digit and kept unless retyped), kind, the liability account it posts
/// to and the schedule of its returns. It edits a copy; only Save sends it through the store,
/// as one undoable step, and closes the sheet. A code another writer changed while the sheet
/// was open is not overwritten without asking.
class TaxCodeEditor : public QWidget {
    Q_OBJECT
public:
    /// For `code` (none: a new sales code).
    TaxCodeEditor(AppStore& store, ViewContext& context, const std::optional<TaxCode>& code,
                  std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const TaxCodeForm& form() const { return form_; }
    /// Sends the code through the store and closes the sheet when the books took it; nothing
    /// while Save is disabled.
    void save();

private:
    QWidget* buildForm();
    QWidget* buildFooter();
    void commit(const TaxCode& code);
    void refresh();
    // The lines that use the code: one walk of the entries per state of the books.
    void readBooks();

    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    TaxCodeForm form_;
    std::int64_t usage_ = 0;
    bool saving_ = false;

    SheetScaffold* scaffold_ = nullptr;
    TextField* code_ = nullptr;
    TextField* rate_ = nullptr;
    QWidget* rateRow_ = nullptr;
    TextLabel* rateHint_ = nullptr;
    TextLabel* refusal_ = nullptr;
    GrowingTextField* name_ = nullptr;
    ASegmented* kind_ = nullptr;
    QWidget* postsToRow_ = nullptr;
    AccountPicker* postsTo_ = nullptr;
    TextLabel* postsToHint_ = nullptr;
    QWidget* returnRow_ = nullptr;
    ASelect* returnDue_ = nullptr;
    QWidget* schedule_ = nullptr;
    QWidget* monthRow_ = nullptr;
    ASelect* month_ = nullptr;
    QWidget* dayRow_ = nullptr;
    ASelect* day_ = nullptr;
    QWidget* dayFiller_ = nullptr;
    TextLabel* calendarHint_ = nullptr;
    StyledButton* saveButton_ = nullptr;
};

/// The tax code editor a sheet asks for; none for any other sheet.
[[nodiscard]] QWidget* makeTaxCodeEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         std::function<void()> close);

} // namespace kelvo
