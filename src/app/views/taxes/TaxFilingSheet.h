#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/taxes/model/TaxFilingForm.h"

class QVBoxLayout;

namespace kelvo {

class ADateField;
class AccountPicker;
class AppStore;
class SheetScaffold;
class StyledButton;
class TaxFilingOption;
class TextLabel;
class ViewContext;

/// The sheet that marks a tax return filed on a day and says how its tax was paid: not yet,
/// by an entry already in the books, or outside these books against another account. A return
/// with nothing charged or reclaimed is filed as a nil return with no choice to make; a return
/// changed since it was filed at zero is filed again as a correction. Saving is one undoable
/// change; a refusal keeps the sheet open with everything as chosen. The store outlives it.
class TaxFilingSheet : public QWidget {
    Q_OBJECT
public:
    TaxFilingSheet(AppStore& store, ViewContext& context, const TaxReturn& taxReturn, LocalDate today,
                   std::optional<TaxFilingForm::How> how, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const TaxFilingForm& form() const noexcept { return form_; }
    /// Changes the form and shows the change, as the controls do.
    void edit(const std::function<void(TaxFilingForm&)>& change);
    /// Files as the button does; true when the books took it.
    bool file();

private:
    void refresh();

    AppStore& store_;
    std::function<void()> close_;
    TaxFilingForm form_;
    bool filed_ = false;
    SheetScaffold* scaffold_;
    ADateField* date_;
    TextLabel* nilNote_;
    QWidget* ways_;
    TaxFilingOption* notPaid_;
    TaxFilingOption* inBooks_;
    TaxFilingOption* outside_;
    QWidget* entries_;
    QVBoxLayout* entryRows_;
    AccountPicker* accounts_;
    StyledButton* fileButton_;
};

} // namespace kelvo
