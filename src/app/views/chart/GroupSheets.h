#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "core/chart/ChartOfAccounts.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SheetScaffold;
class StyledButton;
class TextField;


/// The sheet that renames an account group; a name another group of the type already carries
/// merges the group into that one. Its figures come from the books when it opens and when they
/// change, not on every keystroke.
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
    // Shows what the typed name does (rename or merge), the count and the primary button.
    void refresh();
    AppStore& store_;
    AccountType type_;
    std::string name_;
    std::string typed_;
    std::function<void()> close_;
    ChartBalances balances_;
    QVBoxLayout* layout_;
    SheetScaffold* scaffold_ = nullptr;
    QWidget* below_ = nullptr;
    StyledButton* primary_ = nullptr;
    TextField* field_ = nullptr;
};

/// The sheet that merges an account group into another group of its type.
class MergeGroupSheet : public QWidget {
    Q_OBJECT
public:
    MergeGroupSheet(AppStore& store, AccountType type, std::string name, std::function<void()> close,
                    QWidget* parent = nullptr);
    /// Picks the group to merge into.
    void setTarget(std::optional<std::string> target);
    bool confirm();

private:
    void rebuild();
    AppStore& store_;
    AccountType type_;
    std::string name_;
    std::optional<std::string> target_;
    std::function<void()> close_;
    ChartBalances balances_;
    QVBoxLayout* layout_;
    SheetScaffold* scaffold_ = nullptr;
};

} // namespace kelvo
