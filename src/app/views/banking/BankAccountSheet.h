#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/banking/model/BankSheetForm.h"
#include "app/views/kit/form/FormHost.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that adds a money account (bank, cash or card) or edits one: the kind, which sets
/// the type, bank flag and group; name, code (the next free one proposed), the group when
/// editing, the currencies it holds and the archived flag; a delete for an account nothing uses.
/// Its controls are made once and follow the form through its host; Save (or Add account) and
/// Delete each make one change through the store.
class BankAccountSheet : public QWidget {
    Q_OBJECT
public:
    /// For `account` (none: a new bank account); `close` ends the sheet.
    BankAccountSheet(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                     std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const BankSheetForm::Form& form() const { return host_->form(); }
    /// Sends the account through the store; closes the sheet when the books took it.
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildForm();
    QWidget* buildCurrencies(QWidget* parent);
    SheetFooter* buildFooter();
    void confirmDelete();
    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    FormHost<BankSheetForm::Form>* host_;
    BankSheetForm::Facts facts_;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
