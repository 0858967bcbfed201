/*
 * Checks the planner's model functions directly, without a window: each test builds small books,
 * scenarios or budgets in memory, calls a function and compares the texts, colours, numbers or ids
 * it returns. The dates are fixed and today's date is passed in, so the results do not depend on
 * the day of the run. Many tests walk a table of cases, with the edge values (zero, an exact half,
 * a limit just met) beside the plain ones. Language and number settings are switched by scoped
 * objects, so where one is declared decides which calls run under it. Helpers such as `scenario`,
 * `change`, `forecastOf` and `status` fill in only what the tests need, and the tests set the
 * other fields themselves.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/kit/model/RecordGone.h"
#include "app/views/planner/model/ForecastChartModel.h"
#include "app/views/planner/model/ForecastFigures.h"
#include "app/views/planner/model/ForecastSources.h"
#include "app/views/planner/model/ForecastTableModel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerShell.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/Budget.h"
#include "support/PlanningBooks.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"
#include "support/TempFolder.h"

namespace kelvo::planner_model_test {
namespace {

using namespace test;

// The id is random, so two scenarios of the same name are still different records; the tests that
// make five called "S" rely on that.
Scenario scenario(std::string name, std::vector<Adjustment> changes = {}) {
    Scenario made;
    made.id = Uuid::random();
    made.name = std::move(name);
    made.adjustments = std::move(changes);
    return made;
}

// An expense of 100 a month from January 2026 with no end date. Tests that need another kind,
// value or month overwrite those fields afterwards, so changing these defaults also changes what
// the scenario texts below are checked against.
Adjustment change(bool on) {
    Adjustment made;
    made.id = Uuid::random();
    made.kind = Adjustment::Kind::addExpense;
    made.value = Decimal(100);
    made.start = LocalDate(2026, 1, 1);
    made.isOn = on;
    return made;
}

// For literals known to be numbers: the parse result is dereferenced without a check, so a text
// that does not parse must not be passed.
Decimal dec(std::string_view text) { return *Decimal::parse(text); }

// Reading and writing the compared list keep different rules. Reading drops what it cannot resolve
// but neither removes repeats nor limits the length; only writing cuts the list to three.
TEST(PlannerShellTest, ComparedIdsReadPieceByPieceAndWriteAtMostThree) {
    const Scenario a = scenario("A");
    const Scenario b = scenario("B");
    const RecordList<Scenario> all{a, b};
    const std::string ida = a.id.toString();
    const Uuid gone = Uuid::random();
    // Pieces that are no id, empty pieces and ids of scenarios not in the list are skipped without
    // spoiling the rest. A repeated id comes back twice, and the order is that of the text: "B,A"
    // reads as B, A although the list holds A first.
    const struct {
        std::string raw;
        std::vector<Uuid> read;
    } cases[] = {
        {"", {}},
        {"not-an-id,," + ida + "," + ida, {a.id, a.id}},
        {gone.toString() + "," + b.id.toString(), {b.id}},
        {b.id.toString() + "," + ida, {b.id, a.id}},
    };
    for (const auto& row : cases) EXPECT_EQ(PlannerShell::compareIDs(row.raw, all), row.read) << row.raw;

    std::vector<Scenario> five;
    std::string raw;
    for (int i = 0; i < 5; ++i) {
        five.push_back(scenario("S"));
        // The comma goes before every id but the first, so the text has no empty piece at either
        // end.
        raw += (i ? "," : "") + five.back().id.toString();
    }
    const RecordList<Scenario> many(five);
    const std::vector<Uuid> read = PlannerShell::compareIDs(raw, many);
    // All five are read back; the limit of three shows only in the next check, where the first
    // three are written in their order.
    ASSERT_EQ(read.size(), 5U);
    EXPECT_EQ(PlannerShell::compareRaw(read),
              five[0].id.toString() + "," + five[1].id.toString() + "," + five[2].id.toString());

    // The same limit through a real preferences file: nothing stored reads as an empty text, and
    // five ids handed to `storeCompare` come back as three.
    TempFolder folder;
    Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(PlannerShell::storedCompare(preferences), "");
    PlannerShell::storeCompare(preferences, read);
    EXPECT_EQ(PlannerShell::compareIDs(PlannerShell::storedCompare(preferences), many).size(), 3U);
}

TEST(PlannerShellTest, TabsScenariosAndMonths) {
    EXPECT_EQ(PlannerShell::tabOf(QStringLiteral("Forecast")), PlannerShell::Tab::forecast);
    EXPECT_EQ(PlannerShell::tabOf(QStringLiteral("Scenarios")), PlannerShell::Tab::scenarios);
    EXPECT_EQ(PlannerShell::tabOf(QStringLiteral("Budgets")), PlannerShell::Tab::budgets);
    // "Goals" is the name of none of the three tabs and lands on the budgets, not on the forecast.
    EXPECT_EQ(PlannerShell::tabOf(QStringLiteral("Goals")), PlannerShell::Tab::budgets);

    // Numbered by the count, so a number freed by a deletion is given again.
    EXPECT_EQ(PlannerShell::blankScenario(2).name, "Scenario 3");
    EXPECT_TRUE(PlannerShell::blankScenario(2).adjustments.empty());

    // One change is on and one off, so the copy has to keep each switch as it was and not turn
    // everything on.
    const Scenario original = scenario("Hire", {change(true), change(false)});
    const Scenario copy = PlannerShell::duplicate(original);
    EXPECT_NE(copy.id, original.id);
    EXPECT_EQ(copy.name, "Hire copy");
    ASSERT_EQ(copy.adjustments.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(copy.adjustments[i].id, original.adjustments[i].id);
        // With the original's id put back, the equality check covers what is left of the change.
        // The new id itself is checked just before; without it the two scenarios would hold
        // changes that cannot be told apart by id.
        Adjustment same = copy.adjustments[i];
        same.id = original.adjustments[i].id;
        EXPECT_EQ(same, original.adjustments[i]);
    }

    const RecordList<Scenario> all{original, copy};
    // A known id gives its own scenario, an unknown one falls back to the first of the list, and
    // an empty list gives a null pointer, which callers have to expect.
    EXPECT_EQ(PlannerShell::shownScenario(all, copy.id)->id, copy.id);
    EXPECT_EQ(PlannerShell::shownScenario(all, Uuid::random())->id, original.id);
    EXPECT_EQ(PlannerShell::shownScenario(RecordList<Scenario>{}, std::nullopt), nullptr);

    // The offset counts calendar months and ignores the day: from 14 February 2026 back to
    // December 2025 is -2, across the year's end. `budgetMonth` goes the other way and returns the
    // first day of the month, so the two must stay each other's inverse.
    EXPECT_EQ(PlannerShell::offsetOf(LocalDate(2025, 12, 1), LocalDate(2026, 2, 14)), -2);
    EXPECT_EQ(PlannerShell::budgetMonth(LocalDate(2026, 2, 14), -2), LocalDate(2025, 12, 1));
    EXPECT_FALSE(PlannerShell::booksStartNote(std::nullopt).has_value());
    // The longer title starts at exactly 1000; 999.5 still gets the short one.
    EXPECT_EQ(PlannerShell::askTitle(999.5), QStringLiteral("Ask AI"));
    EXPECT_EQ(PlannerShell::askTitle(1000), QStringLiteral("Ask AI for a scenario"));
    EXPECT_EQ(PlannerShell::exportTarget(std::nullopt), "insight-forecast");
}

// One unit is chosen for the whole table, from the monthly figures and the totals together, so
// that a column never mixes units. Totals are allowed more room than months: 99,999,999 as a total
// still stays in whole units, while 1,234,567 as a month does not.
TEST(ForecastTableModelTest, UnitFitsMonthsAndTotals) {
    using Unit = ForecastTableModel::Unit;
    // 1,234,567 in thousands is 1234.567, shown as "1,234.6". In the third case the total alone
    // forces millions, so the month of 5 becomes 0.000005 and reads "0.0". The last case shows
    // that a minus sign before six digits does not push the table into thousands.
    const struct {
        std::vector<Decimal> months;
        std::vector<Decimal> totals;
        Decimal divisor;
        QString largest;
    } cases[] = {
        {{Decimal(999999)}, {Decimal(99999999)}, Decimal(1), QStringLiteral("999,999")},
        {{Decimal(1234567)}, {}, Decimal(1000), QStringLiteral("1,234.6")},
        {{Decimal(5)}, {Decimal(1234567890)}, Decimal(1000000), QStringLiteral("0.0")},
        {{Decimal(-999999)}, {}, Decimal(1), QStringLiteral("\u2212999,999")},
    };
    for (const auto& row : cases) {
        // The outer braces make a list of rows holding this one row of months; the totals are a
        // separate list and may be empty.
        const Unit unit = Unit::choose({row.months}, row.totals);
        EXPECT_EQ(unit.divisor, row.divisor) << row.largest.toStdString();
        EXPECT_EQ(unit.text(row.months.front(), false), row.largest);
    }
    const Unit millions = Unit::choose({{Decimal(5)}}, {Decimal(1234567890)});
    EXPECT_EQ(millions.text(Decimal(1234567890), false), QStringLiteral("1,234.6"));
    // A default unit divides by one. Asked for a sign, it puts a plus before 20 but leaves zero
    // bare.
    EXPECT_EQ(Unit{}.text(Decimal(), true), QStringLiteral("0"));
    EXPECT_EQ(Unit{}.text(Decimal(20), true), QStringLiteral("+20"));
}

// The unit follows the figures, not the interface: in Arabic a signed figure is wrapped in an
// isolate pair that takes no room, so a rupiah table of some billions a month stays in millions
// there as in English, and a dollar table of tens of thousands stays in whole dollars.
TEST(ForecastTableModelTest, TheUnitIsTheSameInEveryLanguage) {
    using Unit = ForecastTableModel::Unit;
    // In thousands 4,170,506,196 would still read "4,170,506.2"; in millions it is "4,170.5". The
    // other rows repeat sizes on both sides of the step from whole units to thousands, one of them
    // with a negative month.
    const struct {
        std::vector<Decimal> months;
        std::vector<Decimal> totals;
        Decimal divisor;
    } cases[] = {
        {{dec("14273"), dec("-14273")}, {dec("171276")}, Decimal(1)},
        {{dec("999999")}, {dec("99999999")}, Decimal(1)},
        {{dec("588123456"), dec("4170506196")}, {dec("5100000000")}, Decimal(1000000)},
        {{dec("1234567")}, {}, Decimal(1000)},
    };
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar}) {
        // Lives for one pass of the outer loop, so the whole table of cases is run once in each
        // language.
        const test::ScopedLanguage shown(language);
        for (const auto& row : cases)
            EXPECT_EQ(Unit::choose({row.months}, row.totals).divisor, row.divisor)
                << static_cast<int>(language) << " " << row.months.front().toString();
    }
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    // "+14,273" is seven characters. The isolate marks that Arabic puts around it must not be
    // counted, or the same figure would measure wider and could tip the table into a larger unit.
    EXPECT_EQ(ForecastTableModel::measure(Unit{}.text(dec("14273"), true)), 7);
}

// The figure is rounded first and its sign is decided from the rounded result, so no "−0.0" or
// "+0.0" can appear.
TEST(ForecastTableModelTest, FiguresThatRoundToZeroShowNoSign) {
    using Unit = ForecastTableModel::Unit;
    const Unit thousands{Decimal(1000), QStringLiteral("thousands")};
    // In thousands -49 is -0.049 and rounds to "0.0", while -51 is -0.051 and rounds to "−0.1".
    // The plus follows the same rule: 40 loses it and 60 keeps it as "+0.1". In whole units the
    // border lies between -0.4 and -0.6.
    const struct {
        Unit unit;
        Decimal amount;
        QString shown;
    } cases[] = {
        {thousands, Decimal(-40), QStringLiteral("0.0")},
        {thousands, Decimal(40), QStringLiteral("0.0")},
        {thousands, Decimal(-49), QStringLiteral("0.0")},
        {thousands, Decimal(-51), QStringLiteral("\u22120.1")},
        {thousands, Decimal(60), QStringLiteral("+0.1")},
        {Unit{}, *Decimal::parse("-0.4"), QStringLiteral("0")},
        {Unit{}, *Decimal::parse("-0.6"), QStringLiteral("\u22121")},
    };
    for (const auto& row : cases) EXPECT_EQ(row.unit.text(row.amount, true), row.shown) << row.amount.toString();
    // The tone is the shown figure's too: a net of −40 in thousands is "0.0" in the quiet tone.
    ForecastTableModel::Line net;
    net.style = ForecastTableModel::Style::net;
    EXPECT_EQ(ForecastTableModel::cell(net, Decimal(-40), thousands, CurrencyCode::usd()).color,
              ColorRole::textTertiary);
    // -60 in thousands shows as "−0.1", a figure that is visibly negative, so the loss colour
    // returns.
    EXPECT_EQ(ForecastTableModel::cell(net, Decimal(-60), thousands, CurrencyCode::usd()).color, ColorRole::negative);
}

// The table and the cards round a half away from zero, as every whole figure of the screen does:
// a month ending at −42.50 reads "−43" in the table under a card of "−$43".
TEST(ForecastTableModelTest, TheTableRoundsHalvesAsTheCardsDo) {
    using Unit = ForecastTableModel::Unit;
    const Unit thousands{Decimal(1000), QStringLiteral("thousands")};
    // The pairs tell the rounding rules apart: half to even would give 42 for 42.5 and 2 for 2.5,
    // and always rounding up would give −42 for -42.5. In thousands the half sits at the first
    // decimal: 1250 is 1.25 and becomes "1.3", -2450 is -2.45 and becomes "−2.5".
    const struct {
        Unit unit;
        const char* amount;
        QString shown;
    } cases[] = {
        {Unit{}, "-42.5", QStringLiteral("\u221243")}, {Unit{}, "-43.5", QStringLiteral("\u221244")},
        {Unit{}, "42.5", QStringLiteral("43")},         {Unit{}, "43.5", QStringLiteral("44")},
        {Unit{}, "0.5", QStringLiteral("1")},           {Unit{}, "-0.5", QStringLiteral("\u22121")},
        {Unit{}, "2.5", QStringLiteral("3")},           {thousands, "-50", QStringLiteral("\u22120.1")},
        {thousands, "1250", QStringLiteral("1.3")},     {thousands, "-2450", QStringLiteral("\u22122.5")},
    };
    // The books can stay empty because the amounts come from the `ForecastData` built for each
    // row; the cards need the books for the currency and for today's date.
    Workspace empty;
    empty.reporting = CurrencyCode::usd();
    const PlannerBooks books(empty, LocalDate(2026, 3, 10));
    ForecastTableModel::Line ending;
    // An ending balance is written without a plus, "43" and not "+43", which is why the expected
    // texts can be compared with the cards below. A net line would carry the sign.
    ending.style = ForecastTableModel::Style::ending;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(ForecastTableModel::cell(ending, dec(row.amount), row.unit, CurrencyCode::usd()).text, row.shown);
        // Only the default unit has no name. The cards write whole currency units, so a row in
        // thousands has no counterpart there: -50 reads "−0.1" in the table but would be "−$50" on
        // a card.
        if (row.unit.name) continue;
        // The card of the same month writes the same figure with the currency's sign.
        ForecastData data;
        // Today's cash and the end of all twelve months are the same amount, so the cards for six
        // and for twelve months ahead must both show it, whichever month each one picks.
        data.cash = dec(row.amount);
        for (int i = 0; i < 12; ++i) {
            ForecastMonth month;
            month.month = LocalDate(2026, 4, 1).addingMonths(i);
            month.endingCash = dec(row.amount);
            data.forecast.push_back(month);
        }
        const auto cards = ForecastFigures::cards(books, data);
        // Turns the table's text into the card's: "−43" becomes "−$43" by placing the currency
        // sign after the minus, and "43" becomes "$43" by the step after it. The test for a
        // leading minus keeps a negative figure from getting a second "$".
        QString digits = row.shown;
        digits.replace(QStringLiteral("\u2212"), QStringLiteral("\u2212$"));
        if (!digits.startsWith(QChar(0x2212))) digits.prepend(u'$');
        EXPECT_EQ(cards[0].value, digits);
        EXPECT_EQ(cards[1].value, digits);
    }
}

// Two things are decided separately here: which lines are hidden as empty, and which six of the
// twelve months are on the page. The months run from January to December 2027.
TEST(ForecastTableModelTest, EmptySourceLinesHideAndPagesShowSixMonths) {
    using namespace ForecastTableModel;
    std::vector<ForecastMonth> months(12);
    for (std::size_t i = 0; i < months.size(); ++i) months[i].month = LocalDate(2027, 1, 1).addingMonths(static_cast<int>(i));
    const auto line = [](std::string id, Style style, std::vector<Decimal> values) {
        Line made;
        made.id = std::move(id);
        made.style = style;
        made.values = std::move(values);
        return made;
    };
    std::vector<Decimal> zeros(12);
    std::vector<Decimal> late(12);
    // Index 8 is September, which is on the second page only. Line "b" must still be shown on the
    // first page, since a line counts as empty only when all twelve months are zero; otherwise
    // lines would come and go while paging.
    late[8] = Decimal(50);
    // All lines but "b" are zero, yet only "a" and "c" may be hidden: the heading and the net line
    // belong to the table's frame and stay even at zero.
    const std::vector<Line> all{line("in", Style::head, zeros), line("a", Style::line, zeros),
                                line("b", Style::line, late), line("c", Style::line, zeros),
                                line("net", Style::net, zeros)};
    // The arguments after the months are whether to show pages of six, the page counted from zero,
    // and whether empty lines are shown. Of five lines two are hidden, which leaves "in", "b" and
    // "net".
    const Table hidden = table(all, months, true, 0, false, CurrencyCode::usd());
    EXPECT_EQ(hidden.emptyCount, 2U);
    ASSERT_EQ(hidden.shown.size(), 3U);
    EXPECT_EQ(hidden.shown[1].id, "b");
    EXPECT_EQ(*hidden.emptyButton, QStringLiteral("2 empty lines hidden · Show"));
    // The page holds positions in the list of twelve, not dates, so the same numbers pick the
    // value of each line.
    EXPECT_EQ(hidden.months, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(hidden.backEnabled);
    EXPECT_TRUE(hidden.forwardEnabled);
    EXPECT_EQ(hidden.totalsHeading, QStringLiteral("6 mo"));
    // The year stands on the first month of the page only; the next one reads just "Feb".
    EXPECT_EQ(hidden.monthLabels.front(), QStringLiteral("Jan 27"));
    EXPECT_EQ(hidden.monthLabels[1], QStringLiteral("Feb"));

    // With the empty lines shown the button stays and offers to hide them again. The second page
    // starts at position 6, July, and its first label carries the year anew.
    const Table second = table(all, months, true, 1, true, CurrencyCode::usd());
    EXPECT_EQ(second.shown.size(), 5U);
    EXPECT_EQ(*second.emptyButton, QStringLiteral("Hide empty lines"));
    EXPECT_EQ(second.months.front(), 6U);
    EXPECT_EQ(second.monthLabels.front(), QStringLiteral("Jul 27"));
    EXPECT_TRUE(second.backEnabled);
    EXPECT_FALSE(second.forwardEnabled);

    // Without pages the total covers all twelve months, and a single hidden line takes the
    // singular.
    const Table one = table({line("a", Style::line, zeros)}, months, false, 0, false, CurrencyCode::usd());
    EXPECT_EQ(*one.emptyButton, QStringLiteral("1 empty line hidden · Show"));
    EXPECT_EQ(one.totalsHeading, QStringLiteral("12 mo"));
    // With no empty line there is nothing to show or hide, so the button is absent altogether.
    const Table none = table({line("b", Style::line, late)}, months, false, 0, false, CurrencyCode::usd());
    EXPECT_FALSE(none.emptyButton.has_value());

    const Unit whole;
    const Line net = line("net", Style::net, zeros);
    const Line source = line("x", Style::line, zeros);
    EXPECT_EQ(cell(net, Decimal(-5), whole, CurrencyCode::usd()).color, ColorRole::negative);
    EXPECT_EQ(cell(net, Decimal(5), whole, CurrencyCode::usd()).text, QStringLiteral("+5"));
    // Zero is quiet in either kind of line but not in the same colour: a net of zero keeps the
    // tertiary text colour, a source line's zero takes the disabled one.
    EXPECT_EQ(cell(net, Decimal(), whole, CurrencyCode::usd()).color, ColorRole::textTertiary);
    EXPECT_EQ(cell(source, Decimal(), whole, CurrencyCode::usd()).color, ColorRole::textDisabled);
    // Beside the rounded text the cell keeps the full amount with its sign, currency and cents.
    EXPECT_EQ(cell(net, Decimal(5), whole, CurrencyCode::usd()).exact, QStringLiteral("+$5.00"));
}

// Twelve forecast months from March 2026 whose nets are `nets`, ending cash running from `cash`.
ForecastData forecastOf(const Decimal& cash, const std::vector<int>& nets) {
    // There are as many months as entries in `nets`, so a caller that wants a full year has to
    // pass twelve.
    ForecastData data;
    data.cash = cash;
    Decimal running = cash;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        ForecastMonth month;
        // The first month is April 2026, the one after the 10 March that the tests use as today.
        month.month = LocalDate(2026, 4, 1).addingMonths(static_cast<int>(i));
        // The sign picks the side: a gain goes into the money in, a loss into the money out as a
        // positive amount. `net()` then gives the signed number back, and the running cash follows
        // from it.
        if (nets[i] >= 0) month.otherIn = Decimal(nets[i]);
        else month.otherOut = Decimal(-nets[i]);
        running += month.net();
        month.endingCash = running;
        data.forecast.push_back(month);
    }
    return data;
}

// Cards are checked by position: the first two are cash in six and in twelve months, the third
// tells of months that lose cash. The fourth has no figure and cannot be clicked when no month
// does.
TEST(ForecastFiguresTest, CardsTellTheWayCashGoes) {
    Workspace empty;
    empty.reporting = CurrencyCode::usd();
    const PlannerBooks books(empty, LocalDate(2026, 3, 10));
    // Flat for six months: cash in six months equals today's, which reads as rising.
    const ForecastData flat = forecastOf(Decimal(1000), {0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 10});
    // The gains of 10 start in the seventh month, so the sixth still ends at 1,000, the same as
    // today. Equal has to count as the good direction.
    auto cards = ForecastFigures::cards(books, flat);
    EXPECT_EQ(cards[0].chip.tone, CardChip::Tone::positive);
    EXPECT_EQ(cards[0].chip.symbol, QStringLiteral("arrow.up.right"));
    EXPECT_EQ(cards[2].context, QStringLiteral("No month loses cash"));
    EXPECT_EQ(cards[3].value, QStringLiteral("—"));
    EXPECT_FALSE(cards[3].click.has_value());
    // A click on the third card leads to the cash flow from 1 January to today, the 10 March the
    // books were opened with.
    EXPECT_EQ(cards[2].click->cashFlow, (std::pair{LocalDate(2026, 1, 1), LocalDate(2026, 3, 10)}));

    // Cash goes 1,000, 500, -700, -1,000 and then stays there, so month six lies below today's.
    // Three months have a negative net, and the largest single loss, not their sum of 2,000, is
    // the one named.
    const ForecastData dips = forecastOf(Decimal(1000), {-500, -1200, -300, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    cards = ForecastFigures::cards(books, dips);
    EXPECT_EQ(cards[0].chip.tone, CardChip::Tone::negative);
    EXPECT_EQ(cards[2].context, QStringLiteral("3 months dip, by up to $1,200"));
    // The second card names the twelfth month: counted from April 2026 that is March 2027.
    EXPECT_EQ(cards[1].label, QStringLiteral("Cash · March 2027"));
}

TEST(ForecastChartModelTest, TooltipsFlipInTheRightHalfAndListScenarioMonths) {
    ForecastChartModel::Chart chart;
    // Fifteen points from January 2026: three months before the forecast and then twelve in it,
    // the first of them April at index 3.
    for (int i = 0; i < 15; ++i)
        chart.points.push_back({LocalDate(2026, 1, 1).addingMonths(i), QString::number(i), Decimal(i), {}, {}, i >= 3});
    ForecastData data = forecastOf(Decimal(0), std::vector<int>(12, 1));
    EXPECT_FALSE(ForecastChartModel::tooltip(chart, data, 0, CurrencyCode::usd()).flip);
    // Index 6 still opens to the usual side; index 7, the exact middle of 0 to 14, already flips.
    // A border one step later would leave the middle month on the other side.
    EXPECT_FALSE(ForecastChartModel::tooltip(chart, data, 6, CurrencyCode::usd()).flip);
    EXPECT_TRUE(ForecastChartModel::tooltip(chart, data, 7, CurrencyCode::usd()).flip);
    data.applied.push_back({scenario("A"), data.forecast});
    data.applied.push_back({scenario("B"), data.forecast});
    chart.points[3].month = data.forecast.front().month;
    // Applied scenarios only have figures for forecast months. Point 1 lies before the forecast
    // and keeps its three rows, while point 3 gets one more row for each of the two scenarios,
    // five in all.
    EXPECT_EQ(ForecastChartModel::tooltip(chart, data, 1, CurrencyCode::usd()).rows.size(), 3U);
    EXPECT_EQ(ForecastChartModel::tooltip(chart, data, 3, CurrencyCode::usd()).rows.size(), 5U);
    EXPECT_EQ(ForecastChartModel::compareTitle(0), QStringLiteral("Compare"));
    EXPECT_EQ(ForecastChartModel::compareTitle(2), QStringLiteral("Compare · 2"));
    // The axis begins at zero although the lowest value is 120, and its top has to reach at least
    // the highest value.
    const ForecastChartModel::Axis axis = ForecastChartModel::axis(120, 980);
    EXPECT_EQ(axis.low, 0);
    EXPECT_GE(axis.high, 980);
}

// The axis labels are written in whole currency units: books with no cash, or only a few pounds,
// must not read "£0, £0, £1, £1, £1" up the chart.
TEST(ForecastChartTest, SmallRangesLabelEachGridLineWithItsOwnAmount) {
    // Covers a range of no height, ranges below and at one unit, one wholly below zero and one on
    // both sides of it, all of them small enough for a fine grid to repeat its labels.
    const struct {
        double low;
        double high;
    } cases[] = {{0, 0}, {0, 0.4}, {0, 1}, {0, 2}, {-3, 0}, {-1.5, 2.5}};
    for (const auto& range : cases) {
        const ForecastChartModel::Axis axis = ForecastChartModel::axis(range.low, range.high);
        std::vector<std::string> labels;
        for (const double tick : axis.ticks)
            labels.push_back(Format::compact(Decimal::fromDouble(tick), CurrencyCode("GBP")));
        std::vector<std::string> distinct = labels;
        // Only neighbours that are equal are removed, which is enough for grid lines in order. If
        // two lines next to each other read alike, the shortened list no longer matches the full
        // one and the check fails.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        EXPECT_EQ(distinct, labels) << range.low << " to " << range.high;
        // Even a range from 0 to 0 needs two lines, and the axis still has to enclose the data:
        // for -1.5 to 2.5 it may not start above -1.5 nor end below 2.5.
        EXPECT_GE(labels.size(), 2U) << range.low << " to " << range.high;
        EXPECT_LE(axis.low, range.low);
        EXPECT_GE(axis.high, range.high);
    }
}

TEST(ForecastSourcesTest, ComparingTicksUnticksAndStopsAtThree) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    const Uuid c = Uuid::random();
    const Uuid d = Uuid::random();
    // Unticking removes every copy of the id, so a list that was stored with a repeat does not
    // keep one behind.
    EXPECT_EQ(ForecastSources::toggled({a, b, a}, a), (std::vector<Uuid>{b}));
    // With three compared a new one is refused and the list returned as it was, rather than the
    // oldest being pushed out. Unticking still works at three, and a new one is added at the end.
    EXPECT_EQ(ForecastSources::toggled({a, b, c}, d), (std::vector<Uuid>{a, b, c}));
    EXPECT_EQ(ForecastSources::toggled({a, b, c}, b), (std::vector<Uuid>{a, c}));
    EXPECT_EQ(ForecastSources::toggled({a}, b), (std::vector<Uuid>{a, b}));
}

// The share of overdue money the forecast counts sits among the other sources' counts ("٣ أشهر"):
// on the pill and in its menu it takes the number style's digits and percent sign as they do.
TEST(ForecastSourcesTest, TheOverdueShareReadsInTheNumberStylesDigits) {
    Workspace books;
    books.forecastSettings.overdueCollection = dec("0.5");
    const PlannerBooks planner(books, LocalDate(2026, 3, 10));
    // The third chip is the one for overdue money; its choices start at 100%, and the second of
    // the three is the 50% set above.
    EXPECT_EQ(ForecastSources::chips(planner)[2].detail, QStringLiteral("50%"));
    EXPECT_EQ(ForecastSources::overdueChoices(planner)[0].trailing, QStringLiteral("100%"));
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    // The chip and the choices are asked for again from the same `planner`: their text is made at
    // the call, in the language of that moment. The marks U+2066 and U+2069 around the figure are
    // the isolate that keeps it left to right.
    const QString pill = ForecastSources::chips(planner)[2].detail;
    const std::vector<ForecastSources::Choice> choices = ForecastSources::overdueChoices(planner);
    EXPECT_EQ(pill, QString::fromUtf8("\u206650%\u2069"));
    ASSERT_EQ(choices.size(), 3U);
    EXPECT_EQ(choices[0].trailing, QString::fromUtf8("\u2066100%\u2069"));
    EXPECT_TRUE(choices[1].ticked);
}

TEST(ForecastSourcesTest, LatestRatesUpToTodayByCode) {
    Workspace books;
    books.reporting = CurrencyCode::usd();
    const LocalDate today(2026, 6, 15);
    // The rates are out of order on purpose, while the result is sorted by code: CHF, EUR, SGD.
    // EUR takes today's 0.92 over yesterday's 0.9, and SGD keeps yesterday's, its latest. JPY is
    // dropped because its only rate is tomorrow's, and USD because it is the reporting currency
    // itself.
    books.rates = RateTable(CurrencyCode::usd(), {{CurrencyCode("SGD"), today.addingDays(-1), dec("1.3")},
                                                 {CurrencyCode("EUR"), today.addingDays(-1), dec("0.9")},
                                                 {CurrencyCode("EUR"), today, dec("0.92")},
                                                 {CurrencyCode("CHF"), today, dec("0.88")},
                                                 {CurrencyCode("JPY"), today.addingDays(1), dec("150")},
                                                 {CurrencyCode::usd(), today, dec("1")}});
    const std::vector<ExchangeRate> rates = ForecastSources::latestRates(books, today);
    ASSERT_EQ(rates.size(), 3U);
    EXPECT_EQ(rates[0].currency, CurrencyCode("CHF"));
    EXPECT_EQ(rates[1].currency, CurrencyCode("EUR"));
    EXPECT_EQ(rates[1].unitsPerReporting, dec("0.92"));
    EXPECT_EQ(rates[2].currency, CurrencyCode("SGD"));
}

// Two lists are in play: the compared ids as stored, which may hold strays, and the charted ones
// derived from them. The limit and the colours go by the charted list, while `toggled` returns a
// new stored list.
TEST(ScenarioModelTest, ChartedListTogglesAndColours) {
    const Scenario shown = scenario("S");
    const Scenario a = scenario("A");
    const Scenario b = scenario("B");
    const Scenario c = scenario("C");
    const RecordList<Scenario> all{shown, a, b, c};
    const Uuid gone = Uuid::random();
    // The stored list holds one id that no longer exists and the shown scenario itself. Charting
    // puts the shown one first, drops the missing one and does not repeat the shown one.
    const std::vector<Uuid> compared{a.id, gone, shown.id, b.id};
    const std::vector<Uuid> charted = ScenarioModel::charted(shown, compared, all);
    EXPECT_EQ(charted, (std::vector<Uuid>{shown.id, a.id, b.id}));
    // The shown one stays; a fourth is refused; a compared one goes.
    EXPECT_EQ(ScenarioModel::toggled(compared, shown.id, charted, shown.id), compared);
    // Refused because three lines are charted already. The stored list comes back untouched, the
    // stray id included.
    EXPECT_EQ(ScenarioModel::toggled(compared, c.id, charted, shown.id), compared);
    EXPECT_EQ(ScenarioModel::toggled({a.id}, a.id, {shown.id, a.id}, shown.id), std::vector<Uuid>{});
    EXPECT_EQ(ScenarioModel::toggled({a.id}, b.id, {shown.id, a.id}, shown.id), (std::vector<Uuid>{a.id, b.id}));
    // The colour goes by the position in the charted list: the first line has category 1 and the
    // third category 4, so the colours are not numbered by position. A scenario that is not
    // charted has no colour at all.
    EXPECT_EQ(ScenarioModel::color(shown.id, charted), ColorRole::chartCategory1);
    EXPECT_EQ(ScenarioModel::color(b.id, charted), ColorRole::chartCategory4);
    EXPECT_FALSE(ScenarioModel::color(c.id, charted).has_value());
    // A stored list longer than the colours (written by hand, or kept as the shown scenario
    // changed) charts three lines, each once: no fourth takes the first one's colour.
    const std::vector<Uuid> many{a.id, a.id, b.id, c.id};
    // The repeated "a" is dropped before the limit is applied, so "b" still gets its place, and
    // "c" would be the fourth line.
    EXPECT_EQ(ScenarioModel::charted(shown, many, all), (std::vector<Uuid>{shown.id, a.id, b.id}));
    EXPECT_FALSE(ScenarioModel::color(c.id, ScenarioModel::charted(shown, many, all)).has_value());
}

// While all changes are on, only their number is given; as soon as one is off, the line says how
// many of the total are on. No changes at all count as all on, hence "0 changes" and not "0 of 0".
TEST(ScenarioModelTest, ChangesLineCountsSwitchedOnChanges) {
    const struct {
        std::vector<bool> on;
        bool charted;
        QString text;
    } cases[] = {
        {{}, false, QStringLiteral("0 changes")},
        {{true}, false, QStringLiteral("1 change")},
        {{true, true}, false, QStringLiteral("2 changes")},
        {{false, false}, false, QStringLiteral("0 of 2 changes on")},
        {{true, true, false}, true, QStringLiteral("2 of 3 changes on · on chart")},
    };
    for (const auto& row : cases) {
        std::vector<Adjustment> changes;
        for (const bool on : row.on) changes.push_back(change(on));
        EXPECT_EQ(ScenarioModel::changesLine(scenario("X", changes), row.charted), row.text);
    }
    // The count of all changes picks the form of its noun: in Arabic two are a dual, eleven an
    // accusative singular; in German one change stands in the singular.
    const struct {
        AppLanguage language;
        const char* code;
        std::size_t total;
        const char* text;
    } languages[] = {
        {AppLanguage::ar, "ar", 2, "0 من تغييرين مفعّلة"},   {AppLanguage::ar, "ar", 11, "0 من 11 تغييرًا مفعّلة"},
        {AppLanguage::ar, "ar", 3, "0 من 3 تغييرات مفعّلة"}, {AppLanguage::de, "de", 1, "0 von 1 Änderung an"},
        {AppLanguage::en, "en", 1, "0 of 1 change on"},
    };
    for (const auto& row : languages) {
        const QString text = [&] {
            // The language lasts only until the lambda returns, so the text is made in it but
            // compared outside.
            const test::ScopedLanguage inLanguage(row.language, row.code);
            // All copies of the change share one id and are switched off. That is fine here, since
            // the line only counts them, and it makes the expected text "0 of" the total in each
            // language.
            return ScenarioModel::changesLine(scenario("X", std::vector<Adjustment>(row.total, change(false))), false);
        }();
        // The expected texts are written without direction marks, so the marks are taken off the
        // result before comparing, U+200F (the right-to-left mark) among them.
        EXPECT_EQ(BidiText::unwrapped(text).remove(QChar(0x200F)), QString::fromUtf8(row.text))
            << row.code << row.total;
    }
}

// Spaces and tabs alone count as no request and give the general question. Anything else is
// trimmed at both ends only, and the spaces between its words stay.
TEST(ScenarioModelTest, AskRequestTrimsBlanksOnly) {
    EXPECT_EQ(ScenarioModel::askRequest(QStringLiteral(" \t ")),
              QStringLiteral("Build me a planner scenario: ask me what I’m considering, then add it with its changes."));
    EXPECT_EQ(ScenarioModel::askRequest(QStringLiteral("  hire a designer\t")),
              QStringLiteral("Build a planner scenario for this, with its changes: hire a designer"));
}

// The starters draw on the books of today: the hire costs a quarter of the last three months'
// average cash out, rounded up to a step, its setup half of that rounded again; the client who
// leaves is the largest income item not paused, the first of equal ones; every change starts the
// month after today's, the client's two months later.
TEST(ScenarioModelTest, StartersTakeTheirFiguresFromTheBooksOfToday) {
    PlanningBooks made;
    // November, December and January together cost 30,000, an average of 10,000. A quarter of that
    // is 2,500, which needs no rounding; half of 2,500 is 1,250, rounded up to 1,300 for the
    // setup.
    made.cost("2026-11-05", "Rent", "12000");
    made.cost("2026-12-05", "Rent", "9000");
    made.cost("2027-01-10", "Rent", "9000");
    made.cost("2026-10-05", "Rent", "50000"); // before the three months
    // At 9,000 both this client and the rent are larger than any client added later, so each would
    // be picked if pauses or costs were not left out.
    RecurringItem paused = made.item("Paused client", "9000", "2026-06-01");
    paused.isPaused = true;
    RecurringItem rent = made.item("Rent out", "9000", "2026-06-01", "Rent", "Bank");
    made.books.recurring.append(paused);
    made.books.recurring.append(rent);
    {
        // These books are made while the only recurring items are the paused client and the rent,
        // so no starter for a leaving client can be offered. Another `PlannerBooks` is made below,
        // once the clients are in.
        const PlannerBooks books(made.books, LocalDate(2027, 1, 15));
        const Scenario hire = ScenarioModel::hireStarter(books);
        ASSERT_EQ(hire.adjustments.size(), 2U);
        EXPECT_EQ(hire.adjustments[0].kind, Adjustment::Kind::addExpense);
        EXPECT_EQ(hire.adjustments[0].value, dec("2500"));
        EXPECT_EQ(hire.adjustments[1].kind, Adjustment::Kind::oneTime);
        // A one-time cost is negative, while the monthly expense above is a positive amount: the
        // kind tells the direction of the one, the sign that of the other.
        EXPECT_EQ(hire.adjustments[1].value, dec("-1300"));
        for (const Adjustment& change : hire.adjustments) {
            EXPECT_EQ(change.start, LocalDate(2027, 2, 1));
            EXPECT_TRUE(change.isOn);
            EXPECT_FALSE(change.end);
        }
        // A paused income item and a cost are never the client who leaves.
        EXPECT_FALSE(ScenarioModel::clientStarter(books));
    }
    RecurringItem first = made.item("Acme", "2000", "2026-06-01");
    RecurringItem second = made.item("Globex", "2000", "2026-06-15");
    RecurringItem smaller = made.item("Initech", "1500", "2026-06-01");
    // The smallest is added first, so being first in the list is not enough to be chosen. Acme and
    // Globex tie at 2,000, and Acme comes before Globex.
    for (const RecurringItem& item : {smaller, first, second}) made.books.recurring.append(item);
    const PlannerBooks books(made.books, LocalDate(2027, 1, 15));
    const std::optional<Scenario> client = ScenarioModel::clientStarter(books);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->name, "Acme ends");
    ASSERT_EQ(client->adjustments.size(), 1U);
    EXPECT_EQ(client->adjustments[0].kind, Adjustment::Kind::removeRecurring);
    EXPECT_EQ(client->adjustments[0].recurringItemID, first.id);
    EXPECT_EQ(client->adjustments[0].title, "Acme ends");
    // Today is in January, the other starters begin in February, and this one begins two months
    // after that, in April.
    EXPECT_EQ(client->adjustments[0].start, LocalDate(2027, 4, 1));
    const Scenario raise = ScenarioModel::raiseStarter(books);
    ASSERT_EQ(raise.adjustments.size(), 1U);
    // The value is a share, so 0.1 stands for ten percent.
    EXPECT_EQ(raise.adjustments[0].value, dec("0.1"));
    EXPECT_EQ(raise.adjustments[0].start, LocalDate(2027, 2, 1));

    // Books with no cash out still cost something to hire in.
    PlanningBooks quiet;
    const Scenario idle = ScenarioModel::hireStarter(PlannerBooks(quiet.books, LocalDate(2027, 1, 15)));
    // With no spending a quarter of the average would be zero, and a hire that costs nothing would
    // show no effect. Both amounts therefore have a floor of 50, the setup as a negative one.
    EXPECT_EQ(idle.adjustments[0].value, dec("50"));
    EXPECT_EQ(idle.adjustments[1].value, dec("-50"));
}

// The charts' month labels write their year in the digits of the dates around them.
// The planner's dates stand beside its amounts and take their digits: in Arabic, Latin years
// beside Latin amounts, Arabic-Indic ones beside Arabic-Indic amounts.
TEST(PlannerTextTest, MonthLabelsWriteTheYearInTheDigitsOfTheAmounts) {
    EXPECT_EQ(PlannerText::monthLabel(LocalDate(2026, 3, 1)), QStringLiteral("Mar 26"));
    // Two digits with a leading zero: 2105 reads "05", not "5".
    EXPECT_EQ(PlannerText::monthLabel(LocalDate(2105, 1, 1)), QStringLiteral("Jan 05"));
    // This changes the words and their order, not the digits: the month turns Arabic while "26"
    // stays Latin, as the amounts still are.
    const test::ScopedFormatLanguage formatsInArabic("ar");
    EXPECT_EQ(PlannerText::monthLabel(LocalDate(2026, 3, 1)), QString::fromUtf8("مارس 26"));
    EXPECT_EQ(PlannerText::monthLabel(LocalDate(2105, 1, 1)), QString::fromUtf8("يناير 05"));
    // From here both settings are in force, and with the number locale the digits change as well.
    // U+0665 is the Arabic-Indic five, so the last check shows that the amounts switch together
    // with the years.
    const test::ScopedNumberLocale arabicAmounts(Locale("ar_EG"), true);
    EXPECT_EQ(PlannerText::monthLabel(LocalDate(2026, 3, 1)), QString::fromUtf8("مارس ٢٦"));
    EXPECT_TRUE(PlannerText::money(dec("5"), CurrencyCode::usd()).contains(QChar(u'\u0665')));
}

// Where a short year is written with a word ("27年"), the month label is the language's own
// order of year and month, not the English one with that word behind the month.
TEST(PlannerTextTest, MonthLabelsKeepTheLanguagesOrderOfYearAndMonth) {
    // English and German put the month first and a bare year behind it; Japanese and Chinese put
    // the year first, each part with its own word.
    const struct {
        const char* language;
        const char* label;
    } cases[] = {{"en", "Feb 27"}, {"de", "Feb 27"}, {"ja", "27年2月"}, {"zh-Hans", "27年2月"}};
    for (const auto& row : cases) {
        const test::ScopedFormatLanguage formats(row.language);
        EXPECT_EQ(PlannerText::monthLabel(LocalDate(2027, 2, 1)).toStdString(), row.label) << row.language;
    }
}

// Amounts and percentages read left to right inside Arabic sentences ("%@ of %@ · 98%"): each is
// its own left-to-right piece there, and plain in a left-to-right interface.
TEST(PlannerTextTest, FiguresAreLeftToRightPiecesOnlyRightToLeft) {
    const CurrencyCode usd = CurrencyCode::usd();
    // A lambda, so that the very same four calls can be made once in the plain format and once in
    // the Arabic one.
    const auto figures = [&] {
        return std::vector<QString>{PlannerText::money(dec("1600"), usd), PlannerText::whole(dec("1600"), usd),
                                    PlannerText::compact(dec("274700"), usd, true), PlannerText::percent(dec("0.98"))};
    };
    const std::vector<QString> english{QStringLiteral("$1,600.00"), QStringLiteral("$1,600"), QStringLiteral("+$274.7K"),
                                       QStringLiteral("98%")};
    EXPECT_EQ(figures(), english);
    // Called on the spot: the Arabic formats end with the lambda, and only the finished texts
    // leave it.
    const std::vector<QString> arabic = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return figures();
    }();
    ASSERT_EQ(arabic.size(), english.size());
    for (std::size_t i = 0; i < arabic.size(); ++i) {
        EXPECT_TRUE(arabic[i].startsWith(QChar(0x2066)) && arabic[i].endsWith(QChar(0x2069))) << arabic[i].toStdString();
        // The first character, the opening mark, is skipped; a second one further on would mean
        // that the figure was wrapped twice or in two pieces.
        EXPECT_FALSE(arabic[i].mid(1).contains(QChar(0x2066))) << "one isolate: " << arabic[i].toStdString();
    }
}

// Inside an Arabic sentence an unsigned amount is set apart, or its "$" lands after the digits.
TEST(ScenarioModelTest, TheForecastNoteKeepsItsAmountInOnePiece) {
    EXPECT_EQ(ScenarioModel::forecastNote(dec("274700"), CurrencyCode::usd()), QStringLiteral("Forecast $274.7K"));
    const test::ScopedFormatLanguage formatsInArabic("ar");
    // Inside the isolate a left-to-right mark, U+200E, stands before the "$" and the closing mark
    // follows the "K", so the sign, digits and letter cannot be parted.
    EXPECT_TRUE(ScenarioModel::forecastNote(dec("274700"), CurrencyCode::usd())
                    .contains(QString::fromUtf8("\u2066\u200E$274.7K\u2069")));
}

// A change's months run from its start to its end, or on: the arrow between them points from
// the start along the reading, so right to left it points left, at what follows.
TEST(ScenarioModelTest, AChangesMonthsArrowPointsFromTheStartTheReadingWay) {
    Workspace empty;
    const PlannerBooks books(empty, LocalDate(2026, 12, 31));
    Adjustment ongoing = change(true);
    ongoing.start = LocalDate(2027, 2, 1);
    // A copy that differs only in having an end, so any difference between the two details comes
    // from that.
    Adjustment ending = ongoing;
    ending.end = LocalDate(2027, 3, 1);
    const struct {
        AppLanguage language;
        const char* code;
        const char* ongoing; ///< what the detail of the change without an end holds
        const char* ending;  ///< and of the one that ends
        const char* arrow;   ///< the one arrow in either
    } cases[] = {
        {AppLanguage::en, "en", "Feb 2027 → ongoing", "Feb 2027 → Mar 2027", "→"},
        {AppLanguage::de, "de", " → laufend", " → ", "→"},
        {AppLanguage::ar, "ar", " ← مستمر", " ← ", "←"},
    };
    // The English rows give the whole text; the German and Arabic ones only the arrow with the
    // blanks or the word next to it, so they do not depend on how the months are written there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const QString withoutEnd = ScenarioModel::change(books, scenario("X", {ongoing}), ongoing, {}).detail;
        const QString withEnd = ScenarioModel::change(books, scenario("X", {ending}), ending, {}).detail;
        EXPECT_TRUE(withoutEnd.contains(QString::fromUtf8(c.ongoing))) << withoutEnd.toStdString();
        EXPECT_TRUE(withEnd.contains(QString::fromUtf8(c.ending))) << withEnd.toStdString();
        for (const QString& detail : {withoutEnd, withEnd})
            EXPECT_EQ(detail.count(QString::fromUtf8(c.arrow)), 1) << detail.toStdString();
        if (std::string_view(c.code) == "ar") {
            EXPECT_FALSE(withoutEnd.contains(QString::fromUtf8("→")));
            EXPECT_FALSE(withEnd.contains(QString::fromUtf8("→")));
        }
    }
}

TEST(ScenarioModelTest, EndNoteCutsLongNames) {
    // Names of up to 22 characters stay whole. One of 23 is cut to its first 20 and an ellipsis,
    // 21 characters, so a cut name is never longer than one that was left alone.
    const QString twentyTwo = QString(22, QLatin1Char('n'));
    const QString twentyThree = QString(23, QLatin1Char('n'));
    EXPECT_TRUE(ScenarioModel::endNote(twentyTwo, Decimal(), CurrencyCode::usd()).startsWith(twentyTwo + QLatin1Char(' ')));
    EXPECT_TRUE(ScenarioModel::endNote(twentyThree, Decimal(), CurrencyCode::usd())
                    .startsWith(QString(20, QLatin1Char('n')) + QStringLiteral("… ")));
}

// The account has only its type set. Tests that read entries from the books must replace it with
// the books' own account, or nothing would be found for it. `spent` may be negative, for refunds.
BudgetStatus status(std::string_view limit, std::string_view spent) {
    BudgetStatus made;
    made.budget.id = Uuid::random();
    made.budget.monthly = dec(limit);
    made.actual = dec(spent);
    made.account.type = AccountType::expense;
    return made;
}

// The colour has three steps: below 80% of the limit, from 80% up to and including the limit, and
// above it. "Near" is only the middle one, so a budget that is over is not near as well.
TEST(BudgetModelTest, ColourAndBarFollowTheShareOfTheLimit) {
    // At 150 of 100 the bar is full and the mark shows where the limit lies in it, 100 / 150 =
    // 2/3. With a limit of zero and 20 spent the mark sits at 0. Nothing spent against a limit of
    // zero is not over: the bar is empty and has no mark.
    const struct {
        const char* limit;
        const char* spent;
        ColorRole color;
        bool near;
        double fill;
        std::optional<double> mark;
        QString left;
    } cases[] = {
        {"100", "79.99", ColorRole::accentMark, false, 0.7999, std::nullopt, QStringLiteral("$20.01")},
        {"100", "80", ColorRole::warning, true, 0.8, std::nullopt, QStringLiteral("$20.00")},
        {"100", "100", ColorRole::warning, true, 1, std::nullopt, QStringLiteral("$0.00")},
        {"100", "150", ColorRole::negative, false, 1, 2.0 / 3.0, QStringLiteral("$50.00 over")},
        {"0", "20", ColorRole::negative, false, 1, 0.0, QStringLiteral("$20.00 over")},
        {"0", "0", ColorRole::accentMark, false, 0, std::nullopt, QStringLiteral("$0.00")},
    };
    for (const auto& row : cases) {
        const BudgetStatus s = status(row.limit, row.spent);
        EXPECT_EQ(BudgetModel::budgetColor(s), row.color) << row.spent;
        EXPECT_EQ(BudgetModel::isNear(s), row.near) << row.spent;
        EXPECT_NEAR(BudgetModel::fill(s), row.fill, 1e-9) << row.spent;
        EXPECT_EQ(BudgetModel::limitMark(s).has_value(), row.mark.has_value()) << row.spent;
        if (row.mark) {
            EXPECT_NEAR(*BudgetModel::limitMark(s), *row.mark, 1e-9);
        }
        EXPECT_EQ(BudgetModel::row(s, CurrencyCode::usd()).left, row.left) << row.spent;
    }
}

// A change in percent is one signed figure: in Arabic its sign stays in front of its digits in a
// left-to-right piece, as a signed amount's does, while a share set among words (a budget chip,
// a group's totals, the editor's preview) takes the number style's digits and percent sign.
TEST(PlannerTextTest, SignedChangesAreOnePieceAndSharesAmongWordsTakeTheNumberStylesDigits) {
    // `signedPercent` takes percent points, so "15" is 15%. An `Adjustment` stores a share
    // instead, and the 0.15 set further down has to come out as the same "+15%". Zero carries a
    // plus in both.
    const struct {
        const char* percent;
        QString english;
    } changes[] = {{"15", QStringLiteral("+15%")}, {"-2", QStringLiteral("\u22122%")}, {"0", QStringLiteral("+0%")}};
    for (const auto& c : changes) {
        EXPECT_EQ(PlannerText::signedPercent(dec(c.percent)), c.english);
        const QString arabic = [&] {
            const test::ScopedFormatLanguage formatsInArabic("ar");
            return PlannerText::signedPercent(dec(c.percent));
        }();
        // The Arabic text is the English figure unchanged, minus sign and all, between the opening
        // marks and the closing one.
        EXPECT_EQ(arabic, QString::fromUtf8("\u2066\u200E") + c.english + QChar(0x2069));
    }

    const Workspace empty;
    const PlannerBooks books(empty, LocalDate(2026, 3, 10));
    Adjustment growth = change(true);
    growth.kind = Adjustment::Kind::changeIncome;
    growth.value = dec("0.15");
    EXPECT_EQ(ScenarioModel::change(books, scenario("X", {growth}), growth, {}).amount, QStringLiteral("+15%"));
    growth.kind = Adjustment::Kind::changeExpenses;
    growth.value = Decimal();
    EXPECT_EQ(ScenarioModel::change(books, scenario("X", {growth}), growth, {}).amount, QStringLiteral("+0%"));

    // 17,600 of 20,000 is 88% with 2,400 left, a share that is the same in the card's chip and in
    // the panel's.
    std::vector<BudgetStatus> all{status("20000", "17600")};
    const auto chipsIn = [&](AppLanguage language, const char* code) {
        const test::ScopedLanguage inLanguage(language, code);
        // The texts are collected while the language is still set; they are finished strings, so
        // they stay as they are after it ends.
        const std::vector<QString> texts{
            BudgetModel::cards(all, LocalDate(2026, 3, 1), false, CurrencyCode::usd())[0].chip->text,
            BudgetModel::preview(Decimal(500), Decimal(400), LocalDate(2026, 3, 1), CurrencyCode::usd()).chip.text,
            BudgetModel::panelChip(all[0], CurrencyCode::usd()).text};
        return texts;
    };
    const std::vector<QString> english = chipsIn(AppLanguage::en, "en");
    EXPECT_EQ(english[0], QStringLiteral("88% of $20,000.00"));
    EXPECT_EQ(english[1], QStringLiteral("80% · near"));
    EXPECT_EQ(english[2], QStringLiteral("$2,400.00 left · 88%"));
    const std::vector<QString> arabic = chipsIn(AppLanguage::ar, "ar");
    // Only the figure's end of each text is checked, with the isolate mark next to it; the words
    // around it are the translation's.
    EXPECT_TRUE(arabic[0].startsWith(QString::fromUtf8("\u206688%"))) << arabic[0].toStdString();
    EXPECT_TRUE(arabic[1].startsWith(QString::fromUtf8("\u206680%"))) << arabic[1].toStdString();
    EXPECT_TRUE(arabic[2].endsWith(QString::fromUtf8("88%\u2069"))) << arabic[2].toStdString();
}

// The panel's chip says what is left or over and the share used; 80% and a spent limit warn.
TEST(BudgetModelTest, ThePanelsChipSaysWhatIsLeftAndWarnsFromEightyPercent) {
    // 399.99 of 500 is 79.998%, written as 80% but still neutral: the tone goes by the exact
    // share, not by the rounded text. A limit of zero gives 0% in place of a division by zero, and
    // it is over as soon as anything is spent.
    const struct {
        const char* limit;
        const char* spent;
        QString text;
        CardChip::Tone tone;
    } cases[] = {
        {"500", "500", QStringLiteral("$0.00 left · 100%"), CardChip::Tone::warning},
        {"500", "400", QStringLiteral("$100.00 left · 80%"), CardChip::Tone::warning},
        {"500", "399.99", QStringLiteral("$100.01 left · 80%"), CardChip::Tone::neutral},
        {"0", "20", QStringLiteral("$20.00 over · 0%"), CardChip::Tone::negative},
        {"0", "0", QStringLiteral("$0.00 left · 0%"), CardChip::Tone::neutral},
    };
    for (const auto& c : cases) {
        const CardChip chip = BudgetModel::panelChip(status(c.limit, c.spent), CurrencyCode::usd());
        EXPECT_EQ(chip.text, c.text) << c.spent;
        EXPECT_EQ(chip.tone, c.tone) << c.spent;
    }
    // Refunds larger than the costs: more than the limit left, and a share below zero.
    const CardChip refunds = BudgetModel::panelChip(status("500", "-50"), CurrencyCode::usd());
    EXPECT_TRUE(refunds.text.startsWith(QStringLiteral("$550.00 left · "))) << refunds.text.toStdString();
    EXPECT_TRUE(refunds.text.endsWith(QStringLiteral("-10%")) || refunds.text.endsWith(QStringLiteral("\u221210%")))
        << refunds.text.toStdString();
    EXPECT_EQ(refunds.tone, CardChip::Tone::neutral);
    EXPECT_EQ(BudgetModel::panelMonth(LocalDate(2026, 2, 1), true), QStringLiteral("February, month closed"));
    EXPECT_EQ(BudgetModel::panelMonth(LocalDate(2026, 2, 1), false), QStringLiteral("February"));
}

// Six months ending with the panel's: the months over the limit, and one unbroken run of two or
// more months with nothing spent before the panel's own month; a refund month breaks a run.
TEST(BudgetModelTest, TheHistoryCountsMonthsOverAndARunOfEmptyMonths) {
    const struct {
        // The first row's run stops at August, since September is the panel's own month. A single
        // empty month is not mentioned. In the fourth row 100 is not over a limit of 100, so only
        // April counts. The last row has two runs, April to May and July to August, broken by the
        // refund; as neither is the only one, none is named.
        std::array<const char*, 6> spent; // April to September 2026
        const char* limit;
        QString sentence;
    } cases[] = {
        {{"0", "0", "0", "0", "0", "0"}, "100", QStringLiteral("Over in 0 of 6 months · nothing spent Apr–Aug")},
        {{"0", "50", "0", "50", "50", "50"}, "100", QStringLiteral("Over in 0 of 6 months")},
        {{"50", "0", "50", "50", "50", "0"}, "100", QStringLiteral("Over in 0 of 6 months")},
        {{"150", "0", "0", "100", "-20", "0"}, "100", QStringLiteral("Over in 1 of 6 months · nothing spent May–Jun")},
        {{"0", "0", "-20", "0", "0", "120"}, "100", QStringLiteral("Over in 1 of 6 months")},
    };
    for (const auto& c : cases) {
        PlanningBooks made;
        for (int i = 0; i < 6; ++i) {
            // A month of "0" gets no entry at all, which is what an empty month looks like in real
            // books.
            if (std::string_view(c.spent[i]) == "0") continue;
            // The zero before the month is fixed, which works because the months run from 4 to 9
            // only.
            const std::string date = "2026-0" + std::to_string(4 + i) + "-10";
            made.cost(date.c_str(), "Rent", c.spent[i]);
        }
        const PlannerBooks books(made.books, LocalDate(2026, 9, 20));
        BudgetStatus s = status(c.limit, c.spent[5]);
        // History is read from the entries, so the status needs the account those entries were
        // posted to.
        s.account = made.account("Rent");
        const BudgetModel::History history = BudgetModel::history(books, s, LocalDate(2026, 9, 1));
        EXPECT_EQ(history.sentence, c.sentence) << c.spent[0] << " " << c.spent[4];
        ASSERT_EQ(history.amounts.size(), 6U);
        EXPECT_EQ(history.months.front(), LocalDate(2026, 4, 1));
        EXPECT_EQ(history.amounts.back(), dec(c.spent[5]));
    }
    // The largest month sets the scale: 150 against a limit of 100 puts the line two thirds up.
    PlanningBooks made;
    made.cost("2026-05-10", "Rent", "150");
    made.cost("2026-09-10", "Rent", "100");
    BudgetStatus s = status("100", "100");
    s.account = made.account("Rent");
    const BudgetModel::History history =
        BudgetModel::history(PlannerBooks(made.books, LocalDate(2026, 9, 20)), s, LocalDate(2026, 9, 1));
    EXPECT_NEAR(history.limitHeight, 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(history.heights[1], 1.0, 1e-9);
    // May is over the limit and takes the loss colour, the empty April a quiet one. The last bar,
    // the panel's own month, has the colour of the budget itself, so it agrees with the rest of
    // the panel.
    EXPECT_EQ(history.colors[1], ColorRole::negative);
    EXPECT_EQ(history.colors[0], ColorRole::textTertiary);
    EXPECT_EQ(history.colors[5], BudgetModel::budgetColor(s));
    EXPECT_EQ(history.average, QStringLiteral("avg $41.67"));
}

// The entries behind the month: posted ones on the account within the month, newest first and
// stored order within a day, each with the sum of its lines on the account at their own rates.
TEST(BudgetModelTest, TheEntriesAreThePostedOnesOfTheMonthNewestFirst) {
    PlanningBooks made;
    const Uuid acme = made.contact("Acme");
    // It also takes the first entry number, which is why the two entries of 5 September are JE-2
    // and JE-3 below.
    made.cost("2026-08-31", "Rent", "10"); // the month before
    JournalEntry first = made.cost("2026-09-05", "Rent", "100", acme);
    JournalEntry second = made.cost("2026-09-05", "Rent", "200");
    // Two lines on the same account in one entry must give one row of 30 + 20 = 50, not two rows.
    made.post("2026-09-12", {{"Rent", "30"}, {"Rent", "20"}, {"Bank", "-50"}});
    made.post("2026-09-20", {{"Bank", "40"}, {"Rent", "-40"}}); // a refund
    // A draft is left out although its date and account fit.
    made.post("2026-09-25", {{"Rent", "70"}, {"Bank", "-70"}}, std::nullopt, EntryStatus::draft);
    JournalEntry foreign = made.entry("2026-09-28", {});
    // The rate is in foreign units for one of the reporting currency, so 100 at 0.8 is 100 / 0.8 =
    // 125, the amount the bank line carries.
    foreign.lines = {line(made.account("Rent"), "100", "0", CurrencyCode("EUR"), "0.8"),
                     line(made.account("Bank"), "0", "125")};
    // `entry` only builds the record, so it has to be added to the books by hand once its lines
    // are set.
    made.books.entries.append(foreign);
    made.cost("2026-09-30", "Rent", "5");
    made.cost("2026-10-01", "Rent", "1"); // the month after
    const PlannerBooks books(made.books, LocalDate(2026, 10, 5));
    // The spent amount given here plays no part; the rows come from the books, and the account set
    // next is what finds them.
    BudgetStatus s = status("500", "0");
    s.account = made.account("Rent");
    const std::vector<BudgetModel::EntryRow> rows = BudgetModel::entries(books, s, LocalDate(2026, 9, 1), 6);
    std::vector<QString> amounts;
    for (const BudgetModel::EntryRow& row : rows) amounts.push_back(row.amount);
    // From 30 September back to the 5th. The two of the 5th keep the order they were stored in,
    // 100 before 200, although the days themselves run backwards.
    EXPECT_EQ(amounts, (std::vector<QString>{QStringLiteral("$5.00"), QStringLiteral("$125.00"),
                                             QStringLiteral("\u2212$40.00"), QStringLiteral("$50.00"),
                                             QStringLiteral("$100.00"), QStringLiteral("$200.00")}));
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[4].id, first.id);
    // With a contact the contact is the title and the word "Entry" moves into the details; without
    // one "Entry" is the title and is not said twice.
    EXPECT_EQ(rows[4].title, QStringLiteral("Acme"));
    EXPECT_EQ(rows[4].details, QStringLiteral("JE-2 · Sep 5 · Entry"));
    EXPECT_EQ(rows[5].id, second.id);
    EXPECT_EQ(rows[5].title, QStringLiteral("Entry"));
    EXPECT_EQ(rows[5].details, QStringLiteral("JE-3 · Sep 5"));
    // The last argument limits the rows, and a month without entries gives an empty list.
    EXPECT_EQ(BudgetModel::entries(books, s, LocalDate(2026, 9, 1), 3).size(), 3U);
    EXPECT_TRUE(BudgetModel::entries(books, s, LocalDate(2026, 11, 1), 6).empty());
}

TEST(BudgetModelTest, SummaryFiltersAndGroups) {
    // At 150%, 90% and 10% there is one budget in each state: over, near and well within.
    std::vector<BudgetStatus> all{status("100", "150"), status("100", "90"), status("100", "10")};
    all[0].account.code = "5000";
    all[1].account.code = "6000";
    all[1].account.name = "Payroll";
    all[2].account.code = "5100";
    all[2].account.type = AccountType::asset;
    const auto cards = BudgetModel::cards(all, LocalDate(2026, 3, 1), false, CurrencyCode::usd());
    EXPECT_EQ(cards[1].value, QStringLiteral("1"));
    // The chip carries how much the budgets are over, here 150 - 100.
    EXPECT_EQ(cards[1].chip->text, QStringLiteral("+$50.00"));
    EXPECT_EQ(cards[2].chip->text, QStringLiteral("90%"));
    // What is left counts only the two budgets within their limit, 10 + 90 = 100. The 50 overspent
    // on the first is not taken off.
    EXPECT_EQ(cards[3].value, QStringLiteral("$100.00"));
    EXPECT_EQ(cards[3].chip->text, QStringLiteral("2 accounts"));
    EXPECT_EQ(cards[0].context, QStringLiteral("so far"));

    // A tap on a card sets its filter, a second tap on the same card clears it, and a card that
    // counts nothing does not set one, so a tap cannot lead to an empty list.
    EXPECT_EQ(BudgetModel::tapped(std::nullopt, cards[1]), std::optional<std::string>("over"));
    EXPECT_EQ(BudgetModel::tapped(std::string("over"), cards[1]), std::nullopt);
    BudgetModel::Card empty = cards[2];
    empty.count = 0;
    EXPECT_EQ(BudgetModel::tapped(std::nullopt, empty), std::nullopt);
    EXPECT_EQ(BudgetModel::filtered(all, std::string("near")).size(), 1U);

    // Coded 5 and an expense: cost of revenue; a 5 code of another type is operating.
    const std::vector<BudgetModel::Group> groups = BudgetModel::groups(all, CurrencyCode::usd());
    // Only the first status is an expense with a code in 5; the 6000 account and the asset coded
    // 5100 share the second group. A group without budgets is left out, as the call with a single
    // status shows.
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].statuses.size(), 1U);
    EXPECT_EQ(groups[1].statuses.size(), 2U);
    EXPECT_TRUE(BudgetModel::groups({all[1]}, CurrencyCode::usd()).size() == 1);

    Workspace books;
    // A month counts as closed once it is past, or when the books are closed through its end.
    // March is still open on 5 March until `closedThrough` reaches the 31st.
    EXPECT_TRUE(BudgetModel::isClosed(books, LocalDate(2026, 2, 1), LocalDate(2026, 3, 5)));
    EXPECT_FALSE(BudgetModel::isClosed(books, LocalDate(2026, 3, 1), LocalDate(2026, 3, 5)));
    books.closedThrough = LocalDate(2026, 3, 31);
    EXPECT_TRUE(BudgetModel::isClosed(books, LocalDate(2026, 3, 1), LocalDate(2026, 3, 5)));
}

TEST(BudgetModelTest, EditorPreviewJudgesTheTypedLimit) {
    // All rows are against a typed limit of 500. 501 is 100.2% and reads as 100%, yet it is over;
    // 399 is 79.8% and reads as 80%, yet it is not near: words and colours go by the exact
    // amounts. The bar stays between 0 and 1, so refunds leave it empty and an overrun leaves it
    // full.
    const struct {
        const char* spent;
        QString chip;
        CardChip::Tone tone;
        ColorRole color;
        double fill;
        QString summary;
    } cases[] = {
        {"400", QStringLiteral("80% · near"), CardChip::Tone::warning, ColorRole::warning, 0.8,
         QStringLiteral("$400.00 of $500.00 · $100.00 left")},
        {"500", QStringLiteral("100% · near"), CardChip::Tone::warning, ColorRole::warning, 1,
         QStringLiteral("$500.00 of $500.00 · $0.00 left")},
        {"501", QStringLiteral("100% · over"), CardChip::Tone::negative, ColorRole::negative, 1,
         QStringLiteral("$501.00 of $500.00 · $1.00 over")},
        {"399", QStringLiteral("80%"), CardChip::Tone::neutral, ColorRole::accentMark, 0.798,
         QStringLiteral("$399.00 of $500.00 · $101.00 left")},
        {"-50", QString::fromStdString(Format::percent(dec("-0.1"))), CardChip::Tone::neutral, ColorRole::accentMark, 0,
         QStringLiteral("\u2212$50.00 of $500.00 · $550.00 left")},
    };
    for (const auto& row : cases) {
        const BudgetModel::Preview preview =
            BudgetModel::preview(Decimal(500), dec(row.spent), LocalDate(2026, 3, 1), CurrencyCode::usd());
        EXPECT_EQ(preview.chip.text, row.chip) << row.spent;
        EXPECT_EQ(preview.chip.tone, row.tone) << row.spent;
        EXPECT_EQ(preview.color, row.color) << row.spent;
        EXPECT_NEAR(preview.fill, row.fill, 1e-9) << row.spent;
        EXPECT_EQ(preview.summary, row.summary) << row.spent;
    }
    // The typed text is compared as a number, so "250.00" equals 250; text that is no number gives
    // no value, not zero.
    EXPECT_EQ(BudgetModel::typedLimit("250.00"), Decimal(250));
    EXPECT_FALSE(BudgetModel::typedLimit("abc").has_value());
}

// Only a number at or below zero is refused in words. An empty field and text that is no number
// keep the standing hint, so the warning does not show before a figure has been typed.
TEST(BudgetModelTest, TheLineUnderTheLimitSaysWhyAZeroLimitCannotBeSaved) {
    const QString refused = QStringLiteral("Enter a limit above zero.");
    const QString standing = QStringLiteral("Spending in other currencies counts at that day’s rate.");
    const struct {
        const char* typed;
        QString hint;
    } cases[] = {{"", standing}, {"0", refused}, {"0.00", refused}, {"-5", refused}, {"0.01", standing},
                 {"250", standing}, {"abc", standing}};
    for (const auto& c : cases) EXPECT_EQ(BudgetModel::limitHint(c.typed), c.hint) << c.typed;
}

// `save` takes the budget as the editor opened it and as it was edited, and applies only the
// difference to the one in the books. Saving the edited copy whole would undo whatever changed
// there in between.
TEST(BudgetModelTest, SavingAppliesTheEditedFieldsToTheBudgetAsItIsNow) {
    Workspace books;
    Budget first;
    first.id = Uuid::random();
    first.accountID = Uuid::random();
    first.monthly = Decimal(10);
    // A copy of the first, so it needs its own id and its own account: there may be one budget for
    // an account.
    Budget second = first;
    second.id = Uuid::random();
    second.accountID = Uuid::random();
    books.budgets.append(first);
    books.budgets.append(second);
    // Meanwhile an agent turned the first one's alerts off; the editor changes only the limit.
    Budget meanwhile = first;
    meanwhile.alerts = false;
    // Only the books get this change; `first` stays as the editor saw it when it opened.
    books.budgets.replace(0, meanwhile);
    Budget edited = first;
    edited.monthly = Decimal(99);
    // The limit differs between `first` and `edited` and is carried over as 99; the alerts do not
    // differ there, so the books keep theirs switched off.
    BudgetModel::save(books, first, edited);
    ASSERT_EQ(books.budgets.size(), 2U);
    EXPECT_EQ(books.budgets[0].monthly, Decimal(99));
    EXPECT_FALSE(books.budgets[0].alerts);

    // A new one on an account that has a limit, or an edit moved onto one, is refused.
    Budget fresh;
    fresh.id = Uuid::random();
    fresh.accountID = first.accountID;
    fresh.monthly = Decimal(5);
    // Without an opened budget `save` adds a new one, and the account is already taken by the
    // first.
    EXPECT_THROW(BudgetModel::save(books, std::nullopt, fresh), Error);
    Budget moved = edited;
    moved.accountID = second.accountID;
    EXPECT_THROW(BudgetModel::save(books, first, moved), Error);
    fresh.accountID = Uuid::random();
    BudgetModel::save(books, std::nullopt, fresh);
    // Two plus the new one: the two refused saves left nothing behind, and the new budget goes to
    // the end.
    ASSERT_EQ(books.budgets.size(), 3U);
    EXPECT_EQ(books.budgets[2].id, fresh.id);

    // A budget removed meanwhile is not made again.
    books.budgets.eraseIf([&](const Budget& b) { return b.id == first.id; });
    // The missing record has its own kind of error, unlike the taken account above, and the count
    // stays at the two that remain.
    EXPECT_THROW(BudgetModel::save(books, first, edited), RecordGone);
    EXPECT_EQ(books.budgets.size(), 2U);
}

// Budgets created in bulk are more lenient than `save`: an account that already has one is passed
// over without an error, and the others are still made.
TEST(BudgetModelTest, CreatingSkipsAccountsThatHaveABudget) {
    Workspace books;
    Budget kept;
    kept.id = Uuid::random();
    kept.accountID = Uuid::random();
    kept.monthly = Decimal(10);
    books.budgets.append(kept);
    const Uuid fresh = Uuid::random();
    // The first pair is for the taken account with another limit, 99. The kept budget must come
    // out equal in every respect, its 10 included, so nothing is overwritten or doubled.
    BudgetModel::create(books, {{kept.accountID, Decimal(99)}, {fresh, Decimal(50)}});
    ASSERT_EQ(books.budgets.size(), 2U);
    EXPECT_EQ(books.budgets[0], kept);
    EXPECT_EQ(books.budgets[1].accountID, fresh);
    EXPECT_EQ(books.budgets[1].monthly, Decimal(50));
    // A new budget starts with its alerts on, although only an account and a limit were given.
    EXPECT_TRUE(books.budgets[1].alerts);
}

} // namespace
} // namespace kelvo::planner_model_test
