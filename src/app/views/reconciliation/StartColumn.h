#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

class QVBoxLayout;

namespace kelvo {

class ADateField;
class CurrencyMoneyField;
class FormRow;
class HeaderButton;
class StartCard;
class TextLabel;

/// What the start column shows, handed over by the page at each render.
struct StartColumnProps {
    const Workspace* books = nullptr;
    Account account;
    CurrencyCode currency;
    LocalDate today;
    LocalDate statementDate;
    std::string typedBalance;
    /// The reconciliation in progress, put aside; none shows the start card.
    std::optional<Reconciliation> open;
    /// The latest finished statement.
    std::optional<Reconciliation> last;
    /// The reconciliation finished a moment ago, for the success card.
    std::optional<Reconciliation> justFinished;
    /// The finished statements, latest first.
    std::vector<Reconciliation> finished;
};

/// The page's column while nothing is being ticked: the success card of a statement finished a
/// moment ago, the start card of the next statement or the card of the one put aside, and the
/// history of finished statements. At most 720 wide at the leading edge, 32 in.
class StartColumn : public QWidget {
    Q_OBJECT
public:
    explicit StartColumn(QWidget* parent = nullptr);
    void setProps(StartColumnProps props);

    std::function<void(LocalDate)> onStatementDate;
    std::function<void(const std::string&)> onBalanceTyped;
    std::function<void()> onStart;
    std::function<void(const Reconciliation&)> onContinue;
    std::function<void(const Reconciliation&)> onDiscard;
    std::function<void(LocalDate)> onCloseBooks;
    std::function<void(const Reconciliation&)> onViewLedger;
    std::function<void()> onReopen;

private:
    void rebuildAround();
    StartColumnProps props_;
    QVBoxLayout* column_;
    QWidget* success_ = nullptr;
    StartCard* start_;
    QWidget* inProgress_ = nullptr;
    QWidget* history_ = nullptr;
};

} // namespace kelvo
