#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/PlannerState.h"
#include "core/books/SharedBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceFile.h"
#include "core/dates/TodayPin.h"
#include "core/history/HistoryError.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/import/ImportError.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"
#include "core/records/LedgerError.h"
#include "core/samples/SampleData.h"
#include "support/EditingBooks.h"
#include "support/SampleBooks.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::EditingBooks;
using test::TempFolder;

// The seconds of a fixed moment, far from any five-second fold window of the others.
constexpr double monday = 800'000'000;

Contact makeContact(const std::string& name) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    return contact;
}

const Contact* contactNamed(const Workspace& books, const std::string& name) {
    for (const Contact& contact : books.contacts) {
        if (contact.name == name) {
            return &contact;
        }
    }
    return nullptr;
}

void renameContact(Workspace& books, const Uuid& id, const std::string& name) {
    for (std::size_t i = 0; i < books.contacts.size(); ++i) {
        if (books.contacts[i].id == id) {
            Contact changed = books.contacts[i];
            changed.name = name;
            books.contacts.replace(i, changed);
        }
    }
}

// Runs the event loop for about `milliseconds`.
void spin(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// A temporary folder with its own preferences file and a books file holding `books`, saved.
struct StoreFixture {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    EditingBooks shop;
    std::filesystem::path booksPath = folder / "Shop.kelvo";

    StoreFixture() { writeBooksFile(shop.books, booksPath); }

    AppStoreOptions options(bool snapshotRun = false) {
        AppStoreOptions result;
        result.preferences = &preferences;
        result.snapshotRun = snapshotRun;
        return result;
    }

    // The options of a store that switches the interface language it is told to.
    AppStoreOptions speaking() {
        AppStoreOptions result = options();
        result.hooks.useLanguage = [](const std::string& code) {
            L10n::use(enumFromName<AppLanguage>(code).value_or(AppLanguage::en));
        };
        return result;
    }

    std::unique_ptr<AppStore> fileStore() {
        WorkspaceFile file(booksPath);
        Workspace books = file.load();
        return std::make_unique<AppStore>(std::move(books), std::move(file), options());
    }
    std::unique_ptr<AppStore> memoryStore(Workspace books) {
        return std::make_unique<AppStore>(std::move(books), std::nullopt, options());
    }
    Workspace onDisk() const { return readBooksFile(booksPath); }
};

// An agent's process adds the contact `name` to the books file and records it as its change.
std::optional<ChangeSet> agentAddsContact(const std::filesystem::path& path, const char* name) {
    WorkspaceFile agentFile(path);
    Workspace agentBooks = agentFile.load();
    const Workspace agentBefore = agentBooks;
    agentBooks.contacts.append(makeContact(name));
    auto set = recordChange(agentBooks, agentBefore, ChangeAuthor::agent("Helper", "mcp"), monday);
    agentFile.save(agentBooks);
    return set;
}

// MARK: - State and preferences

TEST(AppStoreStateTest, PreferencesReadAsTheKeysSay) {
    struct Row {
        const char* name;
        JSONValue appearance;
        JSONValue chatWidth;
        bool snapshot;
        AppearanceSetting wantAppearance;
        double wantWidth;
    };
    const std::vector<Row> rows{
        {"missing", JSONValue(), JSONValue(), false, AppearanceSetting::dark, 400},
        {"capitalised dark", JSONValue("Dark"), JSONValue(0), false, AppearanceSetting::dark, 400},
        {"light, narrow", JSONValue("light"), JSONValue(200), false, AppearanceSetting::light, 340},
        {"system, inside", JSONValue("system"), JSONValue(500), false, AppearanceSetting::system, 500},
        {"wide", JSONValue("dark"), JSONValue(900), false, AppearanceSetting::dark, 640},
        {"negative", JSONValue("dark"), JSONValue(-5), false, AppearanceSetting::dark, 400},
        {"snapshot ignores the width", JSONValue("light"), JSONValue(500), true, AppearanceSetting::light, 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoreFixture fixture;
        fixture.preferences.set("appearance", row.appearance);
        fixture.preferences.set("chatWidth", row.chatWidth);
        AppStore store(fixture.shop.books, std::nullopt, fixture.options(row.snapshot));
        EXPECT_EQ(store.appearance(), row.wantAppearance);
        EXPECT_EQ(store.chatPanelWidth(), row.wantWidth);
        EXPECT_EQ(store.isLaunching(), !row.snapshot);
    }
}

TEST(AppStoreStateTest, AssignmentsWriteEveryTimeButSignalOnlyOnChange) {
    StoreFixture fixture;
    fixture.preferences.set("accent", JSONValue("teal"));
    AppStore store(fixture.shop.books, std::nullopt, fixture.options());
    EXPECT_EQ(store.accent(), "cyan");

    QSignalSpy appearanceSpy(&store, &AppStore::appearanceChanged);
    fixture.preferences.remove("appearance");
    store.setAppearance(AppearanceSetting::dark); // the value it already has
    EXPECT_EQ(appearanceSpy.count(), 0);
    EXPECT_EQ(fixture.preferences.value("appearance").string(), "dark");

    store.setLanguage("fr");
    EXPECT_EQ(fixture.preferences.value("language").string(), "fr");
    EXPECT_TRUE(fixture.preferences.value("AppleLanguages").isNull());

    store.setCollapsedSections({"money", "ai"});
    const JSONValue stored = fixture.preferences.value("collapsedSections");
    const auto* sections = stored.array();
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->size(), 2u);
    EXPECT_EQ((*sections)[0].string(), "ai");
}

TEST(AppStoreStateTest, OptionalFieldsSignalOnlyWhenTheValueChanges) {
    StoreFixture fixture;
    auto store = fixture.memoryStore(fixture.shop.books);
    QSignalSpy spy(store.get(), &AppStore::stateChanged);
    const auto setLedgerMonth = [&](std::optional<LocalDate> month) {
        store->editState<LedgerState>([month](LedgerState& state) { state.ledgerMonth = month; });
    };
    setLedgerMonth(std::nullopt); // absent to absent
    setLedgerMonth(LocalDate(2026, 3, 1));
    setLedgerMonth(LocalDate(2026, 3, 1));
    setLedgerMonth(LocalDate(2026, 4, 1));
    setLedgerMonth(std::nullopt);
    EXPECT_EQ(spy.count(), 3);

    // Messages are not compared: every assignment tells the readers.
    QSignalSpy toasts(store.get(), &AppStore::toastChanged);
    store->setToast(std::nullopt);
    store->setToast(std::nullopt);
    EXPECT_EQ(toasts.count(), 2);
}

TEST(AppStoreStateTest, EachAreaKeepsItsOwnStateAndNamesItWhenItChanges) {
    StoreFixture fixture;
    auto store = fixture.memoryStore(fixture.shop.books);
    // Read before any write: the struct's initial values, at an address that then follows it.
    const LedgerState& ledger = store->state<LedgerState>();
    EXPECT_EQ(ledger, LedgerState{});
    EXPECT_EQ(ledger.ledgerPeriod, PeriodChoice::ofPreset(DatePreset::thisMonth));

    QSignalSpy spy(store.get(), &AppStore::stateChanged);
    std::vector<std::string> watched;
    store->onStateChanged<PlannerState>(store.get(),
                                        [&] { watched.push_back(*store->state<PlannerState>().plannerTab); });
    store->editState<LedgerState>([](LedgerState& state) { state.ledgerQuery = "rent"; });
    store->setState(PlannerState{"budgets"});
    store->setState(PlannerState{"budgets"}); // the same value: no signal

    EXPECT_EQ(ledger.ledgerQuery, "rent");
    EXPECT_EQ(store->state<PlannerState>().plannerTab, "budgets");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].value<std::string_view>(), "ledger");
    EXPECT_EQ(spy[1][0].value<std::string_view>(), "planner");
    EXPECT_EQ(watched, std::vector<std::string>{"budgets"});
}

TEST(AppStoreStateTest, SnapshotRunChangesTheAccentWithoutWritingIt) {
    StoreFixture fixture;
    std::string accentInUse;
    AppStoreOptions options = fixture.options(true);
    options.hooks.accent = [&](const std::string& name) { accentInUse = name; };
    AppStore store(fixture.shop.books, std::nullopt, options);
    store.setAccent("green");
    store.setChatPanelWidth(500);
    EXPECT_EQ(accentInUse, "green");
    EXPECT_TRUE(fixture.preferences.value("accent").isNull());
    EXPECT_TRUE(fixture.preferences.value("chatWidth").isNull());
}

TEST(AppStoreStateTest, InitialValuesFollowTheBooks) {
    StoreFixture fixture;
    EditingBooks& shop = fixture.shop;
    shop.store(EditingBooks::entry("1", "2026-01-01", shop.bank, shop.sales));
    shop.store(EditingBooks::entry("2", "2026-01-02", shop.bank, shop.sales, "5", EntryStatus::draft));
    const JournalEntry c = shop.store(EditingBooks::entry("3", "2026-01-03", shop.bank, shop.sales));
    shop.store(EditingBooks::entry("4", "2026-01-04", shop.bank, shop.sales, "5", EntryStatus::void_));
    auto store = fixture.memoryStore(shop.books);
    EXPECT_EQ(store->selectedEntryID(), c.id);
    EXPECT_EQ(store->today(), LocalDate(2026, 10, 31));
    EXPECT_TRUE(store->isSampleBooks());
    EXPECT_EQ(store->saveStatus(), SaveStatus::notSaved());
    EXPECT_EQ(store->contact(std::nullopt), nullptr);
    EXPECT_EQ(store->contact(Uuid::random()), nullptr);
    EXPECT_EQ(AppStore::historyKey(store->workspace().history), "0--");

    auto empty = fixture.memoryStore(EditingBooks().books);
    EXPECT_EQ(empty->selectedEntryID(), std::nullopt);
}

TEST(AppStoreStateTest, TheEntrySelectedAtFirstIsOneTheTransactionsScreenLists) {
    // Books that start on 1 January 2026: an agent's entry dated before that, stored last, and
    // the opening balances are never listed on the transactions screen, so the store starts on
    // the last posted entry that is, and on none when only those are posted.
    StoreFixture fixture;
    EditingBooks& shop = fixture.shop;
    shop.books.profile.openingDate = LocalDate(2025, 12, 31);
    shop.store(EditingBooks::entry("1", "2025-12-31", shop.bank, shop.sales));
    const JournalEntry listed = shop.store(EditingBooks::entry("2", "2026-01-03", shop.bank, shop.sales));
    shop.store(EditingBooks::entry("3", "2025-10-05", shop.bank, shop.sales));
    EXPECT_EQ(fixture.memoryStore(shop.books)->selectedEntryID(), listed.id);

    EditingBooks opening;
    opening.books.profile.openingDate = LocalDate(2025, 12, 31);
    opening.store(EditingBooks::entry("1", "2025-12-31", opening.bank, opening.sales));
    EXPECT_EQ(fixture.memoryStore(opening.books)->selectedEntryID(), std::nullopt);
}

TEST(AppStoreStateTest, OnlyBooksMadeFromTheSamplesAreTheSampleBooksOfTheNotice) {
    // Books are sample books exactly when their id is the demo or the stress id, whether saved
    // or not; unsaved books of any other id still count as sample books for what skips real
    // files.
    struct Row {
        const char* name;
        std::optional<Uuid> id;
        bool withFile;
        bool wantSample;
        bool wantDemo;
    };
    const Row rows[] = {
        {"demo books in memory", SampleData::demoID(), false, true, true},
        {"demo books with a file", SampleData::demoID(), true, true, true},
        {"stress books in memory", SampleData::stressID(), false, true, true},
        {"new books not yet saved", std::nullopt, false, true, false},
        {"saved books", std::nullopt, true, false, false},
    };
    for (const Row& row : rows) {
        StoreFixture fixture;
        Workspace books = fixture.shop.books;
        if (row.id) books.id = *row.id;
        AppStoreOptions options = fixture.options();
        options.hooks.isSample = &SampleData::isSample;
        options.hooks.pinnedToday = &SampleData::pinnedToday;
        std::optional<WorkspaceFile> file;
        if (row.withFile) {
            writeBooksFile(books, fixture.booksPath);
            file.emplace(fixture.booksPath);
        }
        const AppStore store(std::move(books), std::move(file), options);
        EXPECT_EQ(store.isSampleBooks(), row.wantSample) << row.name;
        EXPECT_EQ(store.isDemoBooks(), row.wantDemo) << row.name;
    }
}

// The sample books pin their today: every "today" the program reads while they are open falls
// on that day, not on the computer's, while what it stamps (the change history) carries the time
// it was made, and its daily backup the day the copy is made; other books open afterwards are on the
// computer's date again.
TEST(AppStoreStateTest, BooksThatPinADayReadItAsTodayAndStampTheTime) {
    ASSERT_FALSE(Clock::isFixed());
    StoreFixture fixture;
    const Contact acme = makeContact("Acme");
    fixture.shop.books.contacts.append(acme);
    const struct {
        const char* name;
        std::optional<Uuid> id;
        bool pinned;
    } rows[] = {
        {"the demo books", SampleData::demoID(), true},
        {"the stress books", SampleData::stressID(), true},
        {"the user's books", std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Workspace books = fixture.shop.books;
        if (row.id) books.id = *row.id;
        const std::optional<LocalDate> pinned = SampleData::pinnedToday(books);
        ASSERT_EQ(pinned.has_value(), row.pinned);
        AppStoreOptions options = fixture.options();
        options.hooks.isSample = &SampleData::isSample;
        options.hooks.pinnedToday = &SampleData::pinnedToday;
        writeBooksFile(books, fixture.booksPath);
        {
            WorkspaceFile file(fixture.booksPath);
            Workspace loaded = file.load();
            AppStore store(std::move(loaded), std::move(file), options);
            const LocalDate day = pinned.value_or(computersToday());
            EXPECT_EQ(store.today(), day);
            EXPECT_EQ(LocalDate::today(), day);
            const double before = Clock::now();
            const double previous = store.workspace().history.empty() ? 0 : store.workspace().history.back().date;
            ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t save"),
                                      [&](Workspace& edited) { renameContact(edited, acme.id, "Acme Ltd"); }));
            ASSERT_FALSE(store.workspace().history.empty());
            const double stamped = store.workspace().history.back().date;
            EXPECT_GE(stamped, before);
            EXPECT_GT(stamped, previous) << "stamped after every change before it";
            // The day's backup is named by the day the copy is made, the computer's, whatever
            // day the books pin.
            store.backUp();
            EXPECT_TRUE(std::filesystem::exists(store.file()->backupPath(computersToday())));
            if (row.pinned && day != computersToday()) EXPECT_FALSE(std::filesystem::exists(store.file()->backupPath(day)));
        }
        std::filesystem::remove_all(WorkspaceFile(fixture.booksPath).backupDirectory());
        EXPECT_FALSE(TodayPin::held()) << "the store takes its day with it";
        EXPECT_EQ(LocalDate::today(), computersToday());
    }
}

// The sample a year past its pinned day, a window left open across midnight and opened again
// later: the books still take their pinned today, and every change is stamped with the time it
// was made, in order. Two edits 40 seconds apart are two undo steps, the one after midnight
// falls on the new day, and a change made after the books are opened again comes after them;
// the history the sample comes with stays, as on its own day.
TEST(AppStoreStateTest, TheSampleAYearAheadStampsEachChangeWhenItIsMade) {
    ASSERT_FALSE(Clock::isFixed());
    StoreFixture fixture;
    const Workspace sample = test::demoSample();
    writeBooksFile(sample, fixture.booksPath);
    AppStoreOptions options = fixture.options();
    options.hooks.isSample = &SampleData::isSample;
    options.hooks.pinnedToday = &SampleData::pinnedToday;
    // The clock runs as the system's does, ten seconds before the midnight that starts 2028.
    std::tm parts{};
    parts.tm_year = 2028 - 1900;
    parts.tm_mday = 1;
    parts.tm_isdst = -1;
    const double midnight = static_cast<double>(std::mktime(&parts)) - 978307200.0;
    const auto runAt = [](double moment) { Clock::setShift(ClockShift{moment - Clock::systemNow()}); };
    struct Unshift {
        ~Unshift() { Clock::setShift(std::nullopt); }
    } unshift;
    ASSERT_FALSE(sample.contacts.empty());
    const Uuid contact = sample.contacts[0].id;
    const auto rename = [&](AppStore& store, const char* name) {
        EXPECT_TRUE(store.perform(QStringLiteral("Couldn’t save"),
                                  [&](Workspace& edited) { renameContact(edited, contact, name); }));
        return store.workspace().history.back();
    };
    const auto near = [](double stamped, double made) { return std::fabs(stamped - made) < 5; };
    const auto localDay = [](double moment) { return LocalDate::fromInstant(moment, DateCalendar::current); };

    runAt(midnight - 10);
    ChangeSet second;
    {
        WorkspaceFile file(fixture.booksPath);
        Workspace loaded = file.load();
        AppStore store(std::move(loaded), std::move(file), options);
        EXPECT_EQ(store.today(), LocalDate(2026, 12, 31));
        EXPECT_EQ(LocalDate::today(), LocalDate(2026, 12, 31));
        const ChangeSet first = rename(store, "Before midnight");
        runAt(midnight + 30);
        second = rename(store, "After midnight");
        EXPECT_TRUE(near(first.date, midnight - 10)) << first.date - midnight;
        EXPECT_TRUE(near(second.date, midnight + 30)) << second.date - midnight;
        EXPECT_NE(second.id, first.id) << "40 seconds apart, two steps";
        EXPECT_EQ(store.undoGroup()->activeStack()->count(), 2);
        EXPECT_EQ(localDay(first.date), LocalDate(2027, 12, 31));
        EXPECT_EQ(localDay(second.date), LocalDate(2028, 1, 1));
        ASSERT_TRUE(store.saveNow());
    }
    runAt(midnight + 3600);
    {
        WorkspaceFile file(fixture.booksPath);
        Workspace loaded = file.load();
        AppStore store(std::move(loaded), std::move(file), options);
        EXPECT_EQ(store.today(), LocalDate(2026, 12, 31));
        const ChangeSet third = rename(store, "Opened again");
        EXPECT_TRUE(near(third.date, midnight + 3600)) << third.date - midnight;
        EXPECT_GT(third.date, second.date);
        const RecordList<ChangeSet>& history = store.workspace().history;
        EXPECT_EQ(history.size(), sample.history.size() + 3);
        for (std::size_t i = 1; i < history.size(); ++i) EXPECT_LE(history[i - 1].date, history[i].date) << i;
    }
}

TEST(AppStoreStateTest, AgentMarksAndEditedEntriesFollowTheHistory) {
    StoreFixture fixture;
    EditingBooks& shop = fixture.shop;
    const JournalEntry entry = shop.store(EditingBooks::entry("1", "2026-01-01", shop.bank, shop.sales));
    const Contact acme = makeContact("Acme");
    shop.books.contacts.append(acme);
    const Workspace before = shop.books;
    renameContact(shop.books, acme.id, "Acme (agent)");
    ASSERT_TRUE(recordChange(shop.books, before, ChangeAuthor::agent("Helper", "mcp"), monday));
    auto store = fixture.memoryStore(shop.books);
    ASSERT_NE(store->agentMark(acme.id), nullptr);
    EXPECT_EQ(store->agentMark(acme.id)->author.name, "Helper");
    EXPECT_FALSE(store->wasEdited(entry.id));
    {
        FixedClock clock(monday + 100);
        store->update([&](Workspace& books) {
            renameContact(books, acme.id, "Acme");
            JournalEntry edited = books.entries[0];
            edited.memo = "Edited";
            books.entries.replace(0, edited);
        });
    }
    EXPECT_EQ(store->agentMark(acme.id), nullptr); // the user's change is now the last
    EXPECT_TRUE(store->wasEdited(entry.id));
}

// MARK: - Edit path

TEST(AppStoreEditTest, AFailedBodyChangesNothingAndRaisesTheAlert) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    const Workspace before = store->workspace();
    const bool done = store->perform("Couldn’t save the entry", [](Workspace& books) {
        books.contacts.append(makeContact("Half done"));
        throw LedgerError::tooFewLines();
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(store->workspace(), before);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(store->undoGroup()->activeStack()->count(), 0);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t save the entry");
    EXPECT_EQ(store->alert()->message, "An entry needs at least two lines.");
}

TEST(AppStoreEditTest, AnEmptyEditRepublishesAndSavesWithoutAnUndoStep) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    QSignalSpy published(store.get(), &AppStore::workspaceChanged);
    EXPECT_TRUE(store->perform("Couldn’t change", [](Workspace&) {}));
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saving());
    EXPECT_EQ(store->undoGroup()->activeStack()->count(), 0);
}

TEST(AppStoreEditTest, EditsOfTheSameRecordWithinFiveSecondsShareOneStep) {
    StoreFixture fixture;
    const Contact acme = makeContact("Acme");
    fixture.shop.books.contacts.append(acme);
    auto store = fixture.memoryStore(fixture.shop.books);
    {
        FixedClock clock(monday);
        store->update([&](Workspace& books) { renameContact(books, acme.id, "Acme Ltd"); });
    }
    {
        FixedClock clock(monday + 2);
        store->update([&](Workspace& books) { renameContact(books, acme.id, "Acme Limited"); });
    }
    EXPECT_EQ(store->workspace().history.size(), 1u);
    EXPECT_EQ(store->undoGroup()->activeStack()->count(), 1);
}

// The books handed out are one state shared by all who ask until the books change; held, that
// state stays whole after the store moved on (here the one record it held was renamed away and
// then removed, so nothing else keeps it), and the next to ask gets the books as they are.
TEST(AppStoreEditTest, TheBooksHandedOutStayWholeWhileHeldAndTheNextAskGetsTheChange) {
    StoreFixture fixture;
    auto store = fixture.memoryStore(fixture.shop.books);
    const Contact acme = makeContact("Acme");
    store->update([&](Workspace& books) { books.contacts.append(acme); });
    const SharedBooks held = store->books();
    EXPECT_TRUE(held.isSameState(store->books())) << "two asks of the same books got two states";
    const Contact& heldAcme = held->contacts.back();

    store->update([&](Workspace& books) { renameContact(books, acme.id, "Acme Ltd"); });
    store->update([&](Workspace& books) { books.contacts.eraseIf([&](const Contact& c) { return c.id == acme.id; }); });
    EXPECT_EQ(heldAcme.name, "Acme");
    EXPECT_FALSE(store->contact(acme.id));
    const SharedBooks now = store->books();
    EXPECT_FALSE(now.isSameState(held));
    EXPECT_EQ(now->contacts.size(), store->workspace().contacts.size());
    EXPECT_EQ(*now, store->workspace());
}

TEST(AppStoreEditTest, DescribeGivesTheSentencesOfTheTable) {
    StoreFixture fixture;
    auto store = fixture.memoryStore(fixture.shop.books);
    EXPECT_EQ(store->describe(HistoryError::reconciled("J-7")),
              "J-7 is matched to a finished bank reconciliation. Reopen that reconciliation first.");
    EXPECT_EQ(store->describe(std::runtime_error("Plain.")), "Plain.");
}

// Amounts are the kit's money texts in the books' reporting currency and dates are day and
// month, whatever the process's own locale says.
TEST(AppStoreEditTest, DescribeWritesAmountsAndDatesAsTheKitDoes) {
    StoreFixture fixture;
    fixture.shop.books.reporting = CurrencyCode("EUR");
    fixture.shop.books.closedThrough = LocalDate(2026, 3, 31);
    auto store = fixture.memoryStore(fixture.shop.books);
    for (const char* processLocale : {"", "de_DE.UTF-8"}) {
        SCOPED_TRACE(processLocale);
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", processLocale);
        EXPECT_EQ(store->describe(LedgerError::unbalanced(Decimal(100), Decimal(-90))),
                  QStringLiteral("Debits (€100.00) and credits (−€90.00) must be equal."));
        // The error names the refused entry's date; the sentence the books' closing date.
        EXPECT_EQ(store->describe(LedgerError::periodClosed(LocalDate(2026, 2, 14))),
                  QStringLiteral("The books are closed through Mar 31. Pick a later date."));
        EXPECT_EQ(
            store->describe(ImportError::noRate(CurrencyCode("GBP"), LocalDate(2026, 5, 2))),
            QStringLiteral("There’s no GBP rate for May 2. Add one in Settings → Currencies, then import again."));
        qputenv("LC_ALL", before);
    }
}

// MARK: - Saving

TEST(AppStoreSaveTest, ABurstOfEditsIsWrittenOnceAfterThePause) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    for (const char* name : {"One", "Two", "Three"}) {
        // Well inside the pause, which each edit starts again, even on a busy machine.
        store->update([&](Workspace& books) { books.contacts.append(makeContact(name)); });
        spin(20);
        EXPECT_EQ(store->saveStatus(), SaveStatus::saving());
        EXPECT_EQ(fixture.onDisk().contacts.size(), 0u);
    }
    // The write runs off the main thread once the pause is over; a busy machine may take a while.
    QElapsedTimer timer;
    timer.start();
    while (store->saveStatus() != SaveStatus::saved() && timer.elapsed() < 60000) spin(20);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(fixture.onDisk().contacts.size(), 3u);
}

TEST(AppStoreSaveTest, AFileWithOtherNamesIsToldOnOpeningAndAfterTheSave) {
    StoreFixture fixture;
    std::filesystem::create_hard_link(fixture.booksPath, fixture.folder / "Also.kelvo");
    auto store = fixture.fileStore();
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(store->toast()->text.startsWith(QStringLiteral("\u201CShop.kelvo\u201D has 1 other name")))
        << store->toast()->text.toStdString();
    store->setToast(std::nullopt);
    store->update([](Workspace& books) { books.contacts.append(makeContact("Mine")); });
    EXPECT_TRUE(store->saveNow());
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(store->toast()->text.startsWith(QStringLiteral("Saved. \u201CShop.kelvo\u201D had 1 other name")))
        << store->toast()->text.toStdString();
    // The other name keeps the books as they were; this name has the edit.
    EXPECT_EQ(contactNamed(readBooksFile(fixture.folder / "Also.kelvo"), "Mine"), nullptr);
    EXPECT_NE(contactNamed(fixture.onDisk(), "Mine"), nullptr);
}

// While another program holds the lock beside the books (an agent's call writing them), the
// edit's save fails, says so in words that stay, with Retry, and is tried again by itself
// until it lands once the lock is free: no Retry pressed, no Ctrl+S.
TEST(AppStoreSaveTest, ASaveRefusedByAHeldLockIsRetriedUntilItLands) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    WorkspaceFile agent(fixture.booksPath);
    std::optional<BooksFileHold> held(agent.hold(std::chrono::milliseconds(1000)));
    store->update([](Workspace& books) { books.contacts.append(makeContact("While locked")); });
    const auto waitFor = [](const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 90000) spin(20);
        return done();
    };
    ASSERT_TRUE(waitFor([&] { return store->saveStatus().isFailed(); }));
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(store->toast()->text.startsWith(QStringLiteral("Save failed"))) << store->toast()->text.toStdString();
    EXPECT_EQ(store->toast()->actionTitle, std::optional<QString>(QStringLiteral("Retry")));
    EXPECT_TRUE(store->toast()->lasting);
    EXPECT_EQ(contactNamed(fixture.onDisk(), "While locked"), nullptr);

    held.reset();
    ASSERT_TRUE(waitFor([&] { return store->saveStatus() == SaveStatus::saved(); }));
    EXPECT_NE(contactNamed(fixture.onDisk(), "While locked"), nullptr);
    EXPECT_FALSE(store->toast());
}

// The words of a save that keeps failing follow the interface language as every other text does:
// the lasting toast and the status say them again in German once the user switches, and in
// English again after; a toast that took their place is left alone.
TEST(AppStoreSaveTest, AFailingSavesWordsFollowTheLanguage) {
    const test::ScopedLanguage restored(AppLanguage::en);
    StoreFixture fixture;
    const AppStoreOptions options = fixture.speaking();
    WorkspaceFile file(fixture.booksPath);
    Workspace books = file.load();
    auto store = std::make_unique<AppStore>(std::move(books), std::move(file), options);
    WorkspaceFile agent(fixture.booksPath);
    const BooksFileHold held(agent.hold(std::chrono::milliseconds(1000)));
    store->update([](Workspace& edited) { edited.contacts.append(makeContact("While locked")); });
    QElapsedTimer timer;
    timer.start();
    while (!store->saveStatus().isFailed() && timer.elapsed() < 90000) spin(20);
    ASSERT_TRUE(store->saveStatus().isFailed());
    ASSERT_TRUE(store->toast());
    const QString english = store->toast()->text;
    const QString reason = store->saveStatus().reason;
    ASSERT_TRUE(english.startsWith(QStringLiteral("Save failed · "))) << english.toStdString();

    store->setLanguage("de");
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(store->toast()->text.startsWith(QStringLiteral("Sichern fehlgeschlagen · ")))
        << store->toast()->text.toStdString();
    EXPECT_TRUE(store->toast()->lasting);
    EXPECT_EQ(store->toast()->actionTitle, kelvo::tr("Retry"));
    EXPECT_NE(store->saveStatus().reason, reason);
    EXPECT_TRUE(store->saveStatus().isFailed());

    store->setLanguage("en");
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, english);
    EXPECT_EQ(store->saveStatus().reason, reason);

    store->setToast(Toast{Uuid::random(), QString(), QStringLiteral("Something else"), std::nullopt, {}});
    store->setLanguage("de");
    EXPECT_EQ(store->toast()->text, QStringLiteral("Something else"));
    EXPECT_TRUE(store->saveStatus().isFailed());
}

TEST(AppStoreSaveTest, BooksInMemoryAreNeverWritten) {
    StoreFixture fixture;
    auto store = fixture.memoryStore(fixture.shop.books);
    store->update([](Workspace& books) { books.contacts.append(makeContact("Acme")); });
    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(store->saveStatus(), SaveStatus::notSaved());
}

TEST(AppStoreSaveTest, AnotherProgramsWriteBeforeTheSaveIsKept) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Mine")); });

    // An agent's process writes the same file between the edit and its save.
    const auto agentSet = agentAddsContact(fixture.booksPath, "Theirs");

    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    const Workspace disk = fixture.onDisk();
    EXPECT_NE(contactNamed(disk, "Mine"), nullptr);
    EXPECT_NE(contactNamed(disk, "Theirs"), nullptr);
    EXPECT_EQ(disk.history.size(), 2u);
    EXPECT_FALSE(store->alert());
    EXPECT_EQ(store->workspace().contacts.size(), 2u);
    ASSERT_TRUE(agentSet);
}

// The pause's save runs off the main thread: an agent's write found there is read there too,
// merged when it is taken in, and the merged books are written by the save that follows.
TEST(AppStoreSaveTest, ThePausesSaveMergesAnotherProgramsWriteOffTheMainThread) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Mine")); });
    ASSERT_TRUE(agentAddsContact(fixture.booksPath, "Theirs"));

    QElapsedTimer timer;
    timer.start();
    while (store->saveStatus() != SaveStatus::saved() && timer.elapsed() < 60000) spin(20);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    const Workspace disk = fixture.onDisk();
    EXPECT_NE(contactNamed(disk, "Mine"), nullptr);
    EXPECT_NE(contactNamed(disk, "Theirs"), nullptr);
    EXPECT_EQ(store->workspace().contacts.size(), 2u);
    EXPECT_FALSE(store->alert());
}

// An edit made while the pause's save is writing is written by a save of its own; a save asked
// for at once meanwhile takes the write in flight in first and writes everything.
TEST(AppStoreSaveTest, EditsDuringASaveInFlightAreWrittenAfterIt) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("First")); });
    QElapsedTimer timer;
    timer.start();
    while (fixture.onDisk().contacts.empty() && timer.elapsed() < 60000) {
        spin(5);
        // Edits land while the first write may still be running.
        if (store->workspace().contacts.size() == 1) {
            store->update([](Workspace& books) { books.contacts.append(makeContact("Second")); });
        }
    }
    while (store->saveStatus() != SaveStatus::saved() && timer.elapsed() < 120000) spin(20);
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(fixture.onDisk().contacts.size(), 2u);

    store->update([](Workspace& books) { books.contacts.append(makeContact("Third")); });
    spin(450); // the pause is over: the write may be in flight
    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(store->saveStatus(), SaveStatus::saved());
    EXPECT_EQ(fixture.onDisk().contacts.size(), 3u);
    EXPECT_FALSE(store->alert()) << "a write of its own is never taken for another program's";
}

TEST(AppStoreSaveTest, ARecordChangedOnBothSidesKeepsTheUsersVersionAndSaysSo) {
    StoreFixture fixture;
    const Contact acme = makeContact("Acme");
    fixture.shop.books.contacts.append(acme);
    writeBooksFile(fixture.shop.books, fixture.booksPath);
    auto store = fixture.fileStore();
    {
        FixedClock clock(monday);
        store->update([&](Workspace& books) { renameContact(books, acme.id, "Acme (mine)"); });
    }
    WorkspaceFile agentFile(fixture.booksPath);
    Workspace agentBooks = agentFile.load();
    const Workspace agentBefore = agentBooks;
    renameContact(agentBooks, acme.id, "Acme (agent)");
    const auto agentSet = recordChange(agentBooks, agentBefore, ChangeAuthor::agent("Helper", "mcp"), monday + 1);
    ASSERT_TRUE(agentSet);
    agentFile.save(agentBooks);

    EXPECT_TRUE(store->saveNow());
    const Workspace disk = fixture.onDisk();
    EXPECT_NE(contactNamed(disk, "Acme (mine)"), nullptr);
    EXPECT_EQ(contactNamed(disk, "Acme (agent)"), nullptr);
    bool agentSetKept = false;
    for (const ChangeSet& set : disk.history) {
        agentSetKept = agentSetKept || set.id == agentSet->id;
    }
    EXPECT_TRUE(agentSetKept);
    ASSERT_TRUE(store->alert());
    EXPECT_TRUE(store->alert()->message.contains("Acme"));
}

TEST(AppStoreSaveTest, AFileOfANewerVersionIsLeftUntouched) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Mine")); });
    const std::string newer = R"({"version": 99, "id": "00000000-0000-0000-0000-000000000001"})";
    test::writeText(fixture.booksPath, newer);

    EXPECT_FALSE(store->saveNow());
    EXPECT_TRUE(store->saveStatus().isFailed());
    EXPECT_FALSE(store->saveStatus().reason.isEmpty());
    EXPECT_NE(contactNamed(store->workspace(), "Mine"), nullptr);
    std::ifstream in(fixture.booksPath);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), newer);
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->actionTitle, "Retry");

    // A retry that fails again, after another toast took the place of the words, says so again.
    store->setToast(Toast{Uuid::random(), QString(), QStringLiteral("Entry recorded"), std::nullopt, {}});
    EXPECT_FALSE(store->saveNow());
    EXPECT_EQ(store->toast()->text, QStringLiteral("Entry recorded"));
    store->setToast(std::nullopt);
    EXPECT_FALSE(store->saveNow());
    ASSERT_TRUE(store->toast());
    EXPECT_TRUE(store->toast()->text.startsWith(QStringLiteral("Save failed"))) << store->toast()->text.toStdString();
}

TEST(AppStoreSaveTest, BooksOfAnotherIDWrittenToTheFileAreNeitherMergedNorOverwritten) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    const Uuid ownID = store->workspace().id;
    store->update([](Workspace& books) { books.contacts.append(makeContact("Mine")); });

    // Another program puts other books at the same path.
    Workspace other = EditingBooks().books;
    other.name = "Other business";
    other.contacts.append(makeContact("Theirs"));
    writeBooksFile(other, fixture.booksPath);

    for (int attempt = 0; attempt < 2; ++attempt) { // the save and its "Retry"
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(store->saveNow());
        EXPECT_TRUE(store->saveStatus().isFailed());
        EXPECT_TRUE(store->saveStatus().reason.contains("Export a Copy")) << store->saveStatus().reason.toStdString();
        EXPECT_EQ(store->workspace().id, ownID);
        EXPECT_EQ(store->workspace().name, "Shop");
        EXPECT_NE(contactNamed(store->workspace(), "Mine"), nullptr);
        EXPECT_EQ(contactNamed(store->workspace(), "Theirs"), nullptr);
        EXPECT_EQ(fixture.onDisk().name, "Other business");
        EXPECT_EQ(contactNamed(fixture.onDisk(), "Mine"), nullptr);
    }
}

TEST(AppStoreSaveTest, AChangedReportingCurrencyOutlivesAnotherProgramsWrite) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.reporting = CurrencyCode::eur(); });

    WorkspaceFile agentFile(fixture.booksPath);
    Workspace agentBooks = agentFile.load();
    agentBooks.contacts.append(makeContact("Theirs"));
    agentFile.save(agentBooks);

    ASSERT_TRUE(store->saveNow());
    EXPECT_EQ(fixture.onDisk().reporting, CurrencyCode::eur());
    EXPECT_NE(contactNamed(fixture.onDisk(), "Theirs"), nullptr);
    EXPECT_FALSE(store->alert());

    // Changed on both sides: the user's currency stays and the alert names the part.
    store->update([](Workspace& books) { books.reporting = CurrencyCode::sgd(); });
    agentBooks = agentFile.load();
    agentBooks.reporting = CurrencyCode::idr();
    agentFile.save(agentBooks);
    ASSERT_TRUE(store->saveNow());
    EXPECT_EQ(fixture.onDisk().reporting, CurrencyCode::sgd());
    ASSERT_TRUE(store->alert());
    EXPECT_TRUE(store->alert()->message.contains("reporting currency")) << store->alert()->message.toStdString();
}

// MARK: - Undo

TEST(AppStoreUndoTest, UndoThenRedoLeavesThreeChangeSets) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Acme")); });
    const Workspace afterChange = store->workspace();
    QUndoGroup* group = store->undoGroup();
    ASSERT_TRUE(group->canUndo());
    group->undo();
    EXPECT_EQ(store->workspace().contacts.size(), 0u);
    ASSERT_TRUE(group->canRedo());
    group->redo();
    EXPECT_EQ(store->workspace().history.size(), 3u);
    EXPECT_EQ(store->workspace().contacts.size(), 1u);
    EXPECT_EQ(store->workspace().contacts[0], afterChange.contacts[0]);
    EXPECT_TRUE(group->canUndo());
    // The redo brought the contact back: its toast says so and offers to undo it.
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->text, "Redid: Added Acme");
    EXPECT_EQ(store->toast()->actionTitle, "Undo");
    store->toast()->action();
    EXPECT_EQ(store->workspace().contacts.size(), 0u);
}

// The Edit menu names what Undo and Redo will do by the one change they are about, whether the
// step runs from the menu or from the toast: never "Redo Undid: …", never an Undo of a change
// already undone.
TEST(AppStoreUndoTest, TheStepNamesItsChangeWhereverItIsUndoneOrRedone) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Acme")); });
    QUndoGroup* group = store->undoGroup();
    EXPECT_EQ(group->undoText(), "Added Acme");
    group->undo();
    EXPECT_FALSE(group->canUndo());
    EXPECT_EQ(group->redoText(), "Added Acme");
    // The undo's toast offers the redo; taken there, the menu follows.
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->actionTitle, "Redo");
    store->toast()->action();
    EXPECT_EQ(store->workspace().contacts.size(), 1u);
    EXPECT_FALSE(group->canRedo());
    EXPECT_EQ(group->undoText(), "Added Acme");
    // The redo's toast undoes it again, and the menu offers the redo once more.
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->actionTitle, "Undo");
    store->toast()->action();
    EXPECT_EQ(store->workspace().contacts.size(), 0u);
    EXPECT_FALSE(group->canUndo());
    EXPECT_EQ(group->redoText(), "Added Acme");
    EXPECT_EQ(group->activeStack()->count(), 1);
    EXPECT_EQ(store->workspace().history.size(), 4u);
}

// A change undone outside the menu (its history row, the activity log), whose step is not the
// one the menu would undo, is offered as the menu offers a change it undid itself: "Redo" with
// the change's own name, and after that redo "Undo" with it again; never "Undo Undid: …". Undos
// of single records are named by the record.
TEST(AppStoreUndoTest, AChangeUndoneElsewhereIsOfferedByTheMenuAsItsRedo) {
    StoreFixture fixture;
    fixture.shop.books.contacts.append(makeContact("Acme"));
    auto store = fixture.memoryStore(fixture.shop.books);
    // Each edit adds another record: none folds into the one before.
    store->update([](Workspace& books) { books.contacts.append(makeContact("Birch")); });
    const Uuid birch = store->workspace().history.back().id;
    store->update([](Workspace& books) { books.contacts.append(makeContact("Cedar")); });
    QUndoGroup* group = store->undoGroup();
    ASSERT_EQ(group->undoText(), "Added Cedar");

    EXPECT_TRUE(store->undoChange(birch, false));
    EXPECT_EQ(store->workspace().contacts.size(), 2u);
    EXPECT_EQ(group->undoText(), "Added Cedar");
    ASSERT_TRUE(group->canRedo());
    EXPECT_EQ(group->redoText(), "Added Birch");
    group->redo();
    EXPECT_EQ(store->workspace().contacts.size(), 3u);
    EXPECT_EQ(group->undoText(), "Added Birch");
    EXPECT_FALSE(group->canRedo());
    group->undo();
    EXPECT_EQ(store->workspace().contacts.size(), 2u);
    EXPECT_EQ(group->redoText(), "Added Birch");
    // The activity log's redo of that undo, made once the menu lost the step, brings Birch back
    // as a change the menu offers to undo.
    const Uuid undoneBy = *std::find_if(store->workspace().history.begin(), store->workspace().history.end(),
                                        [&](const ChangeSet& set) { return set.id == birch; })
                               ->undoneBy;
    store->update([](Workspace& books) { books.contacts.append(makeContact("Dune")); });
    EXPECT_FALSE(group->canRedo());
    EXPECT_TRUE(store->undoChange(undoneBy, false));
    EXPECT_EQ(store->workspace().contacts.size(), 4u);
    EXPECT_EQ(group->undoText(), "Added Birch");
    EXPECT_FALSE(group->canRedo());

    // One record of a set undone alone: the redo is named by that record.
    store->update([](Workspace& books) {
        books.contacts.append(makeContact("Elm"));
        books.contacts.append(makeContact("Fir"));
    });
    const ChangeSet& both = store->workspace().history.back();
    const std::string elm = both.changes.front().id;
    store->undoRecord(elm, both.id, QStringLiteral("Elm"));
    EXPECT_EQ(store->workspace().contacts.size(), 5u);
    EXPECT_EQ(group->redoText(), "Elm");
    group->redo();
    EXPECT_EQ(store->workspace().contacts.size(), 6u);
}

// The Edit menu names its steps in the language the interface speaks now: a step made in German
// reads in English once the user switches, and back again, for a change, its redo and one
// record undone alone.
TEST(AppStoreUndoTest, TheMenuNamesItsStepsInTheLanguageOfTheMoment) {
    // Whatever the store switches to, the tests after this one speak English again.
    const test::ScopedLanguage restored(AppLanguage::en);
    StoreFixture fixture;
    const AppStoreOptions options = fixture.speaking();
    auto store = std::make_unique<AppStore>(fixture.shop.books, std::nullopt, options);
    store->setLanguage("de");
    QUndoGroup* group = store->undoGroup();
    store->update([](Workspace& books) { books.contacts.append(makeContact("Acme")); });
    EXPECT_EQ(group->undoText(), "Acme hinzugefügt");
    store->setLanguage("en");
    EXPECT_EQ(group->undoText(), "Added Acme");
    group->undo();
    store->setLanguage("de");
    EXPECT_EQ(group->redoText(), "Acme hinzugefügt");
    group->redo();

    store->update([](Workspace& books) {
        books.contacts.append(makeContact("Elm"));
        books.contacts.append(makeContact("Fir"));
    });
    const ChangeSet& both = store->workspace().history.back();
    const RecordChange& elm = *std::find_if(both.changes.begin(), both.changes.end(),
                                            [](const RecordChange& change) { return recordLabel(change) == "Elm"; });
    store->undoRecord(elm.id, both.id, QStringLiteral("Elm"));
    store->setLanguage("ja");
    EXPECT_EQ(group->redoText(), "Elm");
    group->undo();
    EXPECT_EQ(group->redoText(), "2 件の項目を追加しました");
}

// Undoing a delete puts the record back at its place in its list: after the undo, and after
// undoing a redo of it, the saved books are what they were before the delete, all but the
// history.
TEST(AppStoreUndoTest, UndoOfADeletePutsTheRecordBackInItsPlace) {
    StoreFixture fixture;
    for (const char* name : {"Acme", "Birch", "Cedar", "Dune"}) fixture.shop.books.contacts.append(makeContact(name));
    writeBooksFile(fixture.shop.books, fixture.booksPath);
    auto store = fixture.fileStore();
    const auto withoutHistory = [](Workspace books) {
        books.history = {};
        return books.encoded();
    };
    const std::string before = withoutHistory(store->workspace());
    const Uuid birch = store->workspace().contacts[1].id;
    const Uuid bank = store->workspace().accounts[0].id;
    store->update([&](Workspace& books) {
        books.contacts.eraseIf([&](const Contact& c) { return c.id == birch; });
        books.accounts.eraseIf([&](const Account& a) { return a.id == bank; });
    });
    QUndoGroup* group = store->undoGroup();
    group->undo();
    ASSERT_TRUE(store->saveNow());
    EXPECT_EQ(withoutHistory(fixture.onDisk()), before);
    group->redo();
    EXPECT_EQ(store->workspace().contacts.size(), 3u);
    group->undo();
    ASSERT_TRUE(store->saveNow());
    EXPECT_EQ(withoutHistory(fixture.onDisk()), before);
    // The toast's Redo, then the Activity page's undo of that set, do the same.
    ASSERT_TRUE(store->toast());
    store->toast()->action();
    EXPECT_TRUE(store->undoChange(store->workspace().history.back().id, false));
    EXPECT_EQ(withoutHistory(store->workspace()), before);
}

TEST(AppStoreUndoTest, ARefusedUndoAlertsAndDropsTheStep) {
    StoreFixture fixture;
    const Contact acme = makeContact("Acme");
    fixture.shop.books.contacts.append(acme);
    auto store = fixture.memoryStore(fixture.shop.books);
    Uuid first;
    {
        FixedClock clock(monday);
        store->update([&](Workspace& books) { renameContact(books, acme.id, "Acme Ltd"); });
        first = store->workspace().history.back().id;
    }
    {
        FixedClock clock(monday + 60); // too late to fold: a second set changes the record again
        store->update([&](Workspace& books) {
            renameContact(books, acme.id, "Acme Limited");
            books.contacts.append(makeContact("Other"));
        });
    }
    EXPECT_FALSE(store->undoChange(first, false));
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t undo");
    EXPECT_TRUE(store->undoChange(first, true));
    EXPECT_EQ(store->contact(acme.id)->name, "Acme");
}

TEST(AppStoreUndoTest, AStepRefusedThroughTheEditMenuLeavesTheStack) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    EditingBooks& shop = fixture.shop;
    store->update(
        [&](Workspace& books) { books.entries.append(EditingBooks::entry("1", "2026-01-05", shop.bank, shop.sales)); });
    // An agent closes January meanwhile; the save brings its change in.
    WorkspaceFile agentFile(fixture.booksPath);
    Workspace agentBooks = agentFile.load();
    const Workspace agentBefore = agentBooks;
    agentBooks.closedThrough = LocalDate(2026, 1, 31);
    ASSERT_TRUE(recordChange(agentBooks, agentBefore, ChangeAuthor::agent("Helper", "mcp"), monday));
    agentFile.save(agentBooks);
    ASSERT_TRUE(store->saveNow());
    EXPECT_EQ(store->workspace().closedThrough, LocalDate(2026, 1, 31));
    EXPECT_EQ(store->workspace().entries.size(), 1u);

    QUndoStack* stack = store->undoGroup()->activeStack();
    ASSERT_EQ(stack->count(), 1);
    store->undoGroup()->undo(); // the entry lies in a closed period now
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t undo");
    // Worded as the activity page words it, with the books' own closing date.
    EXPECT_EQ(store->alert()->message.toStdString(),
              "This touches Jan 5, 2026, and the books are closed through Jan 31, 2026. Reopen the period to undo it.");
    EXPECT_EQ(stack->count(), 0);
    EXPECT_EQ(store->workspace().entries.size(), 1u);
}

TEST(AppStoreUndoTest, EachBooksKeepTheirOwnStepsAcrossASwitch) {
    StoreFixture fixture;
    auto store = fixture.fileStore();
    store->update([](Workspace& books) { books.contacts.append(makeContact("In the shop")); });

    const std::filesystem::path otherPath = fixture.folder / "Other.kelvo";
    writeBooksFile(EditingBooks().books, otherPath);
    WorkspaceFile other(otherPath);
    Workspace otherBooks = other.load();
    ASSERT_TRUE(store->switchTo(std::move(otherBooks), std::move(other)));
    EXPECT_NE(contactNamed(fixture.onDisk(), "In the shop"), nullptr); // saved before leaving
    EXPECT_FALSE(store->undoGroup()->canUndo());

    WorkspaceFile back(fixture.booksPath);
    Workspace shopBooks = back.load();
    ASSERT_TRUE(store->switchTo(std::move(shopBooks), std::move(back)));
    ASSERT_TRUE(store->undoGroup()->canUndo());
    store->undoGroup()->undo();
    EXPECT_EQ(contactNamed(store->workspace(), "In the shop"), nullptr);
    store->undoGroup()->redo();
    EXPECT_NE(contactNamed(store->workspace(), "In the shop"), nullptr);
}

} // namespace
} // namespace kelvo
