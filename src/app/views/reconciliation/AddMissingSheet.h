#pragma once

#include <QWidget>

#include <functional>

#include "app/views/reconciliation/model/AddMissingForm.h"
#include "app/views/reconciliation/model/Suggestions.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ASegmented;
class FormRow;
class StyledButton;
class TextLabel;

/// The sheet that records a transaction the statement shows and the books lack, from the
/// Reconciliation page: direction, date, amount, description and category, booked on the
/// reconciled account dated inside the statement period and ticked into the session. It reads
/// the reconciliation and its account from the store's books each time they change; it
/// records nothing until "Add and tick".
class AddMissingSheet : public QWidget {
    Q_OBJECT
public:
    /// `onAdded` receives the booked entry before `close` runs; either may be empty.
    AddMissingSheet(AppStore& store, Suggestions::MissingRequest request,
                    const std::optional<Uuid>& category, std::function<void(const JournalEntry&)> onAdded,
                    std::function<void()> close, QWidget* parent = nullptr);

    /// Replaces what closing the sheet does (the presenter knows how to take it down).
    void setClose(std::function<void()> close) { close_ = std::move(close); }
    [[nodiscard]] const AddMissingForm::Form& form() const { return form_; }
    /// Edits the form as the controls do.
    void edit(const std::function<void(AddMissingForm::Form&)>& change);
    /// Books the form when it can be added; true when it was booked.
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    // Shows what depends on the form and the books: hints, the account row, the difference and
    // whether the form can be added.
    void refresh();
    [[nodiscard]] const Reconciliation* reconciliation() const;
    [[nodiscard]] const Account* account() const;
    [[nodiscard]] bool isCard() const;

    AppStore& store_;
    Suggestions::MissingRequest request_;
    AddMissingForm::Form form_;
    std::function<void(const JournalEntry&)> onAdded_;
    std::function<void()> close_;
    QVBoxLayout* layout_;
    QWidget* scaffold_ = nullptr;
    ASegmented* kind_ = nullptr;
    FormRow* dateRow_ = nullptr;
    FormRow* categoryRow_ = nullptr;
    TextLabel* accountTitle_ = nullptr;
    TextLabel* accountName_ = nullptr;
    TextLabel* now_ = nullptr;
    TextLabel* after_ = nullptr;
    StyledButton* add_ = nullptr;
};

} // namespace kelvo
