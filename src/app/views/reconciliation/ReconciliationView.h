#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/ScreenBase.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

class ActionEmptyState;
class ADropdown;
class AgentBanner;
class AppStore;
class HeaderButton;
class ListSummaryBar;
class PanelMoreMenu;
class ReconciliationEmptyState;
class ReconciliationFilterBar;
class ScrollArea;
class SessionTabs;
class StartColumn;
class StatementListHeader;
class StatementListView;
class SummaryHolder;
class SummaryPanel;

/// The Reconciliation page: the money account and currency to reconcile, and either the
/// start column (success card, start or in-progress card, history) or the ticking screen of
/// the statement in progress (list beside the summary panel, or a compact bar over one of them
/// on a narrow page). Without money accounts it shows its empty state. What it works with
/// lives in the store's `ReconciliationState`; every change of the books goes through the
/// store as one undoable step.
class ReconciliationView : public ScreenBase {
    Q_OBJECT
public:
    ReconciliationView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~ReconciliationView() override;

    [[nodiscard]] StatementListView* list() const { return list_; }
    [[nodiscard]] SummaryPanel* summary() const { return summary_; }
    [[nodiscard]] StartColumn* startColumn() const { return start_; }

    /// Ticks (`on` true), unticks (false) or flips (none) the lines in the stored reconciliation
    /// `id`, as one step titled "Couldn’t update".
    void toggle(const std::vector<Uuid>& ids, const Uuid& id, std::optional<bool> on);
    /// Finishes the reconciliation `id` today; first saves a balance typed in the summary and not
    /// saved yet, and then finishes only when that left the figures as they were.
    void finish(const Uuid& id);
    /// Asks, then discards the reconciliation in progress `id`.
    void discard(const Uuid& id);

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildBody();
    void start();
    void ensureShown();
    void pickAccount(const Uuid& id);
    void addMissing(const Uuid& id, const std::optional<StatementLineNote>& line,
                    const std::optional<std::string>& agent);
    void reopen(const Account& account);
    void refreshHeader(const Reconciliation* session, const Account* account);
    void refreshSession(const Reconciliation& session, const Account& account);

    /// The account, currency and last finished statement the statement date was last proposed
    /// for: the date moves past that statement only when one of them changes.
    struct ProposedFor {
        Uuid accountID;
        CurrencyCode currency;
        std::optional<Uuid> lastID;
        friend bool operator==(const ProposedFor&, const ProposedFor&) = default;
    };

    AppStore& store_;
    std::optional<ProposedFor> proposedFor_;
    std::shared_ptr<const ReconciliationStatus> status_;
    std::optional<Uuid> sessionID_;
    bool shownOnce_ = false;
    bool keysToLines_ = false; // a statement started or taken up: its lines take the keys once shown

    SessionTabs* tabs_ = nullptr;
    HeaderButton* save_ = nullptr;
    PanelMoreMenu* more_ = nullptr;
    HeaderButton* finish_ = nullptr;
    QWidget* body_ = nullptr;
    ScrollArea* emptyScroll_ = nullptr;
    ReconciliationEmptyState* empty_ = nullptr;
    QWidget* content_ = nullptr;
    ReconciliationFilterBar* filter_ = nullptr;
    ScrollArea* startScroll_ = nullptr;
    StartColumn* start_ = nullptr;
    QWidget* session_ = nullptr;
    AgentBanner* banner_ = nullptr;
    ListSummaryBar* compactBar_ = nullptr;
    QWidget* listPane_ = nullptr;
    StatementListHeader* listHeader_ = nullptr;
    StatementListView* list_ = nullptr;
    ActionEmptyState* listEmpty_ = nullptr;
    SummaryHolder* holder_ = nullptr;
    SummaryPanel* summary_ = nullptr;
};

} // namespace kelvo
