#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/form/FormHost.h"
#include "app/views/taxes/model/TaxFilingForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class TaxFilingOption;
class ViewContext;

/// The sheet that marks a tax return filed on a day and says how its tax was paid: not yet,
/// by an entry already in the books, or outside these books against another account. A return
/// with nothing charged or reclaimed is filed as a nil return with no choice to make; a return
/// changed since it was filed at zero is filed again as a correction. Saving is one undoable
/// change; a refusal keeps the sheet open with everything as chosen. Its controls are made once
/// and follow the form through its host; the form scrolls when the chosen way's controls do
/// not fit. The store outlives it.
class TaxFilingSheet : public QWidget {
    Q_OBJECT
public:
    TaxFilingSheet(AppStore& store, ViewContext& context, const TaxReturn& taxReturn, LocalDate today,
                   std::optional<TaxFilingForm::How> how, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const TaxFilingForm& form() const noexcept { return host_->form(); }
    /// Files as the button does; true when the books took it.
    bool file();

private:
    [[nodiscard]] QWidget* buildWays(QWidget* parent);
    [[nodiscard]] SheetFooter* buildFooter();

    AppStore& store_;
    std::function<void()> close_;
    FormHost<TaxFilingForm>* host_;
    bool filed_ = false;
    /// Counts the changes of the books while the sheet is open, so the account options are made
    /// again only when the books or the choice changed.
    int booksChanges_ = 0;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
