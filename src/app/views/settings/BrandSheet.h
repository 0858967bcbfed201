#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/settings/LogoSlot.h"
#include "app/views/settings/model/BrandForm.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class BrandChoiceCard;
class BrandColorPicker;
class FormRow;
class GrowingTextField;
class HeaderButton;
class PaymentDetailsCard;
class SettingsTextButton;
class SheetScaffold;
class StyledButton;
class TextField;
class TextLabel;
class Toggle;

/// The sheet in which one brand is made or changed: its name and invoice prefix, logo and
/// colour, the contact details its invoices print, whether the company's tax ID prints, and
/// whether it has bank details of its own. It edits a copy: saving and deleting are one step
/// of the books each, through the store; closing in any other way drops the edits. `close`
/// takes the sheet away (its presenter owns it).
class BrandSheet : public QWidget {
    Q_OBJECT
public:
    BrandSheet(AppStore& store, const Brand& brand, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const BrandForm& form() const { return form_; }
    /// Runs `change` on the form and shows the result.
    void edit(const std::function<void(BrandForm&)>& change);
    /// Stores the brand and closes the sheet, then with `thenDesign` opens its invoice design;
    /// false, with the store's alert and the edits kept, when the books refuse it.
    bool save(bool thenDesign);
    /// Asks before deleting the stored brand.
    void askDelete();

    // The controls, for tests.
    [[nodiscard]] TextField* nameField() const { return name_; }
    [[nodiscard]] TextField* prefixField() const { return prefix_; }
    [[nodiscard]] StyledButton* saveButton() const { return saveButton_; }
    [[nodiscard]] QWidget* deleteButton() const { return delete_; }
    [[nodiscard]] HeaderButton* designButton() const { return design_; }
    [[nodiscard]] const std::vector<PaymentDetailsCard*>& paymentCards() const { return cards_; }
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
    QWidget* footer();
    void refresh();
    void refreshLetterhead();
    void refreshCards();

    AppStore& store_;
    std::function<void()> close_;
    BrandForm form_;
    SheetScaffold* scaffold_ = nullptr;
    TextField* name_ = nullptr;
    struct BoundText {
        TextMember member;
        TextField* field;
        QString placeholder; ///< English key
    };
    std::vector<BoundText> texts_;
    GrowingTextField* address_ = nullptr;
    LogoSlot* logo_ = nullptr;
    BrandColorPicker* colors_ = nullptr;
    TextLabel* letterName_ = nullptr;
    QVBoxLayout* letterLines_ = nullptr;
    std::vector<QString> shownLines_;
    Toggle* taxSwitch_ = nullptr;
    TextField* prefix_ = nullptr;
    FormRow* prefixRow_ = nullptr;
    HeaderButton* design_ = nullptr;
    BrandChoiceCard* sameBank_ = nullptr;
    BrandChoiceCard* ownBank_ = nullptr;
    QWidget* ownBlocks_ = nullptr;
    QVBoxLayout* cardsColumn_ = nullptr;
    std::vector<PaymentDetailsCard*> cards_;
    QWidget* delete_ = nullptr;
    StyledButton* saveButton_ = nullptr;
};

} // namespace kelvo
