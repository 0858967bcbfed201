/*
 * Draws the home screen, and its cash chart alone, to PNG files from workspaces built in memory. A
 * workspace is moved into a store, and a fresh page is built over that store for each picture, so
 * one store can serve several shots. Some variants come from the workspace itself, others from the
 * shared standard preferences, which are set just before a shot and removed afterwards. The order
 * of the calls therefore decides what a picture shows.
 */
#include "app/snapshot/overview/OverviewStates.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSizeF>
#include <QVBoxLayout>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/kit/Theme.h"
#include "app/views/overview/CashChartCard.h"
#include "app/views/overview/FigureTilesView.h"
#include "app/views/overview/OverviewView.h"
#include "app/views/overview/model/CashChartModel.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/setup/SetupScreens.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

std::unique_ptr<AppStore> makeStore(Workspace books) {
    std::unique_ptr<AppStore> made = store(std::move(books));
    // Toggled only when collapsed, so a sidebar that is already open stays open in the pictures.
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    made->setScreen(Screen::overview);
    return made;
}

struct Shot {
    const char* name;
    QSizeF size;
    bool opensMenu = false;
};

void shoot(AppStore& store, const Shot& shot, const std::filesystem::path& folder) {
    // Copied out so that the page builder captures one plain bool and holds no reference to the
    // shot.
    const bool opensMenu = shot.opensMenu;
    render(rootView(store, Screen::overview,
                    [opensMenu](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                        OverviewParts parts = overviewAttentionParts();
                        parts.setupFlow = setupFlowPart([]() -> AgentChat& { return shotChat(); });
                        auto* view = new OverviewView(books, context, std::move(parts));
                        if (opensMenu) {
                            FigureMenu* menu = view->dashboard()->tiles()->menu();
                            // Queued, so the list opens when the event loop next runs, after the
                            // view has been handed back, and not while the page is still being
                            // built. The menu is the context object, so Qt drops the call if the
                            // menu is destroyed first.
                            QMetaObject::invokeMethod(menu, [menu] { menu->openList(); }, Qt::QueuedConnection);
                        }
                        return view;
                    }),
           shot.size, folder / (std::string(shot.name) + ".png"));
}

// The cash chart alone: 720 wide on the app background, inset 20.
class ChartFrame : public QWidget {
public:
    ChartFrame(const OverviewBooks& books, int span, const QString& hovered) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(20, 20, 20, 20);
        chart_ = new CashChartCard(this);
        chart_->setChart(CashChartModel::chart(books, span), books.reporting());
        chart_->setHovered(hovered);
        // The fixed size keeps the layout from stretching the chart; with a margin of 20 on both
        // sides the frame needs 720 + 40 = 760 in width.
        chart_->setFixedSize(720, chart_->heightFor(720));
        column->addWidget(chart_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
    }

private:
    // Owned by the frame through Qt's parent link, so it needs no delete here.
    CashChartCard* chart_;
};

} // namespace

void renderOverviewStates(const std::filesystem::path& folder) {
    Preferences& preferences = Preferences::standard();
    const SnapshotSize window = windowSize();
    const QSizeF full(window.width, window.height);

    const std::unique_ptr<AppStore> demo = makeStore(SampleData::demo());
    shoot(*demo, {"overview", full}, folder);
    shoot(*demo, {"overview-narrow", QSizeF(1000, 1300)}, folder);
    shoot(*demo, {"overview-figure-menu", full, true}, folder);
    // Each shoot builds a new view over the same store, so the preference has to be in place
    // before the call.
    preferences.set(overviewFigureKey, JSONValue("revenueTTM"));
    shoot(*demo, {"overview-figure-ttm", full}, folder);
    preferences.set(overviewFigureKey, JSONValue("investments"));
    shoot(*demo, {"overview-investments-tile", full}, folder);
    // Removed before the other books are drawn, so that their pictures don't inherit the
    // investments figure.
    preferences.remove(overviewFigureKey);

    Workspace skipped = SampleData::demo();
    // Books without tax codes whose setup was set aside: the step left is the tax codes.
    skipped.setup = SetupProgress{};
    // Has to follow the reset above, which would clear the flag again if it came later.
    skipped.setup.isSkipped = true;
    skipped.taxCodes = {};
    const std::unique_ptr<AppStore> skippedStore = makeStore(std::move(skipped));
    shoot(*skippedStore, {"overview-setup-card", full}, folder);

    Workspace newBooks;
    newBooks.reporting = CurrencyCode::usd();
    const std::unique_ptr<AppStore> fresh = makeStore(std::move(newBooks));
    shoot(*fresh, {"overview-guided-setup", full}, folder);
    // Differs from the new books above in the skipped flag alone.
    Workspace blank;
    blank.reporting = CurrencyCode::usd();
    blank.setup.isSkipped = true;
    const std::unique_ptr<AppStore> blankStore = makeStore(std::move(blank));
    shoot(*blankStore, {"overview-empty", QSizeF(1000, 1300)}, folder);
}

void renderOverviewChartHover(const std::filesystem::path& folder) {
    Preferences& preferences = Preferences::standard();
    const std::unique_ptr<AppStore> demo = makeStore(SampleData::demo());
    const OverviewBooks books(demo->workspace(), demo->today());
    const std::vector<MonthFigures> history = monthlyHistory(books.analytics(), 12, books.today());
    for (const int span : {6, 12}) {
        CashChartModel::storeSpan(preferences, span);
        // The last `span` months of the history. The twelve months fetched above cover the longer
        // span; a history shorter than `span` would put the start before its beginning.
        const std::vector<MonthFigures> range(history.end() - span, history.end());
        // Indexes of the second and the second-to-last month: 1 and 4 for six months, 1 and 10 for
        // twelve.
        const std::array<std::pair<const char*, std::size_t>, 2> positions{
            {{"early", 1}, {"late", static_cast<std::size_t>(span) - 2}}};
        for (const auto& [position, index] : positions) {
            const QString label = OverviewText::date(range.at(index).month, "LLL", true);
            // The span goes through the preference and back, so the chart is drawn from the stored
            // value while the file name uses the loop's own.
            const int stored = CashChartModel::storedSpan(preferences);
            render([&books, stored, label](ViewContext&) -> QWidget* { return new ChartFrame(books, stored, label); },
                   std::nullopt,
                   folder / ("chart-" + std::to_string(span) + "m-" + position + ".png"));
        }
    }
    preferences.remove(CashChartModel::spanKey);
}

} // namespace kelvo::Snapshot
