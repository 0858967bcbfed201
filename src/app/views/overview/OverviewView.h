#pragma once

#include <memory>
#include <optional>

#include "app/store/OverviewParts.h"
#include "app/views/kit/ScreenBase.h"
#include "app/views/overview/model/OverviewFigure.h"
#include "app/views/overview/model/OverviewLayout.h"

class QLabel;
class QStackedWidget;

namespace kelvo {

class AccountsCard;
class AppStore;
class CashChartCard;
class FigureTilesView;
class HeaderButton;
class MonthProfitCard;
class NeedsAttentionCard;
class OverviewBooks;
class SetupCard;
class TargetsCard;
class TextLabel;

/// The dashboard under the overview's header: the setup card while the setup is unfinished, the
/// figure tiles, then the cash chart, the needs-attention card, the month profit, targets and
/// accounts cards in the wide layout (from a page width of 1100) or the narrow one. It places
/// the cards itself and is as tall as they need.
class OverviewDashboard : public QWidget {
    Q_OBJECT
public:
    explicit OverviewDashboard(QWidget* parent = nullptr);
    [[nodiscard]] SetupCard* setupCard() const { return setup_; }
    [[nodiscard]] FigureTilesView* tiles() const { return tiles_; }
    [[nodiscard]] CashChartCard* chart() const { return chart_; }
    [[nodiscard]] NeedsAttentionCard* attention() const { return attention_; }
    [[nodiscard]] MonthProfitCard* profit() const { return profit_; }
    [[nodiscard]] TargetsCard* targets() const { return targets_; }
    [[nodiscard]] AccountsCard* accounts() const { return accounts_; }
    void setLayout(bool wide, bool showsSetupCard);
    /// Places the cards for the current width and fixes the dashboard's height.
    void place();
    [[nodiscard]] bool isWide() const { return wide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SetupCard* setup_;
    FigureTilesView* tiles_;
    CashChartCard* chart_;
    NeedsAttentionCard* attention_;
    MonthProfitCard* profit_;
    TargetsCard* targets_;
    AccountsCard* accounts_;
    bool wide_ = true;
    bool showsSetup_ = false;
};

/// The home screen: the header with the month, the reporting currency and "New transaction",
/// over the guided setup or the dashboard. Every card is computed afresh from the books when
/// they, the day, a preference or the page width change.
class OverviewView : public ScreenBase {
    Q_OBJECT
public:
    OverviewView(AppStore& store, ViewContext& context, OverviewParts parts, QWidget* parent = nullptr);
    ~OverviewView() override;

    [[nodiscard]] OverviewDashboard* dashboard() const { return dashboard_; }
    /// True while the guided setup is the body.
    [[nodiscard]] bool showsSetup() const { return showsSetup_; }
    /// The chosen figure of the third tile, as the preference holds it.
    [[nodiscard]] OverviewFigure figure() const;
    /// Refreshes at once (tests and the snapshot renderer).
    void refreshNow() { refresh(); }

protected:
    void refresh() override;
    void onAppear() override;
    void onLeave() override;

private:
    void buildHeader();
    void showSetup(bool setup);
    void fillDashboard();
    AppStore& store_;
    OverviewParts parts_;
    /// The cards' figures of one books state, day and language, worked out once: a refresh for
    /// the width, the chat or the back stack only lays them out again. The chosen figure's tiles
    /// and the chart's span are worked out again when those preferences change.
    struct Figures;
    void resetFigures();
    std::shared_ptr<const OverviewBooks> books_;
    std::unique_ptr<Figures> figures_;
    QStackedWidget* body_;
    QWidget* setupPage_;
    QWidget* setupFlow_ = nullptr;
    OverviewDashboard* dashboard_;
    QLabel* monthLine_;
    HeaderButton* newTransaction_;
    bool showsSetup_ = false;
    bool visible_ = false;
    OverviewLayout::SetupSeen seen_;
    bool attentionStale_ = true;
};

} // namespace kelvo
