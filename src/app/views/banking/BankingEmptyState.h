#pragma once

#include <QWidget>

#include <vector>

#include "app/views/banking/model/BankingEmpty.h"

namespace kelvo {

class AppStore;
class FirstRunCard;

/// The Banking page's first-run card, shown in place of the list while the books have no
/// money account: what the page is, "Add account" and "Import statement", and the asset
/// accounts that look like bank or cash accounts with a button that marks each as one.
class BankingEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit BankingEmptyState(AppStore& store, QWidget* parent = nullptr);
    /// Shows the accounts offered for marking (none: no card).
    void setCandidates(const std::vector<BankingEmpty::Candidate>& candidates);

private:
    void mark(const Uuid& id);
    AppStore& store_;
    FirstRunCard* card_;
};

} // namespace kelvo
