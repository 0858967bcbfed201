/*
 * Checks the figures kept per contact: what is open, overdue, invoiced and billed, how fast
 * invoices are paid and when something last happened. Documents and entries are put into planning
 * books, and the result of summary for one contact is compared with worked amounts and with the
 * same contact's row from summaries. The rules that turn a summary into a direction or a group are
 * tested on summaries filled in by hand.
 */
#include <gtest/gtest.h>

#include "core/analytics/ContactSummaries.h"
#include "core/records/Contact.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

Payment payment(const char* date, const char* amount) {
    return Payment{Uuid::random(), day(date), dec(amount), dec("1"), {}, {}};
}

TEST(ContactSummariesTest, ContactWithoutRecordsHasZerosAndNoDates) {
    test::PlanningBooks b;
    const Uuid id = b.contact("Quiet");
    const ContactSummary s = summary(AnalyticsBooks(b.books), b.books.contacts.back(), day("2025-05-01"));
    EXPECT_EQ(s, ContactSummary{});
    // A contact without records still has a row here; `at` would throw if it were left out.
    EXPECT_EQ(summaries(AnalyticsBooks(b.books), day("2025-05-01")).at(id), ContactSummary{});
}

TEST(ContactSummariesTest, FiguresOfOpenSettledAndForeignDocuments) {
    test::PlanningBooks b;
    // With April as the first month, the year containing 2025-05-01 begins on 2025-04-01.
    b.books.tax.fiscalYearStartMonth = 4;
    const Uuid acme = b.contact("Acme");
    BusinessDocument foreign = b.document(DocumentKind::invoice, "101.25", "2025-04-01", "2025-04-10", acme);
    foreign.currency = CurrencyCode::eur();
    // The amount is divided by the rate: 101.25 / 2 is 50.625, which becomes 50.63.
    foreign.rate = dec("2");
    BusinessDocument paid = b.document(DocumentKind::invoice, "80", "2025-03-31", "2025-04-30", acme);
    // Two halves settle the 80. The time to pay runs from the issue on 31 March to the last
    // payment on 10 April, hence the 10 days below.
    paid.payments = {payment("2025-04-05", "40"), payment("2025-04-10", "40")};
    BusinessDocument credit = b.document(DocumentKind::invoice, "30", "2025-04-20", "2025-04-20", acme);
    credit.creditFor = paid.id;
    BusinessDocument draft = b.document(DocumentKind::invoice, "500", "2025-06-01", "2025-06-01", acme);
    draft.status = DocumentStatus::draft;
    BusinessDocument bill = b.document(DocumentKind::bill, "40", "2025-04-02", "2025-06-01", acme);
    for (const BusinessDocument& d : {foreign, paid, credit, draft, bill}) b.books.documents.append(d);
    JournalEntry entry = b.entry("2025-05-03", {{"Bank", "5"}, {"Sales", "-5"}});
    entry.lines[1].contactID = acme;
    b.books.entries.append(entry);

    const AnalyticsBooks books(b.books);
    const ContactSummary s = summary(books, b.books.contacts.back(), day("2025-05-01"));
    // The credit note lowers what was invoiced this year but not this figure, which would
    // otherwise be 20.63. The draft of 500 counts nowhere.
    EXPECT_EQ(s.receivable, dec("50.63"));
    EXPECT_EQ(s.payable, dec("40"));
    EXPECT_EQ(s.overdueCount, 1);
    EXPECT_EQ(s.overdueReceivable, dec("50.63"));
    EXPECT_EQ(s.invoicedThisYear, dec("20.63")); // 50.63 less the credit note's 30; March is last year
    EXPECT_EQ(s.billedThisYear, dec("40"));
    EXPECT_EQ(s.averageDaysToPay, dec("10")); // the settled invoice (10 days); the credit note has no payment
    // The entry names the contact on a line only and is dated two days after the asked day, yet it
    // counts.
    EXPECT_EQ(s.lastActivity, day("2025-05-03"));
    EXPECT_EQ(s.openBalance(), dec("90.63"));
    EXPECT_EQ(s.direction(Contact::Kind::customer), ContactDirection::both);
    EXPECT_EQ(summaries(books, day("2025-05-01")).at(acme), s);
}

TEST(ContactSummariesTest, DirectionsAndGroups) {
    ContactSummary s;
    s.payable = dec("40");
    // An open balance outranks the kind: a customer who is owed 40 is on the payable side and is
    // also listed among the vendors.
    EXPECT_EQ(s.direction(Contact::Kind::customer), ContactDirection::payable);
    EXPECT_TRUE(includes(ContactGroup::customers, Contact::Kind::customer, s));
    EXPECT_TRUE(includes(ContactGroup::vendors, Contact::Kind::customer, s));
    EXPECT_EQ(balance(ContactGroup::vendors, s), dec("40"));
    const ContactSummary none;
    // With nothing open, the kind alone decides.
    EXPECT_EQ(none.direction(Contact::Kind::vendor), ContactDirection::payable);
    EXPECT_EQ(none.direction(Contact::Kind::customer), ContactDirection::receivable);
    EXPECT_EQ(none.direction(Contact::Kind::both), ContactDirection::both);
    EXPECT_FALSE(includes(ContactGroup::vendors, Contact::Kind::customer, none));
    EXPECT_FALSE(includes(ContactGroup::customers, Contact::Kind::vendor, none));
}

TEST(ContactSummariesTest, StrayFiscalStartMonthCountsFromJanuary) {
    test::PlanningBooks b;
    b.books.tax.fiscalYearStartMonth = 14;
    const Uuid acme = b.contact("Acme");
    b.books.documents.append(b.document(DocumentKind::invoice, "10", "2025-01-01", "2025-01-01", acme));
    b.books.documents.append(b.document(DocumentKind::invoice, "10", "2024-12-31", "2025-01-01", acme));
    // Month 14 does not exist, so the year starts on 1 January: the invoice of that day counts and
    // the one of the day before does not, giving 10 and not 20.
    EXPECT_EQ(summary(AnalyticsBooks(b.books), b.books.contacts.back(), day("2025-03-01")).invoicedThisYear, dec("10"));
}

} // namespace
} // namespace kelvo
