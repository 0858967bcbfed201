/*
 * Checks how a set of books turns into calendar events: which entries, drafts, document
 * installments, recurring runs, tax deadlines and investment payments appear in a range of dates,
 * and with what amount, wording, action and order. A test fills the books, asks for the events of
 * a range and finds them by position or by an ID made from the record and, where the event can
 * repeat, its date. The tests edit their own copies of records, so a change counts only once it is
 * written back to the books and the events are asked for again. Apart from the demo books at the
 * end, today is 15 June 2026 throughout.
 */
#include <gtest/gtest.h>
#include <variant>

#include "CalendarTestBooks.h"
#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/calendar/model/CashProjection.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentPayments.h"
#include "core/investments/Holdings.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/InvestmentBooks.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"

namespace kelvo::calendar_events_test {
namespace {

using namespace test;

TEST(CalendarEventsTest, PostedEntriesShowOnlyWhenTheyMoveCash) {
    CalendarTestBooks b;
    const JournalEntry in = b.cash("2026-06-02", "120");
    const JournalEntry out = b.cash("2026-06-03", "-45.50");
    b.post("2026-06-04", {{b.savings, "300", "0"}, {b.checking, "0", "300"}}); // a transfer nets to zero
    b.post("2026-06-05", {{b.rent, "80", "0"}, {b.card, "0", "80"}});          // a card is no cash
    // Four entries are posted in June but two come back. What decides is the net effect on the
    // cash accounts, not whether a cash account is touched: the transfer debits one by 300 and
    // credits the other by 300, so it moves nothing.
    const std::vector<CalendarEvent> events = b.events("2026-06-01", "2026-06-30");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].id, in.id.toString());
    EXPECT_EQ(events[0].kind, CalendarKind::moneyIn);
    EXPECT_EQ(events[0].symbol, "arrow.down.left");
    EXPECT_EQ(events[0].subtitle, "Checking");
    EXPECT_EQ(*events[0].amount, dec("120"));
    // Booked money is finished business, so the event offers no action, unlike the drafts and open
    // documents tested further down.
    EXPECT_FALSE(events[0].action);
    EXPECT_EQ(events[1].id, out.id.toString());
    EXPECT_EQ(events[1].kind, CalendarKind::moneyOut);
    EXPECT_EQ(events[1].symbol, "arrow.up.right");
    EXPECT_EQ(*events[1].amount, dec("-45.50"));
}

// The memo the program wrote for a document's payment or refund is titled in the interface
// language, as the contact's activity words it; a memo the user changed, and any other, shows
// as the books hold it.
TEST(CalendarEventsTest, APaymentsOwnMemoIsInTheInterfaceLanguageAndABooksMemoAsStored) {
    struct Case {
        const char* name;
        DocumentKind kind;
        const char* amount; // of the payment: below zero a refund
        std::optional<std::string> memo; // none: the memo the payment posted with
        const char* english;
        const char* arabic; // the translation's head, before the number
    };
    const Case cases[] = {
        {"invoice payment", DocumentKind::invoice, "120", std::nullopt, "Payment received · ", "دفعة مستلمة"},
        {"bill payment", DocumentKind::bill, "-120", std::nullopt, "Payment made · ", nullptr},
        {"refund of an invoice", DocumentKind::invoice, "-120", std::nullopt, "Refund paid · ", nullptr},
        {"memo the user wrote", DocumentKind::invoice, "120", "Acme paid early", nullptr, nullptr},
        {"memo the user changed", DocumentKind::invoice, "120", "Payment received", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTestBooks b;
        BusinessDocument document = b.document(c.kind, b.customer.id, "500", b.sales, "2026-05-01", "2026-06-30");
        // The sign of the cash depends on the kind of document, so a refund is cash that runs
        // against it. An invoice with 120 compares true with true and is a payment; a bill with
        // -120 compares false with false and is one too; an invoice with -120 compares true with
        // false and is a refund.
        const bool refund = (c.kind == DocumentKind::invoice) != (dec(c.amount).signum() > 0);
        JournalEntry entry = b.cash("2026-06-10", c.amount);
        entry.memo = c.memo.value_or(paymentMemo(document, refund));
        // The entry just posted is the last in the books, which is why size minus one finds it.
        // The memo was set on a local copy and has to replace the stored entry, or the events
        // would show the fixture's own memo.
        b.books.entries.replace(b.books.entries.size() - 1, entry);
        // The payment counts in the document's terms, not in those of cash: a bill paid with -120
        // of cash is recorded as +120, and only a refund is negative. The link from the payment to
        // the entry's ID is what ties the memo to a document.
        document.payments.push_back(
            Payment{Uuid::random(), entry.date, refund ? -dec("120") : dec("120"), dec("1"), b.checking.id, entry.id});
        b.replaceDocument(document);

        // The events are built anew on each call, so the same lambda gives the English title first
        // and the Arabic one once the language has been switched.
        const auto title = [&] {
            const std::vector<CalendarEvent> events = b.events("2026-06-10", "2026-06-10");
            const CalendarEvent* event = find(events, entry.id.toString());
            return event ? event->title : QStringLiteral("(no event)");
        };
        const QString number = QString::fromStdString(document.number);
        // A case without an English text expects the stored memo unchanged. That covers "Payment
        // received" too: it lacks the separator and the number, so it is not the memo the program
        // would have written.
        EXPECT_EQ(title(), c.english ? QString::fromUtf8(c.english) + number : QString::fromStdString(entry.memo));
        // Lasts until the end of this turn of the loop, so the next case reads its first title in
        // English again.
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        const QString arabic = title();
        if (!c.english) {
            EXPECT_EQ(arabic, QString::fromStdString(entry.memo));
        } else {
            // For the kinds without a fixed Arabic text it is enough that the English words are
            // gone and the document's number is still there.
            EXPECT_FALSE(arabic.contains(QStringLiteral("Pay")) || arabic.contains(QStringLiteral("Refund")))
                << arabic.toStdString();
            EXPECT_TRUE(arabic.contains(number)) << arabic.toStdString();
            if (c.arabic) EXPECT_TRUE(arabic.startsWith(QString::fromUtf8(c.arabic))) << arabic.toStdString();
        }
    }
}

TEST(CalendarEventsTest, DraftsSayWhetherTheyMoveCash) {
    CalendarTestBooks b;
    // The amount has three decimals on purpose: the event must show it rounded to cents, 33.333 as
    // 33.33. Rent against a payable touches no cash account, so this becomes the draft that moves
    // no cash.
    b.post("2026-06-20", {{b.rent, "33.333", "0"}, {b.payable, "0", "33.333"}}, EntryStatus::draft);
    b.cash("2026-06-20", "-70", EntryStatus::draft, b.customer.id);
    b.recurring("Retainer", "2026-06-20", "10", true);
    const std::vector<CalendarEvent> events = b.events("2026-06-20", "2026-06-20");
    ASSERT_EQ(events.size(), 3U);
    // Booked-like drafts that move cash and the recurring run share rank 2, larger first; the
    // draft that moves no cash comes last.
    EXPECT_EQ(events[0].subtitle, "Draft · Acme · Checking");
    // The order goes by size without the sign: -70 stands before the run's +10, though it is the
    // smaller number.
    EXPECT_EQ(*events[0].amount, dec("-70"));
    EXPECT_FALSE(events[0].isNonCash);
    EXPECT_EQ(events[1].kind, CalendarKind::planned);
    EXPECT_EQ(events[2].subtitle, "Draft entry · doesn’t move cash");
    EXPECT_EQ(*events[2].amount, dec("33.33"));
    // A draft that moves no cash still carries an amount, so code that adds up cash has to look at
    // this flag and not at whether an amount is there.
    EXPECT_TRUE(events[2].isNonCash);
    EXPECT_EQ(events[2].symbol, "pencil");
    ASSERT_TRUE(events[2].action);
    EXPECT_EQ(events[2].action->label, "Review");
}

// The opening date and the closed date are both exclusive: with either on 2 June, the entry of 2
// June is hidden and only that of 3 June shows. Where both are set the opening date wins: opening
// on 1 June and closing on 2 June still shows two entries. With neither there is no lower limit,
// and the entry of 1900 shows as well.
TEST(CalendarEventsTest, EntriesStartAfterTheOpeningOrTheClosedDate) {
    struct Case {
        std::optional<const char*> opening;
        std::optional<const char*> closed;
        std::size_t shown;
    };
    for (const Case& c : {Case{"2026-06-02", std::nullopt, 1}, Case{std::nullopt, "2026-06-02", 1},
                          Case{"2026-06-01", "2026-06-02", 2}, Case{std::nullopt, std::nullopt, 3}}) {
        CalendarTestBooks b;
        b.cash("1900-01-01", "5");
        b.cash("2026-06-02", "10");
        b.cash("2026-06-03", "20");
        if (c.opening) b.books.profile.openingDate = day(*c.opening);
        if (c.closed) b.books.closedThrough = day(*c.closed);
        EXPECT_EQ(b.events("1900-01-01", "2026-06-30").size(), c.shown);
    }
}

TEST(CalendarEventsTest, OverdueInstallmentsStandOnTodayWhileTodayIsInTheRange) {
    CalendarTestBooks b;
    // Due on 10 May and unpaid, so it is overdue on 15 June. The bill below falls due on 18 June,
    // still ahead, and keeps its own date.
    const BusinessDocument late = b.document(DocumentKind::invoice, b.customer.id, "500", b.sales, "2026-04-01",
                                             "2026-05-10");
    const BusinessDocument bill = b.document(DocumentKind::bill, std::nullopt, "200", b.rent, "2026-06-01",
                                             "2026-06-18", CurrencyCode::eur(), "0.8");
    const std::vector<CalendarEvent> june = b.events("2026-06-01", "2026-06-30");
    const CalendarEvent* overdue = find(june, "doc-" + late.id.toString() + "-0");
    ASSERT_TRUE(overdue);
    // The event's date is today, not the due date of 10 May. A range that holds 10 May but not
    // today therefore finds nothing, which the query for May below confirms.
    EXPECT_EQ(overdue->date, b.today);
    EXPECT_TRUE(overdue->isOverdue);
    EXPECT_EQ(overdue->symbol, "exclamationmark.circle");
    EXPECT_EQ(overdue->subtitle, QString::fromStdString(late.number) + " · overdue");
    EXPECT_EQ(overdue->title, "Acme");
    EXPECT_EQ(overdue->action->label, "Record payment…");
    const CalendarEvent* due = find(june, "doc-" + bill.id.toString() + "-0");
    ASSERT_TRUE(due);
    EXPECT_EQ(due->date, day("2026-06-18"));
    EXPECT_EQ(due->title, QString::fromStdString(bill.number) + " · bill");
    EXPECT_EQ(due->symbol, "doc.plaintext");
    EXPECT_EQ(*due->amount, dec("-250")); // 200 euros at 0.8 a dollar
    EXPECT_EQ(due->action->label, "Record…");
    // Last month holds neither: the overdue one only ever stands on today.
    EXPECT_EQ(b.events("2026-05-01", "2026-05-31").size(), 0U);
    // On today it sorts before booked money of the day.
    b.cash("2026-06-15", "900");
    // The booked 900 is larger than the overdue 500, so this would fail if size alone set the
    // order. Rank comes first, and size only decides within a rank.
    EXPECT_TRUE(b.events("2026-06-15", "2026-06-15").front().isOverdue);
}

TEST(CalendarEventsTest, RunsAndInvestmentCashStartTomorrow) {
    CalendarTestBooks b;
    // The last argument says whether the item brings money in; false makes the 1,200 an outflow.
    // The run of 1 June lies before today and is not shown as an event, which leaves 1 July as the
    // only one in the range.
    b.recurring("Rent", "2026-06-01", "1200", false);
    std::vector<CalendarEvent> events = b.events("2026-06-01", "2026-07-31");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].date, day("2026-07-01"));
    EXPECT_EQ(*events[0].amount, dec("-1200"));
    EXPECT_EQ(events[0].subtitle, "Recurring");
    EXPECT_EQ(events[0].action->label, "Review drafts");
    // A foreign item without any rate names its own amount and has none in dollars.
    RecurringItem foreign = b.recurring("Hosting", "2026-06-20", "30", false, DueAction::record);
    // The fixture makes the item without a currency, so the euro amount is set afterwards and
    // written back at index 1, behind the rent item. A rate of zero means that the item has no
    // rate of its own, and these books hold none either.
    foreign.amount = Money(dec("30"), CurrencyCode::eur());
    foreign.rate = Decimal();
    b.books.recurring.replace(1, foreign);
    events = b.events("2026-06-20", "2026-06-20");
    ASSERT_EQ(events.size(), 1U);
    // The amount stays empty and not zero, since a zero would look like a run that costs nothing.
    // The subtitle gives the euros instead.
    EXPECT_FALSE(events[0].amount);
    EXPECT_EQ(events[0].subtitle, "Recurring · €30.00");
    EXPECT_EQ(events[0].action->label, "Record");
    // The run's date is part of the ID, because one item gives many events and each needs an ID of
    // its own.
    EXPECT_EQ(events[0].id, foreign.id.toString() + "-2026-06-20");
}

TEST(CalendarEventsTest, TaxDeadlinesCarryWhatIsOwedToday) {
    CalendarTestBooks b;
    // The 20 is the day of the month on which the return falls due, so the deadlines are 20 June,
    // 20 July and so on.
    const TaxCode code = b.filedTax(20);
    b.recurring("Big", "2026-07-20", "50", true);
    std::vector<CalendarEvent> events = b.events("2026-07-20", "2026-07-20");
    ASSERT_EQ(events.size(), 2U);
    // Nothing owed: no amount, after the run of the same rank.
    EXPECT_EQ(events[1].id, "tax-" + code.id.toString() + "-2026-07-20");
    EXPECT_FALSE(events[1].amount);
    EXPECT_EQ(events[1].subtitle, "Tax deadline · VAT");
    // A sale of 100 with 20 of tax: the credit on the payable account is the tax owed, and it
    // reaches the calendar as -20, money that will leave.
    b.post("2026-06-10", {{b.checking, "120", "0"}, {b.payable, "0", "20"}, {b.sales, "0", "100"}});
    // What is owed today falls due on the next deadline, 20 June, and on no later one.
    events = b.events("2026-06-20", "2026-06-20");
    ASSERT_EQ(events.size(), 1U);
    ASSERT_EQ(events[0].kind, CalendarKind::tax);
    EXPECT_EQ(*events[0].amount, dec("-20"));
    events = b.events("2026-07-20", "2026-07-20");
    ASSERT_EQ(events[1].kind, CalendarKind::tax);
    // The 20 owed already stands on the June deadline. Repeating it here would take the same debt
    // off the projected cash twice.
    EXPECT_FALSE(events[1].amount);
}

// Two codes on one payable account file one return: the account's balance is owed once, under
// the code that collected it, and the projected cash takes it off once. A deadline gone by
// carries its own period's return, not what is owed today, and says when it was paid.
TEST(CalendarEventsTest, ASharedTaxAccountCountsOnceAndAPastDeadlineShowsItsOwnPeriod) {
    CalendarTestBooks b;
    b.cash("2026-05-02", "1000");
    const TaxCode sales = b.filedTax(1);
    TaxCode gst = b.taxCode("0.1", b.payable.id);
    gst.code = "GST";
    gst.name = "Goods and services";
    // GST falls due on the 10th and VAT on the 1st. The different days let the events of the two
    // codes be told apart, though both use the same payable account.
    gst.filing = FilingSchedule{FilingSchedule::Every::monthly, 10, 1};
    b.books.taxCodes.replace(1, gst);
    const auto sale = [&](const char* date, const char* tax) {
        // The checking line is posted empty and filled in below, because its debit is the sale
        // plus its tax: 120 for May and 110 for June. Until then the entry does not balance.
        JournalEntry entry = b.post(date, {{b.checking, "0", "0"}, {b.sales, "0", "100"}, {b.payable, "0", tax}});
        entry.lines[0].debit = dec("100") + dec(tax);
        // The code on the tax line marks the sales code as the one that collected the tax, so the
        // balance shows under it and the GST deadlines stay without an amount.
        entry.lines[2].taxCodeID = sales.id;
        b.books.entries.replace(b.books.entries.size() - 1, entry);
    };
    sale("2026-05-10", "20"); // May's return: 20, due 1 June
    sale("2026-06-05", "10"); // owed today: 30
    const std::string salesID = "tax-" + sales.id.toString() + "-";
    const std::string gstID = "tax-" + gst.id.toString() + "-";

    std::vector<CalendarEvent> events = b.events("2026-06-01", "2026-07-31");
    const CalendarEvent* june = find(events, salesID + "2026-06-01");
    const CalendarEvent* july = find(events, salesID + "2026-07-01");
    ASSERT_TRUE(june && july);
    EXPECT_EQ(june->amount, dec("-20"));
    EXPECT_EQ(june->subtitle, "Tax deadline · VAT");
    // On 1 July the whole balance of today is due, 20 from May plus 10 from June. The June
    // deadline above keeps to May's 20, because it has already gone by.
    EXPECT_EQ(july->amount, dec("-30"));
    for (const char* date : {"2026-06-10", "2026-07-10"}) {
        const CalendarEvent* other = find(events, gstID + date);
        ASSERT_TRUE(other) << date;
        EXPECT_FALSE(other->amount) << date;
    }
    const CalendarBooks calendar = b.calendar();
    // The cash is 1,000 + 120 + 110 = 1,230, less the 30 due on 1 July. Counting the shared
    // account under both codes would give 1,170, and taking off the past deadline as well would
    // give 1,180. The flag says that the figure is projected.
    EXPECT_EQ(calendarCash(calendar, day("2026-07-31")), (DayCash{dec("1200"), true}));

    // May's return filed and paid outside the books: the deadline says so and carries nothing.
    TaxFiling filing;
    filing.id = Uuid::random();
    filing.accountID = b.payable.id;
    filing.period = TaxPeriod{day("2026-05-01"), day("2026-05-31"), day("2026-06-01")};
    filing.amount = dec("20");
    filing.paidOn = day("2026-05-28");
    filing.filedOn = day("2026-05-28");
    b.books.taxFilings.append(filing);
    events = b.events("2026-06-01", "2026-06-30");
    // The list has just been replaced, so pointers found in the old one are no longer valid and
    // june has to be looked up again.
    june = find(events, salesID + "2026-06-01");
    ASSERT_TRUE(june);
    EXPECT_FALSE(june->amount);
    EXPECT_EQ(june->subtitle, "Tax deadline · VAT · paid");
}

// A deadline gone by is no longer expected: the list's pill says where its return stands, as
// its line does: paid, nothing to pay, filed, overdue. A deadline to come is expected. Returns
// the taxes page does not list (the books have no opening date) are worked out alone.
TEST(CalendarEventsTest, APastDeadlinesPillSaysWhatItsLineSays) {
    CalendarTestBooks b;
    b.cash("2026-01-05", "1000");
    // Due on the 1st, so a return's deadline falls on the day after its month ends: February's on
    // 1 March, May's on 1 June. With today at 15 June only the deadline of 1 July is still to
    // come.
    const TaxCode vat = b.filedTax(1);
    b.taxedSale("2026-02-10", vat, "5");
    b.fileReturn("2026-02-01", "2026-02-28", "5"); // February's return paid in full
    // March collects nothing.
    b.taxedSale("2026-04-10", vat, "20");
    b.fileReturn("2026-04-01", "2026-04-30", "20", false); // April's filed, to be paid
    b.taxedSale("2026-05-10", vat, "10");                  // May's not filed, its deadline gone by

    using Look = CalendarListModel::Status::Look;
    struct Row {
        const char* deadline;
        const char* line;
        const char* pill;
        Look look;
    };
    const Row rows[] = {
        {"2026-03-01", "Tax deadline · VAT · paid", "Paid", Look::neutralChip},
        {"2026-04-01", "Tax deadline · VAT", "Nothing to pay", Look::neutralChip},
        {"2026-05-01", "Tax deadline · VAT · filed", "Filed", Look::neutralChip},
        {"2026-06-01", "Tax deadline · VAT", "Overdue", Look::warningChip},
        {"2026-07-01", "Tax deadline · VAT", "Expected", Look::expected},
    };
    const std::vector<CalendarEvent> events = b.events("2026-03-01", "2026-07-31");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deadline);
        const CalendarEvent* event = find(events, "tax-" + vat.id.toString() + "-" + row.deadline);
        ASSERT_TRUE(event);
        // Three of the rows share the plain line "Tax deadline · VAT", so there only the pill
        // tells nothing to pay, overdue and expected apart.
        EXPECT_EQ(event->subtitle, QString::fromUtf8(row.line));
        const CalendarListModel::Status pill = CalendarListModel::status(*event);
        EXPECT_EQ(pill.text, QString::fromUtf8(row.pill));
        EXPECT_EQ(pill.look, row.look);
    }
}

// A foreign recurring item whose own rate is 0 is valued at the books' rate for the run's day;
// with no rate at all it shows its own amount only and no day's cash counts it.
TEST(CalendarEventsTest, AForeignRunWithoutARateOfItsOwnTakesTheBooksRateOrCountsInNoCash) {
    for (const bool rated : {true, false}) {
        SCOPED_TRACE(rated ? "the books' rate" : "no rate at all");
        CalendarTestBooks b;
        b.cash("2026-06-01", "1000");
        RecurringItem payroll = b.recurring("Payroll", "2026-06-25", "64000000", false);
        // The fixture's item is in the books' own currency. The rupiah amount and the zero rate
        // are set here and take effect only through the replace at index 0.
        payroll.amount = Money(dec("64000000"), CurrencyCode("IDR"));
        payroll.rate = Decimal();
        b.books.recurring.replace(0, payroll);
        if (rated) {
            // Two rates show that each run is valued on its own day: 64,000,000 / 16,000 = 4,000
            // on 25 June, and 64,000,000 / 32,000 = 2,000 on 25 July, after the rate of 1 July has
            // taken over.
            b.books.rates.set(ExchangeRate{CurrencyCode("IDR"), day("2026-06-01"), dec("16000")});
            b.books.rates.set(ExchangeRate{CurrencyCode("IDR"), day("2026-07-01"), dec("32000")});
        }
        const std::vector<CalendarEvent> events = b.events("2026-06-16", "2026-07-31");
        ASSERT_EQ(events.size(), 2U);
        EXPECT_TRUE(events[0].subtitle.contains(QStringLiteral("64,000,000")));
        if (rated) {
            EXPECT_EQ(events[0].amount, dec("-4000"));
            EXPECT_EQ(events[1].amount, dec("-2000"));
        } else {
            EXPECT_FALSE(events[0].amount);
            EXPECT_FALSE(events[1].amount);
        }
        // With rates the cash is 1,000 - 4,000 - 2,000 = -5,000. Without one both runs are left
        // out, and the projection stays at the booked 1,000.
        EXPECT_EQ(calendarCash(b.calendar(), day("2026-07-31")).cash, dec(rated ? "-5000" : "1000"));
    }
}

// The draft, the run and the bill each take 40 out on the same day and share a rank, so neither
// rank nor size can order them. The order then has to be that of the sources, drafts before runs
// before documents, which holds only while the sorting keeps equal events in place.
TEST(CalendarEventsTest, TiesKeepTheOrderOfTheSources) {
    CalendarTestBooks b;
    b.cash("2026-06-25", "-40", EntryStatus::draft);
    b.recurring("Run", "2026-06-25", "40", false);
    b.document(DocumentKind::bill, std::nullopt, "40", b.rent, "2026-06-01", "2026-06-25");
    const std::vector<CalendarEvent> events = b.events("2026-06-25", "2026-06-25");
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].kind, CalendarKind::draft);
    EXPECT_EQ(events[1].kind, CalendarKind::planned);
    EXPECT_EQ(events[2].kind, CalendarKind::due);
}

TEST(CalendarEventsTest, BondsAndDepositsPayTheirIncome) {
    InvestmentBooks b;
    const LocalDate today(2026, 6, 15);
    Holding bond = b.holding("Treasury", InvestmentType::bonds);
    bond.rate = dec("4");
    // The payment dates keep step with the maturity, not with the purchase on 10 January.
    // Six-month steps back from 30 June 2027 reach 30 June 2026, and a three-month step back from
    // the deposit's 31 December reaches 30 September, the last day of a shorter month.
    bond.maturity = day("2027-06-30");
    bond.paymentEveryMonths = 6;
    save(b.books, bond);
    Holding deposit = b.holding("Term deposit", InvestmentType::deposits);
    deposit.rate = dec("3");
    deposit.maturity = day("2026-12-31");
    deposit.paymentEveryMonths = 3;
    save(b.books, deposit);
    b.put(TradeKind::buy, bond, "2026-01-10", "10", "100");
    b.put(TradeKind::buy, deposit, "2026-01-10", "1", "1000");
    const std::vector<CalendarEvent> events =
        calendarEvents(CalendarBooks(b.books, today), day("2026-06-01"), day("2026-12-31"));
    // The letter before the date separates the two kinds of event: "i" for interest and "m" for
    // the principal at maturity. Without it, interest paid on the day of maturity would share the
    // ID of the repayment.
    const CalendarEvent* coupon = find(events, "inv-" + bond.id.toString() + "-i-2026-06-30");
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->title, "Treasury · coupon");
    EXPECT_EQ(coupon->subtitle, "Investments · half-year interest");
    EXPECT_EQ(coupon->action->label, "Open");
    const CalendarEvent* interest = find(events, "inv-" + deposit.id.toString() + "-i-2026-09-30");
    ASSERT_TRUE(interest);
    EXPECT_EQ(interest->title, "Term deposit · interest");
    EXPECT_EQ(interest->subtitle, "Investments · interest");
    const CalendarEvent* matures = find(events, "inv-" + deposit.id.toString() + "-m-2026-12-31");
    ASSERT_TRUE(matures);
    EXPECT_EQ(matures->title, "Term deposit · matures");
    EXPECT_EQ(matures->subtitle, "Investments · paid back");

    // In Arabic a holding's name that opens with a figure sits in its own isolate, so its
    // number stays at its head.
    deposit.name = "12-month deposit · 4.6%";
    save(b.books, deposit);
    // The titles are worded when the events are built, so the language has to be switched around
    // the call. Leaving the lambda ends the Arabic scope, and the titles in the returned list stay
    // Arabic.
    const std::vector<CalendarEvent> arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        return calendarEvents(CalendarBooks(b.books, today), day("2026-12-01"), day("2026-12-31"));
    }();
    const CalendarEvent* named = find(arabic, "inv-" + deposit.id.toString() + "-m-2026-12-31");
    ASSERT_TRUE(named);
    // U+2068 opens the isolate and U+2069 closes it; both have to surround the whole name, the
    // percentage at its end included.
    EXPECT_TRUE(named->title.startsWith(QStringLiteral("\u206812-month deposit · 4.6%\u2069")))
        << named->title.toStdString();
}

TEST(CalendarEventsTest, LastYearsDividendsAreExpectedWhileTheHoldingIsHeld) {
    InvestmentBooks b;
    const LocalDate today(2026, 6, 15);
    const Holding held = b.holding("Shares");
    b.put(TradeKind::buy, held, "2025-01-10", "10", "20");
    InvestmentTrade dividend = b.trade(TradeKind::income, held, "2025-08-05");
    dividend.incomeKind = InvestmentIncomeKind::dividend;
    dividend.amount = dec("60");
    // The expected event's ID is built from last year's trade, so the test keeps what put returns
    // and uses its ID below.
    dividend = b.put(dividend);
    InvestmentTrade spring = b.trade(TradeKind::income, held, "2025-03-05");
    spring.incomeKind = InvestmentIncomeKind::dividend;
    spring.amount = dec("40");
    spring = b.put(spring);
    // This year's spring payment is booked (after last year's and from February on): only
    // August is still expected.
    InvestmentTrade paid = b.trade(TradeKind::income, held, "2026-02-20");
    paid.incomeKind = InvestmentIncomeKind::dividend;
    paid.amount = dec("45");
    b.put(paid);
    // The range covers the whole year, so the spring dividend is missing because it has been paid
    // and not because its date was left out.
    const std::vector<CalendarEvent> events =
        calendarEvents(CalendarBooks(b.books, today), day("2026-01-01"), day("2026-12-31"));
    const CalendarEvent* expected = find(events, "inv-div-" + dividend.id.toString());
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->date, day("2026-08-05"));
    EXPECT_EQ(expected->title, "Shares · dividend");
    EXPECT_EQ(expected->subtitle, "Investments · expected, from last year");
    EXPECT_EQ(*expected->amount, dec("60"));
    EXPECT_FALSE(find(events, "inv-div-" + spring.id.toString()));
    // Sold out, nothing is expected.
    b.put(TradeKind::sell, held, "2026-06-01", "10", "25");
    // The sale of all 10 shares comes before the expected date in August, so the holding is empty
    // by then. The result is only tested for presence, as the list it points into is a temporary.
    EXPECT_FALSE(find(calendarEvents(CalendarBooks(b.books, today), day("2026-01-01"), day("2026-12-31")),
                      "inv-div-" + dividend.id.toString()));
}

TEST(CalendarEventsTest, OpeningAnEventSelectsItsRecordBeforeTheScreen) {
    CalendarTestBooks b;
    const BusinessDocument bill = b.document(DocumentKind::bill, std::nullopt, "75", b.rent, "2026-06-01", "2026-06-20");
    AppStore store(b.books, std::nullopt);
    const std::vector<CalendarEvent> events = calendarEvents(CalendarBooks(b.books, b.today), day("2026-06-20"),
                                                             day("2026-06-20"));
    ASSERT_EQ(events.size(), 1U);
    std::optional<Uuid> focusedWhenShown;
    // The handler notes the selected document at the very moment the screen changes. If the
    // selection were set after the screen, a view built on this signal would find no document to
    // focus, and the value noted here would be empty.
    QObject::connect(&store, &AppStore::screenChanged,
                     [&] { focusedWhenShown = store.state<DocumentsState>().focusDocumentID; });
    ASSERT_TRUE(events[0].open);
    follow(store, *events[0].open);
    EXPECT_EQ(store.screen(), Screen::bills);
    EXPECT_EQ(focusedWhenShown, bill.id);
    // Opening the event and running its action are separate steps: the first leads to the bills
    // screen, the second puts up the payment sheet for the same bill.
    follow(store, events[0].action->run);
    ASSERT_TRUE(store.sheet());
    const auto* payment = std::get_if<sheets::Payment>(&*store.sheet());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->documentID, bill.id);
}

TEST(CalendarEventsTest, TheIndexedCashIsTheLedgersOnEveryDay) {
    const Workspace books = SampleData::demo();
    // CalendarBooks answers from an index it prepares, while the ledger serves as the reference.
    // The two must agree on days before, within and after the demo data's today.
    const CalendarBooks calendar(books, SampleData::demoToday());
    const Ledger ledger = ledgerOf(books);
    // Steps of nine days drift through the weekdays and the days of the month, so the comparison
    // does not keep landing on the same kind of day. Within the loop, day is the date and hides
    // the helper of that name.
    for (LocalDate day(2024, 12, 1); day <= LocalDate(2027, 1, 31); day = day.addingDays(9)) {
        SCOPED_TRACE(day.toString());
        EXPECT_EQ(calendar.cashOn(day), ledger.cash(day));
    }
}

} // namespace
} // namespace kelvo::calendar_events_test
