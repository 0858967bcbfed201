#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>
#include <optional>

#include "app/store/EditorSheet.h"
#include "app/views/chart/model/AccountForm.h"
#include "app/views/kit/model/SelectOption.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetScaffold;
class StyledButton;
class TextLabel;
class ViewContext;

/// The sheet that adds an account or edits one: name and code, type and group, money-account
/// kind and currencies, with the notices of an archived account or one that does a job. It
/// works on a copy; only Save (or Add account) sends it, as one change, through the store.
class AccountEditor : public QWidget {
    Q_OBJECT
public:
    /// For `account` (none: a new account of `type` in `group`, a bank account with `isBank`).
    AccountEditor(AppStore& store, ViewContext& context, const std::optional<Account>& account, AccountType type,
                  const std::optional<std::string>& group, bool isBank, std::function<void()> close,
                  QWidget* parent = nullptr);

    [[nodiscard]] const AccountForm::Form& form() const { return form_; }
    /// Sends the cleaned copy through the store; closes the sheet when the books took it.
    bool save();

private:
    void rebuild();
    // Follows the typed name and code: the counter, the footer's hint and primary button.
    void refreshLive();
    // What the books say of the stored account, worked out when the editor opens and when
    // the books change, not on every keystroke.
    void readBooks();
    QWidget* buildForm();
    QWidget* buildFooter();
    QWidget* buildHandOver(AccountRole role);
    void openSwitch(AccountRole role);
    void edit(const std::function<void(AccountForm::Form&)>& change);
    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    AccountForm::Form form_;
    SheetScaffold* scaffold_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    bool rebuildQueued_ = false;
    AccountForm::Standing standing_;
    QString balanceText_;
    std::map<std::string, Decimal> held_;
    // The other accounts that may take the account's job, as the hand-over picker lists them.
    std::vector<SelectOption<QString>> others_;
    std::optional<Uuid> replacement_;
    // The currency picked last in the add picker, offered first in its list.
    CurrencyCode newCurrency_;
    // Parts of the current build that follow typing.
    QPointer<TextLabel> counter_;
    QPointer<QWidget> nameHint_;
    QPointer<StyledButton> primary_;
};

/// The account editor an editor sheet asks for: an existing account's, or a new account's;
/// none for any other sheet.
[[nodiscard]] QWidget* makeAccountEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         std::function<void()> close);

} // namespace kelvo
