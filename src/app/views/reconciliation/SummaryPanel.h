#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/reconciliation/model/Suggestions.h"
#include "app/views/reconciliation/model/SummaryModel.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

class QVBoxLayout;

namespace kelvo {

class SessionCardFrame;
class CurrencyMoneyField;
class FinishButton;
class PanelSectionTitle;
class ProgressBar;
class BoxedSymbol;
class TappableRow;
class TextLabel;
class ViewContext;

/// What the summary panel shows, handed over by the page at each render.
struct SummaryPanelProps {
    const Workspace* books = nullptr;
    Reconciliation reconciliation;
    Account account;
    /// The status of one render, shared with the page.
    std::shared_ptr<const ReconciliationStatus> status;
    LocalDate today;
    bool confirmedEmpty = false;
    /// The compact layout: the page header holds the Finish button.
    bool compact = false;
};

/// The summary beside the statement list: the account and statement, the difference in figures
/// and words, the ticks so far, how the ticked balance is built, the one suggestion against a
/// difference, and in its footer the empty-statement confirmation, why Finish waits and Finish.
/// The statement balance is typed here; it is saved on Return or when the field is left.
class SummaryPanel : public QWidget {
    Q_OBJECT
public:
    SummaryPanel(ViewContext& context, QWidget* parent = nullptr);
    void setProps(SummaryPanelProps props);

    /// A balance typed but not saved yet: the number, when it reads as one and differs from the
    /// stored balance.
    [[nodiscard]] std::optional<Decimal> pendingBalance() const;

    std::function<void(const std::vector<Uuid>&)> onTick;
    std::function<void(const std::optional<StatementLineNote>&, const std::optional<std::string>&)> onAdd;
    std::function<void()> onFinish;
    std::function<void(bool)> onConfirm;
    /// Saves the balance typed. The page shows the books it leaves before it returns: a Tab that
    /// saved it goes on among the controls they show.
    std::function<void(const Decimal&)> onBalance;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();
    void refreshSuggestion();
    SummaryPanelProps props_;
    /// What the rebuilt parts show now, so an unchanged render rebuilds nothing.
    std::vector<SummaryModel::BalanceRow> shownLines_;
    std::optional<Suggestions::Card> shownCard_;
    bool cardShown_ = false;
    std::optional<Uuid> shownID_;
    std::optional<Decimal> shownBalance_;
    QWidget* top_;
    TextLabel* name_;
    TextLabel* statement_;
    BoxedSymbol* ready_;
    QWidget* figure_;
    TextLabel* sentence_;
    QWidget* meter_;
    ProgressBar* bar_;
    TextLabel* ticked_;
    TextLabel* left_;
    TextLabel* statementLabel_;
    CurrencyMoneyField* field_;
    TextLabel* cardHint_;
    QVBoxLayout* lines_;
    TextLabel* worth_;
    QVBoxLayout* suggestion_;
    TappableRow* confirm_;
    BoxedSymbol* confirmBox_;
    TextLabel* confirmText_;
    BoxedSymbol* reasonMark_;
    TextLabel* reason_;
    FinishButton* finish_;
};

} // namespace kelvo
