/*
 * Checks the models behind the calendar's views: the month page and its layout, the summary bar,
 * the grid of days and weeks, the list, the card for an empty month and the panel of coming items.
 * Events come either from the local helper, with just the fields a model reads, or from fixture
 * books when opening dates, balances or projected cash matter. They are passed to functions that
 * return plain values with the finished texts, colour roles and flags, so no widget is needed.
 * Many expected texts depend on two scoped settings, one for the language of the words and one for
 * the format of dates and numbers.
 */
#include <gtest/gtest.h>

#include "CalendarTestBooks.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/calendar/model/CalendarPage.h"
#include "app/views/calendar/model/CalendarSummary.h"
#include "app/views/calendar/model/ComingUpModel.h"
#include "app/views/calendar/model/EmptyMonthModel.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo::calendar_parts_test {
namespace {

using namespace test;

// Makes an event directly, without any books. Leaving out the amount gives an event with no
// amount, which is not the same as one of zero.
CalendarEvent event(const char* date, CalendarKind kind, std::optional<const char*> amount, bool overdue = false,
                    bool nonCash = false) {
    CalendarEvent e;
    // Date, kind and amount make up the ID, so two calls with the same three values give events
    // with the same ID. The overdue pill's test does this, which is fine only where events are
    // counted and not looked up.
    e.id = std::string(date) + std::to_string(static_cast<int>(kind)) + (amount ? *amount : "");
    e.date = day(date);
    e.kind = kind;
    e.title = QStringLiteral("Item");
    e.subtitle = QStringLiteral("Sub");
    if (amount) e.amount = dec(*amount);
    e.isOverdue = overdue;
    e.isNonCash = nonCash;
    return e;
}

// The offset counts months from the month of today, and weekdays run from 1 for Sunday to 7 for
// Saturday. With offset -4 the month is February 2026, whose first day is a Sunday: a week that
// starts on Monday goes back to 26 January, while one that starts on Sunday begins on 1 February
// itself.
TEST(CalendarPageTest, TheGridStartsOnTheFirstWeekdayOnOrBeforeTheFirst) {
    struct Case {
        const char* today;
        int offset;
        int weekStart;
        const char* gridStart;
    };
    for (const Case& c : {Case{"2026-06-15", 0, 2, "2026-06-01"},   // June 2026 begins on a Monday
                          Case{"2026-06-15", -4, 2, "2026-01-26"},  // February 2026 begins on a Sunday
                          Case{"2026-06-15", -4, 1, "2026-02-01"},
                          Case{"2026-06-15", 9, 2, "2027-03-01"},
                          Case{"2026-06-15", 14, 2, "2027-07-26"},  // August 2027 begins on a Sunday
                          Case{"2026-06-15", 14, 7, "2027-07-31"}}) {
        SCOPED_TRACE(std::to_string(c.offset) + " " + std::to_string(c.weekStart));
        const CalendarPage::Month month = CalendarPage::month(day(c.today), c.offset, c.weekStart);
        EXPECT_EQ(month.gridStart, day(c.gridStart));
        // The end is inclusive: 41 days after the start makes 42 cells, six full weeks whatever
        // the length of the month.
        EXPECT_EQ(month.gridEnd, month.gridStart.addingDays(41));
        EXPECT_EQ(month.gridStart.weekday(), c.weekStart);
    }
    // Only year and month count, not the day: (2023 - 2026) * 12 + (4 - 6) = -38. In the next line
    // the year's end is crossed, 12 + (4 - 11) = 5.
    EXPECT_EQ(CalendarPage::offsetOf(day("2023-04-10"), day("2026-06-15")), -38);
    EXPECT_EQ(CalendarPage::offsetOf(day("2027-04-30"), day("2026-11-01")), 5);
}

TEST(CalendarPageTest, WidthsChooseTheLayout) {
    struct Case {
        double width;
        bool wide;
        bool compactButton;
        int chips;
    };
    // The cases sit on both sides of the two limits, and each limit belongs to the larger layout.
    // From 900 the button is no longer compact; from 1,100 the layout is wide and a day has room
    // for two chips.
    for (const Case& c : {Case{899, false, true, 1}, Case{900, false, false, 1}, Case{1099, false, false, 1},
                          Case{1100, true, false, 2}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CalendarPage::layout(c.width), (CalendarPage::Layout{c.wide, c.compactButton, c.chips}));
    }
    EXPECT_EQ(CalendarPage::legend(false).size(), 5U);
    // The flag adds one entry for investments at the end, so the positions of the other five do
    // not move.
    const std::vector<CalendarPage::LegendItem> six = CalendarPage::legend(true);
    ASSERT_EQ(six.size(), 6U);
    EXPECT_TRUE(six[0].filled);
    EXPECT_FALSE(six[2].filled);
    EXPECT_EQ(six[5].tint.pair, investmentColors);
}

TEST(CalendarPageTest, TheMonthAndItsListsLeaveOutNeighbouringMonths) {
    const std::vector<CalendarEvent> events = {
        event("2026-05-31", CalendarKind::moneyIn, "5"),
        event("2026-06-15", CalendarKind::due, "40", true),
        event("2026-06-20", CalendarKind::draft, "7", false, true),
        event("2026-06-21", CalendarKind::tax, std::nullopt),
        event("2026-07-01", CalendarKind::planned, "3"),
    };
    // Drops 31 May and 1 July, which a grid of six weeks also shows. Without this step the month's
    // totals and its list would take in the neighbours' events.
    const std::vector<CalendarEvent> june = CalendarPage::inMonth(events, day("2026-06-01"));
    EXPECT_EQ(june.size(), 3U);
    const MonthSummary current(june, CalendarPage::overdue(events, 0));
    EXPECT_EQ(current.overdue.size(), 1U);
    // The second argument is the month's offset. Overdue items stand on today, so they belong to
    // the current month alone, and any other offset tested here gives none.
    EXPECT_EQ(CalendarPage::overdue(events, 1).size(), 0U);
    EXPECT_EQ(CalendarPage::listEvents(june, current, CalendarFilter::none).size(), 3U);
    EXPECT_EQ(CalendarPage::listEvents(june, current, CalendarFilter::overdue).size(), 1U);
    const std::vector<CalendarEvent> drafts = CalendarPage::listEvents(june, current, CalendarFilter::drafts);
    ASSERT_EQ(drafts.size(), 1U);
    EXPECT_TRUE(drafts[0].isNonCash);
    // Coming up from today, 15 June: the overdue item, the tax deadline and the future run; the
    // draft that moves no cash and anything due today that is not overdue are not counted.
    std::vector<CalendarEvent> window = events;
    window.push_back(event("2026-06-15", CalendarKind::due, "9"));
    // The run of 1 July is 16 days away and is still counted: the function sets no end of its own,
    // and the list it is given is the window.
    EXPECT_EQ(CalendarPage::comingUpCount(window, day("2026-06-15")), 3);
    EXPECT_EQ(CalendarPage::comingUpCount({}, day("2026-06-15")), 0);
}

TEST(CalendarSummaryTest, TheBarShowsBookedMoneyAndItsPills) {
    const CurrencyCode usd = CurrencyCode::usd();
    // The only event is a tax deadline without an amount, so nothing is booked. The net is then a
    // dash and not $0.00, and the bar is split in half, as there is no total to take a share of.
    const MonthSummary nothing({event("2026-06-21", CalendarKind::tax, std::nullopt)}, {});
    CalendarSummary::Bar bar = CalendarSummary::bar(day("2026-06-01"), nothing, CalendarFilter::none, usd);
    EXPECT_EQ(bar.headline, "June · booked net");
    EXPECT_EQ(bar.net, "—");
    EXPECT_EQ(bar.netRole, ColorRole::textTertiary);
    EXPECT_FALSE(bar.moneyIn);
    EXPECT_TRUE(bar.empty);
    EXPECT_EQ(bar.share, 0.5);
    EXPECT_TRUE(bar.pills.empty());

    const MonthSummary inOnly({event("2026-06-02", CalendarKind::moneyIn, "100")}, {});
    bar = CalendarSummary::bar(day("2026-06-01"), inOnly, CalendarFilter::none, usd);
    EXPECT_EQ(bar.share, 1.0);
    // Even with a share of 1 the money-in part takes 318 of the 320, so 2 always stay free of it
    // here.
    EXPECT_EQ(CalendarSummary::inWidth(bar.share, 320), 318);

    // In and out cancel to a net of zero, which is a real result: it reads "$0.00" and takes the
    // positive colour, unlike the dash of the empty month. The share is 100 / (100 + 100) = 0.5.
    const MonthSummary even({event("2026-06-02", CalendarKind::moneyIn, "100"),
                             event("2026-06-03", CalendarKind::moneyOut, "-100")},
                            {event("2026-06-15", CalendarKind::due, "500", true),
                             event("2026-06-15", CalendarKind::due, "-300", true)});
    bar = CalendarSummary::bar(day("2026-06-01"), even, CalendarFilter::overdue, usd);
    EXPECT_EQ(bar.net, "$0.00");
    EXPECT_EQ(bar.netRole, ColorRole::positive);
    EXPECT_EQ(bar.moneyOut, "−$100.00");
    EXPECT_EQ(bar.share, 0.5);
    ASSERT_EQ(bar.pills.size(), 1U);
    // The amount adds the overdue items with their signs, 500 to receive less 300 to pay. None of
    // it enters the booked net above.
    EXPECT_EQ(bar.pills[0].text, "2 overdue · $200.00");
    EXPECT_TRUE(bar.pills[0].on);
}

// The overdue pill's count takes the form of its number: one and two in Arabic are words that
// agree with it ("اثنتان متأخرتان"), never "٢ متأخرة"; English counts one as "1 overdue".
TEST(CalendarSummaryTest, TheOverduePillCountsInTheFormOfItsNumber) {
    const struct {
        AppLanguage language;
        const char* code;
        int overdue;
        const char* starts; ///< what the pill's text begins with
    } cases[] = {{AppLanguage::en, "en", 1, "1 overdue · "},
                 {AppLanguage::en, "en", 3, "3 overdue · "},
                 {AppLanguage::ar, "ar", 1, "واحدة متأخرة · "},
                 {AppLanguage::ar, "ar", 2, "اثنتان متأخرتان · "},
                 {AppLanguage::ar, "ar", 3, "3 متأخرة · "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.overdue));
        // Both settings are needed: this one picks the words and their plural form, the next one
        // how the number itself is written.
        const test::ScopedLanguage language(c.language);
        const test::ScopedFormatLanguage formats(c.code);
        std::vector<CalendarEvent> due;
        // The events are identical down to their ID, so the count has to come from the length of
        // the list and not from distinct IDs.
        for (int i = 0; i < c.overdue; ++i) due.push_back(event("2026-06-15", CalendarKind::due, "100", true));
        const MonthSummary month({}, due);
        const CalendarSummary::Bar bar =
            CalendarSummary::bar(day("2026-06-01"), month, CalendarFilter::none, CurrencyCode::usd());
        ASSERT_EQ(bar.pills.size(), 1U);
        // Only the start is compared, since the amount that follows is written in the format of
        // each language.
        EXPECT_TRUE(bar.pills[0].text.startsWith(QString::fromUtf8(c.starts))) << bar.pills[0].text.toStdString();
    }
}

TEST(CalendarSummaryTest, PillsToggleTheFilterAndOpenTheList) {
    using CalendarSummary::toggle;
    // The first argument is the filter in force, the second the pill pressed. The result holds the
    // new filter and whether to open the list. Pressing the active pill clears the filter and
    // opens nothing; pressing another one switches straight to it, with no stop at none.
    EXPECT_EQ(toggle(CalendarFilter::none, CalendarFilter::overdue), (CalendarSummary::Toggle{CalendarFilter::overdue, true}));
    EXPECT_EQ(toggle(CalendarFilter::overdue, CalendarFilter::overdue),
              (CalendarSummary::Toggle{CalendarFilter::none, false}));
    EXPECT_EQ(toggle(CalendarFilter::overdue, CalendarFilter::drafts), (CalendarSummary::Toggle{CalendarFilter::drafts, true}));
}

TEST(CalendarGridTest, CellsShowTheirFirstChipsAndHowManyMore) {
    CalendarTestBooks b;
    for (const char* amount : {"10", "20", "30"}) b.cash("2026-06-10", amount);
    b.cash("2026-06-11", "40");
    b.cash("2026-06-11", "50");
    const CalendarBooks calendar = b.calendar();
    // 1 June 2026 is a Monday, so the same date serves as the start of the grid and of the month.
    // It also makes the indexes easy to read: days[n] is 1 June plus n days, so days[9] is 10 June
    // and days[14] is today.
    const LocalDate start(2026, 6, 1);
    const std::vector<CalendarEvent> events = calendarEvents(calendar, start, start.addingDays(41));
    CalendarGrid::Grid grid = CalendarGrid::grid(calendar, start, start, events, 2);
    EXPECT_EQ(grid.weekdays.front(), "Mon");
    EXPECT_EQ(grid.weekdays.back(), "Sun");
    // Three events with room for two chips leave one over. On 11 June both events fit, and the
    // text is absent rather than "+0 more".
    EXPECT_EQ(grid.days[9].shownChips, 2U);
    EXPECT_EQ(grid.days[9].more, "+1 more");
    EXPECT_FALSE(grid.days[10].more);
    EXPECT_TRUE(grid.days[14].isToday);
    EXPECT_EQ(grid.days[14].numberRole, ColorRole::bgApp);
    // A day outside the month keeps its cell but has its number greyed out.
    EXPECT_EQ(grid.days[35].numberRole, ColorRole::textDisabled); // 6 July
    EXPECT_EQ(grid.days[9].newHelp, "New transaction on Jun 10");
    grid = CalendarGrid::grid(calendar, start, start, events, 1);
    EXPECT_EQ(grid.days[10].more, "+1 more");
    // A grid too short for a chip counts each day's events on their line.
    grid = CalendarGrid::grid(calendar, start, start, events, 0);
    EXPECT_EQ(grid.days[9].shownChips, 0U);
    // With no chip shown the wording changes as well, to the full count without a plus sign,
    // because there is nothing on display that the number could come on top of.
    EXPECT_EQ(grid.days[9].more, "3 items");
    EXPECT_EQ(grid.days[10].more, "2 items");
    EXPECT_FALSE(grid.days[11].more);
}

// The cell's "+N more" is a count text: Arabic takes its forms for one and two (no number), for
// three to ten and for eleven on; German its singular for one.
TEST(CalendarGridTest, HowManyMoreTakesThePluralFormOfTheCount) {
    CalendarTestBooks b;
    // Thirteen events on one day let the number of chips choose the count: 13 - 12 = 1, 13 - 11 =
    // 2, 13 - 10 = 3 and 13 - 2 = 11. These reach the different plural forms with a single set of
    // books.
    for (int i = 0; i < 13; ++i) b.cash("2026-06-10", "10");
    const CalendarBooks calendar = b.calendar();
    const LocalDate start(2026, 6, 1);
    const std::vector<CalendarEvent> events = calendarEvents(calendar, start, start.addingDays(41));
    const struct {
        AppLanguage language;
        int chipsPerDay;
        const char* more;
    } cases[] = {
        {AppLanguage::en, 12, "+1 more"},
        {AppLanguage::en, 11, "+2 more"},
        {AppLanguage::en, 2, "+11 more"},
        {AppLanguage::ar, 12, "+\u0639\u0646\u0635\u0631 \u0622\u062E\u0631"},
        {AppLanguage::ar, 11, "+\u0639\u0646\u0635\u0631\u0627\u0646 \u0622\u062E\u0631\u0627\u0646"},
        {AppLanguage::ar, 10, "+3 \u0639\u0646\u0627\u0635\u0631 \u0623\u062E\u0631\u0649"},
        {AppLanguage::ar, 2, "+11 \u0639\u0646\u0635\u0631\u064B\u0627 \u0622\u062E\u0631"},
        {AppLanguage::de, 12, "+1 weiterer"},
        {AppLanguage::de, 11, "+2 weitere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + std::to_string(c.chipsPerDay));
        // The text is worded while the grid is built, so the language must be in force before the
        // call below.
        const test::ScopedLanguage inLanguage(c.language);
        const CalendarGrid::Grid grid = CalendarGrid::grid(calendar, start, start, events, c.chipsPerDay);
        EXPECT_EQ(grid.days[9].more, QString::fromUtf8(c.more));
    }
}

// The month's title writes its year in the number style's digits; the day numbers below it
// must use the same digits, never a mix of two sets.
TEST(CalendarGridTest, DayNumbersWriteTheNumberStylesDigits) {
    CalendarTestBooks b;
    const CalendarBooks calendar = b.calendar();
    const LocalDate start(2026, 6, 1);
    const std::vector<CalendarEvent> events = calendarEvents(calendar, start, start.addingDays(41));
    // The format applies only inside the lambda, so the second grid is built with the usual one.
    // Both come from the same events, which leaves the format as the only difference.
    const CalendarGrid::Grid arabic = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return CalendarGrid::grid(calendar, start, start, events, 2);
    }();
    const CalendarGrid::Grid english = CalendarGrid::grid(calendar, start, start, events, 2);
    EXPECT_EQ(arabic.days[2].number, QString::fromUtf8("3"));
    EXPECT_EQ(arabic.days[11].number, QString::fromUtf8("12"));
    EXPECT_EQ(english.days[11].number, "12");
}

TEST(CalendarGridTest, ChipsAreColouredByWhatTheyAre) {
    const CurrencyCode usd = CurrencyCode::usd();
    // Chips round to whole units: 1,234.5 shows as +$1,235. The cents appear in the list and the
    // tooltips, where there is room for them.
    CalendarGrid::Chip chip = CalendarGrid::chip(event("2026-06-15", CalendarKind::due, "1234.5", true), usd);
    EXPECT_EQ(chip.fill, ColorRole::warningSubtle);
    EXPECT_EQ(chip.outline, (KindTint{ColorRole::warning, std::nullopt}));
    EXPECT_EQ(chip.symbolRole, ColorRole::warning);
    EXPECT_EQ(chip.amount, "+$1,235");
    EXPECT_EQ(chip.amountRole, ColorRole::positive);
    chip = CalendarGrid::chip(event("2026-06-15", CalendarKind::tax, std::nullopt), usd);
    EXPECT_EQ(chip.amount, "—");
    EXPECT_EQ(chip.amountRole, ColorRole::textTertiary);
    EXPECT_EQ(chip.outline, kindTint(CalendarKind::tax));
    EXPECT_FALSE(chip.fill);
    chip = CalendarGrid::chip(event("2026-06-15", CalendarKind::draft, "33.33", false, true), usd);
    // An amount that moves no cash has no sign and a muted colour, so it can't be taken for money
    // coming in.
    EXPECT_EQ(chip.amount, "$33");
    EXPECT_EQ(chip.amountRole, ColorRole::textTertiary);
    EXPECT_EQ(chip.outline, (KindTint{ColorRole::border, std::nullopt}));
    // Pointing at a chip gives back a changed copy. This draft gets a hover fill and keeps its
    // outline, while the booked chip below gets the stronger border.
    const CalendarGrid::Chip pointed = CalendarGrid::hovered(chip);
    EXPECT_EQ(pointed.fill, ColorRole::bgHover);
    EXPECT_EQ(pointed.outline, chip.outline);
    chip = CalendarGrid::chip(event("2026-06-15", CalendarKind::moneyOut, "-5"), usd);
    EXPECT_EQ(chip.fill, ColorRole::negativeSubtle);
    EXPECT_EQ(CalendarGrid::hovered(chip).outline, (KindTint{ColorRole::borderStrong, std::nullopt}));
}

TEST(CalendarGridTest, AWeekSumsItsMovesAndSaysWhatItLeftOut) {
    CalendarTestBooks b;
    b.books.profile.openingDate = day("2026-06-03");
    const CalendarBooks calendar = b.calendar();
    const std::vector<CalendarEvent> events = {
        event("2026-06-15", CalendarKind::moneyIn, "100"), event("2026-06-16", CalendarKind::moneyOut, "-40"),
        event("2026-06-15", CalendarKind::planned, "7"),   // expected today: not counted
        event("2026-06-16", CalendarKind::planned, "-3"),  // expected tomorrow: counted
        event("2026-06-15", CalendarKind::due, "50", true) // overdue: left out
    };
    // The week takes pointers, so the list of events must outlive them and must not grow while
    // they are in use. It is const here, which ensures that.
    std::vector<const CalendarEvent*> pointers;
    for (const CalendarEvent& e : events) pointers.push_back(&e);
    std::vector<LocalDate> days;
    for (int i = 0; i < 7; ++i) days.push_back(day("2026-06-15").addingDays(i));
    // The net is 100 - 40 - 3 = 57. The flag beside the cash marks it as projected, which puts the
    // "≈" in front of it, and the last argument says whether the week lies in the future.
    CalendarGrid::Week week = CalendarGrid::week(calendar, days, pointers, {dec("12400"), true}, false);
    EXPECT_EQ(week.net, "+$57");
    EXPECT_EQ(week.netRole, ColorRole::positive);
    EXPECT_EQ(week.cash, "≈ $12.4K");
    EXPECT_EQ(week.tooltip.title, "Week of Jun 15 – Jun 21");
    ASSERT_EQ(week.tooltip.rows.size(), 3U);
    EXPECT_EQ(week.tooltip.rows[0].label, "Money in");
    EXPECT_EQ(week.tooltip.rows[0].value, "+$100.00");
    // Money out is 40 booked plus 3 expected tomorrow, so booked and expected sums share one row
    // while the week is running.
    EXPECT_EQ(week.tooltip.rows[1].value, "−$43.00");
    EXPECT_EQ(week.tooltip.rows[2].label, "Cash at end, Jun 21");
    EXPECT_EQ(week.tooltip.rows[2].value, "≈ $12,400.00");
    EXPECT_TRUE(week.tooltip.rows[2].isTotal);
    // The hint explains why the rows may not match the chips. It shows up because the overdue item
    // was left out; the empty week below, which leaves nothing out, gets the ordinary hint.
    EXPECT_EQ(week.tooltip.hint, "Overdue invoices and non-cash drafts aren’t counted");

    // A future week says "Expected"; an empty week "–"; one ending before the books start shows
    // no cash unless projected.
    std::vector<LocalDate> next;
    for (int i = 0; i < 7; ++i) next.push_back(day("2026-06-22").addingDays(i));
    week = CalendarGrid::week(calendar, next, {}, {dec("1"), true}, true);
    EXPECT_EQ(week.tooltip.rows[0].label, "Expected in");
    EXPECT_EQ(week.net, "–");
    EXPECT_EQ(week.netRole, ColorRole::textTertiary);
    EXPECT_EQ(week.tooltip.hint, "Click to see the list");
    std::vector<LocalDate> early;
    for (int i = 0; i < 7; ++i) early.push_back(day("2026-05-25").addingDays(i));
    // This week ends on 31 May, before the books open on 3 June, so there is no balance to show
    // and the cash is absent, not zero. The next one starts before the opening but ends on 4 June,
    // and the last day is what counts.
    EXPECT_FALSE(CalendarGrid::week(calendar, early, {}, {dec("0"), false}, false).cash);
    std::vector<LocalDate> opening;
    for (int i = 0; i < 7; ++i) opening.push_back(day("2026-05-29").addingDays(i)); // ends 4 June
    EXPECT_TRUE(CalendarGrid::week(calendar, opening, {}, {dec("0"), false}, false).cash);
}

TEST(CalendarGridTest, TheHoveredWeekFollowsTheLastEnter) {
    using CalendarGrid::hoveredWeek;
    // The arguments are the row now marked, the row the event is about, and whether the pointer
    // entered it. A leave clears the mark only if it names the marked row, so it does no harm when
    // it arrives late.
    EXPECT_EQ(hoveredWeek(std::nullopt, 1, true), 1);
    EXPECT_EQ(hoveredWeek(1, 2, true), 2);
    EXPECT_EQ(hoveredWeek(2, 1, false), 2); // row 1's leave after row 2's enter
    EXPECT_EQ(hoveredWeek(2, 2, false), std::nullopt);
}

TEST(CalendarListTest, GroupsHeadingsAndTheFooter) {
    CalendarTestBooks b;
    b.cash("2026-05-30", "300");
    b.cash("2026-06-20", "-50");
    b.cash("2026-06-15", "80");
    const CalendarBooks calendar = b.calendar();
    const std::vector<CalendarEvent> june = b.events("2026-06-01", "2026-06-30");
    // The entries were posted out of order and the groups still come by date. A day without events
    // gets no group, hence two groups for the whole of June.
    const std::vector<CalendarListModel::Group> groups =
        CalendarListModel::groups(CalendarListModel::cashAfter(calendar, day("2026-06-01"), june), june, b.today);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].heading, "MON, JUN 15 · TODAY");
    EXPECT_TRUE(groups[0].isToday);
    EXPECT_EQ(groups[1].heading, "SAT, JUN 20");
    // The net covers the whole month, 80 - 50 = 30, including the entry dated 20 June. The cash is
    // today's, 300 + 80 = 380, and leaves that later entry out; the balance at the end of June
    // would be 330.
    EXPECT_EQ(CalendarListModel::footer(calendar, day("2026-06-01"), june),
              (CalendarListModel::Footer{"June · booked net", "+$30.00", ColorRole::positive, "$380.00"}));
    // A past month shows the cash at its last day.
    const std::vector<CalendarEvent> may = b.events("2026-05-01", "2026-05-31");
    EXPECT_EQ(CalendarListModel::footer(calendar, day("2026-05-01"), may).cash, "$300.00");
}

TEST(CalendarListTest, RowsSayWhatTheyAre) {
    using CalendarListModel::detail;
    using CalendarListModel::status;
    using Look = CalendarListModel::Status::Look;
    const CalendarEvent booked = event("2026-06-15", CalendarKind::moneyIn, "5");
    // The flag swaps the status word at the front for the date, for lists in which the rows do not
    // stand under a heading of their day.
    EXPECT_EQ(detail(booked, false), "Booked · Sub");
    EXPECT_EQ(detail(booked, true), "Mon, Jun 15 · Sub");
    // Arabic joins the weekday and the day with its own comma and writes the day in its digits.
    const QString arabic = [&] {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        return detail(booked, true);
    }();
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("،"))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QString::fromUtf8("15"))) << arabic.toStdString();
    CalendarEvent plain = event("2026-06-16", CalendarKind::planned, "5");
    plain.subtitle.clear();
    // An expected item has no status word to put in front, so without a subtitle the text is empty
    // and no separator is left over.
    EXPECT_EQ(detail(plain, false), "");
    EXPECT_EQ(status(event("2026-06-15", CalendarKind::due, "1", true)).look, Look::warningChip);
    EXPECT_EQ(status(event("2026-06-15", CalendarKind::draft, "1", false, true)).text, "Draft · not cash");
    const CalendarListModel::Status expected = status(event("2026-06-16", CalendarKind::investment, "1"));
    EXPECT_EQ(expected.look, Look::expected);
    EXPECT_EQ(expected.tint.pair, investmentColors);
    EXPECT_EQ(status(booked).text, "Booked");
    // As on the chips, no sign and a muted colour for a draft that moves no cash. The zero in the
    // next case has no sign either but takes the positive colour, because it does count as cash.
    EXPECT_EQ(CalendarListModel::amount(event("2026-06-15", CalendarKind::draft, "9", false, true),
                                        CurrencyCode::usd()),
              (CalendarListModel::Figure{"$9.00", ColorRole::textTertiary}));
    EXPECT_EQ(CalendarListModel::amount(event("2026-06-15", CalendarKind::planned, "0"), CurrencyCode::usd()),
              (CalendarListModel::Figure{"$0.00", ColorRole::positive}));
    EXPECT_EQ(CalendarListModel::banner(CalendarFilter::overdue), "Showing overdue items");
    EXPECT_FALSE(CalendarListModel::banner(CalendarFilter::none));
}

TEST(EmptyMonthTest, BeforeTheBooksStartTheCardOffersTheFirstMonth) {
    CalendarTestBooks b;
    b.today = day("2023-11-20");
    b.books.profile.openingDate = day("2024-03-31");
    // The third argument is the offset of the month on view: February 2024 is three months after
    // today's November 2023. The books open on 31 March and entries count from the day after, so
    // the first month with anything to show is April.
    EmptyMonthModel::View view = EmptyMonthModel::view(b.calendar(), day("2024-02-01"), 3);
    EXPECT_EQ(view.title, "Nothing in February 2024");
    EXPECT_EQ(view.message, "These books start in April 2024, so there’s nothing booked or scheduled this month.");
    EXPECT_EQ(view.goToStart, "Go to April 2024");
    // Counted from the month of today and not from the one on view: 12 + (4 - 11) = 5. The view
    // can use it directly as its new offset.
    EXPECT_EQ(view.startOffset, 5);
    EXPECT_TRUE(view.backToToday);
    view = EmptyMonthModel::view(b.calendar(), day("2024-04-01"), 0);
    EXPECT_EQ(view.message, "Nothing is booked or scheduled this month.");
    EXPECT_FALSE(view.goToStart);
    // Whether there is a way back to today depends on the offset alone: 0 means the view is
    // already there, though the month passed in is not that of the fixture's today.
    EXPECT_FALSE(view.backToToday);
    // The opening date has to go first, because it takes precedence over the closed date. With it
    // gone the books start on the day after 30 June, in July.
    b.books.profile.openingDate.reset();
    b.books.closedThrough = day("2024-06-30");
    EXPECT_EQ(EmptyMonthModel::view(b.calendar(), day("2024-06-01"), -1).goToStart, "Go to July 2024");
}

TEST(ComingUpTest, ThePanelListsOverdueAndUpcomingItems) {
    CalendarTestBooks b;
    b.cash("2026-06-01", "1000");
    b.document(DocumentKind::invoice, b.customer.id, "70", b.sales, "2026-05-01", "2026-06-01"); // overdue
    b.document(DocumentKind::invoice, b.customer.id, "90", b.sales, "2026-06-01", "2026-06-15"); // due today
    b.recurring("Last day", "2026-06-29", "25", false);
    b.cash("2026-06-18", "-5");                                                     // booked ahead: counted on its day
    b.post("2026-06-20", {{b.rent, "4", "0"}, {b.payable, "0", "4"}}, EntryStatus::draft); // no cash
    const ComingUpModel::Panel panel = ComingUpModel::panel(b.calendar());
    EXPECT_EQ(panel.overdue.size(), 1U);
    ASSERT_EQ(panel.upcoming.size(), 1U);
    // The lists of overdue and upcoming items hold indexes into the panel's events and not the
    // events themselves, so they mean nothing without the same panel.
    EXPECT_EQ(panel.events[panel.upcoming[0]].date, day("2026-06-29"));
    // One overdue invoice and one run. The invoice due today, the entry booked ahead and the draft
    // without cash are not counted.
    EXPECT_EQ(panel.count, 2);
    // Both ends are included, today and the 14 days after it, so the run of 29 June falls on the
    // last point.
    ASSERT_EQ(panel.series.size(), 15U);
    EXPECT_EQ(panel.series.front(), (std::pair{b.today, dec("1000")}));
    // 1,000 - 5 booked for 18 June - 25 for the run of 29 June = 970. Neither the overdue 70 nor
    // the 90 due today is taken as cash to come.
    EXPECT_EQ(panel.series.back().second, dec("970"));

    // Pointers into the panel's own events, valid while the panel lives. One item brings money in
    // and one takes it out, so the header must show two separate sums and not a net of $45.00.
    std::vector<const CalendarEvent*> mixed = {&panel.events[panel.overdue[0]], &panel.events[panel.upcoming[0]]};
    EXPECT_EQ(ComingUpModel::sectionHeader(QStringLiteral("Overdue"), mixed, CurrencyCode::usd()),
              (ComingUpModel::SectionHeader{"OVERDUE", QStringLiteral("+$70.00"), QStringLiteral("−$25.00")}));
    EXPECT_EQ(ComingUpModel::sectionHeader(QStringLiteral("Next 14 days"), {}, CurrencyCode::usd()),
              (ComingUpModel::SectionHeader{"NEXT 14 DAYS", std::nullopt, std::nullopt}));
}

TEST(ComingUpTest, TheCashCardReadsTheSeries) {
    const CurrencyCode usd = CurrencyCode::usd();
    std::vector<std::pair<LocalDate, Decimal>> series;
    for (int i = 0; i < 15; ++i) series.emplace_back(day("2026-06-15").addingDays(i), dec(i == 3 || i == 9 ? "80" : "100"));
    ComingUpModel::CashCard card = ComingUpModel::cashCard(series, std::nullopt, day("2026-06-15"), usd);
    EXPECT_EQ(card.header, "Cash today · Jun 15");
    EXPECT_EQ(card.projectedLabel, "Projected Jun 29");
    EXPECT_EQ(card.projectedValue, "≈ $100.00");
    EXPECT_EQ(card.lowest, "$80.00 Jun 18"); // the earlier of two lowest days
    EXPECT_EQ(card.middleDate, "Jun 22");
    // The chart's range leaves a margin around the values: 80 * 0.98 = 78.4 below and 100 * 1.01 =
    // 101 above.
    EXPECT_DOUBLE_EQ(card.low, 80 * 0.98);
    EXPECT_DOUBLE_EQ(card.high, 100 * 1.01);
    EXPECT_FALSE(card.tooltip);
    // With a day pointed at, the label and the value switch from the end of the series to that
    // day. Index 0 is today, whose cash is known, so the tooltip has no "≈"; index 2 lies ahead
    // and has one.
    card = ComingUpModel::cashCard(series, 0, day("2026-06-15"), usd);
    EXPECT_EQ(card.projectedLabel, "Projected Jun 15");
    EXPECT_EQ(card.projectedValue, "≈ $100.00");
    ASSERT_TRUE(card.tooltip);
    EXPECT_EQ(card.tooltip->rows[0].value, "$100.00");
    EXPECT_EQ(ComingUpModel::cashCard(series, 2, day("2026-06-15"), usd).tooltip->rows[0].value, "≈ $100.00");

    std::vector<std::pair<LocalDate, Decimal>> flat(15, {day("2026-06-15"), Decimal()});
    card = ComingUpModel::cashCard(flat, 99, day("2026-06-15"), usd);
    // With only zeros both margins come to zero, so the range has to be widened or it would have
    // no height to draw in.
    EXPECT_LT(card.low, card.high);
    EXPECT_EQ(card.lowest, "$0.00 today");
    EXPECT_FALSE(card.tooltip); // an index outside the series counts as none
    std::vector<std::pair<LocalDate, Decimal>> negative(3, {day("2026-06-15"), dec("-500")});
    card = ComingUpModel::cashCard(negative, std::nullopt, day("2026-06-15"), usd);
    // Below zero the plain factors turn the range upside down: -500 * 0.98 = -490 would be the low
    // and -500 * 1.01 = -505 the high. The low must still end up under the high.
    EXPECT_LT(card.low, card.high);
    // An empty series has no first, middle or last point to read, and the hovered index 0 is then
    // outside it as well.
    EXPECT_NO_THROW((void)ComingUpModel::cashCard({}, 0, day("2026-06-15"), usd));

    // The position is rounded to the nearest day and held within the series: -3.2 becomes 0, 6.5
    // becomes 7 and 40 becomes 14, the last of 15. Without a position there is no index, which is
    // not the same as day 0.
    EXPECT_EQ(ComingUpModel::hoveredIndex(-3.2, 15), 0);
    EXPECT_EQ(ComingUpModel::hoveredIndex(6.5, 15), 7);
    EXPECT_EQ(ComingUpModel::hoveredIndex(40, 15), 14);
    EXPECT_EQ(ComingUpModel::hoveredIndex(std::nullopt, 15), std::nullopt);
}

TEST(ComingUpTest, TheDraftsFooterCountsTheRunsDue) {
    const CurrencyCode usd = CurrencyCode::usd();
    ComingUpModel::DraftsFooter footer = ComingUpModel::draftsFooter({}, usd);
    EXPECT_EQ(footer.status, "Up to date");
    EXPECT_FALSE(footer.enabled);
    std::vector<DueRecurringRow> runs = {{"Rent", day("2026-06-01"), dec("-1200")}};
    footer = ComingUpModel::draftsFooter(runs, usd);
    EXPECT_EQ(footer.status, "1 recurring item due");
    EXPECT_EQ(footer.question, "Create 1 draft for recurring items due by today?");
    ASSERT_EQ(footer.rows.size(), 1U);
    EXPECT_EQ(footer.rows[0], (ComingUpModel::DraftsFooter::Row{"Rent · Jun 1", "−$1,200.00", ColorRole::negative}));
    // Brings the list to exactly eight, the most rows the footer shows, so there is no line for
    // the rest yet. These runs have no amount, and a zero takes the positive colour.
    for (int i = 0; i < 7; ++i) runs.push_back({"Fee", day("2026-06-02"), Decimal()});
    footer = ComingUpModel::draftsFooter(runs, usd);
    EXPECT_EQ(footer.rows.size(), 8U);
    EXPECT_FALSE(footer.more);
    EXPECT_EQ(footer.rows[7].role, ColorRole::positive);
    runs.push_back({"Fee", day("2026-06-03"), dec("5")});
    footer = ComingUpModel::draftsFooter(runs, usd);
    // The status and the button count all nine runs, including the one behind "and 1 more",
    // because confirming acts on the whole list and not only on the rows in sight.
    EXPECT_EQ(footer.status, "9 recurring items due");
    EXPECT_EQ(footer.rows.size(), 8U);
    EXPECT_EQ(footer.more, "and 1 more");
    EXPECT_EQ(footer.confirm, "Create 9 drafts");
}

// One press also posts or issues the items set to do so: the question and its button say so.
TEST(ComingUpTest, TheDraftsQuestionSaysWhatIsPostedAtOnce) {
    const CurrencyCode usd = CurrencyCode::usd();
    // Each value in the list is one run, and true means that it is posted or issued without a
    // draft. One such run is enough to change the wording from creating drafts to running items;
    // with three runs and one true, the question gives both numbers. A single run and a list that
    // is true throughout have sentences of their own.
    struct Case {
        std::vector<bool> atOnce;
        const char* question;
        const char* confirm;
    };
    for (const Case& c : std::vector<Case>{
             {{false, false}, "Create 2 drafts for recurring items due by today?", "Create 2 drafts"},
             {{true, false, false},
              "Run 3 recurring items due by today? 1 is posted or issued at once; the rest become drafts.",
              "Run 3 items"},
             {{true, true}, "Run 2 recurring items due by today? All 2 are posted or issued at once.", "Run 2 items"},
             {{true}, "Run 1 recurring item due by today? It is posted or issued at once.", "Run 1 item"},
         }) {
        std::vector<DueRecurringRow> runs;
        for (const bool atOnce : c.atOnce) runs.push_back({"Rent", day("2026-06-01"), dec("-1200"), atOnce});
        const ComingUpModel::DraftsFooter footer = ComingUpModel::draftsFooter(runs, usd);
        EXPECT_EQ(footer.question, QString::fromUtf8(c.question));
        EXPECT_EQ(footer.confirm, QString::fromUtf8(c.confirm));
    }
}

} // namespace
} // namespace kelvo::calendar_parts_test
