/*
 * Checks how a payment from or to a contact gets a proposed category and a list of documents it
 * may settle. The contact's entries are considered first, the newest with a fitting line winning,
 * and its documents decide only when no entry fits. The flag passed along is the direction: true
 * for money in, which looks at income accounts and invoices, false for money out, which looks at
 * expense accounts and bills.
 */
#include <gtest/gtest.h>

#include "core/banking/CategorySuggestion.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

class CategorySuggestionTest : public ::testing::Test {
protected:
    WorkspaceBooks b;
    Uuid customer = Uuid::random();
    Uuid other = Uuid::random();
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account receivable = b.account("1100", "Accounts Receivable", AccountType::asset);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account services = b.account("4100", "Services", AccountType::income);
    Account rent = b.account("6000", "Rent", AccountType::expense);
    Account office = b.account("6100", "Office", AccountType::expense);

    // Reduces documents to their ids, so a comparison covers which ones are listed and in what
    // order.
    std::vector<Uuid> ids(const std::vector<BusinessDocument>& documents) {
        std::vector<Uuid> result;
        for (const BusinessDocument& d : documents) result.push_back(d.id);
        return result;
    }
};

TEST_F(CategorySuggestionTest, NoContactSuggestsNothing) {
    b.post("2024-03-01", {{bank, "10", "0"}, {sales, "0", "10"}}, EntryStatus::posted, customer);
    b.document(DocumentKind::invoice, customer, "10", sales);
    // Both searches need a contact: an entry and an invoice exist, but without a contact they are
    // not considered.
    EXPECT_EQ(usualCategory(b.books, std::nullopt, true), std::nullopt);
    EXPECT_TRUE(openDocuments(b.books, std::nullopt, true, dec("10"), CurrencyCode::usd()).empty());
}

TEST_F(CategorySuggestionTest, LatestEntryWithALineOfTheDirectionDecides) {
    b.post("2024-01-10", {{bank, "10", "0"}, {services, "0", "10"}}, EntryStatus::void_, customer);
    b.post("2024-02-01", {{receivable, "10", "0"}, {sales, "0", "10"}}, EntryStatus::posted, customer);
    b.post("2024-02-01", {{receivable, "10", "0"}, {services, "0", "10"}}, EntryStatus::posted, customer);
    b.post("2024-03-01", {{bank, "10", "0"}, {receivable, "0", "10"}}, EntryStatus::posted, customer);
    b.post("2024-04-01", {{bank, "10", "0"}, {services, "0", "10"}}, EntryStatus::posted, other);
    // The newest entry pays the receivable; of the two of 1 February the first stored wins.
    EXPECT_EQ(usualCategory(b.books, customer, true), sales.id);
    // Nothing posted for this contact so far touches an expense account, so money out has no
    // answer.
    EXPECT_EQ(usualCategory(b.books, customer, false), std::nullopt);

    // Drafts count too, and the first expense line decides rather than the largest: Office at 3
    // wins over Rent at 4.
    b.post("2024-05-01", {{office, "3", "0"}, {rent, "4", "0"}, {bank, "0", "7"}}, EntryStatus::draft, customer);
    EXPECT_EQ(usualCategory(b.books, customer, false), office.id);
    // Void entries count as well. The voided one of 10 January lost above because of its date, not
    // its status.
    b.post("2024-06-01", {{bank, "10", "0"}, {services, "0", "10"}}, EntryStatus::void_, customer);
    EXPECT_EQ(usualCategory(b.books, customer, true), services.id);
}

TEST_F(CategorySuggestionTest, WithoutEntriesTheNewestDocumentDecidesAlone) {
    BusinessDocument older = b.document(DocumentKind::bill, customer, "10", rent, "2024-01-01");
    BusinessDocument newest = b.document(DocumentKind::bill, customer, "10", office, "2024-03-01");
    b.document(DocumentKind::bill, customer, "10", rent, "2024-02-01");
    b.document(DocumentKind::invoice, customer, "10", sales, "2024-06-01");
    // A draft bill still decides: dated 1 March, it is newer than the bills stored before and
    // after it.
    newest.status = DocumentStatus::draft;
    newest.quoteStatus = QuoteStatus::open;
    b.replaceDocument(newest);
    EXPECT_EQ(usualCategory(b.books, customer, false), office.id);
    EXPECT_EQ(usualCategory(b.books, customer, true), sales.id);
    // With its lines gone the newest bill has no category to offer, and the search does not fall
    // back to the older bills, which carry Rent.
    newest.lines.clear();
    b.replaceDocument(newest);
    EXPECT_EQ(usualCategory(b.books, customer, false), std::nullopt);
    (void)older;
}

TEST_F(CategorySuggestionTest, OneIndexAnswersEveryContactAndDirection) {
    const Uuid third = Uuid::random();
    b.post("2024-02-01", {{rent, "5", "0"}, {bank, "0", "5"}}, EntryStatus::posted, customer);
    b.post("2024-01-01", {{bank, "9", "0"}, {services, "0", "9"}}, EntryStatus::posted, other);
    b.document(DocumentKind::invoice, customer, "10", sales, "2023-12-01");
    b.document(DocumentKind::bill, third, "10", office, "2024-01-01");
    // Built once the records are in place, one index serves all the questions below. The third
    // contact has only a bill, which answers for money out but not for money in.
    const UsualCategories usual(b.books);
    // Money in for the customer has no entry of that direction, so its invoice decides.
    EXPECT_EQ(usual.of(customer, true), sales.id);
    EXPECT_EQ(usual.of(customer, false), rent.id);
    EXPECT_EQ(usual.of(other, true), services.id);
    EXPECT_EQ(usual.of(other, false), std::nullopt);
    EXPECT_EQ(usual.of(third, false), office.id);
    EXPECT_EQ(usual.of(third, true), std::nullopt);
    EXPECT_EQ(usual.of(Uuid::random(), true), std::nullopt);
    EXPECT_EQ(usual.of(std::nullopt, false), std::nullopt);
}

TEST_F(CategorySuggestionTest, OpenDocumentsListOnlyIssuedUnpaidInvoicesExactMatchFirst) {
    const BusinessDocument april =
        b.document(DocumentKind::invoice, customer, "250.00", sales, "2024-03-01", "2024-04-01");
    const BusinessDocument march =
        b.document(DocumentKind::invoice, customer, "100.00", sales, "2024-02-01", "2024-03-01");
    const BusinessDocument foreign =
        b.document(DocumentKind::invoice, customer, "250.00", sales, "2024-01-01", "2024-05-01", CurrencyCode::eur());
    BusinessDocument partPaid =
        b.document(DocumentKind::invoice, customer, "120.00", sales, "2024-01-01", "2024-06-01");
    // Leaves 120 - 20 = 100 open, and it is this amount that a payment is matched against.
    partPaid.payments.push_back(
        Payment{Uuid::random(), day("2024-02-01"), dec("20.00"), dec("1"), bank.id, Uuid::random()});
    b.replaceDocument(partPaid);
    // Never listed: paid, overpaid, draft, void, credit note, a bill, another contact's invoice.
    BusinessDocument paid = b.document(DocumentKind::invoice, customer, "50", sales);
    paid.payments.push_back(Payment{Uuid::random(), day("2024-03-02"), dec("50"), dec("1"), bank.id, Uuid::random()});
    b.replaceDocument(paid);
    BusinessDocument overpaid = b.document(DocumentKind::invoice, customer, "50", sales);
    overpaid.payments.push_back(
        Payment{Uuid::random(), day("2024-03-02"), dec("60"), dec("1"), bank.id, Uuid::random()});
    b.replaceDocument(overpaid);
    BusinessDocument draft = b.document(DocumentKind::invoice, customer, "250.00", sales);
    draft.status = DocumentStatus::draft;
    b.replaceDocument(draft);
    BusinessDocument voided = b.document(DocumentKind::invoice, customer, "250.00", sales);
    voided.status = DocumentStatus::voided;
    b.replaceDocument(voided);
    BusinessDocument credit = b.document(DocumentKind::invoice, customer, "250.00", sales);
    // The link makes this a credit note, although its kind remains invoice.
    credit.creditFor = april.id;
    b.replaceDocument(credit);
    b.document(DocumentKind::bill, customer, "250.00", rent);
    b.document(DocumentKind::invoice, other, "250.00", sales);

    const auto usd = CurrencyCode::usd();
    // An exact match goes first and the rest follow by due date. The euro invoice has the same
    // figure but another currency, so it is no match here.
    EXPECT_EQ(ids(openDocuments(b.books, customer, true, dec("250.00"), usd)),
              (std::vector<Uuid>{april.id, march.id, foreign.id, partPaid.id}));
    EXPECT_EQ(ids(openDocuments(b.books, customer, true, dec("300.00"), usd)),
              (std::vector<Uuid>{march.id, april.id, foreign.id, partPaid.id}));
    // Two invoices match 100: one by its full total, the part-paid one by what is still open.
    // Between matches the earlier due date goes first.
    EXPECT_EQ(ids(openDocuments(b.books, customer, true, dec("100"), usd)),
              (std::vector<Uuid>{march.id, partPaid.id, april.id, foreign.id}));
    // 120 is the part-paid invoice's total, not its open amount, so nothing matches and due dates
    // alone give the order.
    EXPECT_EQ(ids(openDocuments(b.books, customer, true, dec("120.00"), usd)),
              (std::vector<Uuid>{march.id, april.id, foreign.id, partPaid.id}));
    EXPECT_EQ(ids(openDocuments(b.books, customer, true, dec("250"), CurrencyCode::eur())),
              (std::vector<Uuid>{foreign.id, march.id, april.id, partPaid.id}));
}

} // namespace
} // namespace kelvo
