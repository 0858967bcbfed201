#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "app/views/banking/model/BankHoldings.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class AccountRowsView;
class AppStore;
class BankAccountPanel;
class BankingEmptyState;
class BankingStrip;
class DetailSplit;
class ForeignActivityView;
class HeaderButton;
class ListGroupHeader;

/// The Banking page: the money accounts (bank and cash, then cards) with their balances in
/// every currency, the summary strip, recent foreign-currency activity and the selected
/// account's panel beside the list or in its place; "New transaction", "Add account" and
/// "Import statement" in the header. Without money accounts it shows its first-run card. What
/// it remembers lives in the store's `BankingState`; the figures are worked out once per state
/// of the books and day, from the journal's lines by account.
class BankingView : public ScreenBase {
    Q_OBJECT
public:
    BankingView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~BankingView() override;

    [[nodiscard]] AccountRowsView* bankRows() const { return bankRows_; }
    [[nodiscard]] AccountRowsView* cardRows() const { return cardRows_; }
    [[nodiscard]] BankingStrip* strip() const { return strip_; }
    [[nodiscard]] ForeignActivityView* foreign() const { return foreign_; }
    [[nodiscard]] BankAccountPanel* panel() const;

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void refreshHeader(bool twoButtons);
    void refreshPanel(const Account* selected, bool replacesList);
    void select(const std::optional<Uuid>& id);
    void openRates();
    void newTransaction();

    AppStore& store_;
    std::shared_ptr<const BankingBooks> figures_;
    bool booksChanged_ = true;

    QWidget* twoButtons_ = nullptr;
    QWidget* newMenu_ = nullptr;
    HeaderButton* import_ = nullptr;
    QWidget* body_ = nullptr;
    BankingEmptyState* empty_ = nullptr;
    QWidget* content_ = nullptr;
    BankingStrip* strip_ = nullptr;
    ListGroupHeader* bankHeader_ = nullptr;
    AccountRowsView* bankRows_ = nullptr;
    ListGroupHeader* cardHeader_ = nullptr;
    AccountRowsView* cardRows_ = nullptr;
    ForeignActivityView* foreign_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QPointer<BankAccountPanel> panel_;
    std::optional<Uuid> panelAccount_;
};

} // namespace kelvo
