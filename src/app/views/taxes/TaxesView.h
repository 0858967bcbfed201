#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "app/store/state/TaxesState.h"
#include "app/views/kit/ScreenBase.h"
#include "app/views/taxes/model/HistoryTab.h"
#include "app/views/taxes/model/SummaryTab.h"
#include "app/views/taxes/model/TaxesPageModel.h"

class QStackedWidget;

namespace kelvo {

class AppStore;
class CodesTabView;
class DetailSplit;
class HeaderButton;
class HistoryBar;
class HistoryTabView;
class ListSummaryBar;
class ReservePanel;
class SummaryTabView;
class Tabs;
class TaxAccountChecks;
class TaxReturnPanel;
class TextLabel;

/// The Taxes page: the header with its tabs and one action, the summary bar of what is owed
/// and what to set aside, the Summary, History or Tax codes tab, and the standing note that
/// the figures are no tax advice. A selected return or the income tax reserve opens its panel
/// beside the list, or in its place when the page is narrow. What the page shows (tab,
/// selection, History filter and year) is the store's `TaxesState`, cleared when the user
/// leaves the screen. The returns and figures are worked out once per change of the books or
/// of today. The store and context outlive the page.
class TaxesView : public ScreenBase {
    Q_OBJECT
public:
    TaxesView(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~TaxesView() override;

    [[nodiscard]] const TaxesPageModel::Figures& figures() const noexcept { return figures_; }
    /// The panel open now, if any.
    [[nodiscard]] TaxReturnPanel* returnPanel() const;
    [[nodiscard]] ReservePanel* reservePanel() const;
    [[nodiscard]] SummaryTabView* summaryTab() const { return summary_; }
    [[nodiscard]] HistoryTabView* historyTab() const { return history_; }
    [[nodiscard]] CodesTabView* codesTab() const { return codes_; }
    /// The posted lines carrying each tax code, counted once per state of the books (none until
    /// the Tax codes tab is shown).
    [[nodiscard]] std::shared_ptr<const std::unordered_map<Uuid, int>> codeLineCounts() const { return codeLines_; }

    /// Shows `tab` (closing the panel).
    void setTab(const std::string& tab);
    /// Opens the panel of `key` (a return's id or "income-tax-reserve"); none closes it.
    void select(std::optional<std::string> key);
    /// Opens the export sheet on the return the header's button picks.
    void exportForAccountant();

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void recompute();
    void refreshPanel(const TaxesState& state, double width);
    void openHistory(const std::string& filter, bool allYears);
    void openLater(std::string tab, std::string key);
    void dismissMatch(const Uuid& entryID);
    [[nodiscard]] std::set<std::string> seenMatches() const;

    AppStore& store_;
    TaxesPageModel::Figures figures_;
    std::unique_ptr<TaxAccountChecks> checks_;
    bool dirty_ = true;
    int booksRevision_ = 0;
    std::shared_ptr<const std::unordered_map<Uuid, int>> codeLines_;
    /// The books revision `codeLines_` was counted for.
    int codeLinesRevision_ = 0;
    SummaryTab::Tab summaryModel_;
    HistoryTab::Tab historyModel_;

    Tabs* tabs_ = nullptr;
    HeaderButton* newCode_ = nullptr;
    HeaderButton* export_ = nullptr;
    ListSummaryBar* summaryBar_ = nullptr;
    HistoryBar* historyBar_ = nullptr;
    QStackedWidget* lists_ = nullptr;
    SummaryTabView* summary_ = nullptr;
    HistoryTabView* history_ = nullptr;
    CodesTabView* codes_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QPointer<TaxReturnPanel> returnPanel_;
    QPointer<ReservePanel> reservePanel_;
};

} // namespace kelvo
