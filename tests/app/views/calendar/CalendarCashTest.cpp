/*
 * Checks the cash figures a calendar shows, from the projection for one day through month
 * summaries, event lists, grids and day popovers to the text they print. The tests build small
 * books with CalendarTestBooks, whose today is Monday 15 June 2026, read them as CalendarBooks or
 * as a list of CalendarEvent, and compare the result with sums worked out by hand. DayCash pairs
 * an amount with a flag that is true where the figure rests on expected money and is then printed
 * with "≈ ". The last test needs no fixed sums: it edits generated books and compares their
 * calendar with a slow walk over the same entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CalendarTestBooks.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/calendar/model/CashProjection.h"
#include "app/views/calendar/model/DayPopoverModel.h"
#include "core/money/Format.h"
#include "core/records/RecurringItem.h"
#include "support/Values.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedNumberLocale.h"

namespace kelvo::calendar_cash_test {
namespace {

using namespace test;

// The figure starts from the cash booked by the end of today and adds what later days bring, so
// the flag turns true from tomorrow on, even on days without an event of their own.
TEST(CalendarCashTest, TodayIsBookedAndLaterDaysAreProjected) {
    CalendarTestBooks b;
    b.cash("2026-06-01", "1000");
    b.cash("2026-06-22", "-300"); // booked next week: counted on its day
    // Tomorrow takes 100 off for the rent and adds the invoice of 40 due the same day: 1000 - 100
    // + 40 = 940.
    b.recurring("Rent", "2026-06-16", "100", false);
    b.document(DocumentKind::invoice, b.customer.id, "40", b.sales, "2026-06-01", "2026-06-16");
    // Overdue money has no day on which to expect it, so the projection leaves it out. Were it
    // counted, tomorrow would read 1939 instead of 940.
    b.document(DocumentKind::invoice, b.customer.id, "999", b.sales, "2026-04-01", "2026-05-01"); // overdue
    const TaxCode tax = b.filedTax(17); // nothing owed: no amount
    (void)tax;
    const CalendarBooks calendar = b.calendar();
    EXPECT_EQ(calendarCash(calendar, b.today), (DayCash{dec("1000"), false}));
    EXPECT_EQ(calendarCash(calendar, day("2026-06-16")), (DayCash{dec("940"), true}));
    // The day before the booked payment still reads 940; from 22 June on the 300 is off, which
    // gives the 640 expected for 25 June.
    EXPECT_EQ(calendarCash(calendar, day("2026-06-21")), (DayCash{dec("940"), true}));
    EXPECT_EQ(calendarCash(calendar, day("2026-06-25")), (DayCash{dec("640"), true}));
    // A list held by the caller: what lies outside today's morrow and the day is passed over.
    const std::vector<CalendarEvent> held = b.events("2026-06-01", "2026-06-30");
    EXPECT_EQ(calendarCash(calendar, day("2026-06-16"), &held), (DayCash{dec("940"), true}));
    EXPECT_EQ(calendarCash(calendar, day("2026-06-25"), &held), (DayCash{dec("640"), true}));
    // Many days over one list read the same.
    const ProjectedCash projected(calendar, held);
    // The days include both sides of the booked payment, 21 and 22 June, and today itself, where
    // nothing may be added yet.
    for (const char* on : {"2026-06-15", "2026-06-16", "2026-06-21", "2026-06-22", "2026-06-25"})
        EXPECT_EQ(projected.at(day(on)), calendarCash(calendar, day(on), &held)) << on;
    EXPECT_EQ(projected.at(day("2026-06-25")).cash, dec("640"));
    EXPECT_EQ(calendarCash(calendar, day("2026-06-15"), &held), (DayCash{dec("1000"), false}));
}

// What a tax code owes today falls due on its next deadline only, so the projection takes it
// off once: the deadlines after it carry no amount.
TEST(CalendarCashTest, WhatATaxCodeOwesTodayIsOnItsNextDeadlineOnly) {
    CalendarTestBooks b;
    b.cash("2026-06-01", "1000");
    b.filedTax(1);
    // The sale brings 60 into checking, of which 10 is owed as tax. Cash is then 1060, and one
    // deadline takes it to 1050; three deadlines with an amount would leave 1030.
    b.post("2026-06-10", {{b.checking, "60", "0"}, {b.payable, "0", "10"}, {b.sales, "0", "50"}});
    const std::vector<CalendarEvent> events = b.events("2026-06-16", "2026-09-30");
    std::vector<std::pair<LocalDate, std::optional<Decimal>>> deadlines;
    for (const CalendarEvent& event : events)
        if (event.kind == CalendarKind::tax) deadlines.emplace_back(event.date, event.amount);
    // The later deadlines are still events, but their amount is absent rather than zero. Code that
    // reads event.amount has to allow for that.
    EXPECT_EQ(deadlines, (std::vector<std::pair<LocalDate, std::optional<Decimal>>>{
                             {day("2026-07-01"), dec("-10")}, {day("2026-08-01"), std::nullopt}, {day("2026-09-01"), std::nullopt}}));
    const CalendarBooks calendar = b.calendar();
    EXPECT_EQ(calendarCash(calendar, day("2026-09-02")), (DayCash{dec("1050"), true}));
    EXPECT_EQ(ProjectedCash(calendar, events).at(day("2026-09-02")), (DayCash{dec("1050"), true}));
}

// Money in and money out take posted entries, with money out kept negative. Drafts stay out of
// both sums.
TEST(CalendarCashTest, AMonthSummaryCountsBookedMoneyOnly) {
    CalendarTestBooks b;
    b.cash("2026-06-02", "100");
    b.cash("2026-06-03", "-30");
    // This draft must show up in neither figure: money out stays at -30 instead of -50, and the
    // drafts list below holds one entry, the 7 that moves no cash.
    b.cash("2026-06-04", "-20", EntryStatus::draft);                                              // moves cash
    b.post("2026-06-05", {{b.rent, "7", "0"}, {b.payable, "0", "7"}}, EntryStatus::draft); // moves none
    const std::vector<CalendarEvent> june = b.events("2026-06-01", "2026-06-30");
    const MonthSummary summary(june, {});
    EXPECT_EQ(summary.moneyIn, dec("100"));
    EXPECT_EQ(summary.moneyOut, dec("-30"));
    ASSERT_EQ(summary.drafts.size(), 1U);
    EXPECT_EQ(*summary.drafts[0].amount, dec("7"));
    EXPECT_FALSE(summary.isEmpty);
    // Only a tax deadline: nothing booked, yet not empty.
    CalendarTestBooks taxOnly;
    taxOnly.filedTax(20);
    const MonthSummary deadline(taxOnly.events("2026-07-01", "2026-07-31"), {});
    // The two questions differ: a month can have no booked money and still have something to show,
    // so one can't stand in for the other.
    EXPECT_TRUE(deadline.hasNoBookedMoney());
    EXPECT_FALSE(deadline.isEmpty);
}

// The expected text is derived from Format::money instead of being written out, so it follows each
// locale's own layout. The literals at the end then pin a few results exactly.
TEST(CalendarCashTest, WholeUnitsDropTheDecimalsInEveryLocale) {
    {
        // Each case's locale, the one in use before back at the block's end.
        const test::ScopedNumberLocale keepsNumbers;
        struct Case {
            const char* locale;
            CurrencyCode currency;
            const char* amount;
            bool showPlus;
        };
        for (const Case& c : {Case{"en_US", CurrencyCode::usd(), "1234.56", false},
                              Case{"de_DE", CurrencyCode::eur(), "1234.56", true},
                              Case{"en_US", CurrencyCode("JPY"), "1234.5", false},
                              Case{"fr_FR", CurrencyCode::eur(), "-0.5", false}}) {
            SCOPED_TRACE(c.locale);
            Format::setNumberLocale(Locale(c.locale), true);
            // Rounding comes before the decimals are cut. 1234.56 becomes 1235 and prints with
            // zero decimals, so cutting them gives 1,235; cutting the unrounded text would give
            // 1,234.
            const Decimal rounded = dec(c.amount).rounded(0, RoundingMode::plain);
            std::string expected = Format::money(rounded, c.currency, c.showPlus);
            // Yen has no minor units, so its text has no decimal part to cut, and a search for the
            // mark would find nothing or a wrong place.
            if (c.currency.minorUnits() > 0) {
                const std::string mark = Locale(c.locale).decimalSeparator();
                // The search runs from the end because the decimal mark stands after the whole
                // digits, while a currency sign may still follow it. The erase takes the mark's
                // size in bytes plus the minor digits and leaves such a sign in place. Should the
                // mark be missing, erase would throw on the npos position.
                const std::size_t at = expected.rfind(mark);
                expected.erase(at, mark.size() + static_cast<std::size_t>(c.currency.minorUnits()));
            }
            EXPECT_EQ(Format::whole(dec(c.amount), c.currency, c.showPlus), expected);
        }
        // Laid out as the interface language writes money, in the number style's marks.
        Format::setNumberLocale(Locale("de_DE"), true);
        // Two settings act apart: the number locale gives the point as grouping mark, and the
        // format language decides where the sign and the euro go. Switching the language to German
        // below moves the euro behind a no-break space while the digits stay the same.
        EXPECT_EQ(Format::whole(dec("1234.56"), CurrencyCode::eur(), true), "+€1.235");
        const test::ScopedFormatLanguage inGerman("de");
        EXPECT_EQ(Format::whole(dec("1234.56"), CurrencyCode::eur(), true), "+1.235\u00A0€");
    }
    // Both scoped objects have ended here, so this also shows that the earlier settings are back.
    EXPECT_EQ(Format::whole(dec("1234.56"), CurrencyCode::usd(), false), "$1,235");
}

// The entries run parallel to the events, each with the cash after its event: 500 - 25 = 475 after
// tomorrow's run, then 475 - 100 = 375 after the booked payment.
TEST(CalendarCashTest, TheListRunsTheCashAfterEachEvent) {
    CalendarTestBooks b;
    b.cash("2026-05-20", "500");
    // An overdue event keeps its row in the list but gets no cash figure, and the running sum
    // passes it by.
    b.document(DocumentKind::invoice, b.customer.id, "80", b.sales, "2026-04-01", "2026-06-02"); // overdue
    b.recurring("Today's run", "2026-06-15", "5", false);
    b.recurring("Tomorrow's run", "2026-06-16", "25", false);
    b.cash("2026-06-20", "-100");
    CalendarBooks calendar = b.calendar();
    const std::vector<CalendarEvent> june = b.events("2026-06-01", "2026-06-30");
    const std::vector<CalendarListModel::Entry> entries = CalendarListModel::cashAfter(calendar, day("2026-06-01"), june);
    ASSERT_EQ(entries.size(), 3U); // the run dated today is not an event at all
    EXPECT_TRUE(june[0].isOverdue);
    EXPECT_FALSE(entries[0].cash);
    EXPECT_EQ(entries[1].cash, (DayCash{dec("475"), true}));
    // The flag here belongs to the event's own row: a booked event clears it, although the 375
    // includes the expected run before it. This differs from calendarCash, which flags the later
    // days.
    EXPECT_EQ(entries[2].cash, (DayCash{dec("375"), false})); // booked next week: no "≈ "
    EXPECT_EQ(CalendarListModel::cash(entries[1].cash, CurrencyCode::usd()).text, "≈ $475.00");
    // No figure at all, the same dash as a missing amount beside it (not a zero's).
    EXPECT_EQ(CalendarListModel::cash(entries[0].cash, CurrencyCode::usd()).text,
              CalendarListModel::amount(CalendarEvent{}, CurrencyCode::usd()).text);
    EXPECT_EQ(CalendarListModel::cash(entries[0].cash, CurrencyCode::usd()).text, "—");
}

// The grid gets events from 31 August on, so the runs of 20 June, 20 July and 20 August lie
// outside its list. The grid must take them from the calendar: 1000 + 3 x 100 = 1300 up to 19
// September, then 1400 with that month's run.
TEST(CalendarCashTest, AGridOfAFutureMonthCountsWhatIsExpectedBeforeIt) {
    CalendarTestBooks b;
    b.cash("2026-06-01", "1000");
    b.recurring("Retainer", "2026-06-20", "100", true); // June, July, August, September
    const CalendarBooks calendar = b.calendar();
    const LocalDate first(2026, 9, 1);
    const LocalDate start = first.addingDays(-1); // Monday 31 August
    // Adding 41 days to the start covers 42 days, or six full weeks. Index 0 is 31 August, so an
    // index from 1 to 30 equals the day of September.
    const CalendarGrid::Grid grid = CalendarGrid::grid(calendar, first, start,
                                                       calendarEvents(calendar, start, start.addingDays(41)), 2);
    // 20 September ends the third row: the runs of June, July, August and September.
    EXPECT_EQ(grid.days[20].day, day("2026-09-20"));
    EXPECT_EQ(grid.days[20].cashAtEnd, (DayCash{dec("1400"), true}));
    EXPECT_EQ(grid.days[19].cashAtEnd, (DayCash{dec("1300"), true}));
    EXPECT_EQ(grid.days[20].cashAtEnd, calendarCash(calendar, day("2026-09-20")));
}

TEST(CalendarCashTest, ADayPopoverCountsEveryCashMoveThatIsNotOverdue) {
    CalendarTestBooks b;
    b.cash("2026-06-15", "100");
    b.cash("2026-06-15", "-40");
    // Due on 1 June, this invoice still comes with today's events and counts as one of the four
    // items. Its 70 stays out of the net, which is 100 - 40 = 60.
    b.document(DocumentKind::invoice, b.customer.id, "70", b.sales, "2026-05-01", "2026-06-01");
    b.post("2026-06-15", {{b.rent, "9", "0"}, {b.payable, "0", "9"}}, EntryStatus::draft);
    const std::vector<CalendarEvent> events = b.events("2026-06-15", "2026-06-15");
    // The pointers refer into events, which must therefore outlive them and keep its size. From
    // here on the name day means this vector and hides the helper that parses dates.
    std::vector<const CalendarEvent*> day;
    for (const CalendarEvent& event : events) day.push_back(&event);
    // The cash at the day's end is handed in and printed as given; the 960 doesn't follow from
    // these books.
    const DayPopoverModel::View view = DayPopoverModel::view(b.today, day, {dec("960"), false}, CurrencyCode::usd());
    EXPECT_EQ(view.count, "4 items");
    EXPECT_EQ(view.net, "+$60.00");
    EXPECT_EQ(view.moneyIn, "+$100.00");
    EXPECT_EQ(view.moneyOut, "−$40.00");
    EXPECT_EQ(view.cash, "$960.00");
    EXPECT_EQ(view.newButton, "+ New on Jun 15");
    EXPECT_EQ(view.title, "Monday, Jun 15");

    // These are the two posted cash moves, without the overdue invoice at the front and the draft
    // at the end, so the count may add "all booked".
    const DayPopoverModel::View booked =
        DayPopoverModel::view(b.today, {day[1], day[2]}, {dec("1"), true}, CurrencyCode::usd());
    EXPECT_EQ(booked.count, "2 items · all booked");
    EXPECT_EQ(booked.cash, "≈ $1.00");
    const DayPopoverModel::View empty = DayPopoverModel::view(b.today, {}, {dec("1"), false}, CurrencyCode::usd());
    EXPECT_EQ(empty.count, "Nothing on this day");
    // An empty day has no net at all, while the two sums print a short dash.
    EXPECT_FALSE(empty.net);
    EXPECT_EQ(empty.moneyIn, "–");
    EXPECT_EQ(empty.moneyOut, "–");

    // A past tax deadline with an amount counts, as the popover does not compare with today.
    CalendarTestBooks owing;
    owing.filedTax(5);
    owing.post("2026-05-10", {{owing.checking, "60", "0"}, {owing.payable, "0", "10"}, {owing.sales, "0", "50"}});
    const std::vector<CalendarEvent> june5 = owing.events("2026-06-05", "2026-06-05");
    ASSERT_EQ(june5.size(), 1U);
    const DayPopoverModel::View past =
        DayPopoverModel::view(owing.today, {&june5[0]}, {dec("0"), false}, CurrencyCode::usd());
    EXPECT_EQ(past.net, "−$10.00");
    EXPECT_EQ(past.moneyOut, "−$10.00");
}

// The calendar of books an edit changed (its tables following the edit from those of the books
// before, which a calendar read first) reads as the plain walk over the edited books: the cash
// at the end of days before, on and after the edit's, and the entries of ranges by date in
// stored order. The edits: added, removed, moved to another day, changed in amount, to and from
// draft, several at once, at the start, middle and end of the dates; and undone.
TEST(CalendarCashTest, EditedBooksReadAsTheirPlainWalk) {
    const auto someBooks = [] {
        CalendarTestBooks b;
        // The 600 passes spread over 500 days, so the last 100 fall on the first 100 days again.
        // That makes stored order differ from date order and puts several entries on one day. Even
        // passes bring money in and odd ones take some out; every thirteenth, from the first, is a
        // draft.
        for (int i = 0; i < 600; ++i) {
            const std::string date = LocalDate(2025, 1, 1).addingDays(i % 500).toString();
            const std::string amount = std::to_string(i % 2 == 0 ? 10 + i : -(3 + i % 17));
            b.cash(date.c_str(), amount.c_str(), i % 13 == 0 ? EntryStatus::draft : EntryStatus::posted);
            // Savings is a second cash account, so its 5 counts as well. The extra entry also
            // makes positions in the books run ahead of i, which matters for the edits that name a
            // position.
            if (i % 9 == 0) b.post(date.c_str(), {{b.savings, "5", "0"}, {b.card, "0", "5"}});
        }
        return b;
    };
    const auto plainCash = [](const CalendarTestBooks& b, LocalDate day) {
        Decimal cash;
        for (const JournalEntry& entry : b.books.entries) {
            // The day itself counts, as entries dated after it are skipped. Drafts add nothing to
            // cash.
            if (entry.status != EntryStatus::posted || day < entry.date) continue;
            for (const JournalLine& line : entry.lines)
                if (line.accountID == b.checking.id || line.accountID == b.savings.id) cash += line.reportingAmount(2);
        }
        return cash;
    };
    const auto plainEntries = [](const CalendarTestBooks& b, LocalDate from, LocalDate through) {
        std::vector<const JournalEntry*> found;
        // Both ends of the range belong to it, and drafts stay in, unlike in the cash sum.
        for (const JournalEntry& entry : b.books.entries)
            if (!(entry.date < from) && !(through < entry.date)) found.push_back(&entry);
        // The sort has to be stable: entries of one day must keep their stored order, which the
        // calendar's list is held to as well. The comparison with that list is by address, so it
        // must point at the entries of these very books.
        std::stable_sort(found.begin(), found.end(),
                         [](const JournalEntry* a, const JournalEntry* b) { return a->date < b->date; });
        return found;
    };
    // Builds an edit that copies the entry at a position, changes the copy and puts it back
    // through replace, so the change goes through the container. The position and the change are
    // captured by value because the returned function outlives this call.
    const auto changed = [](std::size_t at, std::function<void(JournalEntry&)> change) {
        return [at, change](CalendarTestBooks& b) {
            JournalEntry entry = b.books.entries[at];
            change(entry);
            b.books.entries.replace(at, std::move(entry));
        };
    };
    const std::vector<std::pair<std::string, std::function<void(CalendarTestBooks&)>>> edits = {
        {"added at the end of the dates", [](CalendarTestBooks& b) { b.cash("2026-06-15", "70"); }},
        {"added at the start of the dates", [](CalendarTestBooks& b) { b.cash("2024-12-31", "-20"); }},
        {"added in the middle", [](CalendarTestBooks& b) { b.cash("2025-06-01", "33"); }},
        {"removed", [](CalendarTestBooks& b) { b.books.entries.erase(300); }},
        {"moved to another day", changed(200, [](JournalEntry& e) { e.date = day("2025-02-02"); })},
        {"amount changed", changed(400, [](JournalEntry& e) { e.lines[0].debit = e.lines[1].credit = dec("999"); })},
        {"made a draft", changed(2, [](JournalEntry& e) { e.status = EntryStatus::draft; })},
        {"posted from draft", changed(0, [](JournalEntry& e) { e.status = EntryStatus::posted; })},
        {"several at once",
         [&](CalendarTestBooks& b) {
             // Order matters: the removal shifts later entries down by one, so position 500 then
             // names another entry than before. The two additions on 3 March share a day, which
             // tests their stored order too.
             b.books.entries.erase(10);
             changed(500, [](JournalEntry& e) { e.date = day("2025-12-31"); })(b);
             b.cash("2025-03-03", "-8");
             b.cash("2025-03-03", "9");
         }},
    };
    for (const auto& [what, edit] : edits) {
        CalendarTestBooks b = someBooks();
        const Workspace original = b.books;
        // This calendar is read before the edit, so its tables exist, and it is kept alive while
        // the edited books are checked. Without it there would be nothing for the new tables to
        // follow.
        std::shared_ptr<const CalendarBooks> before = CalendarBooks::of(b.books, b.today);
        EXPECT_EQ(before->cashOn(day("2025-06-01")), plainCash(b, day("2025-06-01"))) << what;
        edit(b);
        // Captures b by reference, so each call builds a calendar of the books as they stand then:
        // edited at first, restored later.
        const auto expectPlain = [&](const std::string& state) {
            const std::shared_ptr<const CalendarBooks> calendar = CalendarBooks::of(b.books, b.today);
            // The dates take in the days the edits touch, one day before any entry and one after
            // them all.
            for (const char* on : {"2024-12-30", "2024-12-31", "2025-02-02", "2025-03-03", "2025-06-01", "2025-12-31",
                                   "2026-06-15", "2027-01-01"})
                EXPECT_EQ(calendar->cashOn(day(on)), plainCash(b, day(on))) << state << " on " << on;
            // A range over everything, one of two months and one of a single day test the bounds
            // at both ends.
            for (const auto& [from, through] : std::vector<std::pair<const char*, const char*>>{
                     {"1900-01-01", "2100-01-01"}, {"2025-02-01", "2025-03-31"}, {"2025-06-01", "2025-06-01"}})
                EXPECT_EQ(calendar->entries(day(from), day(through)), plainEntries(b, day(from), day(through)))
                    << state;
        };
        expectPlain(what);
        // Undone, once no calendar holds the tables of the books before: they are derived back.
        before.reset();
        b.books = original;
        expectPlain(what + ", undone");
    }
}

} // namespace
} // namespace kelvo::calendar_cash_test
