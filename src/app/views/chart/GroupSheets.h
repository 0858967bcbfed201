#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/form/FormHost.h"
#include "core/chart/ChartOfAccounts.h"

namespace kelvo {

class AppStore;
class SheetFooter;

/// The sheet that renames an account group; a name another group of the type already carries
/// merges the group into that one. Its form is the typed name, in its host; its figures come
/// from the books when it opens and when they change, not on every keystroke.
class RenameGroupSheet : public QWidget {
    Q_OBJECT
public:
    RenameGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                     QWidget* parent = nullptr);
    /// Puts `typed` into the name field, as if typed.
    void setTyped(const std::string& typed);
    /// Sends the rename through the store; closes when the books took it.
    bool confirm();

private:
    AppStore& store_;
    AccountType type_;
    std::string name_;
    std::function<void()> close_;
    ChartBalances balances_;
    FormHost<std::string>* host_;
    SheetFooter* footer_ = nullptr;
};

/// The sheet that merges an account group into another group of its type. Its form is the
/// group picked to merge into, in its host.
class MergeGroupSheet : public QWidget {
    Q_OBJECT
public:
    MergeGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                    QWidget* parent = nullptr);
    /// Picks the group to merge into.
    void setTarget(std::optional<std::string> target);
    bool confirm();

private:
    AppStore& store_;
    AccountType type_;
    std::string name_;
    std::function<void()> close_;
    ChartBalances balances_;
    FormHost<std::optional<std::string>>* host_;
    SheetFooter* footer_ = nullptr;
};

} // namespace kelvo
