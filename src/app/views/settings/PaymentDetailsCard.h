#pragma once

#include <functional>
#include <vector>

#include "app/views/kit/layout/SettingsLayout.h"
#include "core/records/BusinessProfile.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class GrowingTextField;
class OptionalCurrencyPicker;
class TextField;
class TextLabel;
struct Workspace;

/// One block of bank details as a card: the currency it is for with a hint, the bank, account
/// name, account number and code fields, the note on the invoice, and how the block prints.
/// The card keeps nothing: every edit leaves through `edit` as a change to the block and the
/// owner shows the stored block again with `setDetail`, which keeps the fields (and the caret)
/// where the text did not change.
class PaymentDetailsCard : public SettingsCard {
    Q_OBJECT
public:
    /// `books` offers its currencies first in the picker; it outlives the card.
    PaymentDetailsCard(const Workspace& books, const PaymentDetails& detail, QWidget* parent = nullptr);

    void setDetail(const PaymentDetails& detail);
    /// Calls the card's fields by its place among the cards (from 1) as well, as every card has
    /// the same fields.
    void setPlace(std::size_t number);
    [[nodiscard]] const PaymentDetails& detail() const { return detail_; }

    /// Applies a change to the stored block (the owner runs it as one step of its books).
    std::function<void(std::function<void(PaymentDetails&)>)> edit;
    /// Removes the block.
    std::function<void()> remove;

    // The controls, for tests.
    [[nodiscard]] TextField* field(std::optional<std::string> PaymentDetails::* member) const;
    [[nodiscard]] QWidget* preview() const { return preview_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Field {
        std::optional<std::string> PaymentDetails::* member;
        TextField* editor;
        QString placeholder; ///< English key
        const char* label;   ///< English key
    };
    QWidget* addField(const char* label, const char* placeholder, std::optional<std::string> PaymentDetails::* member,
                      bool mono);
    void refreshPreview();
    void change(std::function<void(PaymentDetails&)> apply);

    const Workspace& books_;
    PaymentDetails detail_;
    OptionalCurrencyPicker* currency_ = nullptr;
    TextLabel* hint_ = nullptr;
    QWidget* remove_ = nullptr; // the card's Remove, called by the details it removes
    QVBoxLayout* parts_ = nullptr;
    QHBoxLayout* currencyLine_ = nullptr;
    bool hintBelow_ = false;
    std::vector<Field> fields_;
    GrowingTextField* note_ = nullptr;
    SettingsCard* preview_ = nullptr;
    QVBoxLayout* previewLines_ = nullptr;
};

} // namespace kelvo
