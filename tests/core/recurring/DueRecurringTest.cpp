/*
 * Runs recurring items against small books in memory and checks what they make: journal entries,
 * or invoices and bills where the item carries a template. An item is saved first; runDueRecurring
 * then changes the books it is given, returns what it made and moves generatedThrough up to the
 * day of the run. That day is the state that links one run to the next. The last two tests go the
 * other way, making an item from a document and putting a template on an item.
 */
#include "core/recurring/DueRecurring.h"

#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIssuing.h"
#include "core/records/Brand.h"
#include "support/RecurringBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::recurringItem;
using test::Shop;
using test::storedItem;

TEST(DueRecurringTest, MakesEachRunOnceWithConsecutiveNumbersInTheOrderMade) {
    Shop shop;
    const RecurringItem rent = recurringItem(shop, "Rent", frequency::Monthly{1}, "2026-01-01");
    // Weekly{2} falls on Mondays here: from the start on Friday 2026-02-20 the first run is
    // 2026-02-23, then 2026-03-02 and 2026-03-09.
    RecurringItem fee = recurringItem(shop, "Fee", frequency::Weekly{2}, "2026-02-20");
    fee.dueAction = DueAction::record;
    save(shop.books, rent);
    save(shop.books, fee);

    const RecurringRun run = runDueRecurring(shop.books, day("2026-03-10"), {});
    std::vector<std::pair<std::string, LocalDate>> made;
    for (const JournalEntry& entry : run.entries) made.emplace_back(entry.number, entry.date);
    // Items are worked through one after the other, so the runs of rent come before those of fee.
    // The numbers follow that order and not the dates: JE-0004 is dated before JE-0003.
    const std::vector<std::pair<std::string, LocalDate>> expected = {
        {"JE-0001", day("2026-01-01")}, {"JE-0002", day("2026-02-01")}, {"JE-0003", day("2026-03-01")},
        {"JE-0004", day("2026-02-23")}, {"JE-0005", day("2026-03-02")}, {"JE-0006", day("2026-03-09")}};
    EXPECT_EQ(made, expected);
    // Rent is only drafted; fee is posted because its dueAction is record.
    EXPECT_EQ(run.entries[0].status, EntryStatus::draft);
    EXPECT_EQ(run.entries[3].status, EntryStatus::posted);
    EXPECT_EQ(shop.books.entries.size(), 6u);
    // The day reached is the day of the run, not the last date made for rent, 2026-03-01. It is
    // what makes the second run below come out empty.
    EXPECT_EQ(storedItem(shop.books, rent.id).generatedThrough, day("2026-03-10"));

    const RecurringRun again = runDueRecurring(shop.books, day("2026-03-10"), {});
    EXPECT_TRUE(again.entries.empty());
    EXPECT_EQ(shop.books.entries.size(), 6u);
}

TEST(DueRecurringTest, PausedRemindersAndOnlyPassOverRunsButMoveTheMadeThroughDay) {
    Shop shop;
    RecurringItem paused = recurringItem(shop, "Paused", frequency::Monthly{1}, "2026-01-01");
    paused.isPaused = true;
    RecurringItem reminder = recurringItem(shop, "Remind", frequency::Monthly{1}, "2026-01-01");
    reminder.dueAction = DueAction::remind;
    const RecurringItem later = recurringItem(shop, "Later", frequency::Monthly{1}, "2026-04-01");
    RecurringItem done = recurringItem(shop, "Done", frequency::Monthly{1}, "2026-01-01");
    done.generatedThrough = day("2026-03-31");
    const RecurringItem other = recurringItem(shop, "Other", frequency::Monthly{1}, "2026-01-01");
    for (const RecurringItem& item : {paused, reminder, later, done, other}) save(shop.books, item);

    // The ids limit the run to four items; other is due as well but is not named, so it must stay
    // untouched.
    const RecurringRun run = runDueRecurring(shop.books, day("2026-03-10"), {},
                                             std::unordered_set<Uuid>{paused.id, reminder.id, later.id, done.id});
    EXPECT_TRUE(run.entries.empty());
    EXPECT_TRUE(shop.books.entries.empty());
    // Moving the day without making anything means that the runs passed over are not made up for
    // later.
    EXPECT_EQ(storedItem(shop.books, paused.id).generatedThrough, day("2026-03-10"));
    EXPECT_EQ(storedItem(shop.books, reminder.id).generatedThrough, day("2026-03-10"));
    // The item later has no run before 2026-04-01, so its day stays unset. The item done has
    // already reached 2026-03-31, and a run for an earlier day must not move it back.
    EXPECT_EQ(storedItem(shop.books, later.id).generatedThrough, std::nullopt);
    EXPECT_EQ(storedItem(shop.books, done.id).generatedThrough, day("2026-03-31"));
    EXPECT_EQ(storedItem(shop.books, other.id).generatedThrough, std::nullopt);

    // An empty set means no items at all; leaving the argument out, as the other tests do, sets no
    // such limit.
    const Workspace before = shop.books;
    (void)runDueRecurring(shop.books, day("2026-03-10"), {}, std::unordered_set<Uuid>{});
    EXPECT_EQ(shop.books, before);
}

TEST(DueRecurringTest, RunsOnOrBeforeTheClosedDateArePassedOver) {
    Shop shop;
    const RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{1}, "2026-01-01");
    save(shop.books, item);
    // The closed day itself counts as closed: of the runs on 2026-01-01, 2026-02-01 and 2026-03-01
    // only the last is made. The item still moves on to the day of the run.
    shop.books.closedThrough = day("2026-02-01");
    const RecurringRun run = runDueRecurring(shop.books, day("2026-03-10"), {});
    ASSERT_EQ(run.entries.size(), 1u);
    EXPECT_EQ(run.entries[0].date, day("2026-03-01"));
    EXPECT_EQ(storedItem(shop.books, item.id).generatedThrough, day("2026-03-10"));
}

TEST(DueRecurringTest, VaryingAmountMakesDraftsCarryingTheLatestPostedAmount) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Power", frequency::Monthly{1}, "2026-01-01");
    // With record alone the entries would be posted; amountVaries holds them back as drafts.
    item.dueAction = DueAction::record;
    item.amountVaries = true;
    save(shop.books, item);

    RecurringRun run = runDueRecurring(shop.books, day("2026-01-31"), {});
    ASSERT_EQ(run.entries.size(), 1u);
    EXPECT_EQ(run.entries[0].status, EntryStatus::draft);
    EXPECT_EQ(run.entries[0].lines[0].debit, dec("100")); // nothing posted yet: its own amount

    // Records a posted entry built from the item but with another amount. Debit and credit are
    // changed together so that the entry stays balanced.
    auto posted = [&](const char* date, const char* amount) {
        JournalEntry entry =
            recurringEntry(item, day(date), nextEntryNumber(shop.books, day(date)), CurrencyCode::usd());
        entry.status = EntryStatus::posted;
        entry.lines[0].debit = dec(amount);
        entry.lines[1].credit = dec(amount);
        record(shop.books, entry);
    };
    // The later date is recorded first, so the latest amount must be found by date and not by
    // order of recording: 130.40 of 2026-01-15 wins over 90 of 2026-01-10.
    posted("2026-01-15", "130.40");
    posted("2026-01-10", "90");
    // The first run reached 2026-01-31, so two runs are left, 2026-02-01 and 2026-03-01.
    run = runDueRecurring(shop.books, day("2026-03-10"), {});
    ASSERT_EQ(run.entries.size(), 2u);
    for (const JournalEntry& entry : run.entries) {
        EXPECT_EQ(entry.status, EntryStatus::draft);
        EXPECT_EQ(entry.lines[0].debit, dec("130.40"));
        EXPECT_EQ(entry.lines[1].credit, dec("130.40"));
    }
}

TEST(DueRecurringTest, EntryNumbersAreTakenForTodayUnderYearlyNumbering) {
    // Today is 2027-01-02 in this shop, while the run and the entry are both for 2026-12-31. The
    // number takes its year from today, which gives JE-2027-0001.
    Shop shop("2027-01-02");
    shop.books.numbering.yearly = true;
    const RecurringItem item = recurringItem(shop, "Rent", frequency::Monthly{31}, "2026-12-31");
    save(shop.books, item);
    const RecurringRun run = runDueRecurring(shop.books, day("2026-12-31"), {});
    ASSERT_EQ(run.entries.size(), 1u);
    EXPECT_EQ(run.entries[0].date, day("2026-12-31"));
    EXPECT_EQ(run.entries[0].number, "JE-2027-0001");
}

TEST(DueRecurringTest, TemplatesMakeDraftInvoicesIssuedOnlyWhenRecordedAndBillsNumberedAtOnce) {
    Shop shop;
    Brand brand;
    brand.id = Uuid::random();
    brand.name = "Gone";
    RecurringItem invoice = recurringItem(shop, "Support", frequency::Monthly{1}, "2026-03-01");
    invoice.invoice = RepeatingInvoice::make(DocumentKind::invoice, shop.customer.id,
                                             shop.draft({{"Support", "2", "50", std::nullopt, shop.vat.id}}).lines, 14,
                                             "Thanks", "fr", std::nullopt);
    invoice.invoice->brandID = brand.id; // a brand the books no longer hold
    // A copy with its own id, so that the books hold two items that differ only in what happens
    // when they fall due.
    RecurringItem issued = invoice;
    issued.id = Uuid::random();
    issued.dueAction = DueAction::record;
    RecurringItem bill = recurringItem(shop, "Hosting", frequency::Monthly{1}, "2026-03-01");
    bill.invoice = RepeatingInvoice::make(DocumentKind::bill, shop.customer.id,
                                          shop.draft({{"Hosting", "1", "30"}}, "2026-03-01", DocumentKind::bill).lines,
                                          30, std::nullopt, "de", std::nullopt);
    for (const RecurringItem& item : {invoice, issued, bill}) save(shop.books, item);

    const RecurringRun run = runDueRecurring(shop.books, day("2026-03-10"), {});
    ASSERT_EQ(run.invoices.size(), 3u);
    const BusinessDocument& draft = run.invoices[0];
    EXPECT_EQ(draft.status, DocumentStatus::draft);
    // An invoice gets its number on being issued, so the draft has none; the bill further down is
    // numbered while still a draft.
    EXPECT_EQ(draft.number, "");
    EXPECT_EQ(draft.issueDate, day("2026-03-01"));
    EXPECT_EQ(draft.dueDate, day("2026-03-15"));
    EXPECT_EQ(draft.repeatID, invoice.id);
    EXPECT_EQ(draft.brandID, std::nullopt);
    EXPECT_EQ(draft.language, "fr");
    // The lines get new ids, so the lines of a document stay apart from those of the template.
    EXPECT_NE(draft.lines[0].id, invoice.invoice->lines[0].id);
    EXPECT_EQ(run.invoices[1].status, DocumentStatus::issued);
    EXPECT_FALSE(run.invoices[1].number.empty());
    // The returned document has to match the stored one as it stands after issuing, with number
    // and status set.
    EXPECT_EQ(run.invoices[1], shop.document(run.invoices[1].id));
    EXPECT_EQ(run.invoices[2].kind, DocumentKind::bill);
    EXPECT_EQ(run.invoices[2].status, DocumentStatus::draft);
    EXPECT_FALSE(run.invoices[2].number.empty());
    // The language given for the bill does not reach the document, unlike that of the invoice.
    EXPECT_EQ(run.invoices[2].language, std::nullopt);
}

TEST(DueRecurringTest, VaryingTemplateTakesTheLinesOfTheLatestIssuedDocument) {
    Shop shop;
    RecurringItem item = recurringItem(shop, "Support", frequency::Monthly{1}, "2026-03-01");
    item.dueAction = DueAction::record;
    item.amountVaries = true;
    item.invoice = RepeatingInvoice::make(std::nullopt, shop.customer.id, shop.draft({{"Support", "1", "50"}}).lines,
                                          14, std::nullopt, std::nullopt, std::nullopt);
    save(shop.books, item);
    BusinessDocument earlier = shop.draft({{"Old", "1", "10"}}, "2026-01-01");
    BusinessDocument latest = shop.draft({{"New", "3", "20"}}, "2026-02-01");
    // The newer document is issued first, so picking the last one issued would give Old and fail.
    // The repeatID ties both to the item and is set before saving.
    for (BusinessDocument* document : {&latest, &earlier}) {
        document->repeatID = item.id;
        saveDocument(shop.books, *document);
        issue(shop.books, document->id);
    }
    const RecurringRun run = runDueRecurring(shop.books, day("2026-03-10"), {});
    ASSERT_EQ(run.invoices.size(), 1u);
    EXPECT_EQ(run.invoices[0].status, DocumentStatus::draft);
    ASSERT_EQ(run.invoices[0].lines.size(), 1u);
    EXPECT_EQ(run.invoices[0].lines[0].description, "New");
}

TEST(DueRecurringTest, ARefusalHalfWayKeepsWhatWasMadeBeforeAndTheFailingItemUnmoved) {
    Shop shop;
    const RecurringItem good = recurringItem(shop, "Good", frequency::Monthly{1}, "2026-03-01");
    RecurringItem broken = recurringItem(shop, "Broken", frequency::Monthly{1}, "2026-01-01");
    broken.dueAction = DueAction::record;
    broken.debitAccountID = Uuid::random(); // no such account: the ledger refuses the posted entry
    save(shop.books, good);
    save(shop.books, broken);

    // runDueRecurring works directly on the books it is given and does not undo its changes when
    // it throws. A caller who wants all or nothing passes a copy and keeps it only if the call
    // returns.
    const Workspace before = shop.books;
    Workspace copy = shop.books;
    EXPECT_ANY_THROW((void)runDueRecurring(copy, day("2026-03-10"), {}));
    EXPECT_EQ(shop.books, before); // the caller's books are untouched
    EXPECT_EQ(storedItem(copy, good.id).generatedThrough, day("2026-03-10"));
    EXPECT_EQ(storedItem(copy, broken.id).generatedThrough, std::nullopt);
    // The one entry is the draft of the good item; the broken item left none behind.
    EXPECT_EQ(copy.entries.size(), 1u);
}

TEST(DueRecurringTest, RepeatingADocumentStartsOnTheNextClampedDay) {
    Shop shop;
    BusinessDocument document = shop.draft({{"Support", "1", "100", std::nullopt, shop.vat.id}}, "2026-01-31");
    document.dueDate = day("2026-01-20"); // due before it was issued
    saveDocument(shop.books, document);
    struct Case {
        const char* today;
        const char* start;
    };
    // The start is the next monthly day after today. January 31 plus a month is cut to 2026-02-28,
    // which lies ahead of 2026-02-15; when today is that very day, the start moves a month on to
    // 2026-03-28. The frequency keeps day 31 in both cases.
    for (const Case& c : {Case{"2026-02-15", "2026-02-28"}, Case{"2026-02-28", "2026-03-28"}}) {
        const RecurringItem item = repeatingInvoice(shop.books, document.id, day(c.today));
        EXPECT_EQ(item.start, day(c.start)) << c.today;
        EXPECT_EQ(item.frequency, Frequency(frequency::Monthly{31}));
        EXPECT_EQ(item.name, "Acme · Support");
        ASSERT_TRUE(item.invoice);
        // The due date lies 11 days before the issue date; the span is held at 0 and not carried
        // over as a negative.
        EXPECT_EQ(item.invoice->dueDays, 0);
        EXPECT_EQ(item.invoice->kind, std::nullopt);
        // One unit at 100 plus the VAT on its line: the repeating amount includes tax.
        EXPECT_EQ(item.amount, Money(dec("120"), CurrencyCode::usd()));
        EXPECT_EQ(item.creditAccountID, shop.account("Sales").id);
    }
    try {
        (void)repeatingInvoice(shop.books, Uuid::random(), day("2026-02-15"));
        ADD_FAILURE() << "an unknown document was repeated";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::noLines);
    }
}

TEST(DueRecurringTest, ApplyingABillTemplateCreditsPayable) {
    Shop shop;
    const RecurringItem item = recurringItem(shop, "Hosting", frequency::Monthly{1}, "2026-03-01");
    const RepeatingInvoice bill = RepeatingInvoice::make(
        DocumentKind::bill, std::nullopt, shop.draft({{"Hosting", "1", "30"}}, "2026-03-01", DocumentKind::bill).lines,
        30, std::nullopt, std::nullopt, std::nullopt);
    // For a bill the debit goes to the account of its line and the credit to Accounts Payable; the
    // amount is 1 x 30 from the template.
    const RecurringItem applied = applying(shop.books, bill, CurrencyCode::usd(), item);
    EXPECT_EQ(applied.debitAccountID, bill.lines[0].accountID);
    EXPECT_EQ(applied.creditAccountID, shop.account("Accounts Payable").id);
    EXPECT_EQ(applied.amount, Money(dec("30"), CurrencyCode::usd()));
    EXPECT_THROW((void)applying(shop.books, RepeatingInvoice{}, CurrencyCode::usd(), item), DocumentError);
}

} // namespace
} // namespace kelvo
