/*
 * Checks what roleSwitchPreview reports when a role is to move from one account to another: both
 * balances at a date, and the open documents that still sit on the old account. The tests add
 * entries and documents to the fixture's books and then ask for a preview. Entries drive the
 * balances and documents drive the open count and amount, so the two sets of figures need not
 * agree.
 */
#include <gtest/gtest.h>

#include "core/chart/RoleSwitchPreview.h"
#include "support/WorkspaceBooks.h"

namespace kelvo {
namespace {

using namespace test;

// The books must stay the first member: members are initialised in the order they are declared,
// and the accounts below are made by calling into the books. GoogleTest builds a new fixture for
// each test, so no entry or document carries over.
class RoleSwitchPreviewTest : public ::testing::Test {
protected:
    WorkspaceBooks b;
    Uuid customer = Uuid::random();
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account receivable = b.account("1100", "Accounts Receivable", AccountType::asset);
    Account otherReceivable = b.account("1200", "Other debtors", AccountType::asset);
    Account payable = b.account("2000", "Accounts Payable", AccountType::liability);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account exchange = b.account("4900", "Exchange gains", AccountType::income);
    Account rent = b.account("6000", "Rent", AccountType::expense);
    LocalDate asOf = day("2024-03-31");
};

TEST_F(RoleSwitchPreviewTest, UnknownDestinationGivesNone) {
    EXPECT_EQ(roleSwitchPreview(b.books, AccountRole::receivable, receivable, Uuid::random(), asOf), std::nullopt);
}

TEST_F(RoleSwitchPreviewTest, CountsOpenIssuedDocumentsOnTheOldAccount) {
    b.post("2024-01-05", {{receivable, "300", "0"}, {sales, "0", "300"}});
    b.post("2024-01-06", {{otherReceivable, "40", "0"}, {sales, "0", "40"}});
    b.document(DocumentKind::invoice, customer, "100", sales);
    b.document(DocumentKind::invoice, customer, "70", sales, "2024-04-02"); // after the date
    // The returned document is a copy, so a changed status counts only once replaceDocument has
    // written it back to the books.
    BusinessDocument draft = b.document(DocumentKind::invoice, customer, "5", sales);
    draft.status = DocumentStatus::draft;
    b.replaceDocument(draft);
    BusinessDocument voided = b.document(DocumentKind::invoice, customer, "6", sales);
    voided.status = DocumentStatus::voided;
    b.replaceDocument(voided);
    b.document(DocumentKind::bill, customer, "7", rent);
    BusinessDocument paid = b.document(DocumentKind::invoice, customer, "8", sales);
    // The payment of 8 falls before the preview date and settles the whole invoice of 8, so
    // nothing of it is left open.
    paid.payments.push_back(Payment{Uuid::random(), day("2024-03-02"), dec("8"), dec("1"), bank.id, Uuid::random()});
    b.replaceDocument(paid);
    // Posted to the other receivable account, so that account carries it.
    BusinessDocument elsewhere = b.document(DocumentKind::invoice, customer, "40", sales);
    JournalEntry posting = b.post("2024-03-01", {{otherReceivable, "40", "0"}, {sales, "0", "40"}});
    posting.lines[0].memo = elsewhere.number;
    // The changed entry goes back by position, which works only while it is still the last one
    // posted. Another post between these steps would make this overwrite the wrong entry.
    b.books.entries.replace(b.books.entries.size() - 1, posting);
    elsewhere.entryID = posting.id;
    b.replaceDocument(elsewhere);
    BusinessDocument dinars = b.document(DocumentKind::invoice, customer, "100.005", sales, "2024-03-01", "2024-03-31",
                                         CurrencyCode("KWD"), "1");

    auto preview = roleSwitchPreview(b.books, AccountRole::receivable, receivable, otherReceivable.id, asOf);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->to, otherReceivable);
    EXPECT_EQ(preview->fromBalance, dec("300"));
    // The 40 posted in January plus the 40 posted for the invoice carried elsewhere.
    EXPECT_EQ(preview->toBalance, dec("80"));
    EXPECT_EQ(preview->openDocuments, 2);
    // The invoice of 100 and the dinar invoice remain. At rate 1 they make 200.005, and the half
    // cent is rounded up to 200.01.
    EXPECT_EQ(preview->openAmount, dec("200.01"));

    dinars.rate = dec("2");
    b.replaceDocument(dinars);
    preview = roleSwitchPreview(b.books, AccountRole::receivable, receivable, otherReceivable.id, asOf);
    // The foreign amount is divided by the rate: 100.005 / 2 = 50.0025, and with the other 100 the
    // sum rounds to 150.00.
    EXPECT_EQ(preview->openAmount, dec("150.00"));

    // The same account stands on both sides here, so the balances must match. Only the bill of 7
    // counts, as invoices belong to the receivable role.
    const auto payables = roleSwitchPreview(b.books, AccountRole::payable, payable, payable.id, asOf);
    ASSERT_TRUE(payables);
    EXPECT_EQ(payables->openDocuments, 1);
    EXPECT_EQ(payables->openAmount, dec("7"));
    EXPECT_EQ(payables->fromBalance, payables->toBalance);
}

TEST_F(RoleSwitchPreviewTest, ExchangeRoleShowsThisYearsBalancesOnly) {
    b.post("2023-12-20", {{bank, "9", "0"}, {exchange, "0", "9"}});
    b.post("2024-02-20", {{bank, "2", "0"}, {exchange, "0", "2"}});
    b.document(DocumentKind::invoice, customer, "100", sales);
    // Both roles are tried with the same income account: the 9 from December 2023 is left out and
    // the 2 from 2024 stays, whichever role is asked for. The open invoice is not counted for
    // either role.
    for (AccountRole role : {AccountRole::exchange, AccountRole::onlyBank}) {
        const auto preview = roleSwitchPreview(b.books, role, exchange, sales.id, asOf);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->fromBalance, dec("2"));
        EXPECT_EQ(preview->toBalance, dec("0"));
        EXPECT_EQ(preview->openDocuments, 0);
        EXPECT_EQ(preview->openAmount, dec("0"));
    }
}

} // namespace
} // namespace kelvo
