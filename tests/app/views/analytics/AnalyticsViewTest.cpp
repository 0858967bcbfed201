/*
 * Drives the analytics screen from the outside and checks what it shows and where its controls
 * lead. A test fills a set of books and hands a copy to Page, which builds preferences, store and
 * view around it. It then clicks a control or calls the view, and lets queued events run before
 * reading widgets that a change rebuilds. Results are read from the view's model, from the store's
 * screen, sheet and state, or from widgets found by object name. Months are given as an offset
 * from today's month, which is June 2026 in these books, so -3 is March 2026.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <variant>

#include "AnalyticsTestBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReportsState.h"
#include "app/views/analytics/AnalyticsView.h"
#include "app/views/analytics/CardParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/model/ExportTarget.h"
#include "core/money/Format.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"
#include "app/store/ShellLayout.h"
#include "core/records/RecurringItem.h"

namespace kelvo::analytics_view_test {
namespace {

using namespace test;

// The analytics screen over some books at a content width, in a window of its own.
struct Page {
    // The order of the steps matters: the range and today are stored and the width is set before
    // the view is built, so its first model already reflects them. The view gets the store and
    // context to work on, and the offset picks the month it starts at.
    explicit Page(Workspace books, LocalDate today, int range = 12, int offset = 0, double width = 1300)
        : preferences(folder / "preferences.json"), store(std::move(books), std::nullopt, options()) {
        AnalyticsRange::store(preferences, range);
        store.setToday(today);
        context.setContentWidth(width);
        AnalyticsParts parts;
        // Stands in for the chat: it opens the chat in the store and keeps the question, so a test
        // can read the text the view composed. The parameter `books` is the store here and hides
        // the constructor's workspace of the same name.
        parts.ask = [this](AppStore& books, const QString& question) {
            books.setChatOpen(true);
            asked = question;
        };
        view = std::make_unique<AnalyticsView>(store, context, parts, offset);
        view->resize(static_cast<int>(width), 900);
        view->show();
        settle();
    }
    AppStoreOptions options() {
        AppStoreOptions result;
        result.preferences = &preferences;
        return result;
    }
    // Handling an event may post further events, such as a layout request after a rebuild. Four
    // passes give such follow-ups a chance to run before a test reads geometry or looks for
    // widgets.
    static void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    // Searches the whole tree below the view and returns null when no widget has that name and
    // type, which is how tests check that a card is absent. Naming W also gives access to the
    // members of the concrete widget, such as click() or text().
    template <typename W = QWidget>
    W* find(const char* name) const {
        return view->findChild<W*>(QString::fromLatin1(name));
    }

    // The declaration order is needed: the preferences file lies in the folder, and the store is
    // given a pointer to the preferences. Members are destroyed in reverse, so the view goes
    // first, while the store and context it was built on still exist.
    TempFolder folder;
    Preferences preferences;
    AppStore store;
    ViewContext context;
    QString asked;
    std::unique_ptr<AnalyticsView> view;
};

TEST(AnalyticsViewTest, BooksWithoutBookingsShowTheBlankPageWithDimmedControls) {
    AnalyticsTestBooks books;
    Page page(books.books, books.today);
    // Without bookings there is no model at all, so code that reads model() must expect null here.
    // The range and export controls still exist but are disabled, and the earliest month is
    // today's own, offset 0.
    EXPECT_FALSE(page.view->model());
    ASSERT_TRUE(page.find("analyticsBlank"));
    EXPECT_FALSE(page.find("analyticsProfitCard"));
    EXPECT_FALSE(page.find("analyticsRange")->isEnabled());
    EXPECT_FALSE(page.find("analyticsExport")->isEnabled());
    EXPECT_EQ(page.view->earliest(), 0);

    // Page took its books by value, so this sale changes only the test's copy. The store sees it
    // when perform() assigns the entries, and the open view must then replace the blank page by
    // itself, without being rebuilt by the test.
    books.sale("2026-06-02", "100");
    page.store.perform(QStringLiteral("Book"), [&](Workspace& open) { open.entries = books.books.entries; });
    page.settle();
    ASSERT_TRUE(page.view->model());
    EXPECT_TRUE(page.find("analyticsProfitCard"));
    EXPECT_TRUE(page.find("analyticsRange")->isEnabled());
}

TEST(AnalyticsViewTest, MonthsArePickedWithinTheBooksAndTodaysMonth) {
    AnalyticsTestBooks books;
    books.sale("2026-02-10", "100");
    Page page(books.books, books.today);
    // The first booking is in February 2026 and today is in June, so the earliest offset is 2 - 6
    // = -4. Requests outside -4 to 0 are clamped: June 2025 lands on February 2026, and January
    // 2027 lands on today's month.
    EXPECT_EQ(page.view->earliest(), -4);
    page.view->openMonth(LocalDate(2025, 6, 1));
    page.settle();
    EXPECT_EQ(page.view->offset(), -4);
    EXPECT_EQ(page.view->model()->month, LocalDate(2026, 2, 1));
    EXPECT_TRUE(page.find("analyticsBackToToday")->isVisible());
    page.view->openMonth(LocalDate(2027, 1, 1));
    page.settle();
    EXPECT_EQ(page.view->offset(), 0);
    EXPECT_FALSE(page.find("analyticsBackToToday")->isVisible());
}

TEST(AnalyticsViewTest, AQuarterClickGoesBackToTwelveMonthsAtItsLastMonth) {
    AnalyticsTestBooks books;
    books.sale("2024-02-10", "100");
    Page page(books.books, books.today, 24);
    // A range of 24 months shows quarters instead of months, which is what makes a click on a
    // quarter possible.
    ASSERT_TRUE(page.view->model()->quarterly);
    ProfitPeriod quarter;
    quarter.start = LocalDate(2025, 10, 1);
    quarter.end = LocalDate(2025, 12, 31);
    page.view->pickProfit(quarter);
    page.settle();
    // The pick changes the stored preference as well as the page, so the range of 12 outlasts this
    // view. The month opened is the one the quarter ends in: October to December 2025 opens
    // December.
    EXPECT_EQ(AnalyticsRange::stored(page.preferences), 12);
    EXPECT_EQ(page.view->model()->month, LocalDate(2025, 12, 1));
    EXPECT_FALSE(page.view->model()->quarterly);

    // The first pick left the range at 12 and the page at December 2025, so both are put back
    // before the second pick. This quarter is the current one, and its last month, June 2026, is
    // also the latest month the page can open.
    AnalyticsRange::store(page.preferences, 24);
    page.view->openMonth(books.today);
    page.settle();
    quarter.start = LocalDate(2026, 4, 1);
    quarter.end = LocalDate(2026, 6, 30);
    page.view->pickProfit(quarter);
    page.settle();
    EXPECT_EQ(page.view->model()->month, LocalDate(2026, 6, 1));
}

TEST(AnalyticsViewTest, AnOddStoredRangeShowsTwelveMonthsButExportsAsStored) {
    AnalyticsTestBooks books;
    books.sale("2024-02-10", "100");
    Page page(books.books, books.today, 36, -2);
    // Two values live side by side: the model falls back to 12 for the stored 36, while the
    // export's target keeps 36. The offset of -2 makes the month April 2026, hence the ID's ending
    // "2026-04-01-36".
    EXPECT_EQ(page.view->model()->range, 12);
    page.find<QAbstractButton>("analyticsExport")->click();
    ASSERT_TRUE(page.store.sheet());
    // The optional has to be checked before it is dereferenced, and get_if gives null if another
    // kind of sheet is open. The pointer leads into the store's own sheet, so it is good only
    // until that sheet is replaced or closed.
    const auto* exported = std::get_if<sheets::Export>(&*page.store.sheet());
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->targetID, "insight-analytics-2026-04-01-36");

    page.find<QAbstractButton>("analyticsBackToToday")->click();
    page.settle();
    EXPECT_EQ(page.view->offset(), 0);
}

// A page moved back to an earlier month exports that month: the CSV's months end with the
// page's month, each with the revenue, costs and ending cash the page's model holds.
TEST(AnalyticsViewTest, TheExportOfAnEarlierMonthIsTheMonthOnThePage) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        AnalyticsTestBooks books;
        books.sale("2026-02-10", "100");
        books.sale("2026-03-10", "250");
        books.spend(books.rent, "2026-03-20", "40");
        books.sale("2026-06-02", "900");
        Page page(books.books, books.today, 6, -3, size.size.width() - 200);
        // This pointer is read again after the export to compare the file with the page, so the
        // page must stay on its month and range until the end of the pass.
        const AnalyticsModel* model = page.view->model();
        ASSERT_TRUE(model);
        ASSERT_EQ(model->month, LocalDate(2026, 3, 1));
        page.find<QAbstractButton>("analyticsExport")->click();
        ASSERT_TRUE(page.store.sheet());
        const auto* asked = std::get_if<sheets::Export>(&*page.store.sheet());
        ASSERT_TRUE(asked);
        // The sheet is built from the parsed ID, not from values the test knows, so the month has
        // to survive the way from page to ID to target to file.
        const std::optional<ExportTarget> target = ExportTarget::parse(asked->targetID);
        ASSERT_TRUE(target);

        auto* sheet = new ExportSheet(page.store, *target, {}, {});
        SheetInWindow shown(sheet, size.size);
        // choices() is copied into a local here, so the edit has no effect until setChoices()
        // hands it back. With the PDF off, the CSV is what the export writes.
        ExportChoices csv = sheet->choices();
        csv.pdf = false;
        sheet->setChoices(csv);
        const std::filesystem::path file = page.folder / "analytics.csv";
        // Replaces the file dialog, which would wait for a user, with a fixed path in the page's
        // temporary folder.
        sheet->savePanel = [&file](QWidget*, const QString&, bool) { return std::optional(file); };
        ASSERT_TRUE(sheet->exportNow());
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Months that aren't in the books get no line in the file, so they are left out here too.
        // The file then has one line more than there are months, and month i is found on line i +
        // 1.
        std::vector<const ProfitPeriod*> shownMonths;
        for (const ProfitPeriod& month : model->months)
            if (month.inBooks) shownMonths.push_back(&month);
        ASSERT_EQ(lines.size(), shownMonths.size() + 1);
        for (std::size_t i = 0; i < shownMonths.size(); ++i) {
            const ProfitPeriod& month = *shownMonths[i];
            // A line is matched at its two ends: the month's first day and revenue at the start,
            // the ending cash at the end. Both amounts go through Format::csv with two decimals,
            // so they compare as text.
            EXPECT_TRUE(lines[i + 1].starts_with(month.start.toString() + "," + Format::csv(month.revenue, 2)))
                << lines[i + 1];
            EXPECT_TRUE(lines[i + 1].ends_with("," + Format::csv(month.endingCash, 2))) << lines[i + 1];
        }
        // Checks the last line against a fixed figure, independent of the model: March holds the
        // sale of 250. June's 900 would show here if the export ran up to today's month instead of
        // the page's.
        EXPECT_TRUE(lines.back().starts_with("2026-03-01,250.00,")) << lines.back();
        page.store.setSheet(std::nullopt);
    }
}

TEST(AnalyticsViewTest, ReportsOpenOnTheRangeAndKeepTheirOtherOptions) {
    AnalyticsTestBooks books;
    books.sale("2024-02-10", "100");
    Page page(books.books, books.today);
    ReportOptions kept;
    kept.comparison = ReportComparison::previousYear;
    // Stores options with a comparison before the report is opened. Opening must merge into them,
    // setting the dates and the layout by month, and not start from fresh options, which would
    // lose the previous-year comparison.
    page.store.editState<ReportsState>([&](ReportsState& state) { state.reportOptions[ReportKind::profitAndLoss] = kept; });
    page.view->openReport(ReportKind::profitAndLoss, LocalDate(2025, 1, 1), LocalDate(2025, 12, 31));
    EXPECT_EQ(page.store.screen(), Screen::profitAndLoss);
    const ReportOptions& options = page.store.state<ReportsState>().reportOptions.at(ReportKind::profitAndLoss);
    EXPECT_EQ(options.customFrom, LocalDate(2025, 1, 1));
    EXPECT_EQ(options.layout, ReportLayout::byMonth);
    EXPECT_EQ(options.comparison, ReportComparison::previousYear);
    page.view->openReport(ReportKind::payablesAging, LocalDate(2025, 3, 1), LocalDate(2025, 3, 31));
    EXPECT_EQ(page.store.screen(), Screen::aging);
}

TEST(AnalyticsViewTest, ExplainOpensTheChatWithTheQuestion) {
    AnalyticsTestBooks books;
    books.sale("2026-04-10", "100");
    books.sale("2026-06-10", "300");
    Page page(books.books, books.today);
    auto* explain = page.find<QAbstractButton>("analyticsExplain");
    ASSERT_TRUE(explain);
    explain->click();
    EXPECT_TRUE(page.store.isChatOpen());
    // The question names the page's month and the one before it, even though May has no booking of
    // its own and the earlier sale was in April.
    EXPECT_TRUE(page.asked.contains(QStringLiteral("between May 2026 and June 2026")));
}

TEST(AnalyticsViewTest, CostRowsOpenTheMonthsTransactionsOfTheirAccount) {
    AnalyticsTestBooks books;
    books.sale("2026-04-10", "100");
    books.spend(books.rent, "2026-05-10", "40");
    Page page(books.books, books.today, 12, -1);
    const auto rows = page.find("analyticsOperatingCostCard")->findChildren<analytics::LinkRow*>();
    // Rent is the only account with a cost in May, so the card has exactly one row. Its click must
    // set the screen, month, account and origin together, as the list of transactions is narrowed
    // by them.
    ASSERT_EQ(rows.size(), 1);
    ASSERT_TRUE(rows.front()->button());
    rows.front()->button()->click();
    const LedgerState& state = page.store.state<LedgerState>();
    EXPECT_EQ(page.store.screen(), Screen::transactions);
    EXPECT_EQ(state.transactionsMonth, LocalDate(2026, 5, 1));
    EXPECT_EQ(state.transactionsAccountID, books.rent.id);
    EXPECT_EQ(state.transactionsOrigin, std::optional<std::string>("from Analytics · Operating cost"));
}

// In Arabic with the Arabic-Indic number style, every figure of the operating cost table (the
// amounts, the changes, the shares and the total's whole share) is written in those digits:
// never a Latin "100%" under a column of "٪٦٠".
TEST(AnalyticsViewTest, TheCostTableWritesEveryFigureInTheNumberStylesDigits) {
    // Both scopes are declared before the page and so end after it. The page's texts are made
    // while the language and the digits are in force.
    const ScopedLanguage arabic(AppLanguage::ar);
    const ScopedNumberLocale numbers(Locale("ar_EG"), false);
    AnalyticsTestBooks books;
    books.sale("2026-04-10", "100");
    // Rent rises from 30 in April to 40 in May, so the row for May has a change to write. As the
    // only cost it also makes up the whole share.
    books.spend(books.rent, "2026-04-10", "30");
    books.spend(books.rent, "2026-05-10", "40");
    Page page(books.books, books.today, 12, -1);
    QWidget* card = page.find("analyticsOperatingCostCard");
    ASSERT_TRUE(card);
    // The figures: the labels' texts and the change chips', those without words.
    std::vector<QString> shown;
    for (const QLabel* label : card->findChildren<QLabel*>())
        if (label->isVisible()) shown.push_back(label->text());
    for (const analytics::ChipLabel* chip : card->findChildren<analytics::ChipLabel*>())
        if (chip->isVisible()) shown.push_back(chip->accessibleName());
    int figures = 0;
    bool wholeShare = false;
    for (const QString& text : shown) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) continue;
        // isDigit() is true for decimal digits of any script, so Latin and Arabic-Indic figures
        // both get through to the check below, while a lone dash or sign is skipped.
        if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) continue;
        ++figures;
        wholeShare = wholeShare || text.contains(QString::fromUtf8("١٠٠"));
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            << "Latin digits in \"" << text.toStdString() << "\"";
    }
    // The loop would pass with nothing to look at, so at least four figures must have been found.
    EXPECT_GT(figures, 3);
    EXPECT_TRUE(wholeShare) << "the total's share";
}

TEST(AnalyticsViewTest, RowsWithoutAnActionAreNoButtons) {
    AnalyticsTestBooks books;
    books.sale("2026-05-10", "100");
    Page page(books.books, books.today);
    // No income recurring item: the legend's recurring row leads nowhere, and neither does one-off.
    const auto rows = page.find("analyticsRevenueCard")->findChildren<analytics::LinkRow*>();
    // none_of is true for an empty list, so without this check the test would pass on a card with
    // no rows.
    ASSERT_FALSE(rows.empty());
    for (const analytics::LinkRow* row : rows) {
        EXPECT_EQ(row->hasAction(), row->button() != nullptr);
        EXPECT_TRUE(row->findChildren<QAbstractButton*>().empty() || row->hasAction());
    }
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const analytics::LinkRow* row) { return row->hasAction(); }));
}

// A monthly retainer of `amount` from the sales account, started on `start`.
RecurringItem retainer(const AnalyticsTestBooks& books, const char* name, const char* start, const char* amount) {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = name;
    // The day of the month comes from the start date: a start on 2026-03-07 repeats on the 7th.
    item.frequency = frequency::Monthly{day(start).day()};
    item.start = day(start);
    item.amount = Money(dec(amount), CurrencyCode::usd());
    item.rate = dec("1");
    // Debiting checking and crediting sales makes the item income, which brings it onto the
    // revenue card.
    item.debitAccountID = books.checking.id;
    item.creditAccountID = books.sales.id;
    return item;
}

TEST(AnalyticsViewTest, ClientRowsWithLongNamesWrapApartFromEachOther) {
    AnalyticsTestBooks books;
    books.sale("2025-08-10", "100");
    books.books.recurring.append(retainer(books, "Brightline Co. Website retainer and hosting", "2026-03-07", "5200"));
    books.books.recurring.append(retainer(books, "Acme Robotics Retainer for support", "2026-02-03", "7500"));
    books.books.recurring.append(retainer(books, "Stripe payouts", "2026-01-06", "900"));
    for (const WindowSize& size : windowSizes) {
        // The page as wide as the window's content beside the sidebar.
        Page page(books.books, books.today, 24, 0, size.size.width() - shell::fullSidebar);
        std::vector<const analytics::LinkRow*> moves;
        // The card has other link rows too. The retainers' rows are picked out by the word "from"
        // in a label, one for each of the three items added above.
        for (const analytics::LinkRow* row : page.find("analyticsRevenueCard")->findChildren<analytics::LinkRow*>()) {
            const auto labels = row->findChildren<QLabel*>();
            if (std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text().contains(QStringLiteral("from")); }))
                moves.push_back(row);
        }
        ASSERT_EQ(moves.size(), 3u) << size.name;
        // findChildren follows the object tree, not the screen, so the rows are sorted from top to
        // bottom before neighbours are compared.
        std::sort(moves.begin(), moves.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        bool wrapped = false;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto labels = moves[i]->findChildren<QLabel*>();
            const auto title = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->text().contains(QStringLiteral("from"));
            });
            // The title's text, on as many lines as it takes, stands inside its row with room
            // to spare above and below, so two rows' texts never touch.
            const QRect text = (*title)->geometry();
            // The label's geometry is relative to its row. QRect::bottom() is the last pixel
            // inside, so in a row 40 high the text may end at 35, leaving pixels 36 to 39 free:
            // four below, as there are four above.
            EXPECT_GE(text.top(), 4) << size.name << " row " << i;
            EXPECT_LE(text.bottom(), moves[i]->height() - 5) << size.name << " row " << i;
            EXPECT_GE((*title)->height(), (*title)->heightForWidth((*title)->width())) << size.name << " row " << i;
            if (moves[i]->height() > 30) wrapped = true;
            if (i > 0) EXPECT_GE(moves[i]->y(), moves[i - 1]->y() + moves[i - 1]->height()) << size.name;
        }
        // Rows of one line would meet the checks above without testing any wrapping, so at least
        // one row must be higher than 30 pixels.
        EXPECT_TRUE(wrapped) << size.name << ": the long names should take two lines at this width";
    }
}

// The box that leads to the recurring items is as tall as its lines at its width: a Japanese
// note, which breaks between any two characters, shows its last line too.
TEST(AnalyticsViewTest, TheRecurringBoxShowsEveryLineOfItsNote) {
    AnalyticsTestBooks books;
    books.sale("2026-06-02", "1000");
    const ScopedLanguage japanese(AppLanguage::ja);
    for (const WindowSize& size : windowSizes) {
        Page page(books.books, books.today, 12, 0, size.size.width() - shell::fullSidebar);
        auto* box = page.find("analyticsRecurringBox");
        ASSERT_TRUE(box) << size.name;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // isVisibleTo() asks whether the label would show if the box did, so labels hidden on
            // purpose aren't measured.
            if (!label->isVisibleTo(box)) continue;
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << size.name << ": " << label->text().toStdString();
            EXPECT_LE(label->geometry().bottom(), box->height()) << size.name << ": " << label->text().toStdString();
        }
    }
}

TEST(AnalyticsViewTest, WideAndNarrowWidthsChangeTheHeaderAndTheAverageColumn) {
    AnalyticsTestBooks books;
    books.sale("2026-04-10", "100");
    Page wide(books.books, books.today, 12, -2, 1050);
    // The header changes somewhere between 990 and 1050: the range control shrinks from 128 to 112
    // and the currency is hidden. The currency's label still exists on the narrow page, so it is
    // tested for visibility and not for null.
    EXPECT_EQ(wide.find("analyticsRange")->width(), 128);
    EXPECT_TRUE(wide.find("analyticsReporting")->isVisible());
    EXPECT_EQ(wide.find<QLabel>("analyticsReporting")->text(), QStringLiteral("USD"));
    EXPECT_FALSE(wide.find("analyticsCards")->findChild<QWidget*>(QStringLiteral("analyticsWhatMovedCard"))->width() == 380);
    Page narrow(books.books, books.today, 12, -2, 990);
    EXPECT_EQ(narrow.find("analyticsRange")->width(), 112);
    EXPECT_FALSE(narrow.find("analyticsReporting")->isVisible());
}

} // namespace
} // namespace kelvo::analytics_view_test
