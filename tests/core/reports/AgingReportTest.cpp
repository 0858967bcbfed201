/*
 * Checks the aging report, which spreads the open balances of invoices or bills over age buckets
 * at an as-of date. Each test fills a set of books, builds the report and compares rows by id,
 * with a missing cell kept distinct from a zero. Document rows sum into contact rows and these
 * into the total; overpaid documents move to a credits section of their own. Amounts in a foreign
 * currency are divided by the document's rate, and the rounding must still leave the buckets equal
 * to the converted balance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/reports/AgingReport.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::rowIDs;
using Books = test::ReportBooks;

// Looks a row up by an id that the report must hold. The result refers into report.rows, so the
// report has to outlive it.
const ReportRow& row(const Report& report, const std::string& id) {
    return *std::ranges::find(report.rows, id, &ReportRow::id);
}

// Builds the expected values of a row in column order, buckets first and the total last. A nullopt
// stays a missing cell, which is not equal to 0.
ReportValues cells(std::initializer_list<std::optional<const char*>> texts) {
    ReportValues values;
    for (const auto& t : texts) values.push_back(t ? std::optional(dec(*t)) : std::nullopt);
    return values;
}

constexpr auto none = std::nullopt;

// Four documents are each left out for a different reason: the wrong kind, issued after the as-of
// date, still a draft, and paid in full.
TEST(AgingReportTest, BooksWithoutOpenDocumentsHoldOnlyTheTotal) {
    Books b;
    const Uuid customer = b.contact("Ann");
    b.document(DocumentKind::bill, "BILL-1", customer, "2024-06-01", "2024-06-10", "50");
    b.document(DocumentKind::invoice, "INV-LATE", customer, "2024-07-02", "2024-07-10", "50");
    BusinessDocument draft = b.document(DocumentKind::invoice, "INV-D", customer, "2024-06-01", "2024-06-10", "50");
    draft.status = DocumentStatus::draft;
    // The draft was changed on a local copy, so replace is what brings the new status into the
    // books.
    b.replace(draft);
    BusinessDocument paid = b.document(DocumentKind::invoice, "INV-P", customer, "2024-06-01", "2024-06-10", "50");
    paid.payments = {Books::payment("2024-06-20", "50")};
    b.replace(paid);
    const Report report = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    EXPECT_EQ(rowIDs(report), std::vector<std::string>{"total"});
    // The total row shows zeros where contact and document rows would leave cells missing.
    EXPECT_EQ(report.rows[0].values, cells({"0", "0", "0", "0", "0", "0"}));
    ASSERT_EQ(report.columns.size(), 6U);
    EXPECT_EQ(report.columns[5].label, "Total");
    EXPECT_EQ(report.columns[1].label, "1–30 days");
    EXPECT_EQ(report.kind, ReportKind::receivablesAging);
}

// The due dates lie on both sides of two bucket edges: 30 and 31 days late fall in buckets 1 and
// 2, 90 and 91 in buckets 3 and 4.
TEST(AgingReportTest, BucketsAtThirtyAndNinetyDaysAndForeignCurrency) {
    Books b;
    const Uuid ann = b.contact("Ann");
    const Uuid bob = b.contact("Bob");
    b.document(DocumentKind::invoice, "INV-30", bob, "2024-04-01", "2024-05-31", "10"); // 30 days late
    b.document(DocumentKind::invoice, "INV-31", bob, "2024-04-01", "2024-05-30", "20"); // 31 days late
    b.document(DocumentKind::invoice, "INV-90", ann, "2024-03-01", "2024-04-01", "40"); // 90 days late
    b.document(DocumentKind::invoice, "INV-91", ann, "2024-03-01", "2024-03-31", "80"); // 91 days late
    BusinessDocument euro =
        b.document(DocumentKind::invoice, "INV-EUR", ann, "2024-06-01", "2024-07-30", "100", CurrencyCode::eur());
    euro.rate = dec("1.2");
    b.replace(euro);
    const Report report = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    EXPECT_EQ(rowIDs(report).front(), "contact." + ann.toString()) << "contacts by name";
    // The euro invoice is not yet due and converts to 100 / 1.2 = 83.33 in Current. With 40 and 80
    // from the two older invoices, Ann's total is 203.33.
    EXPECT_EQ(row(report, "contact." + ann.toString()).values, cells({"83.33", none, none, "40", "80", "203.33"}));
    EXPECT_EQ(row(report, "contact." + bob.toString()).values, cells({none, "10", "20", none, none, "30"}));
    EXPECT_EQ(row(report, "total").values, cells({"83.33", "10", "20", "40", "80", "233.33"}));
    const ReportRow& doc = row(report, "doc." + euro.id.toString());
    EXPECT_EQ(doc.label, "INV-EUR");
    EXPECT_EQ(doc.documentID, euro.id);
    EXPECT_EQ(doc.indent, 1);

    // A rate of zero cannot divide, so the amount stays at 100 unconverted. Column 5 is the total
    // after the five buckets.
    euro.rate = dec("0");
    b.replace(euro);
    const Report unconverted = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    EXPECT_EQ(unconverted.value("doc." + euro.id.toString(), 5), dec("100"));
}

TEST(AgingReportTest, PlanTermsAgeByTheirOwnDueDatesAndTheRoundingCentGoesLast) {
    Books b;
    const Uuid ann = b.contact("Ann");
    BusinessDocument inv =
        b.document(DocumentKind::invoice, "INV-8", ann, "2024-01-01", "2024-06-30", "100", CurrencyCode::eur());
    inv.rate = dec("3");
    inv.plan = Books::plan(
        PlanBilling::upFront,
        {{"2024-04-15", "33.33", nullptr}, {"2024-05-15", "33.33", nullptr}, {"2024-06-30", "33.34", nullptr}});
    b.replace(inv);
    const Report report = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    // Terms 76, 46 and 0 days late; 11.11 each converted, 33.33 as the converted balance.
    EXPECT_EQ(row(report, "doc." + inv.id.toString()).values, cells({"11.11", none, "11.11", "11.11", none, "33.33"}));
    // The row carries the due date of the earliest open term, not the document's own due date of
    // June 30.
    EXPECT_EQ(row(report, "doc." + inv.id.toString()).date, day("2024-04-15"));

    inv.payments = {Books::payment("2024-02-01", "0.01")};
    b.replace(inv);
    const Report paid = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    // Balance 99.99 converts to 33.33; the terms give 11.11 + 11.11 + 11.11 = 33.33.
    EXPECT_EQ(row(paid, "doc." + inv.id.toString()).values.back(), dec("33.33"));

    // By invoice date the terms no longer matter: the whole balance ages from January 1, 181 days
    // before the as-of date, and lands in the last of four buckets. There is no Current bucket, so
    // the row has five cells instead of six.
    const auto byIssue = AgingOptions::make(AgingOptions::AgeBy::invoiceDate, 4, AgingOptions::Length::days30, true);
    const Report issued = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), byIssue);
    EXPECT_EQ(row(issued, "doc." + inv.id.toString()).values, cells({none, none, none, "33.33", "33.33"}));
}

// The total cell comes from converting the whole balance once, while the bucket cells come from
// converting each term. The difference is settled in the bucket with the highest index that holds
// an amount, so that the row still adds up.
TEST(AgingReportTest, ConvertedTermsThatMissACentPutItInTheLatestFilledBucket) {
    Books b;
    const Uuid ann = b.contact("Ann");
    BusinessDocument inv =
        b.document(DocumentKind::invoice, "INV-9", ann, "2024-01-01", "2024-06-30", "100", CurrencyCode::eur());
    inv.rate = dec("3");
    inv.plan = Books::plan(PlanBilling::upFront, {{"2024-04-15", "50", nullptr}, {"2024-06-30", "50", nullptr}});
    b.replace(inv);
    const Report report = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    // 100 / 3 = 33.33, while each term converts to 16.67: the cent goes back into the older bucket.
    EXPECT_EQ(row(report, "doc." + inv.id.toString()).values, cells({"16.67", none, none, "16.66", none, "33.33"}));
}

TEST(AgingReportTest, CreditsAreListedApart) {
    Books b;
    const Uuid ann = b.contact("Ann");
    const Uuid bob = b.contact("Bob");
    b.document(DocumentKind::invoice, "INV-1", ann, "2024-06-01", "2024-06-20", "100");
    // Paying 50 on 30 leaves -20, and 15 on 10 leaves -5. These two make up the credits total of
    // -25.
    BusinessDocument over = b.document(DocumentKind::invoice, "INV-2", ann, "2024-06-01", "2024-06-20", "30");
    over.payments = {Books::payment("2024-06-10", "50")};
    b.replace(over);
    BusinessDocument bobs = b.document(DocumentKind::invoice, "INV-3", bob, "2024-06-01", "2024-06-20", "10");
    bobs.payments = {Books::payment("2024-06-10", "15")};
    b.replace(bobs);
    const Report report = agingReport(b.books, DocumentKind::invoice, day("2024-06-30"), AgingOptions::standard());
    // Bob has only a credit, so he gets no contact row above. The id of INV-1 was not kept, so it
    // is read back from its row.
    EXPECT_EQ(rowIDs(report),
              (std::vector<std::string>{"contact." + ann.toString(), "doc." + report.rows[1].documentID->toString(),
                                        "owed", "credits", "doc." + over.id.toString(), "doc." + bobs.id.toString(),
                                        "credits.total", "total"}));
    // INV-1 is 10 days late and is all that is owed; the credits do not reduce any bucket.
    EXPECT_EQ(row(report, "owed").values, cells({"0", "100", "0", "0", "0", "100"}));
    EXPECT_EQ(row(report, "doc." + over.id.toString()).values, cells({none, none, none, none, none, "-20"}));
    EXPECT_EQ(row(report, "doc." + over.id.toString()).argument, "Ann");
    EXPECT_EQ(row(report, "credits.total").values, cells({none, none, none, none, none, "-25"}));
    // The balance is 100 owed less 25 in credits. It fills only the last column, because credits
    // have no age.
    EXPECT_EQ(row(report, "total").values, cells({none, none, none, none, none, "75"}));
    EXPECT_EQ(row(report, "total").label, "Balance");
    EXPECT_EQ(report.agingOwedRow()->id, "owed");

    // The overdue figure counts just the one late invoice at its full 100, with no credit taken
    // off.
    const AgingOverdue overdue = agingOverdue(b.books, DocumentKind::invoice, day("2024-06-30"));
    EXPECT_EQ(overdue.amount, dec("100"));
    EXPECT_EQ(overdue.documents, 1);
}

TEST(AgingReportTest, MissingContactsGroupUnderNoContact) {
    Books b;
    // This id belongs to no contact in the books, unlike the next bill, which names none at all.
    // Both get the same label but keep separate rows.
    const Uuid gone = Uuid::random();
    b.document(DocumentKind::bill, "B-2", gone, "2024-06-01", "2024-06-25", "5");
    b.document(DocumentKind::bill, "B-1", std::nullopt, "2024-06-01", "2024-06-20", "7");
    b.document(DocumentKind::bill, "B-3", b.contact("Zed"), "2024-06-01", "2024-07-20", "1");
    const auto hidden = AgingOptions::make(AgingOptions::AgeBy::dueDate, 4, AgingOptions::Length::days30, false);
    const Report report = agingReport(b.books, DocumentKind::bill, day("2024-06-30"), hidden);
    EXPECT_EQ(report.kind, ReportKind::payablesAging);
    // With documents hidden, three contact rows and the total remain. The assertion also guards
    // the indexing below.
    ASSERT_EQ(report.rows.size(), 4U);
    EXPECT_EQ(report.rows[1].id, "contact." + gone.toString());
    EXPECT_EQ(report.rows[1].label, "No contact");
    // The fallback label is text to translate, while Zed's row holds a real name that must be
    // shown as it is.
    EXPECT_TRUE(report.rows[1].translate);
    EXPECT_EQ(report.rows[2].id, "contact.none");
    EXPECT_FALSE(report.rows[0].translate);
}

} // namespace
} // namespace kelvo
