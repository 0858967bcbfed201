#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/banking/model/BankSheetForm.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetScaffold;
class ViewContext;

/// The sheet that adds a money account (bank, cash or card) or edits one: the kind, which sets
/// the type, bank flag and group; name, code (the next free one proposed), the group when
/// editing, the currencies it holds and the archived flag; a delete for an account nothing uses.
/// It works on a copy; Save (or Add account) and Delete each make one change through the store.
class BankAccountSheet : public QWidget {
    Q_OBJECT
public:
    /// For `account` (none: a new bank account); `close` ends the sheet.
    BankAccountSheet(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                     std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const BankSheetForm::Form& form() const { return form_; }
    /// Sends the account through the store; closes the sheet when the books took it.
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void edit(const std::function<void(BankSheetForm::Form&)>& change);
    QWidget* buildForm();
    QWidget* buildFooter();
    void confirmDelete();
    AppStore& store_;
    ViewContext& context_;
    std::function<void()> close_;
    BankSheetForm::Form form_;
    BankSheetForm::Facts facts_;
    SheetScaffold* scaffold_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    bool rebuildQueued_ = false;
};

} // namespace kelvo
