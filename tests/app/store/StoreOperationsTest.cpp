/*
 * Puts the store's bookkeeping operations to work on small books: deleting and posting drafts,
 * accepting quotes, previewing and creating recurring items, backing up, and finding accounts and
 * cash effects. A test fills the fixture's books first and asks for the store afterwards, then
 * reads the outcome from the store's workspace, alert, toast or sheet. Refusals are checked as
 * closely as successes, because an operation that declines has to leave the books as they were.
 */
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include <QDateTime>
#include <QUndoGroup>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "support/DocumentShop.h"
#include "support/RecurringBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::dec;
using test::day;

} // namespace

// Readable rows in failure messages.
void PrintTo(const DueRecurringRow& row, std::ostream* out) { *out << row.name << " " << row.date << " " << row.amount; }

namespace {

// Holds the books, a temporary folder and preferences kept in that folder. `folder` must stay
// declared before `preferences`, whose path is built from it during construction. A store gets a
// pointer to these preferences, so the fixture has to outlive it; the tests declare the fixture
// first for that reason.
struct OperationsFixture {
    test::Shop shop{"2026-03-10"};
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};

    // Makes a store with no books file behind it. The default day is the same as the shop's, so
    // items due on the shop's date are also due for the store.
    std::unique_ptr<AppStore> store(LocalDate today = day("2026-03-10")) {
        AppStoreOptions options;
        options.preferences = &preferences;
        auto made = std::make_unique<AppStore>(shop.books, std::nullopt, options);
        made->setToday(today);
        return made;
    }

    // Writes the books and loads them again, so that the store starts from what is on disk. The
    // load must come before `file` is moved into the store.
    std::unique_ptr<AppStore> fileStore() {
        const std::filesystem::path path = folder / "Books.kelvo";
        writeBooksFile(shop.books, path);
        AppStoreOptions options;
        options.preferences = &preferences;
        WorkspaceFile file(path);
        Workspace books = file.load();
        return std::make_unique<AppStore>(std::move(books), std::move(file), options);
    }

    // Builds an entry but does not add it to the books; the caller appends it. The accounts are
    // looked up by name in the shop, so they must exist there already.
    JournalEntry entry(const char* number, EntryStatus status, const char* debit = "Bank account",
                       const char* credit = "Sales", const char* amount = "100") {
        JournalEntry made;
        made.id = Uuid::random();
        made.number = number;
        made.date = day("2026-03-05");
        made.memo = "Work";
        made.status = status;
        // The debit row carries (amount, 0) and the credit row (0, amount), so the entry balances:
        // by default 100 into Bank account and 100 out of Sales. `lines[0]` is therefore the debit
        // and `lines[1]` the credit, which tests that alter a line rely on.
        for (const auto& [name, d, c] : {std::tuple{debit, amount, "0"}, {credit, "0", amount}}) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = shop.account(name).id;
            line.debit = dec(d);
            line.credit = dec(c);
            line.currency = CurrencyCode::usd();
            line.rate = dec("1");
            made.lines.push_back(std::move(line));
        }
        return made;
    }
};

// The status of the entry with `id`: recording a draft moves it to the end of the entries.
EntryStatus postedStatus(const Workspace& books, const Uuid& id) {
    for (const JournalEntry& entry : books.entries) {
        if (entry.id == id) return entry.status;
    }
    // Records the failure without stopping the test. The value returned is neither draft nor
    // posted, so the caller's own comparison fails too.
    ADD_FAILURE() << "no entry with that id";
    return EntryStatus::void_;
}

// The rows part two questions: whether the entry may be deleted and whether it was the selected
// one. In the second row the posted J-2 is selected and the draft J-1 goes, so the selection stays
// on J-2. In the third the posted entry is refused: both entries and the selection stay, and an
// alert appears.
TEST(StoreOperationsTest, DeletingADraftLetsTheSelectionGoOnlyOfThatDraft) {
    struct Row {
        const char* name;
        bool selectIt;
        EntryStatus status;
        bool deleted;
    };
    for (const Row row : {Row{"the selected draft", true, EntryStatus::draft, true},
                          Row{"another draft", false, EntryStatus::draft, true},
                          Row{"a posted entry", true, EntryStatus::posted, false}}) {
        SCOPED_TRACE(row.name);
        OperationsFixture f;
        const JournalEntry target = f.entry("J-1", row.status);
        const JournalEntry other = f.entry("J-2", EntryStatus::posted);
        f.shop.books.entries.append(other);
        f.shop.books.entries.append(target);
        const auto store = f.store();
        store->setSelectedEntryID(row.selectIt ? target.id : other.id);
        store->deleteDraft(target.id);
        EXPECT_EQ(store->workspace().entries.size(), row.deleted ? 1U : 2U);
        EXPECT_EQ(store->selectedEntryID(),
                  row.deleted && row.selectIt ? std::nullopt : std::optional<Uuid>(row.selectIt ? target.id : other.id));
        EXPECT_EQ(store->alert().has_value(), !row.deleted);
        if (store->alert()) {
            EXPECT_EQ(store->alert()->title, "Couldn’t delete the draft");
        }
    }
}

TEST(StoreOperationsTest, AnAcceptedQuoteOffersItsInvoiceAsItWasMade) {
    OperationsFixture f;
    BusinessDocument quote = f.shop.draft({{"Work", "2", "50"}}, "2026-03-01");
    // The quote status is what makes this document a quote; the last part of the test shows an
    // invoice being turned down.
    quote.quoteStatus = QuoteStatus::open;
    f.shop.books.documents.append(quote);
    const auto store = f.store();
    store->acceptQuote(quote.id);
    ASSERT_TRUE(store->toast());
    EXPECT_EQ(store->toast()->symbol, "doc.badge.plus");
    // A copy, not a reference: the books' own document is changed below, and the sheet is then
    // compared with the invoice as it was here.
    const BusinessDocument made = store->workspace().documents.back();
    // The draft has no number yet: the toast names it by its customer, never "Draft is ready
    // as a draft".
    ASSERT_TRUE(made.number.empty());
    const Contact* customer = store->contact(made.contactID);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(store->toast()->text, QStringLiteral("The invoice for %1 is ready as a draft").arg(QString::fromStdString(customer->name)));
    EXPECT_EQ(store->toast()->actionTitle, "Edit");

    // The invoice changes meanwhile; the editor still opens on it as it was made.
    store->update([](Workspace& books) {
        BusinessDocument changed = books.documents.back();
        changed.memo = "Changed later";
        // Accepting the quote appended the invoice, so the last index is the invoice and not the
        // quote.
        books.documents.replace(books.documents.size() - 1, changed);
    });
    // The action carries the document it was made with. If it looked the invoice up again, the
    // sheet would show "Changed later".
    store->toast()->action();
    ASSERT_TRUE(store->sheet());
    const auto& sheet = std::get<sheets::Document>(*store->sheet());
    EXPECT_EQ(sheet.kind, DocumentKind::invoice);
    EXPECT_EQ(sheet.document, made);

    // An invoice is no quote: the alert, no toast.
    store->setToast(std::nullopt);
    store->acceptQuote(made.id);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t make the invoice");
    EXPECT_FALSE(store->toast());
}

// Each item stands for one rule of the preview: already generated, not yet started, paused,
// reminder only, money in, foreign currency, and foreign currency without a rate. Amounts carry
// the sign of their effect on cash, so rent shows as -100 and the retainer, which debits the bank
// account, as 100.
TEST(StoreOperationsTest, ThePreviewListsTheRunsDueThroughTodayInDateOrder) {
    OperationsFixture f;
    test::Shop& shop = f.shop;
    const auto item = [&](const char* name, const char* start) {
        // The day of the month is taken from the start date, so the first run falls on the start
        // itself.
        return test::recurringItem(shop, name, frequency::Monthly{day(start).day()}, start);
    };
    RecurringItem rent = item("Rent", "2026-01-05");
    rent.generatedThrough = day("2026-02-28"); // next day 03-01: the 03-05 run is due
    RecurringItem upToDate = item("Up to date", "2026-01-10");
    // Generated through 03-10, so its next run is 04-10 and nothing is due.
    upToDate.generatedThrough = day("2026-03-10");
    RecurringItem tomorrow = item("Starts tomorrow", "2026-03-11");
    RecurringItem paused = item("Paused", "2026-03-01");
    paused.isPaused = true;
    RecurringItem reminder = item("Reminder", "2026-03-01");
    reminder.dueAction = DueAction::remind;
    RecurringItem income = test::recurringItem(shop, "Retainer", frequency::Monthly{5}, "2026-03-05", "Bank account",
                                               "Sales");
    RecurringItem foreign = item("Hosting", "2026-02-20");
    foreign.amount = Money(dec("100"), CurrencyCode::eur());
    foreign.rate = dec("0.9");
    RecurringItem unrated = item("Licence", "2026-03-02");
    unrated.amount = Money(dec("70"), CurrencyCode::eur());
    // Without a rate to convert by, the preview shows the amount as entered: -70.
    unrated.rate = Decimal();
    for (const RecurringItem& each : {rent, upToDate, tomorrow, paused, reminder, income, foreign, unrated}) {
        shop.books.recurring.append(each);
    }
    shop.books.closedThrough = day("2026-02-25"); // leaves out the foreign item's 02-20 run

    const auto store = f.store();
    const std::vector<DueRecurringRow> want{
        {"Licence", day("2026-03-02"), dec("-70")},
        {"Rent", day("2026-03-05"), dec("-100")},
        {"Retainer", day("2026-03-05"), dec("100")},
    };
    EXPECT_EQ(store->dueRecurringPreview(), want);

    // A later today brings the item starting on 03-11 and the foreign item's converted run:
    // 100 / 0.9, two places.
    store->setToday(day("2026-03-20"));
    const std::vector<DueRecurringRow> later = store->dueRecurringPreview();
    // The three earlier rows stay, and none of their items runs again by 03-20, since Licence is
    // next on 04-02 and Rent and Retainer on 04-05. With the two new rows that makes five.
    ASSERT_EQ(later.size(), 5U);
    EXPECT_EQ(later[3].name, "Starts tomorrow");
    EXPECT_EQ(later.back(), (DueRecurringRow{"Hosting", day("2026-03-20"), dec("-111.11")}));
}

TEST(StoreOperationsTest, CreatingTheDueItemsAlwaysEndsInAnAlert) {
    OperationsFixture f;
    const auto quiet = f.store();
    quiet->createDueRecurring();
    ASSERT_TRUE(quiet->alert());
    EXPECT_EQ(quiet->alert()->title, "Nothing due");
    EXPECT_EQ(quiet->alert()->message, "All recurring items are up to date through Mar 10.");

    RecurringItem recorded = test::recurringItem(f.shop, "Rent", frequency::Monthly{5}, "2026-02-05");
    recorded.dueAction = DueAction::record;
    f.shop.books.recurring.append(recorded);
    // A second store, made after the item was added. A monthly item on the 5th that starts 02-05
    // has two runs by 03-10, namely 02-05 and 03-05, hence two entries.
    const auto store = f.store();
    store->createDueRecurring();
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Entries created: 2");
    EXPECT_EQ(store->alert()->message, "Drafts to review: 0. Recorded automatically: 2.");
    // Creating the entries also moves the item past its runs, so asking again would not create
    // them twice.
    EXPECT_TRUE(store->dueRecurringPreview().empty());
}

TEST(StoreOperationsTest, ABackupNowIsStampedWithTheMomentAndNeverOverwritten) {
    OperationsFixture f;
    // Without a books file there is nothing to copy, and the call reports that by returning false.
    EXPECT_FALSE(f.store()->backUpNow());

    const auto store = f.fileStore();
    // Books others may read give a copy only the user reads.
    ASSERT_EQ(::chmod((f.folder / "Books.kelvo").c_str(), 0644), 0);
    // 7629 seconds are 2 hours, 7 minutes and 9 seconds, counted from noon. The clock stays fixed
    // for the rest of the test, so the second backup asks for exactly the same file name.
    FixedClock clock(test::noonOf(day("2026-03-05")) + 7629); // 14:07:09 UTC
    EXPECT_TRUE(store->backUpNow());
    const std::filesystem::path copy = f.folder / "Books Backups" / "Books 2026-03-05T14-07-09Z.kelvo";
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(test::permissionBits(copy), 0600u);
    EXPECT_EQ(readFile(copy), readFile(f.folder / "Books.kelvo"));
    EXPECT_FALSE(store->backUpNow()); // the same second
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Backup failed");
    // Our own sentence, not the file system's, and the first copy is left as it was.
    EXPECT_EQ(store->alert()->message, "A backup was just made. Wait a moment and try again.");
    // Counts whatever is in the folder, so a partial file left by the refused second backup would
    // fail here as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.folder / "Books Backups"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(StoreOperationsTest, PostingADraftRecordsItOrSaysWhyNot) {
    OperationsFixture f;
    const JournalEntry good = f.entry("J-1", EntryStatus::draft);
    JournalEntry unbalanced = f.entry("J-2", EntryStatus::draft);
    // Debits of 90 against credits of 100, so this draft cannot be posted.
    unbalanced.lines[0].debit = dec("90");
    f.shop.books.entries.append(good);
    f.shop.books.entries.append(unbalanced);
    const auto store = f.store();

    // An unknown id is passed over silently. This runs first, while no alert has been set that
    // could hide one raised here.
    store->post(Uuid::random()); // nothing with that id
    EXPECT_FALSE(store->alert());
    store->post(good.id);
    EXPECT_EQ(postedStatus(store->workspace(), good.id), EntryStatus::posted);
    EXPECT_TRUE(store->undoGroup()->canUndo());
    store->post(unbalanced.id);
    EXPECT_EQ(postedStatus(store->workspace(), unbalanced.id), EntryStatus::draft);
    ASSERT_TRUE(store->alert());
    EXPECT_EQ(store->alert()->title, "Couldn’t post J-2");
    EXPECT_TRUE(store->alert()->message.contains("must be equal"));
}

TEST(StoreOperationsTest, CashEffectAndMainAccountFollowTheMoneyAccounts) {
    OperationsFixture f;
    Account card;
    card.id = Uuid::random();
    card.code = "2100";
    card.name = "Card";
    card.type = AccountType::liability;
    // Flagged as a bank account but typed as a liability: the "on a card only" row shows that such
    // an account does not count as cash.
    card.isBank = true;
    f.shop.books.accounts.append(card);
    // Copied from the bank account so that it shares its type and flags and counts as cash too;
    // only the id, code and name differ.
    Account savings = f.shop.account("Bank account");
    savings.id = Uuid::random();
    savings.code = "1010";
    savings.name = "Savings";
    f.shop.books.accounts.append(savings);
    const auto store = f.store();

    struct Row {
        const char* name;
        JournalEntry entry;
        // Empty when the entry touches no cash account, which is not the same as zero: a transfer
        // between two cash accounts gives 100 - 100 = 0.
        std::optional<Decimal> cash;
        std::string main;
    };
    JournalEntry onCard = f.entry("J-3", EntryStatus::posted, "Software", "Bank account");
    onCard.lines[1].accountID = card.id;
    JournalEntry transfer = f.entry("J-4", EntryStatus::posted, "Bank account", "Bank account");
    transfer.lines[0].accountID = savings.id;
    const std::vector<Row> rows{
        {"money in", f.entry("J-1", EntryStatus::posted), dec("100"), "Sales"},
        {"money out, a draft", f.entry("J-2", EntryStatus::draft, "Software", "Bank account"), dec("-100"),
         "Software"},
        {"on a card only", onCard, std::nullopt, "Software"},
        {"between two cash accounts", transfer, dec("0"), "Savings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(store->cashEffect(row.entry), row.cash);
        ASSERT_NE(store->mainAccount(row.entry), nullptr);
        EXPECT_EQ(store->mainAccount(row.entry)->name, row.main);
    }
    EXPECT_EQ(store->mainAccount(JournalEntry{}), nullptr);
    EXPECT_EQ(store->account(card.id)->name, "Card");
    EXPECT_EQ(store->account(Uuid::random()), nullptr);

    // The index follows a change of the accounts.
    store->update([&](Workspace& books) {
        Account renamed = card;
        renamed.name = "Company card";
        // The card was appended before the savings account, so it is second from the end.
        books.accounts.replace(books.accounts.size() - 2, renamed);
    });
    EXPECT_EQ(store->account(card.id)->name, "Company card");
}

TEST(StoreOperationsTest, APickerDateIsNoonOfThatDayHere) {
    const QDateTime moment = pickerDate(day("2026-03-05"));
    EXPECT_EQ(moment.date(), QDate(2026, 3, 5));
    EXPECT_EQ(moment.time(), QTime(12, 0));
    EXPECT_EQ(moment.timeSpec(), Qt::LocalTime);
}

} // namespace
} // namespace kelvo
