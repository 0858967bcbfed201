/*
 * Checks how an entry's life is told back to the user: the steps in its history and what they
 * offer to undo, the differences an edit made, state notes, refusal sentences, footer buttons and
 * the summary shown before voiding. The history tests send their edits through an in-memory
 * AppStore under a set clock, then read the events back from the store's workspace. The others
 * build a JournalEntry by hand, change its status, notes or lines step by step, and compare what
 * the model functions return. Quotation marks, arrows and dates depend on the interface language,
 * which a ScopedLanguage sets for as long as it lives.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "EntryStoreFixture.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/store/EntryHistory.h"
#include "app/store/ErrorTexts.h"
#include "app/views/entry/model/EntryFooter.h"
#include "app/views/entry/model/EntryNotes.h"
#include "app/views/entry/model/HistorySection.h"
#include "app/views/entry/model/VoidSummary.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/EntryEditing.h"
#include "core/books/SimpleTransaction.h"
#include "core/history/HistoryRecording.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/records/Reconciliation.h"
#include "support/ScopedLanguage.h"

namespace kelvo::test {
namespace {

// Counted in seconds from 2001-01-01 UTC, like the moments from localMoment below. Adding
// 978307200 gives the Unix time 1778307200, which falls in May 2026.
constexpr double monday = 8.0e8; // a moment in 2026; steps a minute apart never fold

// Finds the entry as the store holds it now, which may differ from the copy a test kept when
// recording it. An unknown id throws, so the test fails at once instead of going on with an empty
// entry.
const JournalEntry& storedEntry(const AppStore& store, const Uuid& id) {
    for (const JournalEntry& entry : store.workspace().entries)
        if (entry.id == id) return entry;
    throw std::runtime_error("no entry");
}

// A store whose books record each step as its own change set, a minute after the one before.
struct HistoryFixture {
    EntryStoreFixture books;
    // Made from books and declared after it, so the store is destroyed first.
    std::unique_ptr<AppStore> store;
    double now = monday;
    HistoryFixture() { store = books.memoryStore(); }
    // Moves the time on before the edit, so the first step lands at monday + 60 and no two steps
    // share a moment. The FixedClock lives until the end of this call and thus covers the whole
    // update.
    void step(const std::function<void(Workspace&)>& edit) {
        now += 60;
        FixedClock clock(now);
        store->update(edit);
    }
    // Debits rent and credits checking with the same amount, so the entry balances. The returned
    // entry is the test's own copy: later steps change the stored one, not this.
    JournalEntry recordMoneyOut(EntryStatus status, const char* amount = "100") {
        JournalEntry entry = makeEntry("2026-03-01",
                                       {line(books.shop.rent, amount, "0"), line(books.shop.checking, "0", amount)},
                                       "JE-0001", "Office rent", status);
        step([&](Workspace& b) { record(b, entry); });
        return entry;
    }
    // Reads the events from the workspace each time, so a list taken before a step doesn't contain
    // that step.
    std::vector<EntryEvent> history(const Uuid& id) const { return entryHistory(store->workspace(), id); }
};

// MARK: - The history model

TEST(EntryHistoryModelTest, StepsComeNewestFirstWithTheirKinds) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::draft);
    // Posting is done here by replacing the stored record at index 0 with a posted copy; the
    // history has to recognise the step from the change of status.
    fixture.step([&](Workspace& b) { b.entries.replace(0, [&] { JournalEntry e = entry; e.status = EntryStatus::posted; return e; }()); });
    fixture.step([&](Workspace& b) { voidEntry(b, entry.id, "Charged twice"); });
    fixture.step([&](Workspace& b) { restoreEntry(b, entry.id); });
    fixture.step([&](Workspace& b) { b.entries.eraseIf([&](const JournalEntry& e) { return e.id == entry.id; }); });
    const std::vector<EntryEvent> events = fixture.history(entry.id);
    ASSERT_EQ(events.size(), 5u);
    using K = EntryEvent::Kind;
    EXPECT_EQ(events[0].kind(), K::removed);
    EXPECT_EQ(events[1].kind(), K::restored);
    EXPECT_EQ(events[2].kind(), K::voided);
    EXPECT_EQ(events[3].kind(), K::recorded); // posted from a draft
    EXPECT_EQ(events[4].kind(), K::recorded); // made
    EXPECT_EQ(HistorySection::note(events[2], fixture.store->workspace()), QStringLiteral("“Charged twice”"));
    // The reason takes the interface language's marks; in Arabic its Latin words sit in an isolate.
    const std::optional<QString> arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return HistorySection::note(events[2], fixture.store->workspace());
    }();
    const std::optional<QString> french = [&] {
        const test::ScopedLanguage inFrench(AppLanguage::fr);
        return HistorySection::note(events[2], fixture.store->workspace());
    }();
    // The Arabic text opens with the right-to-left mark U+200F, so the guillemets fall on the
    // proper sides even though the reason between them is Latin.
    EXPECT_EQ(arabic, QString::fromUtf8("\u200F\u00AB\u2068Charged twice\u2069\u00BB"));
    // French sets its guillemets off with no-break spaces, U+00A0, so a line break can't part a
    // mark from the words.
    EXPECT_EQ(french, QString::fromUtf8("\u00AB\u00A0Charged twice\u00A0\u00BB"));
    // An id that no change mentions gives an empty list, not an error.
    EXPECT_TRUE(fixture.history(Uuid::random()).empty());
}

// The mark follows edits that are still in force. Undoing the edit takes it away, and voiding and
// restoring, though they are steps in the history, never set it.
TEST(EntryHistoryModelTest, AnEditMarksTheEntryUntilItIsUndoneAndVoidingDoesNot) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    EXPECT_FALSE(fixture.store->wasEdited(entry.id));
    fixture.step([&](Workspace& b) {
        JournalEntry edited = entry;
        edited.memo = "Rent, March";
        editEntry(b, edited);
    });
    EXPECT_TRUE(fixture.store->wasEdited(entry.id));
    std::vector<EntryEvent> events = fixture.history(entry.id);
    ASSERT_EQ(events.size(), 2u);
    // The newest event comes first, so events[0] is the edit, and it holds the entry both before
    // and after. Only the memo differs, and it is shown to the user as “Description”.
    const std::vector<EditDiff> diffs = editDiffs(fixture.store->workspace(), *events[0].before, *events[0].after);
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].label, QStringLiteral("Description"));
    {
        // The argument itself advances the time by a minute. The inner block keeps this clock
        // alive for the undo and drops it before the next step sets its own.
        FixedClock clock(fixture.now += 60);
        ASSERT_TRUE(fixture.store->undoChange(events[0].id(), false));
    }
    EXPECT_FALSE(fixture.store->wasEdited(entry.id));
    events = fixture.history(entry.id);
    ASSERT_EQ(events.size(), 2u); // the undo is no step of its own
    EXPECT_TRUE(events[0].change->isUndone());

    fixture.step([&](Workspace& b) { voidEntry(b, entry.id); });
    fixture.step([&](Workspace& b) { restoreEntry(b, entry.id); });
    EXPECT_FALSE(fixture.store->wasEdited(entry.id));
}

// Differences come in a set order: amount, date, category, bank account, contact, description. The
// order in which the fields were changed has no influence on it.
TEST(EntryHistoryModelTest, DifferencesAreLabelledInTheirOrder) {
    EntryTestBooks shop;
    JournalEntry before = makeEntry("2026-03-01", {line(shop.rent, "100", "0"), line(shop.software, "20", "0"),
                                                   line(shop.checking, "0", "120")},
                                    "JE-1", "Tools");
    JournalEntry after = before;
    std::swap(after.lines[0], after.lines[1]); // the order of categories is no difference
    EXPECT_TRUE(editDiffs(shop.books, before, after).empty());
    // After the swap this slot held software, so the debits are now fees 30 and rent 100. They
    // equal the new credit of 130, which is the amount expected in the first difference.
    after.lines[0] = line(shop.fees, "30", "0");
    after.lines[2] = line(shop.euro, "0", "130");
    after.date = day("2027-03-01");
    after.contactID = shop.acme.id;
    after.memo = "Tools and fees";
    const std::vector<EditDiff> diffs = editDiffs(shop.books, before, after);
    ASSERT_EQ(diffs.size(), 6u);
    EXPECT_EQ(diffs[0], (EditDiff{QStringLiteral("Amount"), QStringLiteral("$120.00"), QStringLiteral("$130.00"), true}));
    EXPECT_EQ(diffs[1].label, QStringLiteral("Date"));
    EXPECT_EQ(diffs[1].before, diffs[1].after); // a year apart reads alike
    // The accounts are listed in the order of the entry's lines, here fees before rent, although
    // that order alone would not have counted as a difference.
    EXPECT_EQ(diffs[2], (EditDiff{QStringLiteral("Category"), QStringLiteral("6000 · Rent, 6100 · Software"),
                                  QStringLiteral("6900 · Bank Fees, 6000 · Rent"), false}));
    EXPECT_EQ(diffs[3], (EditDiff{QStringLiteral("Bank account"), QStringLiteral("1010 · Checking"),
                                  QStringLiteral("1030 · Euro Account"), false}));
    // A missing contact is written as a dash, so the row has text on both sides.
    EXPECT_EQ(diffs[4], (EditDiff{QStringLiteral("Contact"), QStringLiteral("—"), QStringLiteral("Acme"), false}));
    EXPECT_EQ(diffs[5].label, QStringLiteral("Description"));

    // A bank line on one side only is no bank difference.
    JournalEntry journal = makeEntry("2026-03-01", {line(shop.rent, "120", "0"), line(shop.equity, "0", "120")}, "2", "Tools");
    journal.date = before.date;
    for (const EditDiff& diff : editDiffs(shop.books, before, journal)) EXPECT_NE(diff.label, QStringLiteral("Bank account"));
}

TEST(EntryHistoryModelTest, ARecordingSumsUpItsMoney) {
    EntryTestBooks shop;
    const JournalEntry out = makeEntry("2026-03-01", {line(shop.rent, "96", "0"), line(shop.checking, "0", "96")}, "1", "x");
    // The credit on checking makes this money out, worded “out of”; the debit in the next entry
    // makes it “into”. The category stands between the amount and the bank in both.
    EXPECT_EQ(recordedSummary(shop.books, out), QStringLiteral("$96.00 · 6000 · Rent · out of 1010 · Checking"));
    const JournalEntry in = makeEntry("2026-03-01", {line(shop.checking, "50", "0"), line(shop.sales, "0", "50")}, "2", "x");
    EXPECT_EQ(recordedSummary(shop.books, in), QStringLiteral("$50.00 · 4000 · Sales · into 1010 · Checking"));
}

// MARK: - The history section

TEST(HistorySectionTest, TheNewestFiveShowAndTheRestIsInActivity) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    for (int i = 0; i < 5; ++i)
        fixture.step([&](Workspace& b) {
            // Starts from the entry as stored by the previous round. The memo is different each
            // time, so every round leaves a change to record.
            JournalEntry edited = storedEntry(*fixture.store, entry.id);
            edited.memo = "Memo " + std::to_string(i);
            editEntry(b, edited);
        });
    const std::vector<EntryEvent> events = fixture.history(entry.id);
    const auto model = HistorySection::build(storedEntry(*fixture.store, entry.id), events, fixture.store->workspace(),
                                             fixture.now);
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->count, QStringLiteral("6 changes"));
    EXPECT_EQ(model->steps.size(), 5u);
    EXPECT_EQ(model->earlier, QStringLiteral("1 earlier change in Activity"));
    EXPECT_EQ(model->steps[0].title, QStringLiteral("Changed by you"));
    // An edit asks for confirmation before it is undone. The step below it offers nothing, since
    // later changes rest on it.
    EXPECT_EQ(model->steps[0].undo, HistorySection::Undo::confirmUndo);
    EXPECT_EQ(model->steps[1].undo, HistorySection::Undo::none); // only the newest offers it
    // No events means no section at all, instead of a section with an empty list.
    EXPECT_FALSE(HistorySection::build(entry, {}, fixture.store->workspace(), fixture.now).has_value());
}

// Who made the recording and when decides what is offered. The user's own recording of today can
// be removed, the same one two days later offers nothing, and one by an agent is undone after a
// confirmation.
TEST(HistorySectionTest, TheUsersRecordingOfTodayIsRemovedAndAnAgentsIsUndone) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    const Workspace& books = fixture.store->workspace();
    std::vector<EntryEvent> events = fixture.history(entry.id);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(HistorySection::undo(events[0], entry, books, fixture.now), HistorySection::Undo::removeRecording);
    // 2 * 86400 seconds are two full days, so the recording can't fall on the same calendar day in
    // any time zone.
    EXPECT_EQ(HistorySection::undo(events[0], entry, books, fixture.now + 2 * 86400), HistorySection::Undo::none);
    const auto one = HistorySection::build(entry, events, books, fixture.now);
    EXPECT_EQ(one->count, QStringLiteral("1 change"));
    EXPECT_EQ(one->steps[0].title, QStringLiteral("Recorded by you"));
    EXPECT_EQ(one->steps[0].note, QStringLiteral("$100.00 · 6000 · Rent · out of 1010 · Checking"));

    // An agent's recording.
    Workspace agentBooks = fixture.books.shop.books;
    // Taken before record() runs, because recordChange finds the change by comparing this state
    // with the later one. A copy made afterwards would show no difference.
    const Workspace before = agentBooks;
    JournalEntry made = entry;
    // A new id keeps the agent's entry apart from the user's, so its history holds one event.
    made.id = Uuid::random();
    record(agentBooks, made);
    ASSERT_TRUE(recordChange(agentBooks, before, ChangeAuthor::agent("Helper", "mcp"), fixture.now).has_value());
    const std::vector<EntryEvent> agentEvents = entryHistory(agentBooks, made.id);
    ASSERT_EQ(agentEvents.size(), 1u);
    EXPECT_EQ(HistorySection::undo(agentEvents[0], made, agentBooks, fixture.now), HistorySection::Undo::confirmUndo);
    EXPECT_EQ(HistorySection::title(agentEvents[0]), QStringLiteral("Recorded by Helper"));
}

// An edit undone, redone and undone again, in books saved while the redo's undo left the edit's
// own link cleared: its step reads undone and offers no undo, as the activity log reads it.
TEST(HistorySectionTest, AnEditUndoneAgainReadsUndoneWhateverItsLinks) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    fixture.step([&](Workspace& b) {
        JournalEntry edited = storedEntry(*fixture.store, entry.id);
        edited.memo = "Office rent, March";
        editEntry(b, edited);
    });
    // The edit was the last step, so its change set is the last in the history. The id is kept
    // because three more change sets follow.
    const Uuid editing = fixture.store->workspace().history.back().id;
    Uuid newest = editing;
    // Each press undoes the newest change. The first undoes the edit, the second undoes that undo
    // and so redoes the edit, and the third undoes the redo, which leaves the memo at “Office
    // rent” again.
    for (int press = 0; press < 3; ++press) {
        fixture.now += 60;
        FixedClock clock(fixture.now);
        ASSERT_TRUE(fixture.store->undoChange(newest, false));
        newest = fixture.store->workspace().history.back().id;
    }
    // The link is cleared in a copy of the workspace, so the store's own history keeps it.
    Workspace books = fixture.store->workspace();
    for (std::size_t i = 0; i < books.history.size(); ++i) {
        if (books.history[i].id != editing) continue;
        ChangeSet stale = books.history[i];
        // With this link gone, the edit's own record no longer says that it was undone. The state
        // has to be worked out from the changes that came after it.
        stale.undoneBy.reset();
        books.history.replace(i, stale);
    }
    const JournalEntry& now = storedEntry(*fixture.store, entry.id);
    EXPECT_EQ(now.memo, "Office rent");
    const auto model = HistorySection::build(now, entryHistory(books, entry.id), books, fixture.now);
    ASSERT_TRUE(model.has_value());
    // The three presses are no steps of their own, so only the edit and the recording are listed.
    ASSERT_EQ(model->steps.size(), 2u);
    EXPECT_EQ(model->steps[0].changeID, editing);
    EXPECT_TRUE(model->steps[0].undone);
    EXPECT_EQ(model->steps[0].undo, HistorySection::Undo::none);
    EXPECT_FALSE(model->steps[1].undone);
}

// MARK: - State notes and times

TEST(EntryNotesTest, TheNoteStatesTheEntrysCondition) {
    EntryTestBooks shop;
    JournalEntry entry = makeEntry("2026-03-01", {line(shop.rent, "10", "0"), line(shop.checking, "0", "10")}, "JE-1", "x",
                                   EntryStatus::draft);
    // Reads entry and shop.books at the time of the call, so each change below shows in the next
    // note. The history is passed empty, so a voiding can't be given a date here.
    const auto note = [&] { return EntryNotes::stateNote(entry, shop.books, {}); };
    EXPECT_EQ(note()->symbol, QStringLiteral("circle.dashed"));
    entry.source = EntrySource::agent("Helper");
    EXPECT_EQ(note()->text, QStringLiteral("Drafted by Helper. It isn’t in your books until you post it."));
    entry.status = EntryStatus::posted;
    // A posted entry in an open period has nothing to explain, so there is no note.
    EXPECT_EQ(note(), std::nullopt);
    // Closing through Mar 31 takes in the entry's date of Mar 1, and the same posted entry now
    // gets a lock.
    shop.books.closedThrough = day("2026-03-31");
    EXPECT_EQ(note()->symbol, QStringLiteral("lock"));
    EXPECT_EQ(note()->text, QStringLiteral("The books are closed through Mar 31. Reopen the period to change this, or record "
                                           "a correction dated after it."));
    // The books are still closed, but being void comes first in the note. With no voidNote set,
    // the entry counts as voided together with what it belongs to, so the text doesn't offer to
    // restore it.
    entry.status = EntryStatus::void_;
    EXPECT_EQ(note()->text,
              QStringLiteral("Voided with its invoice, payment or trade. It doesn’t count in balances or reports."));
    // A note that is present but blank means the entry was voided by itself without a reason. That
    // differs from an absent note: now the text offers to restore it.
    entry.voidNote = "";
    EXPECT_EQ(note()->text,
              QStringLiteral("Voided. It doesn’t count in balances or reports. Restore it to put it back."));
    entry.voidNote = "Charged twice";
    EXPECT_EQ(note()->text, QStringLiteral("Voided. “Charged twice”. It doesn’t count in balances or reports. Restore it "
                                           "to put it back."));
}

// A single full stop at the end of the reason is dropped and set after the closing mark. A
// question mark, an exclamation mark or three dots stay inside the quotation, and no stop follows
// them. Spaces at the end don't count.
TEST(EntryNotesTest, AVoidingReasonWrittenAsASentenceEndsTheNoteWithOneStop) {
    EntryTestBooks shop;
    JournalEntry entry = makeEntry("2026-03-01", {line(shop.rent, "10", "0"), line(shop.checking, "0", "10")}, "JE-1",
                                   "x", EntryStatus::void_);
    const QString rest = QStringLiteral(" It doesn’t count in balances or reports. Restore it to put it back.");
    // The last two rows apply the same rules outside Latin script: the Arabic question mark U+061F
    // is kept like “?”, and the ideographic full stop U+3002 is dropped like “.”.
    const struct {
        const char* reason;
        const char* quoted;
    } cases[] = {
        {"In twice from mercury.csv.", "“In twice from mercury.csv”."},
        {"In twice.  ", "“In twice”."},
        {"In twice?", "“In twice?”"},
        {"In twice!", "“In twice!”"},
        {"In twice...", "“In twice...”"},
        {"\u0645\u0643\u0631\u0631\u061F", "“\u0645\u0643\u0631\u0631\u061F”"},
        {"\u91CD\u590D\u3002", "“\u91CD\u590D”."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        entry.voidNote = c.reason;
        EXPECT_EQ(EntryNotes::stateNote(entry, shop.books, {})->text,
                  QStringLiteral("Voided. ") + QString::fromUtf8(c.quoted) + rest);
    }
    // In each language the reason takes that language's own marks, with one stop after them; in
    // Arabic an English reason keeps its order in an isolate between the marks.
    entry.voidNote = "In twice from mercury.csv.";
    const struct {
        AppLanguage language;
        const char* format;
        const char* quoted;
    } languages[] = {
        {AppLanguage::ar, "ar", "\u200F\u00AB\u2068In twice from mercury.csv\u2069\u00BB."},
        {AppLanguage::de, "de", "\u201EIn twice from mercury.csv\u201C."},
        {AppLanguage::ja, "ja", "\u300CIn twice from mercury.csv\u300D."},
    };
    for (const auto& c : languages) {
        SCOPED_TRACE(c.format);
        const QString text = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return EntryNotes::stateNote(entry, shop.books, {})->text;
        }();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.quoted))) << text.toStdString();
        // U+201D closes an English quotation and belongs to none of these three languages. Finding
        // it would mean that the English marks had slipped in.
        EXPECT_FALSE(text.contains(QStringLiteral("\u201D"))) << text.toStdString();
        // The stop may not stand inside the closing mark, which is U+00BB in Arabic and U+201C in
        // German.
        EXPECT_FALSE(text.contains(QStringLiteral(".\u00BB")) || text.contains(QStringLiteral(".\u201C"))) << text.toStdString();
    }
}

TEST(EntryNotesTest, AVoidingStillInTheHistoryNamesItsDay) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    fixture.step([&](Workspace& b) { voidEntry(b, entry.id, ""); });
    const std::vector<EntryEvent> history = fixture.history(entry.id);
    const JournalEntry& voided = storedEntry(*fixture.store, entry.id);
    // With the history at hand the note finds the voiding step and can name its day. The same kind
    // of entry passed without events above gets the undated sentence.
    const auto note = EntryNotes::stateNote(voided, fixture.store->workspace(), history);
    ASSERT_TRUE(note.has_value());
    EXPECT_TRUE(note->text.startsWith(QStringLiteral("Voided on ")));
    EXPECT_TRUE(note->text.endsWith(QStringLiteral(". It stays crossed out and doesn’t count in balances or reports.")));
    // Only the year is checked. The day shown can depend on the computer's time zone, but a moment
    // in May is in 2026 everywhere.
    EXPECT_TRUE(note->text.contains(QStringLiteral("2026")));
}

TEST(EntryNotesTest, ADatedVoidingQuotesItsReasonWithoutASecondStop) {
    HistoryFixture fixture;
    const JournalEntry entry = fixture.recordMoneyOut(EntryStatus::posted);
    // The reason ends with a stop, and the dated form has to treat it like the undated one: the
    // stop goes after the closing mark and isn't doubled.
    fixture.step([&](Workspace& b) { voidEntry(b, entry.id, "Charged twice."); });
    const auto note = EntryNotes::stateNote(storedEntry(*fixture.store, entry.id), fixture.store->workspace(),
                                            fixture.history(entry.id));
    ASSERT_TRUE(note.has_value());
    EXPECT_TRUE(note->text.endsWith(QStringLiteral(" · “Charged twice”. It stays crossed out and doesn’t count in "
                                                   "balances or reports.")))
        << note->text.toStdString();
}

// A moment of history (seconds since 2001-01-01 UTC) at `time` on `date` on this computer's clock.
double localMoment(QDate date, QTime time) {
    // Qt counts from 1970-01-01 UTC. The 978307200 seconds taken off are the 11323 days from then
    // to 2001-01-01, which brings the result to the scale of the history.
    return static_cast<double>(QDateTime(date, time, QTimeZone::systemTimeZone()).toSecsSinceEpoch()) - 978307200.0;
}

TEST(EntryNotesTest, TodaysChangesShowTheirTimeAndOlderOnesTheirDayInTheInterfaceLanguage) {
    const QDate today(2026, 3, 15);
    // Late in the evening, so the moments of the same day, from 12:05 AM on, lie in the past. What
    // counts is the calendar day: 12:05 AM is almost 23 hours ago and still reads as today.
    const double now = localMoment(today, QTime(23, 0));
    // 40 days before Mar 15 is Feb 3, as February 2026 has 28 days. Older moments show a day
    // without a time, and Arabic puts the day number before the month.
    const struct {
        AppLanguage language;
        double moment;
        const char* text;
    } cases[] = {
        {AppLanguage::en, localMoment(today, QTime(17, 48)), "today 5:48\u00A0PM"},
        {AppLanguage::en, localMoment(today, QTime(0, 5)), "today 12:05\u00A0AM"},
        {AppLanguage::en, localMoment(today.addDays(-1), QTime(17, 48)), "Mar 14"},
        {AppLanguage::en, localMoment(today.addDays(-40), QTime(9, 5)), "Feb 3"},
        {AppLanguage::ar, localMoment(today, QTime(17, 48)), "\u0627\u0644\u064A\u0648\u0645 5:48\u00A0\u0645"},
        {AppLanguage::ar, localMoment(today.addDays(-1), QTime(17, 48)), "14 \u0645\u0627\u0631\u0633"},
        {AppLanguage::ar, localMoment(today.addDays(-40), QTime(9, 5)), "3 \u0641\u0628\u0631\u0627\u064A\u0631"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + " " + c.text);
        const QString text = [&] {
            const test::ScopedLanguage inLanguage(c.language);
            return EntryNotes::when(c.moment, now);
        }();
        // Newer locale data parts the time from its day period with a narrow no-break space.
        EXPECT_EQ(QString(text).replace(QChar(0x202F), QChar(0x00A0)), QString::fromUtf8(c.text)) << text.toStdString();
    }
}

// MARK: - Refusal sentences

TEST(EntryErrorTextTest, EachRefusalHasItsSentence) {
    struct Row {
        EntryEditError error;
        const char* text;
    };
    // For a locked entry the kind of lock chooses the sentence. The name passed as the last
    // argument appears only in the document row, where it tells the user to go to INV-7.
    const std::vector<Row> rows{
        {EntryEditError::notPosted("JE-9"), "JE-9 isn’t recorded in the books. Edit or post it as a draft."},
        {EntryEditError::locked("JE-9", EntryLock::closed(day("2026-03-31")), ""),
         "The books are closed through Mar 31. Reopen the period to change JE-9, or record a correction after it."},
        {EntryEditError::locked("JE-9", EntryLock::document(Uuid::random()), "INV-7"), "JE-9 belongs to INV-7. Change it there."},
        {EntryEditError::locked("JE-9", EntryLock::taxFiling(), ""), "JE-9 is the payment of a filed tax return. Change it on Taxes."},
        {EntryEditError::reconciledVoid("JE-9", day("2026-10-31")),
         "JE-9 is matched to the bank statement of Oct 31. Reopen that reconciliation before voiding it."},
        {EntryEditError::alreadyRecorded("JE-9"), "JE-9 is already in the books. Edit it, or void it, from Transactions."},
    };
    for (const Row& row : rows) EXPECT_EQ(errorSentenceText(row.error.sentence()), QString::fromUtf8(row.text));
}

// MARK: - Footer

TEST(EntryFooterTest, TheRowOffersWhatTheEntrysStateAllows) {
    EntryTestBooks shop;
    JournalEntry entry = makeEntry("2026-03-01", {line(shop.rent, "10", "0"), line(shop.checking, "0", "10")}, "JE-1", "x",
                                   EntryStatus::draft);
    using A = EntryFooter::Action;
    // Puts the leading buttons before the trailing ones in one list, so each expectation fixes the
    // order as well as the choice. The row is built anew on each call and follows the changes to
    // entry and shop.
    const auto actions = [&] {
        const EntryFooter::Row row = EntryFooter::row(entry, shop.books);
        std::vector<A> all;
        for (const auto* side : {&row.leading, &row.trailing})
            for (const EntryFooter::Button& button : *side) all.push_back(button.action);
        return all;
    };
    EXPECT_EQ(actions(), (std::vector<A>{A::deleteDraft, A::edit, A::post}));
    entry.status = EntryStatus::void_;
    // No voidNote means the entry was voided with what it belongs to, so it can only be
    // duplicated. Once a note is present, even a blank one, restoring is offered as well.
    EXPECT_EQ(actions(), (std::vector<A>{A::duplicate}));
    entry.voidNote = "";
    EXPECT_EQ(actions(), (std::vector<A>{A::duplicate, A::restore}));
    entry.status = EntryStatus::posted;
    // A posted entry carries no voiding reason, so the one left from the step above is removed.
    entry.voidNote.reset();
    EXPECT_EQ(actions(), (std::vector<A>{A::voidEntry, A::duplicate, A::edit}));
    Reconciliation done;
    done.id = Uuid::random();
    done.accountID = shop.checking.id;
    done.statementDate = day("2026-03-31");
    done.completedOn = day("2026-04-01");
    // The second line is the one on checking, the account whose statement is being matched.
    done.clearedLineIDs = {entry.lines[1].id};
    shop.books.reconciliations.append(done);
    const EntryFooter::Row reconciled = EntryFooter::row(entry, shop.books);
    // A matched entry keeps its void button, but disabled, and the tooltip says what has to be
    // done first.
    EXPECT_FALSE(reconciled.leading[0].enabled);
    EXPECT_EQ(reconciled.leading[0].tooltip, QStringLiteral("Reopen the reconciliation that matched it before voiding."));
    shop.books.closedThrough = day("2026-03-31");
    // The reconciliation is still in the books, but the closed period takes precedence: editing
    // and voiding give way to opening what holds the entry and recording a correction.
    EXPECT_EQ(actions(), (std::vector<A>{A::openOwner, A::recordCorrection}));
    entry.status = EntryStatus::void_;
    entry.voidNote = "x";
    EXPECT_EQ(actions(), (std::vector<A>{A::duplicate})); // locked: no restore
}

// MARK: - Void summary

TEST(VoidSummaryTest, TheLineSaysWhereTheMoneyWent) {
    EntryTestBooks shop;
    const std::vector<TaxCode> none;
    // Turns a simple form into a posted entry, so the summary is tested on the lines that such a
    // form really produces. No tax codes are passed, so the amounts are just those written here.
    const auto entryOf = [&](const SimpleTransaction& form) {
        return form.entry(Uuid::random(), "JE-5", EntryStatus::posted, EntrySource::manual(), none);
    };
    SimpleTransaction out(TransactionKind::moneyOut, day("2026-03-01"), "x", std::nullopt, shop.checking.id,
                          CurrencyCode::usd(), dec("1"),
                          {{shop.rent.id, dec("10")}, {shop.software.id, dec("20")}, {shop.fees.id, dec("30")}});
    VoidSummary::Line summary = VoidSummary::line(entryOf(out), shop.books);
    EXPECT_EQ(summary.symbol, QStringLiteral("arrow.up.right"));
    // A side with several accounts is reduced to their number, here rent, software and fees. Their
    // 10, 20 and 30 add up to the 60 below.
    EXPECT_EQ(summary.flow(), QStringLiteral("1010 · Checking  →  3 accounts"));
    EXPECT_EQ(summary.from, QStringLiteral("1010 · Checking")); // each account a column of its own
    EXPECT_EQ(summary.to, QStringLiteral("3 accounts"));
    EXPECT_EQ(summary.amount, QStringLiteral("−$60.00"));
    EXPECT_EQ(summary.color, ColorRole::negative);
    EXPECT_EQ(summary.heading, QStringLiteral("Mar 1, 2026 · JE-5"));
    SimpleTransaction in(TransactionKind::moneyIn, day("2026-03-01"), "x", std::nullopt, shop.checking.id,
                         CurrencyCode::usd(), dec("1"), {{shop.sales.id, dec("50")}});
    summary = VoidSummary::line(entryOf(in), shop.books);
    // The bank account leads in both directions, and the arrow turns round to show money coming
    // in.
    EXPECT_EQ(summary.flow(), QStringLiteral("1010 · Checking  ←  4000 · Sales"));
    EXPECT_EQ(summary.amount, QStringLiteral("+$50.00"));
    EXPECT_EQ(summary.color, ColorRole::positive);
    SimpleTransaction transfer(TransactionKind::transfer, day("2026-03-01"), "x", std::nullopt, shop.checking.id,
                               CurrencyCode::usd(), dec("1"), {}, std::nullopt, dec("70"), shop.multi.id, dec("70"));
    summary = VoidSummary::line(entryOf(transfer), shop.books);
    EXPECT_EQ(summary.flow(), QStringLiteral("1010 · Checking  →  1020 · Multi"));
    // A transfer only moves money between the user's own accounts, so the amount has no sign and
    // takes the neutral colour.
    EXPECT_EQ(summary.amount, QStringLiteral("$70.00"));
    EXPECT_EQ(summary.color, ColorRole::textPrimary);
    JournalEntry journal = makeEntry("2026-03-01", {line(shop.rent, "10", "0"), line(shop.software, "20", "0"),
                                                    line(shop.equity, "0", "30")},
                                     "JE-6", "x");
    // An account that can't be found is still counted, so the debit side reads “2 accounts”. In a
    // journal the debits stand first, and the arrow points to them from the credits.
    journal.lines[1].accountID = Uuid::random(); // gone from the books
    summary = VoidSummary::line(journal, shop.books);
    EXPECT_EQ(summary.symbol, QStringLiteral("book"));
    EXPECT_EQ(summary.flow(), QStringLiteral("2 accounts  ←  3000 · Owner Equity"));
    EXPECT_EQ(summary.amount, QStringLiteral("$30.00"));
    // With rent gone, the unknown account is alone on its side. Its name can't be shown, so a dash
    // takes its place.
    journal.lines.erase(journal.lines.begin());
    EXPECT_EQ(VoidSummary::line(journal, shop.books).flow(), QStringLiteral("—  ←  3000 · Owner Equity"));
    EXPECT_EQ(VoidSummary::title(journal), QStringLiteral("Void JE-6 · x?"));
    // A memo of nothing but spaces counts as no memo, and the separator before it goes as well.
    for (const char* blank : {"", "  "}) {
        journal.memo = blank;
        EXPECT_EQ(VoidSummary::title(journal), QStringLiteral("Void JE-6?")) << '"' << blank << '"';
    }
}

// In Arabic the names run from right to left, so the arrow for money going out has to turn with
// them. Each name sits in an isolate of its own, which keeps its code, dot and words in order.
TEST(VoidSummaryTest, InArabicTheArrowPointsAlongTheNamesAndTheTitleKeepsItsPieces) {
    EntryTestBooks shop;
    const std::vector<TaxCode> none;
    const SimpleTransaction out(TransactionKind::moneyOut, day("2026-03-01"), "Seat add-on", std::nullopt,
                                shop.checking.id, CurrencyCode::usd(), dec("1"), {{shop.rent.id, dec("10")}});
    const JournalEntry entry = out.entry(Uuid::random(), "JE-5", EntryStatus::posted, EntrySource::manual(), none);
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    // The flow is compared in full, the title only by a piece it must contain. For Chinese that
    // piece is just the entry number, which leaves the wording around it open.
    const struct {
        AppLanguage language;
        const char* format;
        QString flow, title;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("1010 · Checking  →  6000 · Rent"), QStringLiteral("Void JE-5 · Seat add-on?")},
        {AppLanguage::zh, "zh-Hans", QStringLiteral("1010 · Checking  →  6000 · Rent"), QStringLiteral("JE-5")},
        {AppLanguage::ar, "ar", fsi + QStringLiteral("1010 · Checking") + pdi + QStringLiteral("  \u2190  ") + fsi +
                                    QStringLiteral("6000 · Rent") + pdi,
         fsi + QStringLiteral("JE-5") + pdi + QStringLiteral(" · ") + fsi + QStringLiteral("Seat add-on") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        const QString flow = VoidSummary::line(entry, shop.books).flow();
        const QString title = VoidSummary::title(entry);
        EXPECT_EQ(flow, c.flow);
        EXPECT_TRUE(title.contains(c.title)) << title.toStdString();
    }
    // Money coming back to the leading account: the arrow points against the reading way, so
    // from the right to the left in English and from the left to the right in Arabic.
    const SimpleTransaction in(TransactionKind::moneyIn, day("2026-03-01"), "x", std::nullopt, shop.checking.id,
                               CurrencyCode::usd(), dec("1"), {{shop.sales.id, dec("50")}});
    const JournalEntry deposit = in.entry(Uuid::random(), "JE-6", EntryStatus::posted, EntrySource::manual(), none);
    const struct {
        AppLanguage language;
        const char* format;
        const char* arrow;
    } backs[] = {{AppLanguage::en, "en", "\u2190"}, {AppLanguage::de, "de", "\u2190"}, {AppLanguage::ar, "ar", "\u2192"}};
    for (const auto& c : backs) {
        SCOPED_TRACE(c.format);
        const test::ScopedLanguage inLanguage(c.language, c.format);
        const VoidSummary::Line back = VoidSummary::line(deposit, shop.books);
        // The payment goes the other way from the deposit, so in each language its arrow must be
        // the opposite one. A single arrow used for both directions would fail here.
        const VoidSummary::Line forth = VoidSummary::line(entry, shop.books);
        EXPECT_EQ(back.arrow, QString::fromUtf8(c.arrow));
        EXPECT_NE(forth.arrow, back.arrow);
    }
}

} // namespace
} // namespace kelvo::test
