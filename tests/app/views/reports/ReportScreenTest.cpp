#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include "app/store/state/ReportsState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/reports/KeyFiguresStrip.h"
#include "app/views/reports/ReportBody.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/ReportScreen.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/reports/model/KeyFigures.h"
#include "core/samples/SampleData.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_screen_test {
namespace {

using test::day;

const Account& account(const Workspace& books, std::string_view code) {
    for (const Account& candidate : books.accounts)
        if (candidate.code == code) return candidate;
    throw std::runtime_error("no account " + std::string(code));
}

class ReportScreenTest : public ::testing::Test {
protected:
    AppStore& open(Screen screen) {
        AppStore& store = fixture.over(SampleData::demo(), day("2026-12-15"), true);
        store.setScreen(screen);
        return store;
    }
    report_test::StoreFixture fixture;
    ViewContext context;
};

TEST_F(ReportScreenTest, AClickOnAnAccountOpensItsLedgerPanelAndASecondOrNewOptionsCloseIt) {
    AppStore& store = open(Screen::balanceSheet);
    ReportScreen page(store, context, ReportKind::balanceSheet);
    page.resize(1400, 900);
    const Uuid bank = account(store.workspace(), "1010").id;
    ReportRowView row;
    row.id = "assets.1010";
    row.target.accountID = bank;
    row.interactive = true;
    page.body()->table()->onClick(row);
    QApplication::processEvents();
    EXPECT_EQ(page.drill(), bank);
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 1160}));
    page.body()->table()->onClick(row);
    QApplication::processEvents();
    EXPECT_FALSE(page.drill());
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 760}));

    page.toggleDrill(bank);
    QApplication::processEvents();
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::balanceSheet);
    options.showsCodes = false;
    ReportOptionsStore::setOptions(store, options, ReportKind::balanceSheet);
    QApplication::processEvents();
    EXPECT_FALSE(page.drill());
}

TEST_F(ReportScreenTest, OpeningTheLedgerPanelClosesTheAnalysis) {
    AppStore& store = open(Screen::profitAndLoss);
    store.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = true; });
    ReportScreen page(store, context, ReportKind::profitAndLoss);
    page.toggleDrill(account(store.workspace(), "4000").id);
    QApplication::processEvents();
    EXPECT_FALSE(store.state<ReportsState>().isAnalysisOpen);
}

// The open analysis panel takes its room beside the four reports it can read, and none beside
// the agings or the realized gains.
TEST_F(ReportScreenTest, TheAnalysisPanelShowsOnlyBesideReportsItCanRead) {
    const struct {
        Screen screen;
        ReportKind kind;
        double room;
    } cases[] = {
        {Screen::profitAndLoss, ReportKind::profitAndLoss, 1140},
        {Screen::balanceSheet, ReportKind::balanceSheet, 1140},
        {Screen::cashFlow, ReportKind::cashFlow, 1140},
        {Screen::trialBalance, ReportKind::trialBalance, 1140},
        {Screen::aging, ReportKind::receivablesAging, 760},
        {Screen::investmentGains, ReportKind::realizedGains, 760},
    };
    for (const auto& c : cases) {
        report_test::StoreFixture books;
        AppStore& store = books.over(SampleData::demo(), day("2026-12-15"), true);
        store.setScreen(c.screen);
        store.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = true; });
        ReportScreen page(store, context, c.kind);
        QApplication::processEvents();
        EXPECT_EQ(store.pageRoom(), (PageRoom{560, c.room})) << screenTitle(c.screen);
    }
}

// The chat names what the report sums up: a period report its period, a position its day.
TEST_F(ReportScreenTest, TheReportTellsTheChatThePeriodItShows) {
    struct Case {
        Screen screen;
        ReportKind kind;
        DateRange shown;
    };
    for (const Case& c : {Case{Screen::profitAndLoss, ReportKind::profitAndLoss, {day("2026-10-01"), day("2026-10-31")}},
                          Case{Screen::balanceSheet, ReportKind::balanceSheet, {day("2026-10-31"), day("2026-10-31")}},
                          Case{Screen::trialBalance, ReportKind::trialBalance, {day("2026-10-31"), day("2026-10-31")}}}) {
        SCOPED_TRACE(std::string(screenTitle(c.screen)));
        AppStore& store = open(c.screen);
        ReportOptions options = ReportOptionsStore::options(store, c.kind);
        options.month = day("2026-10-01");
        ReportOptionsStore::setOptions(store, options, c.kind);
        ReportScreen page(store, context, c.kind);
        EXPECT_EQ(store.shownPeriod(), std::optional<DateRange>(c.shown));
        store.setScreen(Screen::overview);
        EXPECT_EQ(store.shownPeriod(), std::nullopt);
    }
}

TEST_F(ReportScreenTest, LeavingForAnotherScreenForgetsTheOptionsButNotForTheLedger) {
    AppStore& store = open(Screen::profitAndLoss);
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    options.month = day("2026-10-01");
    {
        ReportScreen page(store, context, ReportKind::profitAndLoss);
        ReportOptionsStore::setOptions(store, options, ReportKind::profitAndLoss);
        store.setScreen(Screen::generalLedger);
    }
    EXPECT_EQ(ReportOptionsStore::options(store, ReportKind::profitAndLoss).month, day("2026-10-01"));
    store.setScreen(Screen::profitAndLoss);
    {
        ReportScreen page(store, context, ReportKind::profitAndLoss);
        store.setScreen(Screen::overview);
    }
    EXPECT_FALSE(ReportOptionsStore::options(store, ReportKind::profitAndLoss).month);
    EXPECT_EQ(store.pageRoom(), std::nullopt);
}

// The overdue note beside the aging total counts invoices and a share of the receivables in the
// number style's digits, one set for both and the amounts beside them: in Arabic with a Latin
// style "فاتورتان · 24%", with an Arabic style "فاتورتان · ٢٤٪".
// The age bar's tile is told as it is drawn: each bucket the bar and its legend show, with what it
// holds, then, apart, the buckets the legend calls none; never one list that runs into "none".
TEST_F(ReportScreenTest, TheAgeBarIsToldAsItIsDrawn) {
    AppStore& store = open(Screen::aging);
    const ReportOptions options = ReportOptionsStore::options(store, ReportKind::receivablesAging);
    ReportBody body(store);
    body.resize(1100, 600);
    body.setReport(ReportOptionsStore::report(store, ReportKind::receivablesAging, options), options, std::nullopt);
    auto* strip = body.findChild<KeyFiguresStrip*>();
    ASSERT_NE(strip, nullptr);
    QAccessibleInterface* tiles = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->childCount(), 3);
    EXPECT_EQ(tiles->child(2)->text(QAccessible::Name).toStdString(),
              "By age, Current $34,200.00; 31–60 days $10,800.00; 1–30 days, 61–90 days, Over 90 days: none");
}

TEST_F(ReportScreenTest, TheOverdueNoteWritesItsShareInTheNumberStylesDigits) {
    const auto overdueNote = [&] {
        AppStore& store = open(Screen::aging);
        const ReportOptions options = ReportOptionsStore::options(store, ReportKind::receivablesAging);
        ReportBody body(store);
        body.resize(900, 600);
        body.setReport(ReportOptionsStore::report(store, ReportKind::receivablesAging, options), options, std::nullopt);
        for (const KeyFigure& figure : *body.keyFigures())
            if (figure.label == tr("Overdue") && figure.second) return figure.second->text;
        return QString();
    };
    const QString english = overdueNote();
    EXPECT_TRUE(english.contains(QRegularExpression(QStringLiteral("^\\d+ invoices · \\d+%$")))) << english.toStdString();
    const test::ScopedLanguage arabic(AppLanguage::ar);
    const test::ScopedFormatLanguage arabicFormats("ar");
    const QString latin = overdueNote();
    EXPECT_TRUE(latin.contains(QRegularExpression(QStringLiteral("\\d+%")))) << latin.toStdString();
    EXPECT_FALSE(latin.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{066A}]")))) << latin.toStdString();
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    const QString note = overdueNote();
    EXPECT_TRUE(note.contains(QChar(0x066A))) << note.toStdString();
    EXPECT_FALSE(note.contains(QRegularExpression(QStringLiteral("[0-9%]")))) << note.toStdString();
}

// A signed percentage in a key figure's note ("+3.5% in the period") is one left-to-right piece
// in Arabic, its sign in front of its digits: an isolate by its first letter holds none, and
// lays the sign out behind the digits. With the Arabic-Indic number style it is written in those
// digits and their percent sign, as the amounts above it are.
TEST_F(ReportScreenTest, AKeyFiguresPercentageReadsLeftToRightInArabic) {
    const test::ScopedLanguage arabic(AppLanguage::ar);
    const test::ScopedFormatLanguage arabicFormats("ar");
    const auto changeNote = [&] {
        AppStore& store = open(Screen::cashFlow);
        const ReportOptions options = ReportOptionsStore::options(store, ReportKind::cashFlow);
        ReportBody body(store);
        body.resize(900, 600);
        body.setReport(ReportOptionsStore::report(store, ReportKind::cashFlow, options), options, std::nullopt);
        for (const KeyFigure& figure : *body.keyFigures())
            if (figure.label == tr("Net change") && figure.second) return figure.second->text;
        return QString();
    };
    const QString note = changeNote();
    EXPECT_TRUE(note.contains(QRegularExpression(QString::fromUtf8("^\u2066\u200E[+\u2212][0-9.]+%\u2069 "))))
        << note.toStdString();
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    const QString indic = changeNote();
    EXPECT_TRUE(indic.contains(QChar(0x066A))) << indic.toStdString();
    EXPECT_TRUE(indic.contains(QRegularExpression(QStringLiteral("[\\x{0660}-\\x{0669}]")))) << indic.toStdString();
    EXPECT_FALSE(indic.contains(QRegularExpression(QStringLiteral("[0-9%]")))) << indic.toStdString();
}

// Beside the drill-down panel at the least window size the strip is narrow: each tile's compare
// line ("2025 $199,454.57 +18.8%") is drawn whole on one line in its tile, so tiles too narrow
// for it go two to a line rather than cutting the change off.
TEST_F(ReportScreenTest, EveryKeyFigureTileHoldsItsWholeCompareLine) {
    AppStore& store = fixture.over(SampleData::demo(), day("2026-12-31"), true);
    store.setScreen(Screen::profitAndLoss);
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    options.preset = DatePreset::yearToDate;
    options.comparison = ReportComparison::previousYear;
    ReportOptionsStore::setOptions(store, options, ReportKind::profitAndLoss);
    ReportBody body(store);
    body.resize(900, 600);
    const Report report = ReportOptionsStore::report(store, ReportKind::profitAndLoss, options);
    body.setReport(report, options, std::nullopt);
    const std::vector<KeyFigure> tiles = *body.keyFigures();
    const QFontMetricsF figure(reportFigureFont(11, false));
    const QFontMetricsF change(Theme::system(11, QFont::Medium));
    for (const double width : {548.0, 700.0, 1100.0}) {
        SCOPED_TRACE(width);
        const KeyFigureRows rows = KeyFigures::rows(report, tiles, width, ReportFontMeasurer());
        for (const std::vector<int>& line : rows.rows) {
            const double slots =
                rows.rows.size() > 1 ? std::max<double>(static_cast<double>(line.size()), 2) : line.size();
            const double inner = (width - 12 * (slots - 1)) / slots - 32;
            for (const int at : line) {
                const KeyFigure& tile = tiles[static_cast<std::size_t>(at)];
                ASSERT_TRUE(tile.second && tile.second->change) << tile.label.toStdString();
                const double needed = figure.horizontalAdvance(tile.second->text) + 6 +
                                      change.horizontalAdvance(*tile.second->change);
                EXPECT_LE(needed, inner) << (tile.second->text + u' ' + *tile.second->change).toStdString();
            }
        }
    }
}

} // namespace
} // namespace kelvo::report_screen_test

#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/reports/ReportViewMenu.h"

namespace kelvo::report_screen_test {
namespace {

TEST_F(ReportScreenTest, TheViewMenuOffersTheSettingsOfItsKindAndStoresEachPick) {
    AppStore& store = open(Screen::aging);
    std::optional<ReportOptions> stored;
    ReportViewMenuContent aging(store, ReportKind::receivablesAging, [&](const ReportOptions& options) {
        stored = options;
        ReportOptionsStore::setOptions(store, options, ReportKind::receivablesAging);
    });
    aging.setReport(ReportOptionsStore::report(store, ReportKind::receivablesAging));
    EXPECT_EQ(aging.width(), 340);
    ASSERT_TRUE(aging.findChild<ASelect*>(QStringLiteral("reportAgingPeriods")));
    const QList<Toggle*> switches = aging.findChildren<Toggle*>();
    ASSERT_EQ(switches.size(), 1); // "Show invoices" only: no row options on an aging
    switches.front()->onToggle(false);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->agingView.showsInvoices);

    ReportViewMenuContent profit(store, ReportKind::profitAndLoss, [](const ReportOptions&) {});
    profit.setReport(ReportOptionsStore::report(store, ReportKind::profitAndLoss));
    EXPECT_EQ(profit.width(), 300);
    EXPECT_FALSE(profit.findChild<ASelect*>(QStringLiteral("reportAgingPeriods")));
    EXPECT_EQ(profit.findChildren<Toggle*>().size(), 2); // no activity, account codes
    // Each switch is named by the words beside it.
    std::vector<std::string> named;
    for (const Toggle* each : profit.findChildren<Toggle*>()) named.push_back(each->accessibleName().toStdString());
    EXPECT_EQ(named, (std::vector<std::string>{"Show accounts with no activity", "Show account codes"}));
    EXPECT_EQ(switches.front()->accessibleName().toStdString(), "Show invoices");
}

} // namespace
} // namespace kelvo::report_screen_test

namespace kelvo::report_screen_test {
namespace {

TEST_F(ReportScreenTest, StepsMoveTheHiddenColumnsOneAtATimeAndNewOptionsBringTheLatestBack) {
    AppStore& store = open(Screen::profitAndLoss);
    ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
    options.preset = DatePreset::thisYear;
    options.layout = ReportLayout::byMonth;
    ReportBody body(store);
    body.resize(700, 600);
    body.setReport(ReportOptionsStore::report(store, ReportKind::profitAndLoss, options), options, std::nullopt);
    const ReportTableFit latest = body.fit();
    ASSERT_GT(latest.hiddenBefore, 1);
    EXPECT_EQ(latest.hiddenAfter, 0);
    body.table()->onStep(1);
    EXPECT_EQ(body.fit().hiddenBefore, latest.hiddenBefore - 1);
    EXPECT_EQ(body.fit().hiddenAfter, 1);
    body.table()->onStep(-5); // never past the latest columns
    EXPECT_EQ(body.fit().hiddenAfter, 0);
    body.table()->onStep(1);
    options.showsCodes = false;
    body.setReport(ReportOptionsStore::report(store, ReportKind::profitAndLoss, options), options, std::nullopt);
    EXPECT_EQ(body.fit().hiddenAfter, 0);
}

// The sample's books are closed through Oct 31, 2026: December's figures are open and show no
// notice, the table standing right under the key figures; the whole year's carry the notice,
// the table below its space.
TEST_F(ReportScreenTest, TheClosedBooksNoticeShowsOnlyOverAPeriodItReaches) {
    AppStore& store = open(Screen::profitAndLoss);
    ReportBody body(store);
    body.resize(1200, 900);
    body.show();
    const auto shown = [&](DatePreset preset) {
        ReportOptions options = ReportOptionsStore::options(store, ReportKind::profitAndLoss);
        options.preset = preset;
        body.setReport(ReportOptionsStore::report(store, ReportKind::profitAndLoss, options), options, std::nullopt);
        QApplication::processEvents();
        const auto* notice = body.findChild<QWidget*>(QStringLiteral("reportClosedNotice"));
        EXPECT_TRUE(notice);
        const QWidget* figures = body.findChild<KeyFiguresStrip*>();
        const QWidget* above = notice->isVisible() ? notice : figures;
        const int gap = body.table()->mapTo(&body, QPoint()).y() - above->mapTo(&body, QPoint(0, above->height())).y();
        return std::pair(notice->isVisible(), gap);
    };
    const auto [decemberNotice, decemberGap] = shown(DatePreset::thisMonth);
    EXPECT_FALSE(decemberNotice);
    const auto [yearNotice, yearGap] = shown(DatePreset::thisYear);
    EXPECT_TRUE(yearNotice);
    EXPECT_EQ(decemberGap - yearGap, 20 - 16) << "the hidden notice leaves no space of its own";
}

// The key figures are worked out once per state of the books and report asked for: a
// cash-basis profit and loss builds its accrual twin for its net line, an aging runs its
// control check; a width change, a screen refresh with the same report or a group opened
// shows the same figures, while a change of the books or of the options works them out anew.
TEST_F(ReportScreenTest, KeyFiguresAreWorkedOutOncePerBooksAndReport) {
    const struct {
        const char* name;
        Screen screen;
        ReportKind kind;
        bool cash;
    } cases[] = {{"cash-basis profit and loss", Screen::profitAndLoss, ReportKind::profitAndLoss, true},
                 {"receivables aging", Screen::aging, ReportKind::receivablesAging, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppStore& store = open(c.screen);
        ReportOptions options = ReportOptionsStore::options(store, c.kind);
        if (c.cash) options.basis = ReportBasis::cash;
        ReportBody body(store);
        body.resize(900, 600);
        body.setReport(ReportOptionsStore::report(store, c.kind, options), options, std::nullopt);
        const std::shared_ptr<const std::vector<KeyFigure>> shown = body.keyFigures();
        ASSERT_TRUE(shown);
        ASSERT_FALSE(shown->empty());
        body.resize(700, 600);
        QApplication::processEvents();
        body.setReport(ReportOptionsStore::report(store, c.kind, options), options, std::nullopt);
        EXPECT_EQ(body.keyFigures(), shown);

        ASSERT_TRUE(store.perform(QStringLiteral("rename"), [](Workspace& books) { books.name = "Renamed"; }));
        body.setReport(ReportOptionsStore::report(store, c.kind, options), options, std::nullopt);
        const std::shared_ptr<const std::vector<KeyFigure>> again = body.keyFigures();
        EXPECT_NE(again, shown);
        EXPECT_EQ(*again, *shown);
        options.showsCodes = !options.showsCodes;
        body.setReport(ReportOptionsStore::report(store, c.kind, options), options, std::nullopt);
        EXPECT_NE(body.keyFigures(), again);
    }
}

} // namespace
} // namespace kelvo::report_screen_test

#include <QLabel>

#include "support/AccessibleTree.h"
#include "support/TestWindow.h"

namespace kelvo::report_screen_test {
namespace {

// A screen reader hears a holding's dividend under the captions the income row draws over it,
// gross, tax withheld and net, at the window's default size and its least, and a sale's shares
// as the count the row shows.
TEST_F(ReportScreenTest, TheGainsTableSaysIncomeUnderItsCaptions) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = open(Screen::investmentGains);
        ReportOptions options = ReportOptionsStore::options(store, ReportKind::realizedGains);
        options.preset = DatePreset::thisYear;
        ReportOptionsStore::setOptions(store, options, ReportKind::realizedGains);
        test::TestWindow window(size);
        auto* page = new ReportScreen(store, context, ReportKind::realizedGains, window.content());
        window.setCentralWidget(page);
        QApplication::processEvents();
        const auto saying = [&](const char* words) {
            return test::elementsWhere(
                page, [&](const QString& name) { return name.contains(QString::fromUtf8(words)); });
        };
        // The holding's line and the total under it.
        EXPECT_EQ(saying("Gross 10.40, Tax withheld 1.56, Net 8.84"), 2);
        EXPECT_EQ(saying("Proceeds 10.40"), 0);
        EXPECT_EQ(saying("Cost 1.56"), 0);
    }
}

// The balance sheet's last line in the window is its check: at the default size and the least, a
// screen reader hears "Liabilities + equity" and that it equals total assets before its figure,
// and no line of the table reads as the old bold total.
TEST_F(ReportScreenTest, TheBalanceSheetEndsOnItsCheckLine) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        AppStore& store = open(Screen::balanceSheet);
        test::TestWindow window(size);
        auto* page = new ReportScreen(store, context, ReportKind::balanceSheet, window.content());
        window.setCentralWidget(page);
        QApplication::processEvents();
        const ReportTableModel* model = page->body()->table()->tableModel();
        ASSERT_GT(model->rowCount(), 0);
        const QModelIndex last = model->index(model->rowCount() - 1);
        EXPECT_EQ(last.data(ReportTableModel::idRole).toString().toStdString(), "liabilitiesEquity");
        EXPECT_TRUE(last.data(Qt::AccessibleTextRole).toString().startsWith(
            QStringLiteral("Liabilities + equity, equals total assets, ")))
            << last.data(Qt::AccessibleTextRole).toString().toStdString();
        for (int i = 0; i < model->rowCount(); ++i)
            EXPECT_FALSE(model->index(i).data(Qt::DisplayRole).toString().contains(QStringLiteral("Total liabilities & equity")));
    }
}

// The warning lines a report screen shows under its table, in a real window, for books opened on
// 15 December 2026 with the period from `from` to 30 November 2026 in `layout`.
QStringList warningLines(const Workspace& books, Screen screen, ReportKind kind, ReportLayout layout, LocalDate from,
                         ViewContext& context) {
    report_test::StoreFixture opened;
    AppStore& store = opened.over(books, day("2026-12-15"));
    store.setScreen(screen);
    ReportOptions options = ReportOptionsStore::options(store, kind);
    options.customFrom = from;
    options.customTo = day("2026-11-30");
    options.layout = layout;
    options.chosenLayout = layout;
    ReportOptionsStore::setOptions(store, options, kind);
    test::TestWindow window(test::windowSizes[0]);
    auto* page = new ReportScreen(store, context, kind, window.content());
    window.setCentralWidget(page);
    QApplication::processEvents();
    QStringList lines;
    const auto* warnings = page->findChild<QWidget*>(QStringLiteral("reportWarnings"));
    if (!warnings) return lines;
    for (const QLabel* line : warnings->findChildren<QLabel*>())
        if (line->isVisibleTo(page)) lines << line->text();
    return lines;
}

// A profit and loss or cash flow by month or quarter whose range reaches back before the books
// start says under its table that those months are left out, in English and in Chinese, even
// when a single month of books is left of the range; one that starts with the books says nothing.
TEST_F(ReportScreenTest, APeriodReportReachingBeforeTheBooksSaysItsEarlyMonthsAreLeftOut) {
    Workspace books = SampleData::demo();
    books.profile.openingDate = day("2026-10-31");
    const struct {
        const char* name;
        Screen screen;
        ReportKind kind;
        ReportLayout layout;
        const char* from;
        bool warned;
    } cases[] = {
        {"profit and loss by month", Screen::profitAndLoss, ReportKind::profitAndLoss, ReportLayout::byMonth,
         "2025-12-01", true},
        {"cash flow by month", Screen::cashFlow, ReportKind::cashFlow, ReportLayout::byMonth, "2025-12-01", true},
        {"profit and loss by quarter", Screen::profitAndLoss, ReportKind::profitAndLoss, ReportLayout::byQuarter,
         "2025-12-01", true},
        {"profit and loss by month from the books start", Screen::profitAndLoss, ReportKind::profitAndLoss,
         ReportLayout::byMonth, "2026-11-01", false},
    };
    const struct {
        AppLanguage language;
        const char* text;
    } languages[] = {{AppLanguage::en, "Months before your books start (Nov 1, 2026) are left out."},
                     {AppLanguage::zh, "账簿开始日期（2026年11月1日）之前的月份已略去。"}};
    for (const auto& language : languages) {
        const test::ScopedLanguage shown(language.language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::string(enumName(language.language)));
            const QStringList lines = warningLines(books, c.screen, c.kind, c.layout, day(c.from), context);
            EXPECT_EQ(lines.contains(QString::fromUtf8(language.text)), c.warned) << lines.join(u'|').toStdString();
        }
    }
}

// Entries dated before the books start (the demo's months before November 2026, which an agent
// could have posted) in a period that reaches back before them are named under the report by
// month or quarter as under the same period in one column: the months the columns leave out keep
// their entries out all the same. A period from the books start names none.
TEST_F(ReportScreenTest, AReportByMonthNamesTheEntriesDatedBeforeTheBooksAsItsTotalDoes) {
    Workspace books = SampleData::demo();
    books.profile.openingDate = day("2026-10-31");
    const auto named = [](const QStringList& lines) {
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Entries dated before your books start (Nov 1, 2026)"))) return line;
        return QString();
    };
    const QString total = named(warningLines(books, Screen::profitAndLoss, ReportKind::profitAndLoss,
                                             ReportLayout::single, day("2025-12-01"), context));
    ASSERT_TRUE(total.contains(QStringLiteral("JE-"))) << total.toStdString();
    for (const ReportLayout layout : {ReportLayout::byMonth, ReportLayout::byQuarter}) {
        SCOPED_TRACE(std::string(enumName(layout)));
        EXPECT_EQ(named(warningLines(books, Screen::profitAndLoss, ReportKind::profitAndLoss, layout, day("2025-12-01"),
                                     context)),
                  total);
    }
    EXPECT_EQ(named(warningLines(books, Screen::profitAndLoss, ReportKind::profitAndLoss, ReportLayout::byMonth,
                                 day("2026-11-01"), context)),
              QString());
}

} // namespace
} // namespace kelvo::report_screen_test
