/*
 * Checks which reminders fall between a given day and a look-ahead in days, and what each one
 * says. Every test sets up books and a ReminderSettings, calls reminders() and compares ids, days
 * and amounts. A kind of reminder is off until its setting is filled in, so each test turns on
 * only what it examines. The ids are built from the record, the term or date and the lead days,
 * which makes them repeatable and lets the tests check content and order together.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentFigures.h"
#include "core/planning/Reminders.h"
#include "core/records/Holding.h"
#include "core/records/RecurringItem.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Keeps the list's order, so comparing ids also checks how the reminders are sorted.
std::vector<std::string> ids(const std::vector<Reminder>& list) {
    std::vector<std::string> result;
    for (const Reminder& r : list) result.push_back(r.id);
    return result;
}

TEST(RemindersTest, NoSettingsNoReminders) {
    test::PlanningBooks b;
    // Due five days after the day asked about, so it would be reminded of if invoices were
    // switched on.
    b.books.documents.append(b.document(DocumentKind::invoice, "100", "2025-03-01", "2025-03-15"));
    EXPECT_TRUE(reminders(AnalyticsBooks(b.books), ReminderSettings{}, day("2025-03-10"), 60).empty());
}

TEST(RemindersTest, InvoiceLeadDaysAndTheOverdueDay) {
    test::PlanningBooks b;
    const Uuid acme = b.contact("Acme");
    const BusinessDocument invoice = b.document(DocumentKind::invoice, "100", "2025-03-01", "2025-03-15", acme);
    b.books.documents.append(invoice);
    ReminderSettings settings;
    // Lead days count back from the due date of 15 March: 3 gives the 12th, 0 the day itself and
    // -1 the day after, which turns the reminder into an overdue one. The set iterates from -1
    // upwards, but the result is ordered by day, so the overdue reminder comes last.
    settings.invoices = std::set<std::int64_t>{3, 1, 0, -1};
    const AnalyticsBooks books(b.books);
    const auto list = reminders(books, settings, day("2025-03-10"), 60);
    // The 0 stands where a payment plan would put its term number; this invoice has no plan.
    const std::string base = invoice.id.toString() + ".0.";
    EXPECT_EQ(ids(list), (std::vector<std::string>{"due." + base + "3", "due." + base + "1", "due." + base + "0",
                                                   "overdue." + base + "-1"}));
    EXPECT_EQ(list[0].day, day("2025-03-12"));
    EXPECT_EQ(list[3].day, day("2025-03-16"));
    EXPECT_EQ(list[3].kind, Reminder::Kind::invoiceOverdue);
    EXPECT_EQ(list[0].name, "Acme");
    EXPECT_EQ(list[0].amount, Money(dec("100"), CurrencyCode::usd()));
    // On 16 March only the reminder of that very day is left, and a day later there is none. A
    // reminder whose day has passed is dropped and not shown late.
    EXPECT_EQ(ids(reminders(books, settings, day("2025-03-16"), 60)),
              std::vector<std::string>{"overdue." + base + "-1"});
    EXPECT_TRUE(reminders(books, settings, day("2025-03-17"), 60).empty());
}

// A sales tax code "VAT" paying into "Sales Tax Payable", filed on `filing`.
TaxCode filedVat(test::PlanningBooks& b, FilingSchedule filing) {
    TaxCode vat;
    vat.id = Uuid::random();
    vat.code = "VAT";
    vat.name = "Sales tax";
    // Codes made by this helper for the same books share one payable account, which the test with
    // two codes relies on.
    vat.payableAccountID = b.account("Sales Tax Payable").id;
    vat.filing = filing;
    // The books get their own copy, so a caller that changes the returned code must write it back
    // with replace.
    b.books.taxCodes.append(vat);
    return vat;
}

TEST(RemindersTest, TaxDeadlineFoundThroughTheLookAhead) {
    test::PlanningBooks b;
    const TaxCode vat = filedVat(b, FilingSchedule{FilingSchedule::Every::yearly, 6, 5});
    ReminderSettings settings;
    settings.tax = std::set<std::int64_t>{7, 1};
    // The deadline lies beyond the 60 days, which end on 1 May, but its reminder seven days
    // earlier, on 29 April, lies within them. The search must therefore look for deadlines past
    // the window by the longest lead. The reminder one day ahead, on 5 May, is outside it, so a
    // single entry remains.
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-02"), 60); // due 6 May: 65 days
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, "tax." + vat.id.toString() + ".2025-05-06.7");
    EXPECT_EQ(list[0].day, day("2025-04-29"));
    // Nothing has been posted to the payable account, so the amount is absent and not a zero sum.
    EXPECT_FALSE(list[0].amount);
    EXPECT_EQ(list[0].number, "VAT");
}

// What a code owes today falls due on its next deadline only: the later deadlines in the
// look-ahead are reminded of with no amount.
TEST(RemindersTest, WhatIsOwedTodayIsOnTheNextDeadlineOnly) {
    test::PlanningBooks b;
    filedVat(b, FilingSchedule{FilingSchedule::Every::monthly, 1, 1});
    // The credit of 1333 on the payable account is what is owed. The window runs to 9 May and so
    // holds two deadlines, 1 April and 1 May.
    b.post("2025-03-05", {{"Bank", "1333"}, {"Sales Tax Payable", "-1333"}});
    ReminderSettings settings;
    settings.tax = std::set<std::int64_t>{0};
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), 60);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].day, day("2025-04-01"));
    EXPECT_EQ(list[0].amount, Money(dec("1333"), CurrencyCode::usd()));
    EXPECT_EQ(list[1].day, day("2025-05-01"));
    EXPECT_FALSE(list[1].amount);
}

// A second code on the same payable account files the same return: the balance is reminded of
// once, on the deadline of the code that stands for the account.
TEST(RemindersTest, TwoCodesOnOneAccountRemindOfItsBalanceOnce) {
    test::PlanningBooks b;
    const TaxCode vat = filedVat(b, FilingSchedule{FilingSchedule::Every::monthly, 1, 1});
    // Built by the same helper, so it points at the same payable account, but it is due on the
    // 10th and not the 1st.
    TaxCode gst = filedVat(b, FilingSchedule{FilingSchedule::Every::monthly, 10, 1});
    gst.code = "GST";
    // Index 1 is the second code added; without this line the books would keep it under the name
    // "VAT".
    b.books.taxCodes.replace(1, gst);
    b.post("2025-03-05", {{"Bank", "1333"}, {"Sales Tax Payable", "-1333"}});
    ReminderSettings settings;
    settings.tax = std::set<std::int64_t>{0};
    // The 25 days end on 14 April, which leaves exactly one deadline per code: the 1st and the
    // 10th.
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-20"), 25);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "tax." + vat.id.toString() + ".2025-04-01.0");
    EXPECT_EQ(list[0].amount, Money(dec("1333"), CurrencyCode::usd()));
    EXPECT_EQ(list[1].id, "tax." + gst.id.toString() + ".2025-04-10.0");
    EXPECT_FALSE(list[1].amount) << "the shared balance is owed once";
}

TEST(RemindersTest, RecurringRunsAtMostThreeAndOnlyThoseThatAsk) {
    test::PlanningBooks b;
    RecurringItem draft = b.item("Draft", "100", "2025-01-05");
    RecurringItem recorded = b.item("Recorded", "100", "2025-01-05");
    // Only the item left on its default action reminds. One that is recorded when due, or is
    // paused, stays silent although its dates are the same.
    recorded.dueAction = DueAction::record;
    RecurringItem paused = b.item("Paused", "100", "2025-01-05");
    paused.isPaused = true;
    for (const RecurringItem& i : {draft, recorded, paused}) b.books.recurring.append(i);
    ReminderSettings settings;
    settings.recurring = std::set<std::int64_t>{0};
    // A year ahead holds many more monthly runs, but the list stops after three: 5 March, 5 April
    // and 5 May. Runs before the day asked about don't use up that limit.
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-01"), 365);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, "repeat." + draft.id.toString() + ".2025-03-05.0");
    EXPECT_EQ(list[0].kind, Reminder::Kind::recurringDraft);
    EXPECT_EQ(list[2].due, day("2025-05-05"));
}

TEST(RemindersTest, InvestmentEventsFoldIncomeIntoMaturityAndPricesGoStale) {
    test::PlanningBooks b;
    // Pays interest every six months, so its last payment falls on the maturity date. The two
    // become one reminder: 1000 of principal plus 1000 × 5% × 6/12 = 25 gives 1025.
    Holding bondHolding = b.holdingBought("Bond", InvestmentType::bonds, "2024-09-20", "1000", "100");
    bondHolding.rate = dec("5");
    bondHolding.maturity = day("2025-03-20");
    bondHolding.paymentEveryMonths = 6;
    // Matures a year later, so on 20 March it only pays its quarterly interest. The next payment,
    // on 20 June, is past the window.
    Holding note = b.holdingBought("Note", InvestmentType::bonds, "2024-09-20", "400", "100");
    note.rate = dec("5");
    note.maturity = day("2026-03-20");
    note.paymentEveryMonths = 3;
    Holding shares = b.holdingBought("Shares", InvestmentType::stocks, "2024-09-20", "10", "10");
    // The last price is 31 days old on 10 March, which is enough to ask for a new one.
    shares.prices = {{day("2025-02-07"), dec("12"), std::nullopt}};
    Holding fund = b.holdingBought("Fund", InvestmentType::funds, "2024-09-20", "10", "10");
    fund.prices = {{day("2025-02-06"), dec("12"), std::nullopt}};
    fund.valuation = InvestmentValuation::cost; // valued at cost: its price never goes stale
    // The variables are edited copies, so the whole list is replaced to bring the rates, dates and
    // prices into the books.
    b.books.holdings = {bondHolding, note, shares, fund};
    const Uuid bond = bondHolding.id;
    const Uuid other = note.id;
    ReminderSettings settings;
    settings.investments = std::set<std::int64_t>{0};
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), 60);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, "price." + shares.id.toString() + ".2025-02-07");
    // Both reminders fall on 20 March and their ids contain random holding ids, so either may come
    // first. They are told apart by kind, not by position.
    const Reminder& maturity = list[1].kind == Reminder::Kind::maturity ? list[1] : list[2];
    const Reminder& income = list[1].kind == Reminder::Kind::maturity ? list[2] : list[1];
    EXPECT_EQ(maturity.id, "inv." + bond.toString() + ".m.2025-03-20.0");
    EXPECT_EQ(maturity.amount, Money(dec("1025"), CurrencyCode::usd()));
    EXPECT_EQ(income.id, "inv." + other.toString() + ".i.2025-03-20.0");
}

TEST(RemindersTest, MonthCloseDayIsClampedAndSkipsClosedMonths) {
    test::PlanningBooks b;
    ReminderSettings settings;
    // February has no 31st, so the reminder moves to its last day, the 28th. It asks to close the
    // month before, hence the due date of 31 January, while the id carries the month in which it
    // appears.
    settings.closeDay = 31;
    auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-02-01"), 60);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].day, day("2025-02-28"));
    EXPECT_EQ(list[0].id, "close.2025-02-01");
    EXPECT_EQ(list[0].due, day("2025-01-31"));
    // Below the range the day is raised to the 1st, which is also the first day of the window and
    // still counts.
    settings.closeDay = -3;
    EXPECT_EQ(reminders(AnalyticsBooks(b.books), settings, day("2025-02-01"), 60)[0].day, day("2025-02-01"));
    settings.closeDay = 5;
    // 5 February has already passed, and the reminder of 5 March would be for February, which is
    // closed through its last day.
    b.books.closedThrough = day("2025-02-28");
    EXPECT_TRUE(reminders(AnalyticsBooks(b.books), settings, day("2025-02-10"), 60).empty());
}

TEST(RemindersTest, HugeLeadDaysAndHorizonsStayWithinTheCalendar) {
    test::PlanningBooks b;
    b.books.documents.append(b.document(DocumentKind::bill, "100", "2025-03-01", "2025-03-15"));
    TaxCode vat;
    vat.id = Uuid::random();
    vat.filing = FilingSchedule{FilingSchedule::Every::monthly, 6, 1};
    b.books.taxCodes.append(vat);
    b.books.recurring.append(b.item("Draft", "100", "2025-01-05"));
    ReminderSettings settings;
    // Five million days either way from a due date leads far outside the years a date can hold, so
    // these leads must be dropped without overflowing. Only the lead of 0 can give a reminder
    // here.
    const std::set<std::int64_t> huge{0, 5'000'000, -5'000'000};
    settings.bills = huge;
    settings.recurring = huge;
    settings.closeDay = 1'000'000;
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), 10);
    // The window ends on 20 March. The next run is on 5 April, and the close day is cut to 31
    // March, so both miss it.
    ASSERT_EQ(list.size(), 1u); // the bill on its due date; the next run and the close days lie past the window
    EXPECT_EQ(list[0].kind, Reminder::Kind::bill);
    // Four billion days doesn't fit in 32 bits; a narrower type on the way would wrap round and
    // could empty the list.
    EXPECT_FALSE(reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), 4'000'000'000).empty());
    settings.tax = huge;
    // Combines a window that ends before it starts with the huge leads on the tax code. Only the
    // absence of an exception matters, so the result is discarded.
    EXPECT_NO_THROW((void)reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), -5));
}

TEST(RemindersTest, OnlyOpenIssuedInvoicesAndBillsRemindOfTheirTerms) {
    test::PlanningBooks b;
    ReminderSettings settings;
    settings.bills = std::set<std::int64_t>{0};
    settings.invoices = std::set<std::int64_t>{0};
    // Quotes are switched on as well, so the accepted document below has to stay silent under that
    // setting too.
    settings.quotes = std::set<std::int64_t>{0};
    // Three terms of 30, the first paid: terms 2 and 3 remind, each on its own due date.
    BusinessDocument plan = b.document(DocumentKind::invoice, "90", "2025-03-01", "2025-03-11");
    plan.plan = evenPlan(dec("90"), 3, day("2025-03-11"), PlanInterval::month, CurrencyCode::usd(), PlanBilling::upFront);
    // Covers the first term of 30 exactly, so no reminder is left for 11 March although that day
    // is inside the window.
    plan.payments.push_back(Payment{Uuid::random(), day("2025-03-05"), dec("30"), dec("1"), Uuid::random(), Uuid::random()});
    b.books.documents.append(plan);
    // None of these reminds as a bill or an invoice; the contact id that matches no contact
    // names the bill by its number.
    BusinessDocument credit = b.document(DocumentKind::invoice, "20", "2025-03-01", "2025-03-12");
    credit.creditFor = plan.id;
    BusinessDocument draft = b.document(DocumentKind::invoice, "20", "2025-03-01", "2025-03-12");
    draft.status = DocumentStatus::draft;
    BusinessDocument voided = b.document(DocumentKind::invoice, "20", "2025-03-01", "2025-03-12");
    voided.status = DocumentStatus::voided;
    BusinessDocument accepted = b.document(DocumentKind::invoice, "20", "2025-03-01", "2025-03-12");
    accepted.quoteStatus = QuoteStatus::accepted;
    const BusinessDocument bill = b.document(DocumentKind::bill, "40", "2025-03-01", "2025-03-11", Uuid::random());
    // The first four would each fall due on 12 March, inside the window, so any that slipped
    // through would add an id to the list.
    for (const BusinessDocument& d : {credit, draft, voided, accepted, bill}) b.books.documents.append(d);
    const auto list = reminders(AnalyticsBooks(b.books), settings, day("2025-03-10"), 90);
    const std::string term = plan.id.toString() + ".";
    // On the same day and due date, "bill." sorts before "due.".
    EXPECT_EQ(ids(list), (std::vector<std::string>{"bill." + bill.id.toString() + ".0.0", "due." + term + "2.0",
                                                   "due." + term + "3.0"}));
    // The contact id is random and matches nobody, so the document's number takes the place of the
    // name.
    EXPECT_EQ(list[0].name, "BILL-1");
    EXPECT_EQ(list[1].due, day("2025-04-11"));
    EXPECT_EQ(list[2].due, day("2025-05-11"));
    // Term numbers count from 1 here and in the ids, and the paid term still counts, so the first
    // open one is 2 of 3.
    EXPECT_EQ(list[1].number, "INV-1 · 2/3");
}

} // namespace
} // namespace kelvo
