#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/model/SelectOption.h"
#include "app/views/reconciliation/model/AccountState.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class ASelect;
class SearchField;
class KitButton;
class Tabs;
class TextLabel;

/// What the filter bar shows, handed over by the page at each render.
struct FilterBarProps {
    std::vector<SelectOption<Uuid>> accounts;
    std::optional<Uuid> account;
    QString accountSymbol;
    /// The account's currencies: a switcher shows for two or more.
    std::vector<CurrencyCode> currencies;
    CurrencyCode currency;
    /// Without a session: the account's state.
    std::optional<AccountState::Status> status;
    /// With a session: the statement chip's text and the search.
    std::optional<QString> statement;
    QString query;
    bool compact = false;
    bool showsSummary = false;
};

/// The bar under the page header: the account picker, the currency switcher, and either the
/// account's reconciliation state or the statement chip, the search and, in compact width, the
/// button that shows the summary in place of the list. 46 high, 24 in.
class ReconciliationFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit ReconciliationFilterBar(QWidget* parent = nullptr);
    void setProps(FilterBarProps props);
    [[nodiscard]] SearchField* search() const { return search_; }

    std::function<void(const Uuid&)> onAccount;
    std::function<void(const CurrencyCode&)> onCurrency;
    std::function<void(const QString&)> onQuery;
    std::function<void()> onToggleSummary;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FilterBarProps props_;
    ASelect* picker_;
    Tabs* currencies_;
    QWidget* status_;
    QWidget* chip_;
    SearchField* search_;
    KitButton* summary_;
    QWidget* spacer_;
};

} // namespace kelvo
