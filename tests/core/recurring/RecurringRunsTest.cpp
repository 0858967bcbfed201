#include "core/recurring/RecurringRuns.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/books/WorkspaceEditing.h"
#include "core/recurring/DueRecurring.h"
#include "support/RecurringBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::days;
using test::dec;
using test::recurringItem;
using test::Shop;
using test::storedItem;

TEST(RecurringRunsTest, PausedItemHasNoRunsButListsThemIgnoringThePause) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, "2026-01-01");
    item.isPaused = true;
    item.end = day("2026-02-01"); // paused wins over ended
    save(shop.books, item);
    const LocalDate today = day("2026-03-10");
    EXPECT_TRUE(dueRuns(shop.books, item, today).empty());
    EXPECT_TRUE(upcoming(item, today, day("2027-01-01")).empty());
    EXPECT_EQ(recurringState(shop.books, item, today), RecurringState::paused);
    item.end.reset();
    EXPECT_EQ(nextRuns(item, today, 2, true), days({"2026-04-01", "2026-05-01"}));
    EXPECT_TRUE(nextRuns(item, today, 0, true).empty());
    EXPECT_EQ(createRecurringNow(shop.books, item.id, today).entries.size(), 0u);
}

// A run's rate: 1 in the reporting currency, the item's own when above zero, else the books'
// rate for the run's day, else none (never 1 by default).
TEST(RecurringRunsTest, ARunsRateIsTheItemsOwnElseTheBooksForTheDay) {
    Shop shop;
    shop.books.rates.set(ExchangeRate{CurrencyCode("IDR"), day("2026-01-01"), dec("16000")});
    shop.books.rates.set(ExchangeRate{CurrencyCode("IDR"), day("2026-07-01"), dec("16500")});
    const struct {
        const char* currency;
        const char* own;
        const char* day;
        std::optional<const char*> rate;
    } cases[] = {
        {"USD", "0", "2026-03-01", "1"},        {"IDR", "15000", "2026-03-01", "15000"},
        {"IDR", "0", "2026-03-01", "16000"},    {"IDR", "-2", "2026-08-01", "16500"},
        {"IDR", "0", "2025-12-31", std::nullopt}, {"EUR", "0", "2026-03-01", std::nullopt},
    };
    for (const auto& c : cases) {
        RecurringItem item = recurringItem(shop, "Payroll", frequency::Monthly{1}, "2026-01-01");
        item.amount = Money(dec("64000000"), CurrencyCode(c.currency));
        item.rate = dec(c.own);
        const std::optional<Decimal> expected = c.rate ? std::optional(dec(*c.rate)) : std::nullopt;
        EXPECT_EQ(recurringRate(shop.books, item, day(c.day)), expected) << c.currency << " " << c.own << " " << c.day;
    }
}

// Skip and Create now take the run the panel draws beside them: the first due run, else the
// first run after today. A run dated in the closed period is never made and never drawn, so it
// is never the one they take: books closed through March 2025 with runs unmade since July 2024
// once had Skip beside "Tue, Apr 1, 2025" move the item past July 2024, one hidden run a press.
TEST(RecurringRunsTest, SkipAndCreateNowTakeTheRunDrawnBesideThem) {
    struct Case {
        const char* name;
        const char* start;
        std::optional<const char*> madeThrough;
        std::optional<const char*> closedThrough;
        const char* today;
        DueAction action;
        bool paused;
        std::optional<const char*> taken;
        std::optional<const char*> takenNext; // by a second press
    };
    const Case cases[] = {
        {"runs unmade since before the closing", "2024-07-01", std::nullopt, "2025-03-31", "2025-04-15",
         DueAction::createDraft, false, "2025-04-01", "2025-05-01"},
        {"runs made into the closed period", "2024-07-01", "2024-12-01", "2025-03-31", "2025-06-15",
         DueAction::record, false, "2025-04-01", "2025-05-01"},
        {"only closed runs unmade, the lock ahead of today", "2026-01-01", std::nullopt, "2026-03-31", "2026-03-10",
         DueAction::createDraft, false, "2026-04-01", "2026-05-01"},
        {"runs due, the books open", "2026-01-01", std::nullopt, std::nullopt, "2026-03-10", DueAction::createDraft,
         false, "2026-01-01", "2026-02-01"},
        {"nothing due", "2026-01-01", "2026-03-10", std::nullopt, "2026-03-10", DueAction::createDraft, false,
         "2026-04-01", "2026-05-01"},
        {"made two years ahead", "2026-01-01", "2028-06-01", std::nullopt, "2026-03-10", DueAction::createDraft,
         false, "2028-07-01", "2028-08-01"},
        {"a reminder's past runs are never due nor drawn", "2026-01-01", std::nullopt, std::nullopt, "2026-03-10",
         DueAction::remind, false, "2026-04-01", "2026-05-01"},
        {"paused", "2026-01-01", std::nullopt, std::nullopt, "2026-03-10", DueAction::createDraft, true,
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, c.start);
        if (c.madeThrough) item.generatedThrough = day(*c.madeThrough);
        item.dueAction = c.action;
        item.isPaused = c.paused;
        save(shop.books, item);
        if (c.closedThrough) shop.books.closedThrough = day(*c.closedThrough);
        const LocalDate today = day(c.today);
        const auto date = [](std::optional<const char*> text) {
            return text ? std::optional<LocalDate>(day(*text)) : std::nullopt;
        };
        const Workspace before = shop.books;
        EXPECT_EQ(nextRunToTake(shop.books, item, today), date(c.taken));
        const std::vector<LocalDate> due = dueRuns(shop.books, item, today);
        if (!due.empty()) EXPECT_EQ(date(c.taken), due.front());
        for (const LocalDate run : due) EXPECT_FALSE(shop.books.closedThrough && run <= *shop.books.closedThrough);

        EXPECT_EQ(skipRecurringRun(shop.books, item.id, today), date(c.taken));
        if (!c.taken) {
            EXPECT_EQ(shop.books, before);
            continue;
        }
        EXPECT_EQ(storedItem(shop.books, item.id).generatedThrough, date(c.taken));
        EXPECT_TRUE(shop.books.entries.empty());
        EXPECT_EQ(skipRecurringRun(shop.books, item.id, today), date(c.takenNext));
        EXPECT_EQ(storedItem(shop.books, item.id).generatedThrough, date(c.takenNext));

        // Create now makes the run Skip would have passed over, dated where it falls.
        if (c.action == DueAction::remind) continue;
        Workspace made = before;
        const RecurringRun run = createRecurringNow(made, item.id, today);
        ASSERT_EQ(run.entries.size(), 1U);
        EXPECT_EQ(run.entries.front().date, date(c.taken));
        EXPECT_EQ(storedItem(made, item.id).generatedThrough, date(c.taken));
    }
}

// An item is active while it has a run to come, however far its start or its period takes that
// run: the search once stopped about two years ahead and called such items ended.
TEST(RecurringRunsTest, StateFindsTheNextRunHoweverFarItsStartOrPeriod) {
    Shop shop;
    const LocalDate today = day("2026-03-10");
    struct Case {
        const char* name;
        Frequency frequency;
        const char* start;
        std::int64_t every;
        RecurringState expected;
    };
    const Case cases[] = {
        {"first run 23 months away", frequency::Monthly{1}, "2028-02-01", 1, RecurringState::active},
        {"first run 25 months away", frequency::Monthly{1}, "2028-04-01", 1, RecurringState::active},
        {"first run 40 years away", frequency::Monthly{1}, "2066-04-01", 1, RecurringState::active},
        {"every 15 years, next in 15", frequency::Yearly{6, 1}, "2025-06-01", 15, RecurringState::active},
        {"every 3 years, next in 2", frequency::Yearly{6, 1}, "2025-06-01", 3, RecurringState::active},
    };
    for (const Case& c : cases) {
        RecurringItem item = recurringItem(shop, c.name, c.frequency, c.start);
        if (c.every != 1) item.interval = c.every;
        if (item.start < today) item.generatedThrough = today;
        EXPECT_TRUE(dueRuns(shop.books, item, today).empty()) << c.name;
        EXPECT_EQ(recurringState(shop.books, item, today), c.expected) << c.name;
    }
}

TEST(RecurringRunsTest, EndNowKeepsAnEarlierEndAndTodaysRunDue) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{10}, "2026-01-10");
    item.generatedThrough = day("2026-02-28");
    save(shop.books, item);
    const LocalDate today = day("2026-03-10");
    endRecurringNow(shop.books, item.id, today);
    const RecurringItem& ended = storedItem(shop.books, item.id);
    EXPECT_EQ(ended.end, today);
    EXPECT_EQ(dueRuns(shop.books, ended, today), days({"2026-03-10"}));
    EXPECT_EQ(recurringState(shop.books, ended, today), RecurringState::active);
    EXPECT_EQ(recurringState(shop.books, ended, day("2026-03-11")), RecurringState::active); // still unmade

    RecurringItem old = item;
    old.id = Uuid::random();
    old.end = day("2026-02-01");
    save(shop.books, old);
    endRecurringNow(shop.books, old.id, today);
    EXPECT_EQ(storedItem(shop.books, old.id).end, day("2026-02-01"));
    endRecurringNow(shop.books, Uuid::random(), today); // unknown id: nothing
}

// A run made ahead of today stays inside the item's life: the end is never before the start of
// an item that has run, and nothing is left to make.
TEST(RecurringRunsTest, EndNowAfterARunMadeAheadEndsOnThatRun) {
    const LocalDate today = day("2026-12-31");
    const struct {
        const char* name;
        const char* start;
        std::optional<const char*> madeThrough;
        std::optional<const char*> end;
        const char* ended;
    } cases[] = {
        {"made ahead of today on its first day", "2027-01-01", "2027-01-01", std::nullopt, "2027-01-01"},
        {"two made ahead", "2027-01-01", "2027-02-01", std::nullopt, "2027-02-01"},
        {"skipped ahead from an earlier start", "2026-10-01", "2027-01-01", std::nullopt, "2027-01-01"},
        {"made through today", "2026-10-01", "2026-12-01", std::nullopt, "2026-12-31"},
        {"an end after the runs made moves to them", "2027-01-01", "2027-02-01", "2027-06-30", "2027-02-01"},
        {"an earlier end stays", "2026-01-01", "2026-06-01", "2026-06-30", "2026-06-30"},
        // A change of interval moved the start past the runs made, to the day after tomorrow.
        {"a start moved past the runs made", "2027-01-02", std::nullopt, std::nullopt, "2027-01-01"},
        {"a start moved past a run made ahead", "2027-01-02", "2027-01-01", std::nullopt, "2027-01-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, c.start);
        if (c.madeThrough) item.generatedThrough = day(*c.madeThrough);
        if (c.end) item.end = day(*c.end);
        save(shop.books, item);
        endRecurringNow(shop.books, item.id, today);
        const RecurringItem& ended = storedItem(shop.books, item.id);
        EXPECT_EQ(ended.end, day(c.ended));
        EXPECT_FALSE(*ended.end < ended.start);
        EXPECT_EQ(recurringState(shop.books, ended, today), RecurringState::ended);
        EXPECT_EQ(nextRunAfter(ended, today), std::nullopt);
    }
}

// The next run of a rare item is found however far one period takes it: the search once stopped
// twelve years ahead, and an item every 13 years or every 150 months read as ended.
TEST(RecurringRunsTest, ARareItemsNextRunIsFoundOnePeriodAhead) {
    const LocalDate today = day("2026-12-31");
    const struct {
        const char* name;
        Frequency frequency;
        std::int64_t interval;
        const char* start;
        const char* next;
    } cases[] = {
        {"every 13 years", frequency::Yearly{6, 1}, 13, "2020-06-01", "2033-06-01"},
        {"every 150 months", frequency::Monthly{1}, 150, "2020-01-01", "2032-07-01"},
        {"every 2 years", frequency::Yearly{6, 1}, 2, "2020-06-01", "2028-06-01"},
        {"weekly", frequency::Weekly{2}, 1, "2026-12-01", "2027-01-04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        RecurringItem item = recurringItem(shop, "Rare", c.frequency, c.start);
        item.interval = c.interval;
        item.generatedThrough = today;
        EXPECT_EQ(nextRunAfter(item, today), day(c.next));
        EXPECT_EQ(nextRuns(item, today, 2, false).size(), 2U);
        EXPECT_NE(recurringState(shop.books, item, today), RecurringState::ended);
    }
}

TEST(RecurringRunsTest, RunNumbersAndRunDatesCountNominalDates) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, "2026-01-01");
    EXPECT_EQ(runNumber(item, day("2026-03-01")), 3);
    EXPECT_EQ(runNumber(item, day("2026-03-02")), std::nullopt);
    EXPECT_TRUE(runDates(item, day("2025-01-01"), day("2025-12-31")).empty());
    item.end = day("2026-06-30");
    EXPECT_TRUE(runDates(item, day("2026-07-01"), day("2026-12-31")).empty());

    // 2026-08-01 is a Saturday, pulled back to Friday 31 July inside the range.
    item.end.reset();
    item.shift = ShiftRule::previousBusinessDay;
    const std::vector<RecurringRunDate> runs = runDates(item, day("2026-07-15"), day("2026-07-31"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].date, day("2026-07-31"));
    EXPECT_EQ(runs[0].scheduled, day("2026-08-01"));
    EXPECT_TRUE(runs[0].moved());
    EXPECT_EQ(runNumber(item, day("2026-07-31")), 8);
}

TEST(RecurringRunsTest, ScheduleDiffersByCaseValueOrStep) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Rent", frequency::Quarterly{1, 15}, "2026-01-01");
    EXPECT_FALSE(scheduleDiffers(item, frequency::Quarterly{1, 15}, 5)); // quarterly compares as every 1
    EXPECT_TRUE(scheduleDiffers(item, frequency::Quarterly{4, 15}, 1));
    EXPECT_TRUE(scheduleDiffers(item, frequency::Monthly{15}, 1));
    item.frequency = frequency::Monthly{15};
    item.interval = 0;
    EXPECT_FALSE(scheduleDiffers(item, frequency::Monthly{15}, 1));
    EXPECT_TRUE(scheduleDiffers(item, frequency::Monthly{15}, 0)); // compared without clamping
    EXPECT_TRUE(scheduleDiffers(item, frequency::Monthly{15}, 2));
}

TEST(RecurringRunsTest, RecordsTakeTheirAmountAndSortNewestFirstWithNumbersAsText) {
    Shop shop;
    const RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, "2026-01-01");
    save(shop.books, item);
    auto made = [&](const char* number, const char* date, std::vector<JournalLine> lines, EntryStatus status) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = number;
        entry.date = day(date);
        entry.lines = std::move(lines);
        entry.status = status;
        entry.source = EntrySource::recurring(item.id);
        shop.books.entries.append(entry);
    };
    JournalLine other;
    other.accountID = shop.account("Cash on hand").id;
    other.debit = dec("7");
    JournalLine onDebit = other;
    onDebit.accountID = item.debitAccountID;
    onDebit.debit = dec("40");
    made("JE-10", "2026-02-01", {other, onDebit}, EntryStatus::posted);
    made("JE-2", "2026-02-01", {other}, EntryStatus::draft);
    made("JE-1", "2026-01-01", {}, EntryStatus::void_);

    BusinessDocument invoice = shop.draft({{"Support", "1", "50", std::nullopt, shop.vat.id}}, "2026-01-01");
    invoice.repeatID = item.id;
    shop.books.documents.append(invoice);

    const RecurringMadeIndex index(shop.books);
    for (const auto& records : {recurringRecords(shop.books, item), recurringRecords(shop.books, index, item)}) {
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[0].number, "JE-2");
        EXPECT_EQ(records[0].amount, dec("7"));
        EXPECT_TRUE(records[0].isDraft);
        EXPECT_EQ(records[1].number, "JE-10");
        EXPECT_EQ(records[1].amount, dec("40"));
        EXPECT_EQ(records[2].number, "JE-1");
        EXPECT_EQ(records[2].amount, dec("0"));
        EXPECT_TRUE(records[2].isVoid);
        EXPECT_EQ(records[3].kind.document, DocumentKind::invoice);
        EXPECT_EQ(records[3].amount, dec("60"));
    }
    EXPECT_EQ(recurringDraftCount(shop.books, item), 2);
    EXPECT_EQ(recurringDraftCount(shop.books, index, item), 2);
}

TEST(RecurringRunsTest, DueItemsOrderByFirstRunThenNameInCodePointOrder) {
    Shop shop;
    save(shop.books, recurringItem(shop, "alpha", frequency::Monthly{1}, "2026-03-01"));
    save(shop.books, recurringItem(shop, "Zeta", frequency::Monthly{1}, "2026-03-01"));
    save(shop.books, recurringItem(shop, "early", frequency::Monthly{20}, "2026-02-01"));
    const std::vector<DueRecurringItem> due = dueRecurring(shop.books, day("2026-03-10"));
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].item.name, "early");
    EXPECT_EQ(due[0].dates, days({"2026-02-20"}));
    EXPECT_EQ(due[1].item.name, "Zeta");
    EXPECT_EQ(due[2].item.name, "alpha");
}

TEST(RecurringRunsTest, TransferNeedsTwoMoneyAccountsAndNoTemplate) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Top up", frequency::Monthly{1}, "2026-01-01", "Cash on hand");
    EXPECT_TRUE(isRecurringTransfer(shop.books, item));
    item.invoice = RepeatingInvoice{};
    EXPECT_FALSE(isRecurringTransfer(shop.books, item));
    item.invoice.reset();
    item.debitAccountID = Uuid::random();
    EXPECT_FALSE(isRecurringTransfer(shop.books, item));
}

TEST(RecurringRunsTest, CreateNowMakesTheFirstDueRunOrElseTheNextOnItsOwnDate) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{20}, "2026-01-20");
    item.generatedThrough = day("2026-02-28");
    save(shop.books, item);
    const LocalDate today = day("2026-03-10");
    const RecurringRun future = createRecurringNow(shop.books, item.id, today);
    ASSERT_EQ(future.entries.size(), 1u);
    EXPECT_EQ(future.entries[0].date, day("2026-03-20"));
    EXPECT_EQ(storedItem(shop.books, item.id).generatedThrough, day("2026-03-20"));
    EXPECT_TRUE(createRecurringNow(shop.books, Uuid::random(), today).entries.empty());
    EXPECT_EQ(skipRecurringRun(shop.books, Uuid::random(), today), std::nullopt);
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

// Stored values at the edges of what the books file can hold: huge steps and counts, dates at
// the far date and at the largest year. Every query answers and no making of runs throws.
TEST(RecurringRunsTest, ExtremeStoredValuesAnswerWithoutOverflow) {
    Shop shop;
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const LocalDate today = day("2026-03-10");
    struct Case {
        const char* name;
        const char* start;
        std::optional<LocalDate> generatedThrough;
        std::int64_t interval;
        std::optional<std::int64_t> times;
        RecurringState expected;
    };
    const Case cases[] = {
        {"huge step and count", "2026-01-01", std::nullopt, huge, huge, RecurringState::active},
        {"made through the far date", "2026-01-01", farDate, 1, std::nullopt, RecurringState::ended},
        {"made through the largest year", "2026-01-01", LocalDate(LocalDate::maxYear, 12, 31), 1, std::nullopt,
         RecurringState::ended},
        {"starting at the far date", "9999-12-31", std::nullopt, 1, huge, RecurringState::ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecurringItem item = recurringItem(shop, c.name, frequency::Daily{}, c.start);
        item.interval = c.interval;
        item.times = c.times;
        item.generatedThrough = c.generatedThrough;
        Workspace books = shop.books;
        save(books, item);
        EXPECT_EQ(recurringState(books, item, today), c.expected);
        EXPECT_NO_THROW((void)nextRuns(item, farDate, huge, true));
        EXPECT_NO_THROW((void)runDates(item, day("9999-12-01"), farDate));
        EXPECT_NO_THROW((void)skipRecurringRun(books, item.id, farDate));
        EXPECT_NO_THROW((void)createRecurringNow(books, item.id, today));
        EXPECT_NO_THROW((void)runDueRecurring(books, farDate, {}));
    }
}

} // namespace
} // namespace kelvo
