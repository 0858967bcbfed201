#pragma once

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

#include "app/views/chart/model/ChartRows.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class AccountPanel;
class ActionEmptyState;
class AppStore;
class AsOfPicker;
class ChartList;
class DetailSplit;
class FilterChip;
class HeaderButton;
class ListSummaryBar;
class NoticeCard;
class SearchField;
class TextLabel;

/// The chart of accounts page: type tabs and "New account" in the header, a filter bar with
/// the search, the as-of date and two chips, the summary strip, and the list of type sections
/// with the selected account's panel beside it or in its place. What it shows lives in the
/// store's `ChartState`; the balances are worked out once per state of the books and date, so
/// changing the tab, the filters or the search walks no entry again.
class ChartOfAccountsView : public ScreenBase {
    Q_OBJECT
public:
    ChartOfAccountsView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~ChartOfAccountsView() override;

    [[nodiscard]] ChartList* list() const { return list_; }
    [[nodiscard]] SearchField* searchField() const { return search_; }

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildFilterBar(QWidget* bar);
    void refreshHeader();
    void refreshPanel(const Account* selected, bool replacesList);
    void openGroupMenu(AccountType type, const std::string& name, QRect anchor);
    void confirmRemoveGroup(AccountType type, const std::string& name);
    void openMerge(AccountType type, const std::string& name);
    void openNewAccount(std::optional<std::string> group, AccountType type);
    [[nodiscard]] bool starterDismissed() const;

    AppStore& store_;
    // The balances and labels of one state of the books and date, made again when either moves.
    bool booksChanged_ = true;
    std::unique_ptr<ChartBasis> basis_;
    std::unique_ptr<ChartRows::Labels> labels_;
    std::unique_ptr<ChartTree> tree_;
    // Counts the times the basis and labels were worked out, so the panel knows when to build again.
    std::uint64_t generation_ = 0;

    QWidget* trailing_ = nullptr;
    QWidget* tabs_ = nullptr;
    QWidget* tabMenu_ = nullptr;
    HeaderButton* newAccount_ = nullptr;
    SearchField* search_ = nullptr;
    AsOfPicker* asOf_ = nullptr;
    FilterChip* hideUnused_ = nullptr;
    FilterChip* showArchived_ = nullptr;
    ListSummaryBar* summary_ = nullptr;
    QWidget* starter_ = nullptr;
    QWidget* fiscalHolder_ = nullptr;
    NoticeCard* fiscalNote_ = nullptr;
    ChartList* list_ = nullptr;
    QWidget* scopeRow_ = nullptr;
    TextLabel* scope_ = nullptr;
    ActionEmptyState* noResults_ = nullptr;
    ActionEmptyState* nothing_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QPointer<AccountPanel> panel_;
    std::optional<Uuid> panelAccount_;
};

} // namespace kelvo
