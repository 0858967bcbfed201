#pragma once

#include <memory>
#include <optional>

#include "app/store/AnalyticsParts.h"
#include "app/views/analytics/AnalyticsActions.h"
#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/ScreenBase.h"

class QWidget;

namespace kelvo {

class AppStore;
class ASegmented;
class HeaderButton;
class MonthSwitcher;
class ScrollArea;
class TextLabel;

/// The analytics screen: the month switcher, the range control and the export over a column of
/// cards that all read one model of the chosen month and range, or the blank page while nothing
/// is booked. The range is kept in the preferences; the month is the screen's own paging offset,
/// back at today's month whenever the screen is made.
class AnalyticsView : public ScreenBase {
    Q_OBJECT
public:
    AnalyticsView(AppStore& store, ViewContext& context, AnalyticsParts parts, int offset = 0,
                  QWidget* parent = nullptr);
    ~AnalyticsView() override;

    /// Months between today's month and the selected one: 0 or negative.
    [[nodiscard]] int offset() const { return offset_; }
    /// The range as stored; the cards show `AnalyticsRange::effective` of it.
    [[nodiscard]] int storedRange() const;
    /// The model of the last drawing; none while the blank page shows.
    [[nodiscard]] const AnalyticsModel* model() const { return model_ ? &*model_ : nullptr; }
    /// The lowest offset the books allow.
    [[nodiscard]] int earliest() const;

    /// Selects the month of `date`, kept within the books and today's month.
    void openMonth(LocalDate date);
    /// A profit chart column: in quarters, back to 12 months at the quarter's last month (or
    /// today's when earlier); else the period's month.
    void pickProfit(const ProfitPeriod& period);
    /// Opens the report of `kind` over `from` through `to`.
    void openReport(ReportKind kind, LocalDate from, LocalDate to);
    /// Opens the chat and asks what moved net income into the selected month.
    void explain();
    /// Refreshes at once (tests and the snapshot renderer).
    void refreshNow() { refresh(); }

protected:
    void refresh() override;

private:
    void buildHeader();
    void refreshHeader(bool blank);
    void rebuildPage(bool blank);
    void setRange(int range);
    void openTransactions(std::optional<Uuid> account, const QString& origin);
    AppStore& store_;
    AnalyticsParts parts_;
    AnalyticsActions actions_;
    int offset_ = 0;
    /// The indexed books of the store's current books; made again after they change.
    std::unique_ptr<AnalyticsBooks> books_;
    std::optional<AnalyticsModel> model_;
    /// What the shown page was built for, to build it again only when that changes.
    struct PageKey;
    std::unique_ptr<PageKey> shown_;
    ScrollArea* scroll_;
    MonthSwitcher* switcher_;
    HeaderButton* back_;
    TextLabel* currency_;
    ASegmented* range_;
    HeaderButton* export_;
};

} // namespace kelvo
