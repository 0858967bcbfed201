#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/chart/model/PanelCards.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// The side panel of one account on the chart page: what the account is, its balance and
/// status, notices and facts, and the actions on it. It keeps no state of its own: the page
/// makes a new one for another account and hands it new props when the books or the date change.
class AccountPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        Account account;
        LocalDate asOf;
        /// The balance on `asOf`, from the page's balances.
        Decimal balance;
        std::vector<Uuid> order;
        bool replacesList = false;
        bool archivedShown = false;
        /// The page's labels of the same books and date: roles, control gaps and each
        /// account's entries. The page keeps them alive while the panel shows them.
        const ChartRows::Labels* labels = nullptr;
        /// Which state of the books and date `labels` belong to: the page counts up each time it
        /// works them out again. The panel builds its content again only when this, the account,
        /// the date or the panel's place changes; a new `order` alone (a search typed) moves
        /// only the stepping buttons.
        std::uint64_t generation = 0;
    };
    AccountPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    void setProps(Props props);

    std::function<void(const Uuid&)> select;
    std::function<void()> showArchived;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    // The content's sections, each for the account shown with its role and activity.
    QWidget* panelHeader(const std::optional<AccountRole>& role);
    /// The name, the breadcrumb, the balance and the status line.
    QWidget* panelTitle(QWidget* body, const std::optional<AccountRole>& role,
                        const AccountPanelModel::Activity& activity,
                        const std::optional<std::pair<Decimal, bool>>& gap);
    /// The notice and the cards the account calls for: its balance history, currencies, control
    /// check and holdings.
    void addPanelCards(QVBoxLayout* bodyColumn, QWidget* body, const std::optional<AccountRole>& role,
                       const AccountPanelModel::Activity& activity, std::span<const JournalEntry* const> entries,
                       const ChartRows::Labels& labels);
    QWidget* panelFacts(QWidget* body, const std::optional<AccountRole>& role,
                        const AccountPanelModel::Activity& activity);
    QWidget* panelFooter(const std::optional<AccountRole>& role, const AccountPanelModel::Activity& activity);
    // Enables Previous and Next for the account's place in `order`.
    void updateStepping();
    [[nodiscard]] std::optional<std::size_t> position() const;
    // The entries of any status with a line on account `id`, from the page's labels.
    [[nodiscard]] std::span<const JournalEntry* const> entriesOf(const Uuid& id) const;
    QWidget* recentActivity(const PanelCards::Recent& recent, QWidget* parent);
    QWidget* currencyCard(const Workspace& books, const Account& account, QWidget* parent);
    QWidget* controlCheckBox(const ControlCheck& check, const CurrencyCode& reporting, QWidget* parent);
    void setArchived(bool archived);
    void confirmArchive();
    void confirmDelete();
    AppStore& store_;
    ViewContext& context_;
    Props props_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    QPointer<QWidget> previous_;
    QPointer<QWidget> next_;
    bool built_ = false;
};

} // namespace kelvo
