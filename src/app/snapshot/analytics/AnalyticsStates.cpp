/*
 * Renders the analytics page, its month menus, its export sheet and the printed report as PNG
 * files in one folder. Each page shot first writes its range to the standard preferences and then
 * builds its own store, for the view is handed a month offset but no range. The menus, the export
 * sheet and the PDF pages come later and share one store of the demo books. A window under 1200
 * wide ends the run after two page shots, and both ways out set the stored range to 12.
 */
#include "app/snapshot/analytics/AnalyticsStates.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/store/AppStore.h"
#include "app/views/analytics/AnalyticsView.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/AnalyticsPrint.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// One page shot. `range` counts months, `offset` moves the month shown, so -1 is the month before,
// and `name` becomes the file name without its extension.
struct PageShot {
    const char* name;
    int range;
    int offset;
    bool sidebarFolded;
    bool chatOpen;
    bool blank;
    QSizeF size;
};

Workspace blankBooks() {
    Workspace books;
    books.id = Uuid::random();
    books.name = "New books";
    books.reporting = CurrencyCode::usd();
    return books;
}

// Hands the view the functions that read and write the report options, so the page reaches them
// through ReportOptionsStore.
AnalyticsParts parts() {
    AnalyticsParts made;
    made.reportOptions = &ReportOptionsStore::options;
    made.setReportOptions = &ReportOptionsStore::setOptions;
    return made;
}

void shoot(const PageShot& shot, const std::filesystem::path& folder) {
    AnalyticsRange::store(Preferences::standard(), shot.range);
    const std::unique_ptr<AppStore> books = store(shot.blank ? blankBooks() : SampleData::demo());
    books->setScreen(Screen::analytics);
    // toggleSidebar flips the state, so it is called just when the store differs from what the
    // shot asks for.
    if (books->isSidebarCollapsed() != shot.sidebarFolded) books->toggleSidebar(false);
    books->setChatOpen(shot.chatOpen);
    // Copied to a local so that the page factory holds the number itself and no reference to the
    // shot.
    const int offset = shot.offset;
    render(rootView(*books, Screen::analytics,
                    [offset](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
                        return new AnalyticsView(store, context, parts(), offset);
                    }),
           shot.size, folder / (std::string(shot.name) + ".png"));
}

// A month menu alone on the elevated background, at its own size.
class MenuFrame : public QWidget {
public:
    explicit MenuFrame(MonthSwitcherProps props) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* menu = new MonthSwitcherMenu(std::move(props), this);
        // A pick does nothing here, as no page stands behind the menu.
        menu->onPick = [](LocalDate) {};
        layout->addWidget(menu);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    }
};

} // namespace

void renderAnalyticsStates(const std::filesystem::path& folder) {
    const SnapshotSize window = windowSize();
    if (window.width < 1200) {
        const QSizeF narrow(window.width, 2150);
        shoot({"analytics-narrow", 12, 0, false, false, false, narrow}, folder);
        shoot({"analytics-narrow-previous-month", 12, -1, false, false, false, narrow}, folder);
        // The return below skips the reset further down, so this path needs its own.
        AnalyticsRange::store(Preferences::standard(), 12);
        return;
    }
    const QSizeF page(1440, 1340);
    shoot({"analytics-screen", 12, 0, false, false, false, page}, folder);
    shoot({"analytics-previous-month", 12, -1, false, false, false, page}, folder);
    shoot({"analytics-6-months", 6, 0, false, false, false, page}, folder);
    shoot({"analytics-24-months", 24, 0, false, false, false, page}, folder);
    shoot({"analytics-chat", 12, 0, true, true, false, QSizeF(1440, 2150)}, folder);
    shoot({"analytics-blank", 12, 0, false, false, true, QSizeF(1440, 700)}, folder);

    AnalyticsRange::store(Preferences::standard(), 12);
    const std::unique_ptr<AppStore> books = store(SampleData::demo());
    const LocalDate thisMonth = books->today().startOfMonth();
    const AnalyticsBooks indexed(books->workspace());
    // Books without a start for analytics fall back to the current month, which gives the menus a
    // span of one month.
    const LocalDate startMonth = indexed.analyticsStart().value_or(thisMonth).startOfMonth();
    const QString booksStart = kelvo::tr("Books start %@", AnalyticsText::date(startMonth, "yMMM"));
    struct Menu {
        const char* name;
        MonthSwitcherProps props;
    };
    // The first two menus share a span and differ in the month they show: its last and its first.
    // The third has no span and shows the month three after the current one, so December 2026
    // would give March 2027.
    const std::array<Menu, 3> menus{{
        {"this-month", {thisMonth, thisMonth, {startMonth, thisMonth}, booksStart, 1200}},
        {"first-year", {startMonth, thisMonth, {startMonth, thisMonth}, booksStart, 1200}},
        {"calendar",
         {thisMonth.addingMonths(3), thisMonth, {}, kelvo::tr("Today is %@", AnalyticsText::date(books->today(), "MMMd", false)),
          1200}},
    }};
    for (const Menu& menu : menus) {
        const MonthSwitcherProps props = menu.props;
        render([props](ViewContext&) -> QWidget* { return new MenuFrame(props); }, std::nullopt,
               folder / ("month-menu-" + std::string(menu.name) + ".png"));
    }

    // The export sheet as the page opens it for its twelve months, and the pages it prints.
    ExportTarget insight;
    insight.kind = ExportTarget::Kind::insight;
    insight.insight = "Analytics";
    insight.months = 12;
    AppStore* host = books.get();
    render(
        [host, insight](ViewContext&) -> QWidget* {
            auto* sheet = new ExportSheet(*host, insight, ExportParts{}, {});
            // The render gets no size, so the width is fixed on the sheet itself.
            sheet->setFixedWidth(480);
            return sheet;
        },
        std::nullopt, folder / "analytics-export.png");
    ReportWriterOptions print;
    print.branded = true;
    print.commentary = true;
    print.paper = PaperSize::letter;
    print.landscape = false;
    const std::vector<PrintedPage> pages = ReportPaper::analyticsPages(
        ReportOptionsStore::context(*books), std::nullopt, 12, allAnalyticsSections(), print, 1, 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PrintedPage& page = pages[i];
        // 612 by 792 is US Letter at 72 points an inch, 8.5 × 72 and 11 × 72, upright as the print
        // options ask; another paper there needs another size here. Files count from 1, so the
        // first page is analytics-pdf-1.png.
        Extras::pageShot(
            QSizeF(612, 792), [&page](QPainter& painter) { ReportPaper::paint(painter, page); },
            folder / ("analytics-pdf-" + std::to_string(i + 1) + ".png"));
    }
}

} // namespace kelvo::Snapshot
