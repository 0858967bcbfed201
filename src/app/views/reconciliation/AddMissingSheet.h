#pragma once

#include <QWidget>

#include <functional>

#include "app/views/kit/form/FormHost.h"
#include "app/views/reconciliation/model/AddMissingForm.h"
#include "app/views/reconciliation/model/Suggestions.h"

namespace kelvo {

class AppStore;
class SheetFooter;

/// The sheet that records a transaction the statement shows and the books lack, from the
/// Reconciliation page: direction, date, amount, description and category, booked on the
/// reconciled account dated inside the statement period and ticked into the session. It reads
/// the reconciliation and its account from the store's books each time they change; it
/// records nothing until "Add and tick". Its controls are made once and follow the form through
/// its host.
class AddMissingSheet : public QWidget {
    Q_OBJECT
public:
    /// `onAdded` receives the booked entry before `close` runs; either may be empty.
    AddMissingSheet(AppStore& store, Suggestions::MissingRequest request,
                    const std::optional<Uuid>& category, std::function<void(const JournalEntry&)> onAdded,
                    std::function<void()> close, QWidget* parent = nullptr);

    /// Replaces what closing the sheet does (the presenter knows how to take it down).
    void setClose(std::function<void()> close) { close_ = std::move(close); }
    [[nodiscard]] const AddMissingForm::Form& form() const { return host_->form(); }
    /// Books the form when it can be added; true when it was booked.
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QWidget* buildForm();
    [[nodiscard]] QWidget* buildAccount(QWidget* parent);
    [[nodiscard]] QWidget* buildDifference(QWidget* parent);
    [[nodiscard]] SheetFooter* buildFooter();
    [[nodiscard]] const Reconciliation* reconciliation() const;
    [[nodiscard]] const Account* account() const;
    [[nodiscard]] bool isCard() const;

    AppStore& store_;
    Suggestions::MissingRequest request_;
    std::function<void(const JournalEntry&)> onAdded_;
    std::function<void()> close_;
    FormHost<AddMissingForm::Form>* host_;
    /// Counts the changes of the books while the sheet is open, so the category's options are
    /// made again only when the books or the choice changed.
    int booksChanges_ = 0;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
