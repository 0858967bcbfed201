#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/store/ReportScreens.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/reports/KeyFiguresStrip.h"
#include "app/views/reports/ReportBody.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/ReportTable.h"
#include "support/CutFigures.h"
#include "support/DemoWindow.h"
#include "support/LargeFigureBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::figures_on_screen_test {
namespace {

// The report screens over books of nine-figure amounts and one of twenty-three digits, in the
// default window and the least one: every figure of the table and of its result line is drawn
// whole, in a cell at least as wide as the figure in the font it is drawn in, the cells within
// the line beside the label's least room; and no figure is painted cut short.
TEST(FiguresOnScreenTest, TheReportScreensShowEveryFigureWholeInEveryWindow) {
    const test::ScopedLanguage english{AppLanguage::en};
    const test::LargeBooks large;
    const struct {
        ReportKind kind;
        bool compared; // against the period before
    } cases[] = {
        {ReportKind::profitAndLoss, false}, {ReportKind::profitAndLoss, true}, {ReportKind::balanceSheet, true},
        {ReportKind::cashFlow, false},      {ReportKind::trialBalance, false}, {ReportKind::receivablesAging, false},
        {ReportKind::realizedGains, false},
    };
    for (const test::WindowSize& size : test::windowSizes) {
        test::DemoWindow w(size.size, large.books);
        w.store->setToday(large.today);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(size.name) + " · " + std::string(enumName(c.kind)) +
                         (c.compared ? " compared" : ""));
            AppStore& store = *w.store;
            const Screen screen = reportScreen(c.kind);
            store.setScreen(screen);
            ReportOptions options = ReportOptionsStore::options(store, c.kind);
            options.preset = DatePreset::thisMonth;
            if (c.compared) options.comparison = ReportComparison::previousPeriod;
            ReportOptionsStore::setOptions(store, options, c.kind);
            test::letEventsRun();
            auto* body = w.page()->findChild<ReportBody*>();
            ASSERT_TRUE(body);
            auto* table = body->findChild<ReportTableList*>();
            ASSERT_TRUE(table);
            const ReportTableFit& fit = body->fit();

            // The figure cells end inside the line, leaving the label its least room.
            const double line = table->viewport()->width() - 24;
            EXPECT_LE(fit.figures, line - std::min(fit.labelMin, std::floor(line * 0.4)) + 0.5)
                << fit.figures << " of " << line;

            const QFont figureFont = reportFigureFont(fit.figurePixels(13), false);
            const QFont semibold = reportFigureFont(fit.figurePixels(13), true);
            int figures = 0;
            for (const ReportRowView& row : table->tableModel()->rows()) {
                const QFont& font = row.look.semiboldFigures ? semibold : figureFont;
                for (const ReportCell& cell : row.cells) {
                    if (row.captions) continue;
                    ++figures;
                    EXPECT_LE(Painting::textWidth(font, cell.text), fit.width) << cell.text.toStdString();
                }
                if (row.change) {
                    EXPECT_LE(Painting::textWidth(font, row.change->change.text), fit.width)
                        << row.change->change.text.toStdString();
                    if (row.change->percent)
                        EXPECT_LE(Painting::textWidth(font, row.change->percent->text), fit.percentWidth)
                            << row.change->percent->text.toStdString();
                }
            }
            EXPECT_GT(figures, 0);
            const Report report = ReportOptionsStore::report(store, c.kind);
            const std::optional<ReportRowView> result =
                ReportRowViews::result(ReportOptionsStore::context(store), report, fit, options.showsCodes);
            if (result) {
                const QFont resultFont = reportFigureFont(fit.figurePixels(16), true);
                for (const ReportCell& cell : result->cells)
                    EXPECT_LE(Painting::textWidth(resultFont, cell.text), fit.width) << cell.text.toStdString();
            }

            // As painted: the table, its result line and the key figures above it.
            for (QWidget* part :
                 {static_cast<QWidget*>(table->viewport()), static_cast<QWidget*>(body->findChild<ReportResultLine*>()),
                  static_cast<QWidget*>(body->findChild<KeyFiguresStrip*>())}) {
                ASSERT_TRUE(part);
                for (const std::string& cut : test::cutFiguresIn(part)) ADD_FAILURE() << cut;
            }
        }
    }
}

} // namespace
} // namespace kelvo::figures_on_screen_test
