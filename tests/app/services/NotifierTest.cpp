// The notification settings as the preferences hold them, the texts of each reminder, the cap
// of 60, and the scheduler on a clock of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/Notifier.h"
#include "app/services/ReminderScheduler.h"
#include "core/preferences/Preferences.h"
#include "core/records/RecurringItem.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using K = Notifier::Kind;
using test::day;

// Every fixture has a folder of its own, so the preferences start with nothing stored. The folder
// is declared first because the preferences file is named from it and must go away before it.
struct SettingsFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
};

// Lead days are sets, since a kind may remind more than once: tax has 7 and 1. A lead day of 1
// puts a bill due on 10 March at 9 March, and the sign is part of the value, as the -1 of invoices
// shows.
TEST(NotifierTest, WithNothingStoredEveryKindHasItsDefaults) {
    SettingsFixture f;
    const ReminderSettings settings = Notifier::settings(f.preferences);
    EXPECT_EQ(settings.bills, (std::set<std::int64_t>{1}));
    EXPECT_EQ(settings.invoices, (std::set<std::int64_t>{-1}));
    EXPECT_EQ(settings.tax, (std::set<std::int64_t>{7, 1}));
    EXPECT_EQ(settings.quotes, (std::set<std::int64_t>{3}));
    EXPECT_EQ(settings.recurring, (std::set<std::int64_t>{0}));
    EXPECT_EQ(settings.investments, (std::set<std::int64_t>{7}));
    EXPECT_EQ(settings.closeDay, 5);
    EXPECT_EQ(Notifier::hour(f.preferences), 9);
    EXPECT_TRUE(Notifier::isOn(f.preferences, "notifyAgentWaiting"));
    EXPECT_FALSE(Notifier::isOn(f.preferences, "notifyAgentReview"));
}

// A value of the wrong type is neither converted nor an error: the default applies as if nothing
// were stored. The text "12" leaves the close day at 5, and the text "false" leaves quotes on.
// Numbers are stored as doubles, so 7.0 counts as the whole hour 7.
TEST(NotifierTest, StoredSettingsCountOnlyInTheirOwnType) {
    SettingsFixture f;
    f.preferences.set("notifyHour", JSONValue(7.0));
    f.preferences.set("notifyCloseDay", JSONValue(std::string("12"))); // text: not an integer
    f.preferences.set("notifyTax", JSONValue(false));
    f.preferences.set("notifyQuotes", JSONValue(std::string("false"))); // text: not a flag
    f.preferences.set("notifyAgentReview", JSONValue(true));
    const ReminderSettings settings = Notifier::settings(f.preferences);
    EXPECT_EQ(Notifier::hour(f.preferences), 7);
    EXPECT_EQ(settings.closeDay, 5);
    // A kind that is switched off has no set at all, which is what this checks; an empty set would
    // still count as present.
    EXPECT_FALSE(settings.tax);
    EXPECT_TRUE(settings.quotes);
    EXPECT_TRUE(Notifier::isOn(f.preferences, "notifyAgentReview"));
    // This overwrites the 7.0 stored above. A fraction is not rounded to 7 or 8 and the earlier
    // hour is not kept, so the default of 9 comes back.
    f.preferences.set("notifyHour", JSONValue(7.5));
    EXPECT_EQ(Notifier::hour(f.preferences), 9);
    f.preferences.set("notifyCloseMonth", JSONValue(false));
    EXPECT_FALSE(Notifier::settings(f.preferences).closeDay);
}

// The stored text is split at commas and each piece is judged alone, so a bad piece does not spoil
// its neighbours: "14,5" for tax keeps 14. Only when no piece is left does the kind fall back to
// its default, as "soon, later" does for quotes with 3.
TEST(NotifierTest, LeadDaysKeepTheWholeNumbersAKindAllows) {
    struct Case {
        const char* name;
        K kind;
        // No value leaves the key unset, which is a different path from storing an empty text,
        // though both end at the default.
        std::optional<const char*> stored;
        std::set<std::int64_t> days;
    };
    const std::vector<Case> cases{
        {"tax of 14 and 5: 5 is not allowed", K::tax, "14,5", {14}},
        {"an empty text", K::quotes, "", {3}},
        {"no number at all", K::quotes, "soon, later", {3}},
        {"a blank before the digits is skipped", K::bills, " 3,7", {7}},
        {"empty pieces are dropped", K::bills, ",,2,,", {2}},
        {"signs", K::invoices, "-1,+1", {-1, 1}},
        {"only pieces that are whole numbers", K::investments, "1.5,14,0x7", {14}},
        {"a number too long to be a lead day", K::recurring, "00000000001,0", {0}},
        {"nothing stored", K::investments, std::nullopt, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps stored values apart. With a shared one the last case
        // would still find the "1.5,14,0x7" of an earlier case under the investments key and get
        // 14 instead of the default 7.
        SettingsFixture f;
        if (c.stored) f.preferences.set(Notifier::daysKey(c.kind), JSONValue(std::string(*c.stored)));
        EXPECT_EQ(Notifier::days(f.preferences, c.kind), c.days);
    }
    SettingsFixture f;
    EXPECT_EQ(Notifier::daysKey(K::recurring), "notifyDays.recurring");
    // Bills also have this key with a single number, read here while nothing is stored under their
    // list of days. The number becomes a set of one.
    f.preferences.set("notifyBillsLeadDays", JSONValue(5.0));
    EXPECT_EQ(Notifier::days(f.preferences, K::bills), (std::set<std::int64_t>{5})); // taken as stored
}

// Builds a reminder told on 9 March for something due on 10 March. The two days differ on purpose:
// a text that says "Mar 10" must have taken the due day. Callers that need several reminders set
// their own id and day afterwards.
Reminder reminder(Reminder::Kind kind, std::optional<std::string> number, std::optional<const char*> amount) {
    Reminder made;
    made.id = "r";
    made.kind = kind;
    made.day = day("2026-03-09");
    made.due = day("2026-03-10");
    made.name = "Acme";
    made.number = std::move(number);
    if (amount) made.amount = Money(test::dec(*amount), CurrencyCode::usd());
    return made;
}

// The body joins its parts with a middle dot and leaves out a missing part together with its dot,
// so a bill with neither number nor amount has just "Studio". An invoice without a number puts the
// name in its title instead.
TEST(NotifierTest, EachReminderHasItsTitleAndBody) {
    using R = Reminder::Kind;
    struct Case {
        R kind;
        std::optional<std::string> number;
        std::optional<const char*> amount;
        const char* title;
        const char* body;
    };
    const std::vector<Case> cases{
        {R::bill, "B-7", "40", "Acme bill due Mar 10", "B-7 · $40.00 · Studio"},
        {R::bill, std::nullopt, std::nullopt, "Acme bill due Mar 10", "Studio"},
        {R::invoiceDue, "INV-3", "90", "INV-3 is due Mar 10",
         "Acme · $90.00 · Send a reminder if you need to. · Studio"},
        {R::invoiceDue, std::nullopt, std::nullopt, "Acme is due Mar 10",
         "Acme · Send a reminder if you need to. · Studio"},
        {R::invoiceOverdue, "INV-3", "90", "INV-3 is overdue", "Acme · $90.00 · Studio"},
        {R::tax, std::nullopt, "12", "Tax deadline Mar 10: Acme", "$12.00 owed so far · Studio"},
        {R::tax, std::nullopt, std::nullopt, "Tax deadline Mar 10: Acme", "Studio"},
        {R::quote, std::nullopt, std::nullopt, "Quote  expires Mar 10", "Acme · Studio"},
        {R::repeatingInvoice, std::nullopt, std::nullopt, "Repeating invoice due: Acme",
         "Mar 10 · Open Kelvo to make it. Studio"},
        {R::repeatingBill, std::nullopt, std::nullopt, "Repeating bill due: Acme",
         "Mar 10 · Open Kelvo to make it. Studio"},
        {R::recurringDraft, std::nullopt, "5", "Recurring entry ready: Acme",
         "Mar 10 · $5.00 · Open Kelvo to confirm it. Studio"},
        {R::recurringRemind, std::nullopt, std::nullopt, "Reminder: Acme", "Mar 10 · Studio"},
        {R::closeMonth, std::nullopt, std::nullopt, "Close March 2026",
         "Reconcile your banks and lock the month. Studio"},
        {R::maturity, std::nullopt, "1000", "Acme matures Mar 10",
         "$1,000.00 back, with interest · Renew it or move the money. · Studio"},
        {R::investmentIncome, std::nullopt, "30", "Acme pays interest Mar 10", "$30.00 · Studio"},
        {R::stalePrice, std::nullopt, std::nullopt, "Acme price is a month old",
         "Update prices so values and month end stay right. · Studio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Notifier::Texts texts = Notifier::text(reminder(c.kind, c.number, c.amount), "Studio");
        // The expected texts hold a middle dot, which is two bytes in UTF-8. Read as Latin-1 it
        // would become two characters and the comparison would fail.
        EXPECT_EQ(texts.title, QString::fromUtf8(c.title));
        EXPECT_EQ(texts.body, QString::fromUtf8(c.body));
    }
}

// The 75 reminders come in date order, one a day from 1 March, so the cap shows which ones go:
// numbers 0 to 59 stay and the latest 15 are dropped.
TEST(NotifierTest, AtMostSixtyRemindersArePrepared) {
    std::vector<Reminder> many;
    for (int i = 0; i < 75; ++i) {
        Reminder r = reminder(Reminder::Kind::bill, std::nullopt, std::nullopt);
        r.id = "bill-" + std::to_string(i);
        r.day = day("2026-03-01").addingDays(i);
        many.push_back(r);
    }
    const std::vector<Notifier::PreparedReminder> prepared = Notifier::prepare(many, "Studio");
    ASSERT_EQ(prepared.size(), 60U);
    EXPECT_EQ(prepared.front().identifier, "kelvo.date.bill-0");
    // Counting starts at 0, so the sixtieth reminder lies 59 days after 1 March, on 29 April.
    EXPECT_EQ(prepared.back().day, day("2026-03-01").addingDays(59));
}

// A scheduler on a clock the test moves, recording what it delivers.
struct SchedulerFixture {
    // The scheduler's callbacks reach the clock and the list through `this`, so both are declared
    // before it and outlive it. The fixture must stay where it was built.
    QDateTime clock = QDateTime(QDate(2026, 3, 9), QTime(8, 0));
    std::vector<std::string> delivered;
    ReminderScheduler scheduler{[this](const Notifier::PreparedReminder& r) { delivered.push_back(r.identifier); },
                                [this] { return clock; }};

    // The "kelvo.date." prefix matters: the scheduler holds only reminders whose identifier marks
    // them as dated, and would drop one without it.
    static Notifier::PreparedReminder on(const char* id, const char* date) {
        return {std::string("kelvo.date.") + id, {QStringLiteral("t"), QStringLiteral("b")}, day(date)};
    }
};

TEST(ReminderSchedulerTest, EachReminderArrivesOnceAtItsHour) {
    SchedulerFixture f;
    // It is 8:00 and the hour is 9, so both reminders lie ahead and nothing may be delivered by
    // the call itself.
    f.scheduler.reschedule({f.on("a", "2026-03-09"), f.on("b", "2026-03-10")}, 9);
    EXPECT_TRUE(f.delivered.empty());
    f.clock = QDateTime(QDate(2026, 3, 9), QTime(9, 0, 1));
    f.scheduler.check();
    EXPECT_EQ(f.delivered, std::vector<std::string>{"kelvo.date.a"});
    // A save reschedules the same reminder: it is not told twice.
    f.scheduler.reschedule({f.on("a", "2026-03-09"), f.on("b", "2026-03-10")}, 9);
    f.scheduler.check();
    EXPECT_EQ(f.delivered.size(), 1U);
    EXPECT_EQ(f.scheduler.pending().size(), 1U);
    // Asleep through the next hour: told at the first check after waking.
    f.clock = QDateTime(QDate(2026, 3, 11), QTime(7, 30));
    // Reminder b was due on 10 March at 9:00 and the clock jumps to 11 March at 7:30. A reminder
    // already held is told however late the check comes; being past the hour drops it only when it
    // is handed in.
    f.scheduler.check();
    EXPECT_EQ(f.delivered, (std::vector<std::string>{"kelvo.date.a", "kelvo.date.b"}));
    EXPECT_TRUE(f.scheduler.pending().empty());
}

TEST(ReminderSchedulerTest, ReschedulingReplacesTheRemindersAndDropsThoseAlreadyPast) {
    SchedulerFixture f;
    f.clock = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    // Its hour is over when it comes: never told, as a dated notification would not be.
    f.scheduler.reschedule({f.on("late", "2026-03-09"), f.on("old", "2026-03-12")}, 9);
    // At 10:00 the 9:00 of "late" is gone, so only "old" is held.
    EXPECT_EQ(f.scheduler.pending().size(), 1U);
    // "old" goes although its day is still ahead. If it stayed with its hour of 9, the check at
    // 13:59 on the 12th would deliver it.
    f.scheduler.reschedule({f.on("new", "2026-03-12")}, 14);
    f.scheduler.reschedule({f.on("new", "2026-03-12"), {"kelvo.now.x", {}, day("2026-03-12")}}, 14);
    ASSERT_EQ(f.scheduler.pending().size(), 1U); // only dated reminders are held
    EXPECT_EQ(f.scheduler.pending()[0].identifier, "kelvo.date.new");
    f.clock = QDateTime(QDate(2026, 3, 12), QTime(13, 59));
    f.scheduler.check();
    EXPECT_TRUE(f.delivered.empty());
    // The hour itself counts as reached: nothing comes at 13:59, and the reminder comes at exactly
    // 14:00.
    f.clock = QDateTime(QDate(2026, 3, 12), QTime(14, 0));
    f.scheduler.check();
    EXPECT_EQ(f.delivered, std::vector<std::string>{"kelvo.date.new"});
}

} // namespace
} // namespace kelvo
