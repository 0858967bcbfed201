#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// The detail panel of one money account on the Banking page: its name, total and status, the
/// balance by currency or a card's figures, the notice about missing rates, the month's
/// currency revaluation, the statement facts, and the actions (ledger, archive, delete, edit,
/// reconcile). It keeps no state: the page gives it the figures again when the books change.
class BankAccountPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        Account account;
        /// The ids in the order the page lists them.
        std::vector<Uuid> order;
        bool replacesList = false;
        /// The figures of the books shown; the panel keeps them while it shows them.
        std::shared_ptr<const BankingBooks> figures;
    };
    BankAccountPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);

    /// Asks the page to show another account.
    std::function<void(const Uuid&)> select;
    /// Asks the page to close the panel.
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QWidget* header(QWidget* parent);
    QWidget* titleBlock(QWidget* parent);
    QWidget* balances(QWidget* parent);
    QWidget* cardBalance(QWidget* parent);
    QWidget* revaluation(QWidget* parent);
    QWidget* statements(QWidget* parent);
    QWidget* footer(QWidget* parent);
    void openRates();
    void book();
    AppStore& store_;
    ViewContext& context_;
    Props props_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
};

} // namespace kelvo
