#pragma once

#include <QWidget>

namespace kelvo {

class AppStore;
class FirstRunCard;

/// The page without a money account to reconcile: what reconciliation checks, "Add account"
/// and "Open Banking", and the asset accounts that look like bank or cash accounts, each with
/// "Mark as bank".
class ReconciliationEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit ReconciliationEmptyState(AppStore& store, QWidget* parent = nullptr);
    /// Shows the accounts of the store's books that could be reconciled.
    void refresh();

private:
    AppStore& store_;
    FirstRunCard* card_;
};

} // namespace kelvo
