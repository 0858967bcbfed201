#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/form/FormHost.h"
#include "app/views/settings/LogoSlot.h"
#include "app/views/settings/model/BrandForm.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class BrandColorPicker;
class HeaderButton;
class SheetFooter;
class StyledButton;
class TextField;
class TextLabel;

/// The sheet in which one brand is made or changed: its name and invoice prefix, logo and
/// colour, the contact details its invoices print, whether the company's tax ID prints, and
/// whether it has bank details of its own. Its controls are made once and follow the form
/// through its host; saving applies the edits to the brand as the books hold it then, and
/// saving and deleting are one step of the books each, through the store; closing in any other
/// way drops the edits. `close` takes the sheet away (its presenter owns it).
class BrandSheet : public QWidget {
    Q_OBJECT
public:
    BrandSheet(AppStore& store, const Brand& brand, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const BrandForm& form() const { return host_->form(); }
    /// Runs `change` on the form; the controls follow on the next turn of the event loop.
    void edit(const std::function<void(BrandForm&)>& change);
    /// Stores the brand and closes the sheet, then with `thenDesign` opens its invoice design;
    /// false, with the store's alert and the edits kept, when the books refuse it.
    bool save(bool thenDesign);
    /// Asks before deleting the stored brand.
    void askDelete();

    // The controls, for tests.
    [[nodiscard]] TextField* nameField() const { return name_; }
    [[nodiscard]] TextField* prefixField() const { return prefix_; }
    [[nodiscard]] StyledButton* saveButton() const;
    [[nodiscard]] StyledButton* deleteButton() const;
    [[nodiscard]] HeaderButton* designButton() const { return design_; }
    [[nodiscard]] LogoSlot* logoSlot() const { return logo_; }
    [[nodiscard]] BrandColorPicker* colorPicker() const { return colors_; }

private:
    using TextMember = std::optional<std::string> Brand::*;
    QWidget* section(const char* title, const char* hint, QWidget* content, QWidget* parent);
    TextField* boundField(TextMember member, const char* placeholder, QWidget* parent);
    QWidget* identity(QWidget* parent);
    QWidget* logo(QWidget* parent);
    QWidget* contact(QWidget* parent);
    QWidget* printedAs(QWidget* parent);
    QWidget* invoices(QWidget* parent);
    QWidget* payments(QWidget* parent);
    SheetFooter* footer();
    void showLetterhead(QVBoxLayout* lines, TextLabel* name);

    AppStore& store_;
    std::function<void()> close_;
    FormHost<BrandForm>* host_;
    TextField* name_ = nullptr;
    LogoSlot* logo_ = nullptr;
    BrandColorPicker* colors_ = nullptr;
    std::vector<QString> shownLines_;
    TextField* prefix_ = nullptr;
    HeaderButton* design_ = nullptr;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
