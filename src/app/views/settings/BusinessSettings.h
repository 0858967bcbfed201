#pragma once

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/settings/LogoSlot.h"
#include "app/views/settings/SettingsPage.h"
#include "core/base/Uuid.h"
#include "core/records/BusinessProfile.h"

class QBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppIconCard;
class ASelect;
class DangerZone;
class GrowingTextField;
class PaymentDetailsCard;
class TextField;
class TextLabel;
class Toggle;

/// The business page: the books' name and the business profile of the main brand (logo and
/// app icon, legal name, contact details, tax numbers and whether they print, the invoice
/// language, bank details), the letterhead as the main brand prints it, the next invoice
/// number with links to the invoice design and numbering pages, and the danger zone. There is
/// no save button: every edit, each keystroke included, is one step of the books at once, and
/// the page shows the stored values again (a refused edit shows the value kept). The fields
/// are built once, so typing keeps its focus and caret while the books change.
class BusinessSettings : public SettingsPage {
    Q_OBJECT
public:
    BusinessSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    using TextMember = std::optional<std::string> BusinessProfile::*;
    /// Stores a typed profile text (none when empty).
    void setText(TextMember member, const QString& typed);
    /// Stores a typed business name unless it is blank.
    void setName(const QString& typed);
    void setShowsTaxID(bool on);
    void setDocumentLanguage(const std::optional<std::string>& code);
    /// Stores the logo, its kept original and its crop as one step.
    void setLogo(const LogoSlot::Logo& logo);
    /// Adds an empty block of bank details after those shown.
    void addPaymentDetails();
    void editPayment(const Uuid& id, const std::function<void(PaymentDetails&)>& change);
    void removePayment(const Uuid& id);
    void openInvoiceDesign();
    void openNumbering();

    // The controls, for tests.
    [[nodiscard]] TextField* textField(TextMember member) const;
    [[nodiscard]] TextField* nameField() const { return name_; }
    [[nodiscard]] const std::vector<PaymentDetailsCard*>& paymentCards() const { return cards_.widgets(); }
    [[nodiscard]] std::vector<QString> previewLines() const { return shownLines_; }
    [[nodiscard]] QString previewName() const { return shownName_; }
    [[nodiscard]] DangerZone* dangerZone() const { return danger_; }
    [[nodiscard]] LogoSlot* logoSlot() const { return logo_; }
    [[nodiscard]] AppIconCard* appIconCard() const { return appIcon_; }

protected:
    void refresh() override;

private:
    struct BoundText {
        TextMember member;
        TextField* field;
        QString placeholder; ///< English key
    };
    TextField* boundField(TextMember member, const char* placeholder, QWidget* parent);
    QWidget* group(const char* title, const char* hint, QWidget* content);
    QWidget* logoGroup();
    QWidget* identityGroup();
    QWidget* contactGroup();
    QWidget* legalGroup();
    QWidget* invoicesGroup();
    QWidget* letterhead();
    void refreshCards();
    void fitColumns();

    TextField* name_ = nullptr;
    std::vector<BoundText> texts_;
    GrowingTextField* address_ = nullptr;
    Toggle* taxSwitch_ = nullptr;
    LogoSlot* logo_ = nullptr;
    AppIconCard* appIcon_ = nullptr;
    QBoxLayout* logoPair_ = nullptr;
    ASelect* language_ = nullptr;
    TextLabel* nextNumber_ = nullptr;
    QPointer<QWidget> letterhead_;
    QWidget* letterheadHolder_ = nullptr;
    QVBoxLayout* cardsColumn_ = nullptr;
    // A card per block of bank details, kept by the block's id while the block stays.
    KeyedWidgets<Uuid, PaymentDetailsCard> cards_;
    DangerZone* danger_ = nullptr;
    std::vector<QString> shownLines_;
    QString shownName_;
};

} // namespace kelvo
