/*
 * Checks the replacement of a posted sale entry by an issued and paid invoice, with the entry
 * voided. Each test posts an entry through the shop helper, converts it, and looks at the new
 * document, the voided entry or the reason for refusal. The refusals cover entries that are no
 * plain sale, totals the invoice could not reproduce, and entries held by a closed period, a
 * reconciliation or another document.
 */
#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/SaleInvoice.h"
#include "core/records/Contact.h"
#include "core/records/Reconciliation.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

// Runs the conversion without naming a customer and hands back the case of the error it throws, so
// that tests can compare the reason alone.
std::optional<SaleInvoiceError::Case> refusal(Shop& shop, const Uuid& id) {
    return refusalCase<SaleInvoiceError>(shop.books, [&] { (void)invoiceFromSale(shop.books, id, std::nullopt); });
}

TEST(SaleInvoiceTest, TaxedSaleBecomesAPaidInvoiceAndNoBalanceMoves) {
    Shop shop;
    shop.vat.rate = dec("0.19");
    // The shop's tax code is a separate copy, so changing its rate has no effect on the books
    // until it is put back into the list, where it sits at index 0.
    shop.books.taxCodes.replace(0, shop.vat);
    const Uuid sale = postSale(
        shop, {{"Bank account", "119", "0"}, {"Sales", "0", "100", shop.vat.id}, {"Sales Tax Payable", "0", "19"}},
        shop.customer.id);
    const SaleInvoiceResult result = invoiceFromSale(shop.books, sale, std::nullopt);
    EXPECT_EQ(result.invoiceNumber, "INV-0001");
    EXPECT_EQ(result.voidedEntryID, sale);
    const BusinessDocument& invoice = shop.document(result.invoiceID);
    // The three entry lines become one invoice line: the bank line turns into the payment, and the
    // tax line is worked out again from the code, 19 % of 100 being 19.
    ASSERT_EQ(invoice.lines.size(), 1u);
    EXPECT_EQ(invoice.lines[0].unitPrice, dec("100"));
    EXPECT_EQ(invoice.lines[0].taxCodeID, shop.vat.id);
    EXPECT_EQ(invoice.lines[0].description, "Sale");
    EXPECT_TRUE(isPaid(invoice, taxCodesOf(shop.books)));
    const JournalEntry& voided = shop.entry(sale);
    EXPECT_EQ(voided.status, EntryStatus::void_);
    EXPECT_EQ(voided.voidNote, "Replaced by invoice INV-0001, paid on 2026-03-02");
    // The first conversion voided the entry, so a second one is refused and cannot produce another
    // invoice.
    EXPECT_EQ(refusal(shop, sale), SaleInvoiceError::Case::notPosted);
}

TEST(SaleInvoiceTest, RefusesWhatIsNoSimpleSale) {
    Shop shop;
    struct Case {
        std::vector<SaleLine> lines;
        SaleInvoiceError::Case expected;
    };
    // The notASale cases are, in order: a tax amount with no tax code on the sales line, money
    // split over two accounts, a sale with its sides swapped, and a second credit that goes to the
    // Software account.
    const std::vector<Case> cases{
        {{{"Bank account", "119", "0"}, {"Sales", "0", "100"}, {"Sales Tax Payable", "0", "19"}},
         SaleInvoiceError::Case::notASale},
        {{{"Bank account", "50", "0"}, {"Cash on hand", "50", "0"}, {"Sales", "0", "100"}},
         SaleInvoiceError::Case::notASale},
        {{{"Bank account", "0", "100"}, {"Sales", "100", "0"}}, SaleInvoiceError::Case::notASale},
        {{{"Bank account", "100", "0"}, {"Sales", "0", "90"}, {"Software", "0", "10"}},
         SaleInvoiceError::Case::notASale},
        {{{"Bank account", "100", "0", std::nullopt, CurrencyCode::eur()}, {"Sales", "0", "100"}},
         SaleInvoiceError::Case::noRate},
        {{{"Bank account", "100", "0"}, {"Sales", "0", "100"}}, SaleInvoiceError::Case::noCustomer},
    };
    for (const Case& c : cases) {
        // A new shop for each case keeps the entries of one case out of the next. None of them is
        // given a customer, so the first five also show that notASale and noRate are reported
        // ahead of noCustomer.
        Shop each;
        EXPECT_EQ(refusal(each, postSale(each, c.lines)), c.expected);
    }
    EXPECT_EQ(refusal(shop, Uuid::random()), SaleInvoiceError::Case::notFound);
}

TEST(SaleInvoiceTest, TaxRoundingThatWouldDifferByACentIsRefused) {
    Shop shop;
    shop.vat.rate = dec("0.19");
    shop.books.taxCodes.replace(0, shop.vat);
    // 19 % of 10.05 is 1.9095, rounded 1.91; the entry says 1.90.
    const Uuid sale = postSale(
        shop,
        {{"Bank account", "11.95", "0"}, {"Sales", "0", "10.05", shop.vat.id}, {"Sales Tax Payable", "0", "1.90"}},
        shop.customer.id);
    // The invoice would come to 10.05 + 1.91 = 11.96 while the bank received 11.95, so it could
    // not be exactly paid.
    EXPECT_EQ(refusal(shop, sale), SaleInvoiceError::Case::wouldChangeTotals);
}

// In euros at 0.9 the sale converts one tax line of 0.42 (0.47); the invoice converts 0.20
// and 0.22 apart (0.22 + 0.24): a cent apart in dollars while every euro amount is the same.
TEST(SaleInvoiceTest, AForeignSaleWhoseTaxLinesConvertACentApartBecomesAnInvoice) {
    Shop shop;
    const CurrencyCode eur = CurrencyCode::eur();
    const Uuid sale = postSale(shop,
                               {{"Bank account", "2.53", "0", std::nullopt, eur},
                                {"Sales", "0", "1.00", shop.vat.id, eur},
                                {"Sales", "0", "1.11", shop.vat.id, eur},
                                {"Sales Tax Payable", "0", "0.42", std::nullopt, eur}},
                               shop.customer.id);
    const SaleInvoiceResult result = invoiceFromSale(shop.books, sale, std::nullopt);
    EXPECT_TRUE(isPaid(shop.document(result.invoiceID), taxCodesOf(shop.books)));
    // Adds up what the posted entries leave on the receivable in the reporting currency, rounded
    // to cents per line. The voided sale is skipped, which leaves the invoice and its payment.
    // They must cancel out exactly, although the tax converts to 0.47 in one and 0.46 in the
    // other.
    Decimal receivable;
    for (const JournalEntry& entry : shop.books.entries) {
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == shop.account("Accounts Receivable").id) receivable += line.reportingAmount(2);
        }
    }
    EXPECT_EQ(receivable, dec("0"));
}

TEST(SaleInvoiceTest, ClosedReconciledAndDocumentEntriesStay) {
    Shop shop;
    const Uuid sale = postSale(shop, {{"Bank account", "100", "0"}, {"Sales", "0", "100"}}, shop.customer.id);

    Reconciliation finished;
    finished.id = Uuid::random();
    finished.accountID = shop.account("Bank account").id;
    finished.statementDate = day("2026-03-31");
    // Clearing the sale's bank line is what ties the entry to the finished reconciliation.
    finished.clearedLineIDs = {shop.entry(sale).lines[0].id};
    finished.completedOn = day("2026-04-02");
    shop.books.reconciliations.append(finished);
    EXPECT_EQ(refusal(shop, sale), SaleInvoiceError::Case::reconciled);

    // The reconciliation is still in place, so the error below also shows that a closed period is
    // reported before a reconciled line.
    shop.books.closedThrough = day("2026-03-05");
    try {
        (void)invoiceFromSale(shop.books, sale, std::nullopt);
        ADD_FAILURE();
    } catch (const SaleInvoiceError& error) {
        // Compares the whole error, including the entry number and the closing date, since the
        // message is built from both.
        EXPECT_EQ(error, SaleInvoiceError(SaleInvoiceError::Case::closed, "JE-1054", day("2026-03-05")));
        EXPECT_STREQ(error.what(), "JE-1054 is in a closed period (closed through 2026-03-05), so it can\u2019t be "
                                   "replaced. Nothing was changed.");
    }

    // An entry made by issuing a document belongs to that document, so it is refused even though
    // it is posted and in an open period.
    Shop documents;
    const BusinessDocument draft = documents.draft({{"Work", "1", "100"}});
    saveDocument(documents.books, draft);
    issue(documents.books, draft.id);
    EXPECT_EQ(refusal(documents, *documents.document(draft.id).entryID), SaleInvoiceError::Case::madeElsewhere);
}

TEST(SaleInvoiceTest, CustomerComesFromTheArgumentTheEntryOrItsFirstLine) {
    Shop shop;
    const Contact other{Uuid::random(), "Other", Contact::Kind::customer};
    shop.books.contacts.append(other);
    const Uuid sale = postSale(shop, {{"Bank account", "100", "0"}, {"Sales", "0", "100"}}, shop.customer.id);
    // The entry already names the shop's customer; the contact passed in takes precedence over it.
    const SaleInvoiceResult result = invoiceFromSale(shop.books, sale, other.id);
    EXPECT_EQ(shop.document(result.invoiceID).contactID, other.id);
}

} // namespace
} // namespace kelvo
