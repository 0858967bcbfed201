/*
 * Tests the models that turn books into the texts, tones and numbers of the overview page: the
 * figure tiles, the cash chart, the month's profit, targets, accounts and setup. Where a model
 * needs an overview, the case posts a few entries to an OverviewTestBooks and hands the result of
 * overview() to the model; after a change to the books it takes a new one. Expected texts are
 * mostly spelled out whole, so wording, signs and rounding are pinned together. Cases in another
 * language set it for a scope and take the finished text out of it or check it there.
 */
#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "core/money/Format.h"

#include "OverviewTestBooks.h"
#include "app/l10n/L10n.h"
#include "app/views/overview/model/AccountsModel.h"
#include "app/views/overview/model/CashChartModel.h"
#include "app/views/overview/model/FigureTiles.h"
#include "app/views/overview/model/MonthProfitModel.h"
#include "app/views/overview/model/OverviewFigure.h"
#include "app/views/overview/model/OverviewLayout.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/overview/model/TargetsModel.h"
#include "core/books/SetupChecklist.h"
#include "core/preferences/Preferences.h"
#include "core/records/Goal.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/records/Holding.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo::overview_model_test {
namespace {

using namespace test;
using Tone = CardChip::Tone;
// U+2212, the true minus sign, which the overview's texts put in front of negative figures. A
// plain hyphen looks much the same but would fail the comparison; the profit margin is the
// exception here and keeps the number locale's hyphen.
const QString minus = QStringLiteral("\u2212");

// The match is exact, letter case included: RevenueTTM with a capital R falls back to mrr, as do
// an unknown text and a missing one. Renaming a stored text would thus silently put users who
// chose it back on mrr.
TEST(OverviewFigureTest, StoredTextsMatchExactlyAndFallBackToMRR) {
    const struct {
        std::optional<std::string_view> stored;
        OverviewFigure figure;
    } cases[] = {{std::nullopt, OverviewFigure::mrr},
                 {"growth", OverviewFigure::growth},
                 {"revenueTTM", OverviewFigure::revenueTTM},
                 {"RevenueTTM", OverviewFigure::mrr},
                 {"profit", OverviewFigure::mrr},
                 {"investments", OverviewFigure::investments}};
    for (const auto& row : cases) EXPECT_EQ(overviewFigure(row.stored), row.figure) << row.stored.value_or("none");

    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(storedOverviewFigure(preferences), OverviewFigure::mrr);
    preferences.set(overviewFigureKey, JSONValue(12));
    EXPECT_EQ(storedOverviewFigure(preferences), OverviewFigure::mrr);
    storeOverviewFigure(preferences, OverviewFigure::allTimeRevenue);
    EXPECT_EQ(preferences.value(overviewFigureKey).string(), "allTimeRevenue");
    EXPECT_EQ(storedOverviewFigure(preferences), OverviewFigure::allTimeRevenue);
}

// Holdings add a sixth choice at the end; without them growth is the last of five.
TEST(OverviewFigureTest, InvestmentsAreOfferedOnlyWithHoldings) {
    EXPECT_EQ(figureChoices(false).size(), 5U);
    EXPECT_EQ(figureChoices(false).back(), OverviewFigure::growth);
    EXPECT_EQ(figureChoices(true).size(), 6U);
    EXPECT_EQ(figureChoices(true).back(), OverviewFigure::investments);
}

// The argument is already a percentage, 12.5 and not 0.125. One decimal is written even for a
// whole number, so -25 gives 25.0% behind the minus, and zero takes no sign.
TEST(OverviewTextTest, SignedPercentHasOneDecimalAndTheMinusSign) {
    EXPECT_EQ(OverviewText::signedPercent(dec("12.5")), QStringLiteral("+12.5%"));
    EXPECT_EQ(OverviewText::signedPercent(dec("-25")), minus + QStringLiteral("25.0%"));
    EXPECT_EQ(OverviewText::signedPercent(dec("0")), QStringLiteral("0.0%"));
}

// In Arabic a signed figure stands in its own isolate, so its sign stays in front inside a
// sentence; an unsigned one is left as it is.
TEST(OverviewTextTest, SignedFiguresKeepTheirSignInFrontInArabic) {
    // U+2068 opens an isolate whose direction comes from its first strong character and U+2069
    // closes it, so the surrounding right-to-left text cannot move the sign.
    const QString open = QChar(0x2068);
    const QString close = QChar(0x2069);
    // The three texts are made while the Arabic formats hold and are compared after that scope has
    // ended. The same compact call then gives the bare figure, so the expected text is that figure
    // between the two marks.
    const auto [plus, percent, plain] = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return std::tuple<QString, QString, QString>{OverviewText::compact(dec("13100"), CurrencyCode::usd(), true),
                                                     OverviewText::signedPercent(dec("-7.5")),
                                                     OverviewText::money(dec("12"), CurrencyCode::usd(), false)};
    }();
    EXPECT_EQ(plus, open + OverviewText::compact(dec("13100"), CurrencyCode::usd(), true) + close);
    EXPECT_EQ(percent, open + minus + QStringLiteral("7.5%") + close);
    EXPECT_EQ(plain, QStringLiteral("$12.00"));
}

// Among Arabic words a one-word figure is a left-to-right piece led by a left-to-right mark
// ("$261.1K" keeps its "$" in front), a figure of words keeps its own direction.
TEST(OverviewTextTest, FiguresAmongWordsArePiecesOfTheirOwnInArabic) {
    const struct {
        const char* figure;
        const char* arabic;
    } cases[] = {
        {"$261.1K", "\u2066\u200E$261.1K\u2069"},
        {"15.0%", "\u2066\u200E15.0%\u2069"},
        {"\u2068+$1.2K\u2069", "\u2066\u200E+$1.2K\u2069"},
        {"6.0 months", "\u20686.0 months\u2069"},
    };
    std::vector<QString> arabic;
    {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        // U+2066 opens a left-to-right isolate and U+200E is the left-to-right mark. The third
        // figure comes with an isolate of its own, which is replaced and not nested. The fourth
        // holds a space and a word, so it gets U+2068, whose direction follows the text.
        for (const auto& c : cases) arabic.push_back(OverviewText::piece(QString::fromUtf8(c.figure)));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(arabic[i], QString::fromUtf8(cases[i].arabic)) << cases[i].figure;
    EXPECT_EQ(OverviewText::piece(QStringLiteral("$261.1K")), QStringLiteral("$261.1K")) << "left to right: unchanged";
}

// The value is runwayMonths, or zeroRevenueRunwayMonths when the first is missing, or a dash when
// both are. 14.26 is rounded to 14.3. The chip depends on the zero-revenue runway: without it a
// month of costs is needed; with it alone the books are not burning, and the chip gives the
// average flow of 1200 as +$1.2K; with both it tells the 2.5 months.
TEST(FigureTilesTest, RunwayFollowsWhichRunwaysTheBurnHas) {
    const auto months = [](const char* text) { return std::optional<Decimal>(dec(text)); };
    const struct {
        std::optional<Decimal> runway, zeroRevenue;
        const char* value;
        const char* chip;
        Tone tone;
    } cases[] = {
        {std::nullopt, std::nullopt, "\u2014", "Needs a month of costs", Tone::neutral},
        {std::nullopt, months("14.26"), "14.3 months", "Not burning · +$1.2K / mo", Tone::positive},
        {months("6"), std::nullopt, "6.0 months", "Needs a month of costs", Tone::neutral},
        {months("6"), months("2.5"), "6.0 months", "2.5 mo if all income stopped", Tone::neutral},
    };
    for (const auto& row : cases) {
        BurnFigures burn;
        burn.averageNetCashFlow = dec("1200");
        burn.runwayMonths = row.runway;
        burn.zeroRevenueRunwayMonths = row.zeroRevenue;
        const StatTile tile = FigureTiles::runwayTile(burn, CurrencyCode::usd(), {});
        EXPECT_EQ(tile.value, QString::fromUtf8(row.value));
        EXPECT_EQ(tile.chip.text, QString::fromUtf8(row.chip));
        EXPECT_EQ(tile.chip.tone, row.tone);
        EXPECT_EQ(tile.chip.symbol.isEmpty(), row.tone == Tone::neutral);
        EXPECT_EQ(tile.context, QStringLiteral("Cash ÷ average monthly costs, if all income stopped"));
        EXPECT_EQ(tile.target, TileTarget(Screen::analytics));
    }
    // Once withInvestmentsMonths is set, the context changes from explaining the figure to the
    // runway with investments sold.
    BurnFigures selling;
    selling.withInvestmentsMonths = dec("9");
    EXPECT_EQ(FigureTiles::runwayTile(selling, CurrencyCode::usd(), {}).context,
              QStringLiteral("9.0 months if you sold investments"));
}

TEST(FigureTilesTest, CashChipComparesWithThePreviousMonthEnd) {
    OverviewTestBooks b;
    b.sale("2026-06-02", "500");
    // No cash at the end of May: the signed change alone.
    StatTile cash = FigureTiles::cashTile(*b.overview(), {});
    EXPECT_EQ(cash.value, QStringLiteral("$500.00"));
    EXPECT_EQ(cash.chip.text, QStringLiteral("+$500.00"));
    EXPECT_EQ(cash.chip.tone, Tone::positive);
    EXPECT_EQ(cash.context, QStringLiteral("Checking"));
    EXPECT_EQ(cash.target, TileTarget(Screen::banking));

    // May now ends at 1000 and June stands at 1000 + 500 - 1000 = 500. The change is -500, and
    // -500 / 1000 gives -50.0%. The percentage needs a month end other than zero to divide by,
    // which is why the first chip had none.
    b.sale("2026-05-10", "1000");
    b.rentPaid("2026-06-03", "1000");
    cash = FigureTiles::cashTile(*b.overview(), {});
    EXPECT_EQ(cash.chip.text, minus + QStringLiteral("$500.00 · ") + minus + QStringLiteral("50.0% vs May 31"));
    EXPECT_EQ(cash.chip.tone, Tone::negative);
    EXPECT_EQ(cash.chip.symbol, QStringLiteral("arrow.down.right"));

    // A month without change: the positive tone and the rising arrow.
    OverviewTestBooks still;
    still.sale("2026-05-10", "1000");
    const StatTile flat = FigureTiles::cashTile(*still.overview(), {});
    EXPECT_EQ(flat.chip.text, QStringLiteral("$0.00 · 0.0% vs May 31"));
    EXPECT_EQ(flat.chip.tone, Tone::positive);

    // From an overdrawn month end the percentage is of its size: a rise reads as one.
    OverviewTestBooks overdrawn;
    // May ends at -1000 and June stands at 500, a change of +1500. Divided by the size of -1000
    // that is +150.0%; divided by -1000 itself it would read as a fall.
    overdrawn.rentPaid("2026-05-10", "1000");
    overdrawn.sale("2026-06-02", "1500");
    EXPECT_EQ(FigureTiles::cashTile(*overdrawn.overview(), {}).chip.text,
              QStringLiteral("+$1,500.00 · +150.0% vs May 31"));
}

// Without a valuation the tile is an invitation: a dash, no series even though one is passed in,
// and a target that opens the sheet for the formula.
TEST(FigureTilesTest, CompanyValueDescribesItsRule) {
    OverviewTestBooks b;
    b.sale("2026-03-10", "1000");
    StatTile tile = FigureTiles::companyValueTile(*b.overview(), {1, 2});
    EXPECT_EQ(tile.value, QStringLiteral("\u2014"));
    EXPECT_EQ(tile.chip.text, QStringLiteral("Set your own formula"));
    EXPECT_EQ(tile.context, QStringLiteral("e.g. 3 × revenue, or 5 × ARR"));
    EXPECT_TRUE(tile.series.empty());
    EXPECT_TRUE(std::holds_alternative<CompanyValueSheet>(tile.target));
    EXPECT_EQ(tile.hoverSymbol, QStringLiteral("pencil"));

    CompanyValuation rule;
    rule.basis = CompanyValuation::Basis::revenueTTM;
    rule.multiple = dec("3");
    rule.includeInvestments = true;
    b.books.valuation = rule;
    tile = FigureTiles::companyValueTile(*b.overview(), {1, 2});
    EXPECT_EQ(tile.value, QStringLiteral("$3,000.00"));
    EXPECT_EQ(tile.chip.text, QStringLiteral("Revenue (12 mo) $1K × 3"));
    // Investments asked for without holdings add nothing.
    EXPECT_EQ(tile.context, QStringLiteral("Your formula · click to change"));

    b.books.valuation->multiple = dec("2.5");
    b.books.valuation->cashLessOwed = true;
    EXPECT_EQ(FigureTiles::valuationLine(*b.overview()), QStringLiteral("Revenue (12 mo) $1K × 2.5"));
    // In Arabic the multiple is a count in the number style's digits, the amount a figure piece.
    const QString arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return FigureTiles::valuationLine(*b.overview());
    }();
    EXPECT_TRUE(arabic.endsWith(QString::fromUtf8("\u00D7 2.5"))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("\u2066\u200E$1K\u2069"))) << arabic.toStdString();
    EXPECT_EQ(FigureTiles::valuationExtras(b.books), QStringLiteral("Plus cash, less debts"));
    // includeInvestments has been on since the rule was made, but the extras name investments only
    // once the books have a holding. An empty Holding is enough, so its worth plays no part.
    b.books.holdings.append(Holding{});
    EXPECT_EQ(FigureTiles::valuationExtras(b.books), QStringLiteral("Plus cash, less debts · plus investments"));
    b.books.valuation->cashLessOwed = false;
    EXPECT_EQ(FigureTiles::valuationExtras(b.books), QStringLiteral("Plus investments"));
    b.books.valuation->basis = CompanyValuation::Basis::fixed;
    EXPECT_EQ(FigureTiles::valuationLine(*b.overview()), QStringLiteral("Fixed amount"));
}

TEST(FigureTilesTest, ChosenFigureExplainsWhatIsMissing) {
    OverviewTestBooks b;
    b.sale("2026-06-02", "800");
    b.rentPaid("2026-06-03", "200");
    const auto overview = b.overview();
    const std::vector<MonthFigures> history = monthlyHistory(overview->analytics(), 6, b.today);

    // Growth compares June with June of the year before, which these books do not reach, so the
    // tile shows a dash and says what it needs.
    const StatTile growth = FigureTiles::figureTile(*overview, OverviewFigure::growth, history);
    EXPECT_EQ(growth.value, QStringLiteral("\u2014"));
    EXPECT_EQ(growth.chip.text, QStringLiteral("Needs a year of books"));
    EXPECT_EQ(growth.context, QStringLiteral("Revenue this month against the same month last year"));

    // The sum of the last twelve months exists from the first sale on; only its growth chip has to
    // wait, since it sets twelve months against the twelve before.
    const StatTile ttm = FigureTiles::figureTile(*overview, OverviewFigure::revenueTTM, history);
    EXPECT_EQ(ttm.value, QStringLiteral("$800.00"));
    EXPECT_EQ(ttm.chip.text, QStringLiteral("Growth needs 2 years of books"));
    EXPECT_EQ(ttm.chip.tone, Tone::neutral);

    // Profit is 800 - 200 = 600 and the margin 600 / 800 = 75%. The series has one point for each
    // of the six months of history, with June last.
    const StatTile profit = FigureTiles::figureTile(*overview, OverviewFigure::profitTTM, history);
    EXPECT_EQ(profit.chip.text, QStringLiteral("75% margin"));
    EXPECT_EQ(profit.target, TileTarget(Screen::profitAndLoss));
    ASSERT_EQ(profit.series.size(), 6U);
    EXPECT_DOUBLE_EQ(profit.series.back(), 600);

    const StatTile held = FigureTiles::figureTile(*overview, OverviewFigure::investments, history);
    EXPECT_EQ(held.context, QStringLiteral("0 holdings"));
    EXPECT_TRUE(held.series.empty());
    EXPECT_EQ(held.target, TileTarget(Screen::investments));

    const StatTile mrr = FigureTiles::figureTile(*overview, OverviewFigure::mrr, history);
    EXPECT_EQ(mrr.context, QStringLiteral("From 0 recurring items"));
    EXPECT_TRUE(mrr.figureMenu);
    EXPECT_TRUE(mrr.label.isEmpty());
}

// Riyals the books keep no rate for are never added up as dollars: the tile counts the holding
// at its cost and says which rate is missing.
TEST(FigureTilesTest, InvestmentsWithoutARateCountAtCostAndSaySo) {
    OverviewTestBooks b;
    Holding riyal;
    riyal.id = Uuid::random();
    riyal.name = "Aramco";
    riyal.currency = CurrencyCode("SAR");
    save(b.books, riyal);
    InvestmentTrade buy;
    buy.id = Uuid::random();
    buy.holdingID = riyal.id;
    buy.kind = TradeKind::buy;
    buy.date = day("2026-06-01");
    buy.quantity = dec("100");
    buy.price = dec("30");
    // The trade's own rate gives the cost: 100 × 30 = 3000 riyals, and 3000 / 3.75 = 800 dollars.
    // It does not serve as a rate for today, so the later price of 32 leaves the value alone; at
    // this rate it would give 853.33.
    buy.rate = dec("3.75");
    buy.cashAccountID = b.checking.id;
    (void)record(b.books, buy, EntrySource::manual());
    setPrice(b.books, dec("32"), riyal.id, day("2026-06-14"));
    const auto overview = b.overview();
    const StatTile held = FigureTiles::figureTile(*overview, OverviewFigure::investments,
                                                  monthlyHistory(overview->analytics(), 6, b.today));
    EXPECT_EQ(held.value, QStringLiteral("$800.00"));
    EXPECT_EQ(held.context, QString::fromUtf8("1 holding · prices Jun 14 · SAR at cost · no Jun 15 rate"));
}

// Both limits belong to the wider layout: 1000 has four columns and 1100 is wide, while half a
// unit less is not. Widths are compared with their fraction, since 999.5 rounded up would pass.
TEST(OverviewLayoutTest, WidthsSwitchTheLayouts) {
    EXPECT_EQ(FigureTiles::columns(1000), 4);
    EXPECT_EQ(FigureTiles::columns(999.5), 2);
    EXPECT_TRUE(OverviewLayout::isWide(1100));
    EXPECT_FALSE(OverviewLayout::isWide(1099.5));
}

// Unfinished setup hides the dashboard until the setup is skipped; the second argument set to true
// hides it even then. The setup card stays while steps are open, so skipped books show both.
TEST(OverviewLayoutTest, TheBodyFollowsTheSetup) {
    OverviewTestBooks b;
    b.books.setup.isSkipped = false;
    ASSERT_FALSE(isSetupComplete(b.books));
    EXPECT_FALSE(OverviewLayout::showsDashboard(b.books, false));
    b.books.setup.isSkipped = true;
    EXPECT_TRUE(OverviewLayout::showsDashboard(b.books, false));
    EXPECT_FALSE(OverviewLayout::showsDashboard(b.books, true));
    EXPECT_TRUE(OverviewLayout::showsSetupCard(b.books));

    Workspace complete = b.books;
    complete.setup.isSkipped = false;
    // chartOfAccounts is left unmarked, yet the setup counts as complete, so a step need not carry
    // a mark for that.
    complete.setup.markedDone = {SetupStep::profile, SetupStep::bankAccounts, SetupStep::openingBalances,
                                 SetupStep::recurring, SetupStep::taxCodes};
    ASSERT_TRUE(isSetupComplete(complete));
    EXPECT_FALSE(OverviewLayout::showsSetupCard(complete));
    // seen() keeps what the setup looked like before, and holdsReadyView compares it with the
    // books now. It holds only on the way from unfinished to complete in the same books, not
    // skipped and with readyShown unset. Each case below that expects false breaks one of these
    // and leaves the others.
    const OverviewLayout::SetupSeen unfinished = OverviewLayout::seen(b.books);
    EXPECT_TRUE(OverviewLayout::holdsReadyView(unfinished, complete));
    EXPECT_FALSE(OverviewLayout::holdsReadyView(OverviewLayout::seen(complete), complete));
    // A switch from unfinished books to other, complete books finishes no setup.
    Workspace other = complete;
    other.id = Uuid::random();
    EXPECT_FALSE(OverviewLayout::holdsReadyView(unfinished, other));
    complete.setup.isSkipped = true; // completed while skipped: no ready view
    EXPECT_FALSE(OverviewLayout::holdsReadyView(unfinished, complete));
    complete.setup.isSkipped = false;
    complete.setup.readyShown = true;
    EXPECT_FALSE(OverviewLayout::holdsReadyView(unfinished, complete));
}

// At most five rows are shown, and the count tells the full number. opensAll comes on only when
// rows are left out, so exactly five does not offer it, and none at all gives no count rather than
// 0.
TEST(OverviewLayoutTest, AttentionShowsFiveAndOffersTheRest) {
    const struct {
        std::size_t total;
        std::optional<int> count;
        std::size_t shown;
        bool opensAll;
    } cases[] = {{0, std::nullopt, 0, false}, {1, 1, 1, false}, {5, 5, 5, false}, {9, 9, 5, true}};
    for (const auto& row : cases) {
        const OverviewLayout::Attention attention = OverviewLayout::attention(row.total);
        EXPECT_EQ(attention.count, row.count) << row.total;
        EXPECT_EQ(attention.shown, row.shown) << row.total;
        EXPECT_EQ(attention.opensAll, row.opensAll) << row.total;
    }
}

// The span sets the bar width: 14 for twelve months, 30 for six. June takes in 800 and pays 1000,
// so its net is -200. The figures beside the chart are shortened, as in $1K, while the tooltip
// writes the cents.
TEST(CashChartTest, SpanBarsOpacityAndTooltipSide) {
    OverviewTestBooks b;
    b.sale("2026-06-02", "800");
    b.rentPaid("2026-06-03", "1000");
    const auto overview = b.overview();
    CashChartModel::Chart chart = CashChartModel::chart(*overview, 12);
    EXPECT_EQ(chart.barWidth, 14);
    ASSERT_EQ(chart.months.size(), 12U);
    EXPECT_EQ(chart.months.back().label, QStringLiteral("Jun"));
    EXPECT_EQ(chart.currentName, QStringLiteral("June"));
    ASSERT_EQ(chart.figures.size(), 3U);
    EXPECT_EQ(chart.figures[1].amount, minus + QStringLiteral("$1K"));
    EXPECT_EQ(chart.figures[2].amount, minus + QStringLiteral("$200"));
    EXPECT_EQ(chart.figures[2].amountColor, ColorRole::negative);

    // With no label given the current month is drawn full and the earlier one faint at 0.35;
    // naming that month by its label makes it full.
    EXPECT_EQ(CashChartModel::opacity(chart.months.back(), std::nullopt), 1.0);
    EXPECT_EQ(CashChartModel::opacity(chart.months[3], std::nullopt), 0.35);
    EXPECT_EQ(CashChartModel::opacity(chart.months[3], chart.months[3].label), 1.0);
    // The tooltip changes sides halfway through the span: of twelve months, index 5 does not flip
    // and index 6 does.
    EXPECT_FALSE(CashChartModel::tooltip(chart, 5, CurrencyCode::usd()).flip);
    EXPECT_TRUE(CashChartModel::tooltip(chart, 6, CurrencyCode::usd()).flip);

    const CashChartModel::Tooltip june = CashChartModel::tooltip(chart, 11, CurrencyCode::usd());
    EXPECT_EQ(june.title, QStringLiteral("June 2026"));
    ASSERT_EQ(june.rows.size(), 3U);
    EXPECT_EQ(june.rows[2].value, minus + QStringLiteral("$200.00"));
    EXPECT_TRUE(june.rows[2].isTotal);
    EXPECT_EQ(june.hint, QStringLiteral("Click to see transactions"));
    // Books without a start: every month opens its transactions.
    EXPECT_EQ(CashChartModel::clickTarget(chart, QStringLiteral("Jan")), LocalDate(2026, 1, 1));
    // A click arrives as a label. Twelve months hold each month name once, so Jan can only be
    // January 2026; a label the chart does not have opens nothing.
    EXPECT_EQ(CashChartModel::clickTarget(chart, QStringLiteral("Smarch")), std::nullopt);
    EXPECT_EQ(CashChartModel::chart(*overview, 6).barWidth, 30);
}

// A month is before the books when it ends no later than the opening date. February ends on it, so
// its tooltip has a single row and no hint and a click opens nothing; March, which holds the first
// day, opens as usual.
TEST(CashChartTest, MonthsBeforeTheBooksStartedNeitherTellNorOpen) {
    OverviewTestBooks b;
    b.books.profile.openingDate = LocalDate(2026, 2, 28); // the books start on 1 March
    const CashChartModel::Chart chart = CashChartModel::chart(*b.overview(), 6);
    ASSERT_EQ(chart.months.size(), 6U); // January to June
    EXPECT_TRUE(chart.months[1].beforeBooks);   // February
    EXPECT_FALSE(chart.months[2].beforeBooks);  // March holds the start
    const CashChartModel::Tooltip february = CashChartModel::tooltip(chart, 1, CurrencyCode::usd());
    ASSERT_EQ(february.rows.size(), 1U);
    EXPECT_EQ(february.rows[0].value, QStringLiteral("Before your books started"));
    EXPECT_FALSE(february.hint);
    EXPECT_EQ(CashChartModel::clickTarget(chart, chart.months[1].label), std::nullopt);
    EXPECT_EQ(CashChartModel::clickTarget(chart, chart.months[2].label), LocalDate(2026, 3, 1));
}

// The card offers 6M and 12M: a stored value that is neither reads as six months, so one of the
// two is chosen and the chart is never empty.
TEST(CashChartTest, SpanPreferenceIsTwelveOnlyWhenTwelveIsStoredElseSix) {
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(CashChartModel::storedSpan(preferences), 6);
    CashChartModel::storeSpan(preferences, 12);
    EXPECT_EQ(CashChartModel::storedSpan(preferences), 12);
    // Zero, a negative, large numbers and a text are all read as 6, so none of them reaches the
    // chart as a number of months.
    const JSONValue others[] = {JSONValue(0), JSONValue(-3), JSONValue(37), JSONValue(120), JSONValue(1'000'000'000),
                                JSONValue("twelve")};
    for (const JSONValue& stored : others) {
        preferences.set(CashChartModel::spanKey, stored);
        EXPECT_EQ(CashChartModel::storedSpan(preferences), 6);
    }
}

// Revenue falls from 2000 to 1000, which is -50.0%; cost rises from 1000 to 1250, which is +25.0%.
// Net is 1000 - 1250 = -250, and -250 / 1000 gives the margin of -25%. The risen cost keeps a
// neutral tone, whereas the fallen revenue is negative.
TEST(MonthProfitTest, ComparesWithThePreviousMonth) {
    OverviewTestBooks b;
    b.sale("2026-05-05", "2000");
    b.rentPaid("2026-05-06", "1000");
    b.sale("2026-06-05", "1000");
    b.rentPaid("2026-06-06", "1250");
    const MonthProfitModel::Card card = MonthProfitModel::card(*b.overview());
    EXPECT_EQ(card.title, QStringLiteral("June profit"));
    ASSERT_TRUE(card.revenue.chip);
    EXPECT_EQ(card.revenue.chip->text, minus + QStringLiteral("50.0% vs May"));
    EXPECT_EQ(card.revenue.chip->tone, Tone::negative);
    ASSERT_TRUE(card.cost.chip);
    EXPECT_EQ(card.cost.chip->text, QStringLiteral("+25.0%"));
    EXPECT_EQ(card.cost.chip->tone, Tone::neutral);
    EXPECT_EQ(card.cost.amount, minus + QStringLiteral("$1,250.00"));
    EXPECT_EQ(card.net, minus + QStringLiteral("$250.00"));
    EXPECT_EQ(card.netColor, ColorRole::negative);
    EXPECT_EQ(card.margin, QStringLiteral("-25% margin")); // the number locale's own minus
}

// Among the Arabic words the margin is a share in the number style's digits and percent sign, as the
// counts and dates beside it, with no Latin digit left.
TEST(MonthProfitTest, TheMarginTakesTheNumberStylesDigitsInArabic) {
    OverviewTestBooks b;
    b.sale("2026-05-05", "2000");
    b.rentPaid("2026-05-06", "1000");
    b.sale("2026-06-05", "1000");
    b.rentPaid("2026-06-06", "1250");
    const QString margin = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return MonthProfitModel::card(*b.overview()).margin;
    }();
    EXPECT_TRUE(margin.startsWith(QString::fromUtf8("هامش "))) << margin.toStdString();
    EXPECT_TRUE(margin.contains(QString::fromUtf8("25%"))) << margin.toStdString();
    EXPECT_TRUE(std::none_of(margin.begin(), margin.end(), [](QChar c) {
        return c == QChar(0x066A) || (c >= QChar(0x0660) && c <= QChar(0x0669));
    })) << margin.toStdString();
}

// A month named inside the card's words is written as the language writes it in a sentence:
// "Beneficio de junio" and "frente a may", never "Beneficio de Junio" beside "frente a 30 nov".
TEST(MonthProfitTest, MonthsInsideItsWordsKeepTheLanguagesCase) {
    OverviewTestBooks b;
    // The May sale is needed as well: without a month to compare with, the revenue has no chip.
    b.sale("2026-05-05", "2000");
    b.sale("2026-06-05", "1000");
    const test::ScopedLanguage inSpanish(AppLanguage::es);
    const MonthProfitModel::Card card = MonthProfitModel::card(*b.overview());
    EXPECT_EQ(card.title, QStringLiteral("Beneficio de junio"));
    ASSERT_TRUE(card.revenue.chip);
    EXPECT_TRUE(card.revenue.chip->text.endsWith(QStringLiteral("frente a may"))) << card.revenue.chip->text.toStdString();
}

// The card's cost line counts every expense of the month, cost of sales included: in every
// language it is named apart from the profit and loss's operating expenses, which leave cost of
// sales out, so that two amounts never stand under one name.
TEST(MonthProfitTest, TheCostLineIsNamedApartFromTheProfitAndLosssOperatingExpensesInEveryLanguage) {
    OverviewTestBooks b;
    // Materials count as cost of sales, apart from rent: the card adds 200 + 300 = 500, while the
    // operating total of the report stays at 300.
    const Account materials = b.account("5000", "Materials", AccountType::expense);
    b.sale("2026-06-05", "1000");
    b.rentPaid("2026-06-06", "300");
    b.post("2026-06-07", {{materials, "200", "0"}, {b.checking, "0", "200"}});
    const Report report =
        profitAndLossReport(b.books, periodColumns(b.books, LocalDate(2026, 6, 1), b.today, ReportLayout::single,
                                                   ReportComparison::none, b.today),
                            false);
    const auto operating = std::ranges::find_if(report.rows, [](const ReportRow& row) { return row.id == "operating"; });
    ASSERT_NE(operating, report.rows.end());
    const auto operatingTotal =
        std::ranges::find_if(report.rows, [](const ReportRow& row) { return row.id == "operating.total"; });
    ASSERT_NE(operatingTotal, report.rows.end());
    ASSERT_EQ(operatingTotal->values.front(), std::optional<Decimal>(dec("300")));
    for (const auto& language : enumCases(AppLanguage{})) {
        if (language.value == AppLanguage::system) continue;
        SCOPED_TRACE(std::string(language.name));
        const test::ScopedLanguage inLanguage(language.value);
        const MonthProfitModel::Card card = MonthProfitModel::card(*b.overview());
        EXPECT_TRUE(card.cost.amount.contains(QStringLiteral("500"))) << card.cost.amount.toStdString();
        // The report was built before the language was set, so its labels are translated here.
        // Lower case on both sides keeps names that differ just in capitals from passing as
        // different.
        EXPECT_NE(card.cost.label.toLower(), kelvo::tr(operating->label).toLower());
        EXPECT_NE(card.cost.label.toLower(), kelvo::tr(operatingTotal->label).toLower());
    }
}

// May has no entries, so no chip can compare with it, and June has no revenue to divide by, so the
// margin is empty rather than zero.
TEST(MonthProfitTest, QuietMonthsShowNoChipsAndNoMargin) {
    OverviewTestBooks b;
    b.rentPaid("2026-06-06", "300");
    const MonthProfitModel::Card card = MonthProfitModel::card(*b.overview());
    EXPECT_FALSE(card.revenue.chip);
    EXPECT_FALSE(card.cost.chip);
    EXPECT_TRUE(card.margin.isEmpty());
    EXPECT_EQ(card.net, minus + QStringLiteral("$300.00"));

    OverviewTestBooks empty;
    const MonthProfitModel::Card quiet = MonthProfitModel::card(*empty.overview());
    EXPECT_EQ(quiet.net, QStringLiteral("$0.00"));
    EXPECT_EQ(quiet.netColor, ColorRole::positive);

    // January compares with December of the year before.
    OverviewTestBooks january;
    january.today = LocalDate(2027, 1, 10);
    january.sale("2026-12-05", "100");
    january.sale("2027-01-05", "100");
    const MonthProfitModel::Card turn = MonthProfitModel::card(*january.overview());
    ASSERT_TRUE(turn.revenue.chip);
    EXPECT_EQ(turn.revenue.chip->text, QStringLiteral("0.0% vs Dec"));
    EXPECT_EQ(turn.revenue.chip->tone, Tone::positive);
}

// percentText takes a share of one. Below 10% it keeps one decimal, 0.05 giving 5.0%; 42% and 100%
// have none, and neither has zero.
TEST(TargetsTest, PercentFillAndMarker) {
    const struct {
        const char* progress;
        const char* text;
    } cases[] = {{"0.075", "7.5%"}, {"0.05", "5.0%"}, {"0.42", "42%"}, {"0", "0%"}, {"1", "100%"}};
    for (const auto& row : cases)
        EXPECT_EQ(TargetsModel::percentText(dec(row.progress)), QString::fromUtf8(row.text)) << row.progress;
    // Progress above zero gets a bar at least 4 wide, so 0.01 of 200 is 4 and not 2, while no
    // progress at all stays 0. Past the target the bar stops at the full 200.
    EXPECT_EQ(TargetsModel::fillWidth(0, 200), 0);
    EXPECT_EQ(TargetsModel::fillWidth(0.01, 200), 4);
    EXPECT_EQ(TargetsModel::fillWidth(0.5, 200), 100);
    EXPECT_EQ(TargetsModel::fillWidth(1.4, 200), 200);
    EXPECT_EQ(TargetsModel::markerOffset(0.25, 200), 50);
    // At the end the marker is held 2 short of the full width instead of sitting at 200.
    EXPECT_EQ(TargetsModel::markerOffset(1, 200), 198);
}

TEST(TargetsTest, OnlyOpenTargetsInTheBooksOrder) {
    OverviewTestBooks b;
    b.sale("2026-06-02", "100");
    const auto goal = [&](Goal::Kind kind, const char* target, bool archived, std::string name) {
        Goal made;
        made.id = Uuid::random();
        made.name = std::move(name);
        made.kind = kind;
        made.target = dec(target);
        made.isArchived = archived;
        b.books.goals.append(made);
    };
    // With 100 earned, five goals leave two rows. The first is met, 100 against 50; the third is a
    // guardrail; the fourth is archived. The second reads 100 / 1000 = 10% and the last 100 of
    // 400. Rows keep the order of the books, so the second goal is rows[0].
    goal(Goal::Kind::target, "50", false, "Met already");
    goal(Goal::Kind::target, "1000", false, "");
    goal(Goal::Kind::guardrail, "10", false, "Guard");
    goal(Goal::Kind::target, "2000", true, "Archived");
    goal(Goal::Kind::target, "400", false, "Second");
    const std::vector<TargetsModel::Row> rows = TargetsModel::rows(*b.overview());
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_FALSE(rows[0].name.isEmpty()); // the generated name
    EXPECT_EQ(rows[0].percent, QStringLiteral("10%"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Second"));
    EXPECT_EQ(rows[1].facts, QStringLiteral("$100.00 of $400.00"));
    EXPECT_FALSE(rows[1].expected); // no deadline, no marker
}

TEST(AccountsTest, BankTotalsAndWhatCardsOwe) {
    OverviewTestBooks b;
    b.rentPaid("2026-06-01", "75"); // overdrawn
    b.onCard("2026-06-02", "250");
    b.post("2026-06-01", {{b.savings, "900", "0"}, {b.sales, "0", "900"}});
    const Account second = b.account("2200", "Other card", AccountType::liability, true);
    const Account inCredit = b.account("2300", "Card in credit", AccountType::liability, true);
    b.post("2026-06-03", {{inCredit, "40", "0"}, {b.sales, "0", "40"}});
    Account twoCurrencies = b.checking;
    twoCurrencies.currencies = {CurrencyCode::usd(), CurrencyCode::eur()};
    // The copy keeps the id, so the entries posted to checking still belong to it. Position 0 has
    // to be the checking account, or another account would be overwritten.
    b.books.accounts.replace(0, twoCurrencies);

    const AccountsModel::Card card = AccountsModel::card(*b.overview());
    ASSERT_EQ(card.bank.size(), 1U); // the archived savings account is left out
    EXPECT_EQ(card.bank[0].amount, minus + QStringLiteral("$75.00"));
    EXPECT_FALSE(card.bank[0].muted);
    EXPECT_EQ(card.bank[0].currencies, QStringLiteral("USD · EUR"));
    EXPECT_EQ(card.totalCash, minus + QStringLiteral("$75.00"));
    ASSERT_EQ(card.cards.size(), 3U);
    // A sign or "owed", never both; a card in credit says so.
    EXPECT_EQ(card.cards[0].amount, QStringLiteral("$250.00 owed"));
    EXPECT_TRUE(card.cards[0].muted);
    EXPECT_EQ(card.cards[1].amount, QStringLiteral("$0.00"));
    EXPECT_EQ(card.cards[2].amount, QStringLiteral("$40.00 in credit"));
    (void)second;

    OverviewTestBooks none;
    none.books.accounts = {};
    const AccountsModel::Card empty = AccountsModel::card(*none.overview());
    EXPECT_TRUE(empty.bank.empty());
    EXPECT_TRUE(empty.cards.empty());
    EXPECT_EQ(empty.totalCash, QStringLiteral("$0.00"));
}

TEST(AccountsTest, SetupCountsTheStepsDone) {
    OverviewTestBooks b;
    // Accounts are cleared first, so that what the books already hold settles no step and the
    // count starts at 0.
    b.books.accounts = {};
    AccountsModel::Setup setup = AccountsModel::setup(*b.overview());
    EXPECT_EQ(setup.text, QStringLiteral("0 of 6 done"));
    EXPECT_EQ(setup.steps, 6);
    // Five of the six steps are marked and taxCodes is left, so the setup is not complete.
    b.books.setup.markedDone = {SetupStep::profile, SetupStep::bankAccounts, SetupStep::openingBalances,
                                SetupStep::recurring, SetupStep::chartOfAccounts};
    setup = AccountsModel::setup(*b.overview());
    EXPECT_EQ(setup.text, QStringLiteral("5 of 6 done"));
    EXPECT_FALSE(isSetupComplete(b.books));
}

} // namespace
} // namespace kelvo::overview_model_test
