#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/store/EditorSheet.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/contacts/model/TaxCodeForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that adds a tax code or edits one: its short code, name, rate in percent (a stored
/// rate shown with every digit and kept unless retyped), kind, the liability account it posts
/// to and the schedule of its returns. Its controls are made once and follow the form through
/// its host; the footer says why Save is off (a code in use, a rate outside 0 to 100 %). Only
/// Save sends the form through the store, as one undoable step, and closes the sheet: it applies
/// the fields the user changed to the code as it is in the books then. A code another writer
/// changed while the sheet was open is saved over only after asking, and one removed meanwhile
/// is not made again.
class TaxCodeEditor : public QWidget {
    Q_OBJECT
public:
    /// For `code` (none: a new sales code).
    TaxCodeEditor(AppStore& store, ViewContext& context, const std::optional<TaxCode>& code,
                  std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const TaxCodeForm& form() const { return host_->form(); }
    /// Sends the code through the store and closes the sheet when the books took it; nothing
    /// while Save is disabled.
    void save();

private:
    QWidget* buildForm();
    QWidget* buildSchedule(QWidget* parent);
    SheetFooter* buildFooter();
    /// Applies the form to the code as the books hold it now and stores it.
    void commit();

    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    FormHost<TaxCodeForm>* host_;
    /// The lines that use the code: one walk of the entries per state of the books.
    std::int64_t usage_ = 0;
    /// Counts the changes of the books while the sheet is open, so the account options are made
    /// again only when the books or the choice changed.
    int booksChanges_ = 0;
    bool saving_ = false;
    SheetFooter* footer_ = nullptr;
};

/// The tax code editor a sheet asks for; none for any other sheet.
[[nodiscard]] QWidget* makeTaxCodeEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         std::function<void()> close);

} // namespace kelvo
