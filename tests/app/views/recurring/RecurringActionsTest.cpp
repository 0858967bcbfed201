/*
 * Drives recurring items through their menu actions, side panel and editor form, and compares the
 * stored dates and the exact wording shown. A test fills the books first, then either opens a
 * store over them with a fixed today or works on the books and a date alone. Actions and saves
 * change the store's workspace, so the item is read from it again, and a new basis built, before
 * the next check. The date in generatedThrough divides the runs already passed from those to come,
 * and the expected counts and next dates follow from it.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/views/recurring/RecurringActions.h"
#include "app/views/recurring/model/RecurringEditorForm.h"
#include "app/views/recurring/model/RecurringPage.h"
#include "app/views/recurring/model/RecurringPanelModel.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "app/views/recurring/model/SchedulePreview.h"
#include "core/money/Format.h"
#include "support/RecurringBooks.h"
#include "support/ScopedFormatLanguage.h"
#include "tests/app/views/recurring/RecurringTestBooks.h"

namespace kelvo::recurring_actions_test {
namespace {

using namespace recurring_test;

// Keeps the part of each title before the first " · ", so an entry that carries a date, such as
// "Skip next · date", compares as plain "Skip next". A title without the separator comes back
// whole.
std::vector<QString> titles(const std::vector<RecurringMenuItem>& items) {
    std::vector<QString> shown;
    for (const RecurringMenuItem& item : items) shown.push_back(item.title.section(QStringLiteral(" · "), 0, 0));
    return shown;
}

// Looks the item up by id in the store's current workspace. Tests call it after each change
// because the item they built beforehand is a local copy and does not follow what the store holds.
const RecurringItem& stored(const AppStore& store, const Uuid& id) { return test::storedItem(store.workspace(), id); }

// Three states are compared as whole ordered lists, so an extra, lacking or moved entry fails. The
// menus asked for with true begin with "Edit…", while the one asked for with false has no such
// entry.
TEST(RecurringActionsTest, MenusFollowTheItemsState) {
    Books books;
    RecurringItem paused = books.item("Paused", books.rent, books.bank);
    paused.isPaused = true;
    // books.item has already put the item into the books, but a field changed on the returned copy
    // reaches them only through this save. It has to come before the store is opened over the
    // books.
    save(books.b.books, paused);
    RecurringItem reminder = books.item("Reminder", books.rent, books.bank);
    reminder.dueAction = DueAction::remind;
    save(books.b.books, reminder);
    RecurringItem ended = books.item("Ended", books.rent, books.bank, "1", frequency::Monthly{1}, "2025-01-01", "2025-06-30");
    // The end falls on the day the item is already generated through, and today is almost a year
    // later. Nothing is left to skip, pause or end, so the menu keeps only Edit, Duplicate and
    // Delete.
    ended.end = day("2025-06-30");
    save(books.b.books, ended);
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    using V = std::vector<QString>;
    EXPECT_EQ(titles(RecurringActions(store, paused).menuItems(true)), (V{"Edit…", "Duplicate", "Resume", "Delete…"}));
    EXPECT_EQ(titles(RecurringActions(store, reminder).menuItems(false)),
              (V{"Skip next", "Duplicate", "Pause", "End now…", "Delete…"}));
    EXPECT_EQ(titles(RecurringActions(store, ended).menuItems(true)), (V{"Edit…", "Duplicate", "Delete…"}));
}

// The Skip beside the first due run, the "Skip next" beside the next runs and the menu's "Skip
// next · date" all pass over the run drawn there and no other: never a run of the closed period,
// which is neither due nor drawn, nor a reminder's run gone by.
TEST(RecurringActionsTest, SkipPassesOverTheRunDrawnBesideIt) {
    // The first two cases have monthly runs inside the closed period. With closing on 2025-03-31,
    // both must offer 2025-04-01 first, although the schedule began in July 2024. With the books
    // open, the oldest due run, 2026-01-01, comes first. Made through 2027-03-01, the next is
    // 2027-04-01, far beyond today. The reminder passes by February and March and offers
    // 2026-04-01.
    const struct {
        const char* name;
        const char* start;
        // Becomes the item's generatedThrough, the day up to which its runs count as made. Without
        // a value, the schedule is still untouched from its start.
        std::optional<const char*> made;
        std::optional<const char*> closed;
        const char* today;
        DueAction action;
    } cases[] = {
        {"unmade since before the closing", "2024-07-01", std::nullopt, "2025-03-31", "2025-04-15",
         DueAction::createDraft},
        {"one open run due", "2024-07-01", "2024-11-01", "2025-03-31", "2025-04-01", DueAction::record},
        {"runs due, the books open", "2026-01-01", std::nullopt, std::nullopt, "2026-03-10", DueAction::createDraft},
        {"nothing due", "2026-01-01", "2026-03-10", std::nullopt, "2026-03-10", DueAction::createDraft},
        {"made a year ahead", "2026-01-01", "2027-03-01", std::nullopt, "2026-03-10", DueAction::createDraft},
        {"a reminder", "2026-01-01", std::nullopt, "2026-01-31", "2026-03-10", DueAction::remind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        RecurringItem item = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, c.start, c.made);
        item.dueAction = c.action;
        save(books.b.books, item);
        books.b.books.closedThrough = c.closed ? std::optional(day(*c.closed)) : std::nullopt;
        StoreFixture fixture;
        AppStore& store = fixture.over(books.b.books, day(c.today));
        // The run the panel draws Skip beside: the first due row, else the first next run.
        const auto drawn = [&] {
            // The basis is built inside the lambda so that each call reads the store as it is now.
            // One built before the skip would go on describing the old next run.
            const RecurringBasis basis(store.books(), store.today());
            const RecurringPanelView view = RecurringPanelModel::panel(basis, *basis.facts(item.id), {item.id});
            if (!view.due.empty()) return view.due.front().title;
            // EXPECT is used because ASSERT returns from a void function and this lambda returns a
            // string. The line below therefore checks for missing or empty next runs itself, and
            // its empty string then fails the comparison with the date.
            EXPECT_TRUE(view.showsSkipNext);
            return view.nextRuns && !view.nextRuns->empty() ? view.nextRuns->front().title : QString();
        };
        // The second press starts from what the first one stored. In the first case it also
        // crosses from a due row to a next run: 2025-04-01 is skipped as due, then 2025-05-01 is
        // still ahead of today, 2025-04-15.
        for (int press = 0; press < 2; ++press) {
            SCOPED_TRACE(press);
            const RecurringActions actions(store, stored(store, item.id));
            // Read before the skip, since afterwards the same question would be answered with the
            // following run.
            const std::optional<LocalDate> taken = actions.nextToSkip();
            ASSERT_TRUE(taken);
            const QString beside = drawn();
            EXPECT_EQ(beside, RecurringWording::weekdayDate(*taken));
            // A run on the closing day itself also counts as closed, hence the comparison with <=.
            // With no closing date the condition is false and the check passes.
            EXPECT_FALSE(books.b.books.closedThrough && *taken <= *books.b.books.closedThrough);
            actions.skip();
            // Skipping moves generatedThrough to exactly the skipped date and no further, so the
            // run after it stays available.
            EXPECT_EQ(stored(store, item.id).generatedThrough, taken);
            // The panel must move on as well. If it still drew the same date, a second press would
            // seem to skip one run while passing over another.
            EXPECT_NE(drawn(), beside);
        }
    }
}

// The item stopped at 2026-02-28 while paused, so the runs of March 1 to June 1 went by. Resuming
// on June 15 moves generatedThrough to that day, which leaves none of them due, and the next run
// is July 1.
TEST(RecurringActionsTest, ResumingPassesOverThePausedMonthsAndCreateNowMakesTheNextRun) {
    Books books;
    RecurringItem item = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-02-28");
    item.isPaused = true;
    save(books.b.books, item);
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    RecurringActions(store, item).setPaused(false);
    EXPECT_EQ(stored(store, item.id).generatedThrough, day("2026-06-15"));
    EXPECT_FALSE(stored(store, item.id).isPaused);
    EXPECT_TRUE(dueRuns(store.workspace(), stored(store, item.id), day("2026-06-15")).empty());
    std::optional<RecurringRun> made;
    // The third constructor argument receives the run that was made. It writes to a local captured
    // by reference, which is enough here because createNow has called it by the time the next line
    // looks.
    RecurringActions(store, stored(store, item.id), [&](const RecurringRun& run) { made = run; }).createNow();
    ASSERT_TRUE(made);
    ASSERT_EQ(made->entries.size(), 1U);
    EXPECT_EQ(made->entries[0].date, day("2026-07-01"));
    // The run lies ahead of today, and generatedThrough follows it to July 1. Had it stayed at
    // June 15, the same run would come due again when that day arrived.
    EXPECT_EQ(stored(store, item.id).generatedThrough, day("2026-07-01"));
}

// Runs on the 3rd from January to May 2026 make 5, so 12 - 5 leaves 7 for the copy. The copy drops
// the old end date, which would lie before its first run, and starts with nothing generated.
TEST(RecurringActionsTest, DuplicatesStartAtTheNextRunWithTheRunsStillToCome) {
    Books books;
    RecurringItem item = books.item("Lease", books.rent, books.bank, "100", frequency::Monthly{3}, "2026-01-03", "2026-05-03");
    item.times = 12;
    item.end = day("2026-01-31");
    save(books.b.books, item);
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-05-20"));
    const RecurringItem copy = RecurringActions(store, item).duplicated();
    EXPECT_NE(copy.id, item.id);
    EXPECT_EQ(copy.name, "Lease (copy)");
    EXPECT_EQ(copy.times, 7);
    EXPECT_FALSE(copy.end);
    EXPECT_FALSE(copy.generatedThrough);
}

// Runs made ahead of today (Create now, Skip next) are runs made: a copy takes only those left.
TEST(RecurringActionsTest, DuplicatesCountTheRunsMadeAheadOfToday) {
    // Today is fixed at 2026-12-31 and each item runs 5 times. Cases that start in 2027 have their
    // made runs wholly in the future, where a count stopping at today would find none and give the
    // copy all 5.
    const struct {
        const char* name;
        const char* start;
        std::optional<const char*> madeThrough;
        // The count expected on the copy: 5 less the runs made, but at least 1. For the last case
        // January to May 2027 are all made, so 0 are left and the copy still gets 1.
        std::int64_t times;
    } cases[] = {
        {"2 of 5 made ahead", "2027-01-01", "2027-02-01", 3},
        {"none made yet", "2027-01-01", std::nullopt, 5},
        {"2 made through today", "2026-11-01", "2026-12-01", 3},
        {"all made ahead", "2027-01-01", "2027-05-01", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        RecurringItem item =
            books.item("Lease", books.rent, books.bank, "100", frequency::Monthly{1}, c.start, c.madeThrough);
        item.times = 5;
        save(books.b.books, item);
        StoreFixture fixture;
        AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
        EXPECT_EQ(RecurringActions(store, item).duplicated().times, c.times);
    }
}

// A change of interval restarts the schedule after the runs made, ahead of today too, and keeps
// the count left: 5 times with 2 made leaves 3 runs on the new schedule, never 2.
TEST(RecurringEditorFormTest, AChangeOfIntervalKeepsTheRunsMadeAndTheCountLeft) {
    // Each case has 2 of 5 monthly runs made and then changes to every 2 months. Made through
    // 2027-02-01, the remaining 3 fall on March 1, May 1 and July 1. When the next run is moved to
    // March 15, the later ones keep the 15th and end on July 15.
    const struct {
        const char* name;
        const char* start;
        const char* madeThrough;
        std::optional<const char*> movedNext;
        const char* firstRun;
        const char* lastRun;
    } cases[] = {
        {"2 made ahead of today", "2027-01-01", "2027-02-01", std::nullopt, "2027-03-01", "2027-07-01"},
        {"2 made through today", "2026-11-01", "2026-12-01", std::nullopt, "2027-01-01", "2027-05-01"},
        {"2 made ahead, the next run moved", "2027-01-01", "2027-02-01", "2027-03-15", "2027-03-15", "2027-07-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        RecurringItem item =
            books.item("Lease", books.rent, books.bank, "100", frequency::Monthly{1}, c.start, c.madeThrough);
        item.times = 5;
        save(books.b.books, item);
        StoreFixture fixture;
        AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
        RecurringEditorForm form = RecurringEditorForm::open(item, CurrencyCode::usd(), store.today());
        form.every = "2";
        // The next date is set after the interval, as a user changing both fields would leave
        // them. Without it the form works out the first run itself.
        if (c.movedNext) form.next = day(*c.movedNext);
        const std::optional<RecurringItem> built = form.built(store.workspace(), store.today());
        ASSERT_TRUE(built);
        EXPECT_EQ(built->times, 3);
        // The rebuilt item counts from its new start, so its own made count is 0 and its times is
        // 3. Still counting the 2 earlier runs against those 3 would leave a single run.
        EXPECT_EQ(madeCount(*built, madeThrough(*built)), 0);
        // Asks for up to 10 runs, more than can remain, so that a size of 3 proves the count of
        // times ended the list and not the limit.
        const std::vector<LocalDate> runs = nextRuns(*built, store.today(), 10, false);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs.front(), day(c.firstRun));
        EXPECT_EQ(runs.back(), day(c.lastRun));
        const AnalyticsBooks analytics(store.workspace());
        // This form was opened without the days of the runs made, so it speaks only of the new
        // schedule: 0 of 3. Given those days, the form in
        // AChangeOfIntervalCountsTheRunsMadeWhereverTheItemIsShown says 2 of 5.
        EXPECT_TRUE(form.infoLine(store.workspace(), store.today(), analytics)
                        ->startsWith(QStringLiteral("0 of 3 made · 3 left")));
    }
}

// End now after a change of interval moved the start past today: the end is never before the
// start, and the panel says the end the books hold, what the item ran from and to, and that it
// ended on its end date.
TEST(RecurringActionsTest, EndNowAfterAnIntervalChangeEndsOnOrAfterTheStartAndThePanelSaysSo) {
    Books books;
    const RecurringItem item = books.lease();
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
    ASSERT_TRUE(makeRuns(store, item.id, 2));
    // Opened from the stored item and not from the local one, because makeRuns has moved the
    // schedule on since the local copy was taken.
    RecurringEditorForm form = RecurringEditorForm::open(stored(store, item.id), CurrencyCode::usd(), store.today());
    form.every = "2";
    const std::optional<RecurringItem> moved = form.built(store.workspace(), store.today());
    ASSERT_TRUE(moved);
    // The whole test rests on this: only with a start after today would an end set to today fall
    // before the start.
    ASSERT_GT(moved->start, store.today());
    ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [&](Workspace& w) { save(w, *moved); }));

    RecurringActions(store, stored(store, item.id), {}, {}).endNow();
    // endNow asks first and changes the item through the confirmation. The test runs the
    // confirmation's action itself, in place of a press on its button, and only then reads the
    // item again.
    ASSERT_TRUE(store.confirmation());
    store.confirmation()->action();
    const RecurringItem& ended = stored(store, item.id);
    ASSERT_TRUE(ended.end);
    // Written with < and negated, so an end on the start day itself is allowed.
    EXPECT_FALSE(*ended.end < ended.start);
    const RecurringBasis basis(store.workspace(), store.today());
    ASSERT_EQ(basis.facts(item.id)->state, RecurringState::ended);
    const RecurringPanelView panel = RecurringPanelModel::panel(basis, *basis.facts(item.id), {item.id});
    const QString end = RecurringWording::date(*ended.end, "yMMMd");
    EXPECT_EQ(panel.status.text, QStringLiteral("Ended %1 · made 2").arg(end));
    ASSERT_TRUE(panel.notice);
    EXPECT_TRUE(panel.notice->text.startsWith(QStringLiteral("Ended on its end date, %1.").arg(end)))
        << panel.notice->text.toStdString();
    // Records that a "Ran" row was found. Without the flag, a panel lacking that row would skip
    // the inner check and pass.
    bool ran = false;
    for (const auto& fact : panel.facts)
        if (fact.label == "Ran") {
            ran = true;
            // The span comes from the two runs really made, November 2 and December 2. The moved
            // start and the end both lie after today and must not show up here.
            EXPECT_EQ(fact.value, QStringLiteral("Nov 2, 2026 – Dec 2, 2026"));
        }
    EXPECT_TRUE(ran);
}

// After a change of interval an item is still the one that ran: its panel numbers the coming
// runs among all its runs ("3rd of 5", as before the change, and as "Made 2" counts), says it
// started with its first run, and the editor opened again shows the five times, the two made and
// the same numbers in its list of runs.
TEST(RecurringActionsTest, AChangeOfIntervalCountsTheRunsMadeWhereverTheItemIsShown) {
    Books books;
    const RecurringItem item = books.lease();
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
    ASSERT_TRUE(makeRuns(store, item.id, 2));
    // Collects the dates of the item's records. The stored schedule restarts after a change of
    // interval, so these days are what lets the editor know of the runs made before it.
    const auto madeDays = [&] {
        std::vector<LocalDate> days;
        for (const RecurringRecord& record : recurringRecords(store.workspace(), stored(store, item.id)))
            days.push_back(record.date);
        return days;
    };
    // Builds a new basis on each call, so the panel drawn after the save reflects the changed item
    // and can be compared with the one drawn before.
    const auto shownPanel = [&] {
        const RecurringBasis basis(store.workspace(), store.today());
        return RecurringPanelModel::panel(basis, *basis.facts(item.id), {item.id});
    };
    // Returns the value of the first fact with this label, or an empty string when there is none,
    // so a missing row fails its comparison.
    const auto fact = [](const RecurringPanelView& panel, const char* label) {
        for (const auto& shown : panel.facts)
            if (shown.label == label) return shown.value;
        return QString();
    };
    RecurringPanelView panel = shownPanel();
    ASSERT_TRUE(panel.nextRuns);
    EXPECT_EQ((*panel.nextRuns)[0].note, QStringLiteral("3rd of 5"));

    RecurringEditorForm form =
        RecurringEditorForm::open(stored(store, item.id), CurrencyCode::usd(), store.today(), madeDays());
    EXPECT_EQ(form.times, "5");
    form.every = "2";
    const std::optional<RecurringItem> moved = form.built(store.workspace(), store.today());
    ASSERT_TRUE(moved);
    ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [&](Workspace& w) { save(w, *moved); }));

    // Drawn again after the save. With 2 runs made and 3 to come, the notes go on from 3rd to 5th
    // of 5; numbering from the new start would give 1st to 3rd of 3.
    panel = shownPanel();
    ASSERT_TRUE(panel.nextRuns);
    ASSERT_EQ(panel.nextRuns->size(), 3u);
    EXPECT_EQ((*panel.nextRuns)[0].note, QStringLiteral("3rd of 5"));
    EXPECT_EQ((*panel.nextRuns)[2].note, QStringLiteral("last, 5th of 5"));
    EXPECT_EQ(fact(panel, "Ends"), QStringLiteral("After 5 times · 3 left"));
    EXPECT_EQ(fact(panel, "Started"), QStringLiteral("Nov 2, 2026"));
    EXPECT_EQ(panel.madeCount, 2u);

    RecurringEditorForm again =
        RecurringEditorForm::open(stored(store, item.id), CurrencyCode::usd(), store.today(), madeDays());
    // The field adds the runs already made to those left, 2 + 3, so the user finds the 5 that was
    // entered before the interval changed.
    EXPECT_EQ(again.times, "5");
    const AnalyticsBooks analytics(store.workspace());
    EXPECT_TRUE(again.infoLine(store.workspace(), store.today(), analytics)
                    ->startsWith(QStringLiteral("2 of 5 made · 3 left")));
    const std::optional<RecurringItem> unchanged = again.built(store.workspace(), store.today());
    ASSERT_TRUE(unchanged);
    // The form shows 5 but knows 2 were made, and it must turn that back into the stored count.
    // Storing the 5 as shown would lengthen the schedule each time the item was opened and saved.
    EXPECT_EQ(unchanged->times, stored(store, item.id).times) << "saving again changes no count";
    // The preview gets what was made before the item's start as its third argument. That offset
    // makes the first row 3rd of 5 and matches the panel's numbering.
    const SchedulePreview preview =
        SchedulePreview::of(*unchanged, store.today(), again.madeBeforeDay(unchanged->start));
    ASSERT_FALSE(preview.rows.empty());
    EXPECT_EQ(preview.rows[0].note, QStringLiteral("3rd of 5"));
}

TEST(RecurringActionsTest, DeletingAsksWithTheMessageOfWhatTheItemMade) {
    Books books;
    RecurringItem item = books.item("Rent", books.rent, books.bank);
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    bool deleted = false;
    // The fourth constructor argument is called once the item is deleted. remove itself leaves a
    // confirmation, and the flag is checked after its action has run.
    RecurringActions(store, item, {}, [&] { deleted = true; }).remove();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->message, QStringLiteral("Its future dates leave the calendar and forecast."));
    // With nothing made there are no entries to decide about, so the confirmation offers no second
    // choice beside deleting.
    EXPECT_FALSE(store.confirmation()->secondary);
    store.confirmation()->action();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(store.workspace().recurring.empty());
}

TEST(RecurringActionsTest, DraftsOfANoticeOpenTheEarliestStillADraft) {
    Books books;
    // The later draft is posted first and also listed first in the ids below. Taking the first id
    // or the first posted entry would open the wrong one, so only a comparison of dates passes.
    const JournalEntry later = books.b.post("2026-05-01", {{books.rent, "10", "0"}, {books.bank, "0", "10"}}, EntryStatus::draft);
    const JournalEntry earlier = books.b.post("2026-03-01", {{books.rent, "10", "0"}, {books.bank, "0", "10"}}, EntryStatus::draft);
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    RecurringNavigation::openDrafts(store, {later.id, earlier.id});
    EXPECT_EQ(store.screen(), Screen::transactions);
    EXPECT_EQ(store.selectedEntryID(), earlier.id);
}

TEST(RecurringPanelTest, PanelsTellStateFactsAndButtons) {
    Books books;
    // Made through March 31 with today April 20, only April 1 is due. That one run gives the
    // status date, the "Create 1" button and the absence of "Skip next".
    RecurringItem due = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-03-31");
    RecurringItem limited = books.item("Lease", books.rent, books.bank, "10", frequency::Monthly{3}, "2026-01-03", "2026-04-03");
    limited.times = 12;
    save(books.b.books, limited);
    const RecurringBasis basis(books.b.books, day("2026-04-20"));
    // The order in which the panel steps between items. Rent comes first, so it has no previous
    // item and Lease is its next.
    const std::vector<Uuid> order = {due.id, limited.id};
    const RecurringPanelView rent = RecurringPanelModel::panel(basis, *basis.facts(due.id), order);
    EXPECT_EQ(rent.amount, QStringLiteral("$100.00"));
    EXPECT_EQ(rent.status.text, QStringLiteral("Due · since Wed, Apr 1"));
    EXPECT_FALSE(rent.previous);
    EXPECT_EQ(rent.next, limited.id);
    ASSERT_EQ(rent.buttons.size(), 2U);
    EXPECT_EQ(rent.buttons[1].title, QStringLiteral("Create 1"));
    EXPECT_TRUE(rent.menuIncludesEdit);
    EXPECT_FALSE(rent.showsSkipNext);
    const RecurringPanelView lease = RecurringPanelModel::panel(basis, *basis.facts(limited.id), order);
    // Runs on the 3rd from January to April count as 4, so 12 - 4 leaves 8 and May 3 is the 5th of
    // 12.
    EXPECT_EQ(lease.facts[1].value, QStringLiteral("After 12 times · 8 left"));
    ASSERT_TRUE(lease.nextRuns);
    EXPECT_EQ((*lease.nextRuns)[0].note, QStringLiteral("5th of 12"));
    EXPECT_TRUE(lease.showsSkipNext);
    // The count above follows from generatedThrough, while this text follows from the entries that
    // exist. No entries were posted for the lease, so 4 runs count as passed and the panel still
    // says nothing was made.
    EXPECT_EQ(lease.madeEmpty, QStringLiteral("Nothing made yet. The first will be on Sun, May 3, 2026."));
}

// Each state's first lines: several runs due sum up under the first due date, a reminder is
// never due and makes nothing, the run before an end date is the last, and an item ended before
// any run shows no dates at all.
TEST(RecurringPanelTest, EachStateSaysWhatIsDueWhatComesAndWhatWasMade) {
    Books books;
    // Made through January 31 with today April 20, so February 1, March 1 and April 1 are due. The
    // status names the earliest of the three.
    const RecurringItem three =
        books.item("Three", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-01-31");
    RecurringItem remind =
        books.item("Remind", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-01-31");
    remind.dueAction = DueAction::remind;
    save(books.b.books, remind);
    RecurringItem ending =
        books.item("Ending", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-04-30");
    // Allows May 1 and June 1 but not July 1, so the last next run carries the note "last".
    ending.end = day("2026-06-15");
    save(books.b.books, ending);
    RecurringItem never = books.item("Never ran", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-05");
    // Zero times means the schedule has ended before its first run, so the status has a dash for
    // its date and no next runs are listed.
    never.times = 0;
    save(books.b.books, never);
    const RecurringBasis basis(books.b.books, day("2026-04-20"));

    struct Case {
        Uuid id;
        const char* status;
        std::size_t due;
        const char* secondFact;
        const char* lastNextNote; // nullptr: no note; "" : no next runs
        const char* madeEmpty;
    };
    const Case cases[] = {
        {three.id, "3 due \u00B7 since Sun, Feb 1", 3, "Each run", nullptr,
         "Nothing made yet. The first will be on Sun, Feb 1, 2026."},
        {remind.id, "Next Fri, May 1, 2026 \u00B7 only a reminder", 0, "Ends", nullptr, "A reminder makes nothing."},
        {ending.id, "Next Fri, May 1, 2026 \u00B7 waits as a draft for you", 0, "Ends", "last",
         "Nothing made yet. The first will be on Fri, May 1, 2026."},
        {never.id, "Ended \u2014", 0, "Ran", "", "Nothing made yet."},
    };
    for (const Case& c : cases) {
        const RecurringPanelView panel = RecurringPanelModel::panel(basis, *basis.facts(c.id), {c.id});
        SCOPED_TRACE(panel.name.toStdString());
        EXPECT_EQ(panel.status.text, QString::fromUtf8(c.status));
        EXPECT_EQ(panel.due.size(), c.due);
        ASSERT_GE(panel.facts.size(), 2U);
        EXPECT_EQ(panel.facts[1].label, QString::fromUtf8(c.secondFact));
        EXPECT_EQ(panel.madeEmpty, QString::fromUtf8(c.madeEmpty));
        // The pointer is tested before the character it points to, since nullptr is a valid value
        // here. An empty text expects no list at all, and continue keeps the checks below from
        // reading a missing one.
        if (c.lastNextNote && !*c.lastNextNote) {
            EXPECT_FALSE(panel.nextRuns);
            continue;
        }
        ASSERT_TRUE(panel.nextRuns);
        const std::optional<QString>& note = panel.nextRuns->back().note;
        if (c.lastNextNote) EXPECT_EQ(note, QString::fromUtf8(c.lastNextNote));
        else EXPECT_FALSE(note);
    }
    // The panel's amount sums the runs due: 3 × $100.00. The rent panel in
    // PanelsTellStateFactsAndButtons, with one run due, shows $100.00.
    EXPECT_EQ(RecurringPanelModel::panel(basis, *basis.facts(three.id), {three.id}).amount, QStringLiteral("$300.00"));
    EXPECT_EQ(RecurringPanelModel::panel(basis, *basis.facts(never.id), {never.id}).facts[1].value,
              QStringLiteral("Jan 5, 2026 \u2013 \u2014"));
}

// The start and day are taken from tomorrow, June 16, but the suggested end date is a year from
// today, June 15.
TEST(RecurringEditorFormTest, ANewFormStartsTomorrowAndNamesWhatIsMissing) {
    Books books;
    const RecurringEditorForm form = RecurringEditorForm::open(std::nullopt, CurrencyCode::usd(), day("2026-06-15"));
    EXPECT_EQ(form.start, day("2026-06-16"));
    EXPECT_EQ(form.day, 16);
    EXPECT_EQ(form.endDate, day("2027-06-15"));
    EXPECT_EQ(form.title(books.b.books), QStringLiteral("New recurring"));
    EXPECT_EQ(form.missingLine(books.b.books),
              QStringLiteral("Add a name, an amount, the account it’s for and the account it’s paid from to save."));
    // The line of missing things begins with the name, but the first missing field reported is the
    // debit account, so the two do not share one order.
    EXPECT_EQ(form.firstMissing(), "debit");
    RecurringEditorForm same = form;
    // The name and amount are still empty in this copy. The message about equal accounts must
    // therefore win over the list of missing fields.
    same.debitID = same.creditID = books.rent.id;
    EXPECT_EQ(same.missingLine(books.b.books), QStringLiteral("The two accounts must be different to save."));
}

// Every document language is offered under its own name and by the code printing reads; the
// first choice names the customer's language, else the business's.
TEST(RecurringEditorFormTest, InvoiceLanguagesAreNamedAndValuedByTheirPrintCodes) {
    Books books;
    books.b.books.profile.documentLanguage = "de";
    Contact customer(Uuid::random(), "Acme", Contact::Kind::customer);
    customer.documentLanguage = "zh-Hans";
    books.b.books.contacts.append(customer);
    RecurringEditorForm form;
    std::vector<SelectOption<std::string>> options = form.languageOptions(books.b.books);
    // One entry with an empty value, which leaves the choice to the customer's or the business's
    // language, plus nine named languages.
    ASSERT_EQ(options.size(), 10u);
    EXPECT_EQ(options[0].value, "");
    EXPECT_EQ(options[0].label, "Customer’s · Deutsch");
    // Starts at 1 because entry 0 has an empty value, which names no language. For the others the
    // value must parse as a language, and the label must be its native name and not the code.
    for (std::size_t i = 1; i < options.size(); ++i) {
        SCOPED_TRACE(options[i].value);
        const std::optional<AppLanguage> language = enumFromName<AppLanguage>(options[i].value);
        ASSERT_TRUE(language);
        EXPECT_EQ(options[i].label, nativeName(*language));
        EXPECT_NE(options[i].label, options[i].value);
    }
    // Before a customer is chosen the first entry falls back to the business's German. The chosen
    // customer's own language then takes its place.
    form.contactID = customer.id;
    EXPECT_EQ(form.languageOptions(books.b.books)[0].label, "Customer’s · " + nativeName(AppLanguage::zh));
}

// An item saved with the short code of Simplified Chinese opens with the code printing reads.
TEST(RecurringEditorFormTest, AnOldChineseCodeOpensAsThePrintCode) {
    Books books;
    RecurringItem item = books.item("Retainer", books.bank, books.sales);
    RepeatingInvoice invoice;
    invoice.language = "zh";
    item.invoice = invoice;
    // The form reads the item it is given, so the item need not be saved with its invoice first.
    const RecurringEditorForm form = RecurringEditorForm::open(item, CurrencyCode::usd(), day("2026-06-15"));
    EXPECT_EQ(form.language, std::optional<std::string>("zh-Hans"));
}

// An empty interval is the 1 its placeholder shows: a new item's field opens so. The counts are
// read as their fields read them, in the number style and in the digits of any script; a text
// that holds no whole number ("1e3", "12a4", "-5", "1.5") is none, never the digits picked out of it.
TEST(RecurringEditorFormTest, IntervalsAndTimesReadAsWholeNumbersInRange) {
    RecurringEditorForm form;
    EXPECT_EQ(form.every, "");
    // Values from 1 to 366 are accepted, and 0, 367 and 1234 are refused instead of being cut to
    // the nearest limit. A leading plus or space does no harm, and Arabic-Indic and full-width
    // digits read as 12 and 3.
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> cases = {
        {"1", 1},
        {"366", 366},
        {"+3", 3},
        {"0", std::nullopt},
        {"367", std::nullopt},
        {"1.5", std::nullopt},
        {"", 1},
        {" 2", 2},
        {"abc", std::nullopt},
        {"12a4", std::nullopt},
        {"1e3", std::nullopt},
        {"-5", std::nullopt},
        {"1234", std::nullopt},
        {"\u0661\u0662", 12},
        {"\uFF13", 3}};
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        form.every = typed;
        EXPECT_EQ(form.everyN(), expected);
    }
    // The count of times opens empty too, standing for the 12 its placeholder shows.
    EXPECT_EQ(form.times, "");
    // The count of times is not held to the 366 of the interval: 12345 is accepted. A comma groups
    // thousands, so "1,000" is 1000, while "1.000" is read with a decimal point and refused. Zero
    // is refused here too.
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> times = {
        {"", 12}, {"5", 5}, {"0", std::nullopt}, {"abc", std::nullopt}, {"12345", 12345},
        {"1,000", 1000}, {"1.000", std::nullopt}, {"1e3", std::nullopt}, {"-5", std::nullopt}};
    for (const auto& [typed, expected] : times) {
        SCOPED_TRACE(typed);
        form.times = typed;
        EXPECT_EQ(form.timesN(), expected);
    }
}

// The form shows a quarterly schedule as every 3 months from month 2. Left alone, it is built back
// as the same quarterly frequency with no interval. Changed to 6, it becomes monthly on the 15th
// with an interval of 6.
TEST(RecurringEditorFormTest, SchedulesRoundTripAndAQuarterlyTurnsMonthlyWhenChanged) {
    Books books;
    RecurringItem quarterly = books.item("Insurance", books.rent, books.bank, "300", frequency::Quarterly{2, 15}, "2026-02-15");
    RecurringItem monthly = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{31}, "2026-01-31");
    const LocalDate today = day("2026-01-10");
    RecurringEditorForm form = RecurringEditorForm::open(quarterly, CurrencyCode::usd(), today);
    EXPECT_EQ(form.every, "3");
    EXPECT_EQ(form.month, 2);
    std::optional<RecurringItem> built = form.built(books.b.books, today);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->frequency, Frequency(frequency::Quarterly{2, 15}));
    EXPECT_FALSE(built->interval);
    form.every = "6";
    built = form.built(books.b.books, today);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->frequency, Frequency(frequency::Monthly{15}));
    EXPECT_EQ(built->interval, 6);
    form = RecurringEditorForm::open(monthly, CurrencyCode::usd(), today);
    built = form.built(books.b.books, today);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->frequency, Frequency(frequency::Monthly{31}));
    EXPECT_FALSE(built->interval);
    // Compares the whole item, so opening and saving without a change must not alter any compared
    // field, the 31st as day of the month included.
    EXPECT_EQ(*built, monthly);
}

// January 1, February 1 and March 1 are made, so 12 - 3 leaves 9. The new schedule starts the day
// after today, and generatedThrough is set to today, so no earlier date can come due under the new
// interval.
TEST(RecurringEditorFormTest, ARunningItemWithANewScheduleStartsAfreshFromTomorrow) {
    Books books;
    RecurringItem item = books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-03-01");
    item.times = 12;
    save(books.b.books, item);
    const LocalDate today = day("2026-03-15");
    RecurringEditorForm form = RecurringEditorForm::open(item, CurrencyCode::usd(), today);
    form.every = "2";
    const std::optional<RecurringItem> built = form.built(books.b.books, today);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->start, day("2026-03-16"));
    EXPECT_EQ(built->generatedThrough, today);
    EXPECT_EQ(built->times, 9);
    EXPECT_EQ(form.title(books.b.books), QStringLiteral("Edit “Rent”"));
}

TEST(RecurringEditorFormTest, SwitchingKindsCarriesTheTypedValues) {
    Books books;
    RecurringEditorForm form = RecurringEditorForm::open(std::nullopt, CurrencyCode::usd(), day("2026-06-15"));
    form.name = "Hosting";
    form.amount = "45.00";
    form.debitID = books.software.id;
    form.creditID = books.bank.id;
    form.makes = RecurringEditorForm::Makes::bill;
    // carryOver is told both kinds, because makes already holds the new one by the time it is
    // called. The name becomes the line's description, the amount its price and the debit account
    // its account.
    form.carryOver(RecurringEditorForm::Makes::entry, RecurringEditorForm::Makes::bill, books.b.books);
    ASSERT_EQ(form.lines.size(), 1U);
    EXPECT_EQ(form.lines[0].description, "Hosting");
    EXPECT_EQ(form.lines[0].price, "45.00");
    EXPECT_EQ(form.lines[0].accountID, books.software.id);
    form.varies = true;
    form.makes = RecurringEditorForm::Makes::invoice;
    form.carryOver(RecurringEditorForm::Makes::bill, RecurringEditorForm::Makes::invoice, books.b.books);
    // The choice of a varying amount is not kept on the way to an invoice, so carryOver clears it.
    EXPECT_FALSE(form.varies);
    // Books without a receivable account build no invoice, and the footer names the account the
    // chart lacks (it said nothing while Save stayed off).
    const Contact client(Uuid::random(), "Acme", Contact::Kind::customer);
    books.b.books.contacts.append(client);
    form.contactID = client.id;
    EXPECT_FALSE(form.built(books.b.books, day("2026-06-15")));
    EXPECT_EQ(form.missingLine(books.b.books),
              QStringLiteral("Add an Accounts Receivable account to the chart to save a repeating invoice."));
    RecurringEditorForm bill = form;
    bill.makes = RecurringEditorForm::Makes::bill;
    EXPECT_EQ(bill.missingLine(books.b.books),
              QStringLiteral("Add an Accounts Payable account to the chart to save a repeating bill."));
    (void)books.b.account("1100", "Accounts Receivable", AccountType::asset);
    // The form is the same one that built nothing before. Adding the receivable account to the
    // books is enough, and the footer line disappears with it.
    EXPECT_TRUE(form.built(books.b.books, day("2026-06-15")));
    EXPECT_FALSE(form.missingLine(books.b.books));
    // Emptied first, so the 45.00 found afterwards must have come from the invoice's line and not
    // from the value typed at the beginning.
    form.amount.clear();
    form.makes = RecurringEditorForm::Makes::entry;
    form.carryOver(RecurringEditorForm::Makes::invoice, RecurringEditorForm::Makes::entry, books.b.books);
    EXPECT_EQ(form.amount, "45.00");
}

TEST(RecurringEditorFormTest, SavingIsOneStepAndARefusalKeepsWhatWasTyped) {
    Books books;
    StoreFixture fixture;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    RecurringEditorForm form = RecurringEditorForm::open(std::nullopt, CurrencyCode::usd(), store.today());
    form.name = "Rent";
    form.amount = "1,200.00";
    form.debitID = books.rent.id;
    form.creditID = books.bank.id;
    const std::optional<RecurringItem> built = form.built(store.workspace(), store.today());
    ASSERT_TRUE(built);
    EXPECT_EQ(built->amount.amount, dec("1200"));
    // A new item counts as generated through today, so its first run can come tomorrow at the
    // earliest and saving it makes nothing due at once.
    EXPECT_EQ(built->generatedThrough, day("2026-06-15"));
    const AnalyticsBooks analytics(store.workspace());
    EXPECT_EQ(form.infoLine(store.workspace(), store.today(), analytics), QStringLiteral("Each run $1,200.00"));
    // Building the form only returns an item; it enters the workspace through this closure. The
    // single item counted afterwards shows that one save adds one.
    EXPECT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [&](Workspace& b) { save(b, *built); }));
    EXPECT_EQ(store.workspace().recurring.size(), 1U);
}

} // namespace
} // namespace kelvo::recurring_actions_test
