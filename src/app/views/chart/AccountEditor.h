#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/views/chart/model/AccountForm.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/model/SelectOption.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that adds an account or edits one: name and code, type and group, money-account
/// kind and currencies, with the notices of an archived account or one that does a job. Its
/// controls are made once and follow the form through its host; only Save (or Add account)
/// sends the form's edits, as one change, through the store.
class AccountEditor : public QWidget {
    Q_OBJECT
public:
    /// For `account` (none: a new account of `type` in `group`, a bank account with `isBank`).
    AccountEditor(AppStore& store, ViewContext& context, const std::optional<Account>& account, AccountType type,
                  const std::optional<std::string>& group, bool isBank, std::function<void()> close,
                  QWidget* parent = nullptr);

    [[nodiscard]] const AccountForm::Form& form() const { return host_->form(); }
    /// Applies the form's edits to the account as it is in the books now; closes the sheet when
    /// the books took them. False with nothing to save; an account no longer in the books is
    /// not made again: an alert says so and the sheet closes.
    bool save();

private:
    // What the books say of the stored account: worked out when the editor opens and when the
    // books change, not on every keystroke.
    struct Facts {
        AccountForm::Standing standing;
        QString balanceText;
        std::map<std::string, Decimal> held;
        // The other accounts that may take the account's job, as the hand-over picker lists them.
        std::vector<SelectOption<QString>> others;
    };
    [[nodiscard]] Facts readBooks() const;
    QWidget* buildForm();
    QWidget* buildArchived(QWidget* parent);
    QWidget* buildArchiving(QWidget* parent);
    QWidget* buildRole(QWidget* parent);
    QWidget* buildHandOver(AccountRole role, QWidget* parent);
    void buildNameAndCode(class QVBoxLayout* column, QWidget* form);
    void buildTypeAndGroup(class QVBoxLayout* column, QWidget* form);
    QWidget* buildMoneyKind(QWidget* parent);
    QWidget* buildCurrencies(QWidget* parent);
    SheetFooter* buildFooter();
    void confirmDelete();
    void restore();
    void openSwitch(AccountRole role);
    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    FormHost<AccountForm::Form>* host_;
    Facts facts_;
    SheetFooter* footer_ = nullptr;
};

/// The account editor an editor sheet asks for: an existing account's, or a new account's;
/// none for any other sheet.
[[nodiscard]] QWidget* makeAccountEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         std::function<void()> close);

} // namespace kelvo
