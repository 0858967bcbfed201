/*
 * Checks how documents are sorted into unpaid lists, what amount each row carries, and how values,
 * recent receipts and searches are worked out. The tests build documents in memory from a Shop and
 * pass them, together with its books, to the list functions, so the documents under test need not
 * be stored first. Dates are fixed and "today" is passed as an argument, which keeps the results
 * independent of the clock. Rows are compared as short strings or amounts, so a failed expectation
 * shows the whole order at once.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentLists.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

/// An issued invoice numbered `number`, due `due`, of `amount`, paid `paid`.
BusinessDocument issuedInvoice(const Shop& shop, const char* number, const char* due, const char* amount,
                               const char* paid = "0") {
    // The single line has quantity 1 and no tax code, so the document's total equals `amount`; the
    // paid and refund sums in the tests rely on that.
    BusinessDocument document = shop.draft({{"Work", "1", amount}});
    document.number = number;
    document.status = DocumentStatus::issued;
    document.dueDate = day(due);
    // A zero `paid` adds no payment at all, rather than a payment of nothing.
    if (dec(paid).signum() != 0) {
        document.payments.push_back(Payment{Uuid::random(), day("2026-03-01"), dec(paid), dec("1"), Uuid(), Uuid()});
    }
    return document;
}

// Puts number and due date in one string, so one comparison checks which rows are present, their
// order and the date each is listed under.
std::vector<std::string> numbers(const std::vector<DocumentListRow>& rows) {
    std::vector<std::string> result;
    for (const DocumentListRow& row : rows) result.push_back(row.document.number + "@" + row.dueDate.toString());
    return result;
}

TEST(DocumentListsTest, GroupsByWhatIsStillToHappen) {
    Shop shop;
    // The due dates sit on both sides of each boundary for a today of 2026-03-10 and a window of 7
    // days: the day before, the day itself, the last day inside (03-17) and the first day beyond
    // (03-18). INV-4 is overpaid by 20 and INV-5 is paid off exactly, so neither may show up as
    // open.
    std::vector<BusinessDocument> documents{
        issuedInvoice(shop, "INV-9", "2026-03-10", "10"),
        issuedInvoice(shop, "INV-10", "2026-03-10", "10"),
        issuedInvoice(shop, "INV-1", "2026-03-09", "10"),
        issuedInvoice(shop, "INV-2", "2026-03-17", "10"),
        issuedInvoice(shop, "INV-3", "2026-03-18", "10"),
        issuedInvoice(shop, "INV-4", "2026-03-18", "100", "120"),
        issuedInvoice(shop, "INV-5", "2026-03-18", "100", "100"),
    };
    // The line carries the shop's VAT code, so the draft row below must show 6, the 5 of the line
    // plus 1 of tax, and not the bare line amount.
    BusinessDocument draftNote = shop.draft({{"Work", "1", "5", std::nullopt, shop.vat.id}});
    draftNote.creditFor = documents[0].id;
    documents.push_back(draftNote);
    // Due before today and unpaid, yet it must not be listed as overdue: an issued credit note is
    // not money to be collected.
    BusinessDocument issuedNote = issuedInvoice(shop, "CN-1", "2026-03-01", "5");
    issuedNote.creditFor = documents[0].id;
    documents.push_back(issuedNote);
    // A quote is also a draft by status. The single entry expected in `drafts` proves that quotes
    // are kept out.
    BusinessDocument quote = shop.draft({{"Work", "1", "5"}});
    quote.quoteStatus = QuoteStatus::open;
    documents.push_back(quote);

    const UnpaidDocuments groups = unpaidDocuments(shop.books, documents, day("2026-03-10"), 7);
    EXPECT_EQ(numbers(groups.overdue), std::vector<std::string>{"INV-1@2026-03-09"});
    // Equal due dates are ordered by number as text, so INV-10 comes before INV-9 because '1'
    // sorts before '9'.
    EXPECT_EQ(numbers(groups.dueSoon),
              (std::vector<std::string>{"INV-10@2026-03-10", "INV-9@2026-03-10", "INV-2@2026-03-17"}));
    EXPECT_EQ(numbers(groups.later), std::vector<std::string>{"INV-3@2026-03-18"});
    ASSERT_EQ(groups.refundDue.size(), 1u);
    EXPECT_EQ(groups.refundDue[0].amount, dec("20"));
    ASSERT_EQ(groups.drafts.size(), 1u);
    EXPECT_EQ(groups.drafts[0].amount, dec("6"));
    // `open()` joins overdue, due soon and later, 1 + 3 + 1 = 5 rows, and leaves out refunds and
    // drafts. It starts with the overdue row, which is INV-1 at index 2 of the input.
    EXPECT_EQ(groups.open().size(), 5u);
    EXPECT_EQ(groups.open()[0].id(), documents[2].id.toString());
}

// Rows equal in due date and number (drafts are unnumbered; merged books may carry a number
// twice) stay in the documents' order, however far the sort moves the rows around them.
TEST(DocumentListsTest, RowsThatTieKeepTheDocumentsOrder) {
    Shop shop;
    std::vector<BusinessDocument> documents;
    // The amounts double as labels for the input position, so the expected lists below can be read
    // as a permutation of it.
    const std::vector<std::pair<const char*, const char*>> drafts{
        {"1", "2026-03-20"}, {"2", "2026-03-12"}, {"3", "2026-03-20"}, {"4", "2026-03-15"},
        {"5", "2026-03-12"}, {"6", "2026-03-20"}, {"7", "2026-03-15"}, {"8", "2026-03-12"},
    };
    for (const auto& [amount, due] : drafts) {
        BusinessDocument draft = shop.draft({{"Work", "1", amount}});
        draft.dueDate = day(due);
        documents.push_back(draft);
    }
    // Three rows share a due date and two of those share a number as well. The amounts 10 and 20
    // tell the two INV-1 rows apart, and INV-0 must move ahead of both without swapping them.
    documents.push_back(issuedInvoice(shop, "INV-1", "2026-03-02", "10"));
    documents.push_back(issuedInvoice(shop, "INV-1", "2026-03-02", "20"));
    documents.push_back(issuedInvoice(shop, "INV-0", "2026-03-02", "30"));
    documents.push_back(issuedInvoice(shop, "INV-1", "2026-03-01", "40"));

    const auto amounts = [](const std::vector<DocumentListRow>& rows) {
        std::vector<std::string> result;
        for (const DocumentListRow& row : rows) result.push_back(row.amount.toString());
        return result;
    };
    const UnpaidDocuments groups = unpaidDocuments(shop.books, documents, day("2026-03-10"), 7);
    // Due 03-12 gives 2, 5, 8, then 03-15 gives 4, 7, then 03-20 gives 1, 3, 6; inside each date
    // the input order survives.
    EXPECT_EQ(amounts(groups.drafts), (std::vector<std::string>{"2", "5", "8", "4", "7", "1", "3", "6"}));
    EXPECT_EQ(amounts(groups.overdue), (std::vector<std::string>{"40", "30", "10", "20"}));
    // Taken from lists about to be thrown away, the open rows are the same rows.
    EXPECT_EQ(unpaidDocuments(shop.books, documents, day("2026-03-10"), 7).open(), groups.open());
}

// An issued invoice without a plan is one row of what payments and credits leave of it, the
// same row its open installment makes; paid off it is gone, overpaid it is a refund due.
TEST(DocumentListsTest, AWholeDocumentIsListedByWhatIsLeftOfIt) {
    struct Case {
        const char* paid;
        const char* credited;
        const char* open;   // "" when no open row
        const char* refund; // "" when no refund
    };
    const std::vector<Case> cases{
        {"0", "0", "100", ""}, {"30", "0", "70", ""},   {"0", "30", "70", ""},
        {"60", "40", "", ""},  {"100", "10", "", "10"}, {"130", "0", "", "30"},
    };
    Shop shop;
    const std::vector<TaxCode> codes = taxCodesOf(shop.books);
    for (const Case& c : cases) {
        // Due five days before the today used below, so whatever is left open lands in `overdue`
        // and the other open groups need no check.
        BusinessDocument invoice = issuedInvoice(shop, "INV-1", "2026-03-05", "100", c.paid);
        if (dec(c.credited).signum() != 0)
            invoice.credits.push_back(DocumentCredit{Uuid::random(), day("2026-03-02"), dec(c.credited)});
        const UnpaidDocuments groups = unpaidDocuments(shop.books, std::vector{invoice}, day("2026-03-10"), 7);
        // Every case runs through the same assertions, so this label is what identifies the
        // failing one.
        const std::string at = std::string("paid ") + c.paid + ", credited " + c.credited;
        if (*c.open) {
            ASSERT_EQ(groups.overdue.size(), 1u) << at;
            EXPECT_EQ(groups.overdue[0].amount, dec(c.open)) << at;
            EXPECT_EQ(groups.overdue, openRows(invoice, codes)) << at;
        } else {
            EXPECT_TRUE(groups.overdue.empty()) << at;
            EXPECT_TRUE(openRows(invoice, codes).empty()) << at;
        }
        if (*c.refund) {
            ASSERT_EQ(groups.refundDue.size(), 1u) << at;
            EXPECT_EQ(groups.refundDue[0].amount, dec(c.refund)) << at;
        } else {
            EXPECT_TRUE(groups.refundDue.empty()) << at;
        }
        // A document counts as unpaid when it has either kind of row; a refund owed is enough, as
        // with 100 paid and 10 credited.
        EXPECT_EQ(listedAsUnpaid(invoice, codes), *c.open || *c.refund) << at;
    }
}

TEST(DocumentListsTest, PlanTermsAreRowsOfTheirOwn) {
    Shop shop;
    BusinessDocument invoice = issuedInvoice(shop, "INV-7", "2026-06-01", "90", "30");
    invoice.plan = PaymentPlan{PlanBilling::upFront,
                               {PaymentTerm{Uuid::random(), day("2026-04-01"), dec("30")},
                                PaymentTerm{Uuid::random(), day("2026-05-01"), dec("30")},
                                PaymentTerm{Uuid::random(), day("2026-06-01"), dec("30")}}};
    // The 30 paid settles the term due first, leaving two rows of 30. Row ids end in the term's
    // position in the plan counted from 1, so the remaining ones are -2 and -3 and do not shift
    // when an earlier term is paid.
    const std::vector<DocumentListRow> rows = openRows(invoice, taxCodesOf(shop.books));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id(), invoice.id.toString() + "-2");
    EXPECT_EQ(rows[1].id(), invoice.id.toString() + "-3");

    // Billed 40 of 100 and paid 50: a refund of 10 is due although terms remain unbilled.
    BusinessDocument eachTerm = issuedInvoice(shop, "INV-8", "2026-06-01", "100", "50");
    eachTerm.plan = PaymentPlan{
        PlanBilling::eachTerm,
        {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("40"), std::nullopt, day("2026-03-01"), Uuid::random()},
         PaymentTerm{Uuid::random(), day("2026-06-01"), dec("60")}}};
    const UnpaidDocuments groups = unpaidDocuments(shop.books, std::vector{eachTerm}, day("2026-03-10"), 7);
    ASSERT_EQ(groups.refundDue.size(), 1u);
    EXPECT_EQ(groups.refundDue[0].amount, dec("10"));
    // The second term is not billed yet, so its 60 is neither open nor set against the refund.
    EXPECT_TRUE(groups.open().empty());
}

TEST(DocumentListsTest, ReportingValuesAndMoneyReceivedRecently) {
    Shop shop;
    BusinessDocument euro =
        shop.draft({{"Work", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    // The rate is a divisor: 100 / 0.9 = 111.11 after rounding to two places, where multiplying
    // would give 90.
    EXPECT_EQ(reportingValue(shop.books, euro, dec("100")), dec("111.11"));
    // Without a usable rate the amount comes back unchanged instead of being divided by zero.
    euro.rate = Decimal();
    EXPECT_EQ(reportingValue(shop.books, euro, dec("100")), dec("100"));

    BusinessDocument paid = shop.draft({{"Work", "1", "100"}});
    // These dates straddle the window of 30 days that ends on 03-31 and includes it: 03-02 is its
    // first day, 03-01 falls just before it and 04-01 lies after today.
    for (const char* date : {"2026-03-01", "2026-03-02", "2026-03-31", "2026-04-01"}) {
        paid.payments.push_back(Payment{Uuid::random(), day(date), dec("10"), dec("1"), Uuid(), Uuid()});
    }
    // A negative payment inside the window is subtracted, so the total is 10 + 10 - 5 = 15.
    paid.payments.push_back(Payment{Uuid::random(), day("2026-03-15"), dec("-5"), dec("1"), Uuid(), Uuid()});
    EXPECT_EQ(paidRecently(shop.books, std::vector{paid}, day("2026-03-31"), 30), dec("15"));
}

TEST(DocumentListsTest, SearchIgnoresCaseAndDiacritics) {
    Shop shop;
    BusinessDocument document = shop.draft({{"Design work", "1", "100"}});
    document.number = "INV-0042";
    document.memo = "Lunch at CAFE Central";
    struct Case {
        const char* search;
        bool matches;
    };
    // The search text is trimmed, and a blank one matches any document. Hits come from the memo, a
    // line's text, the number and the contact name passed in; the line amount of 100 is not
    // searched.
    for (const Case& c : {Case{"  café ", true}, Case{"", true}, Case{"  ", true}, Case{"design", true},
                          Case{"inv-0042", true}, Case{"acme", true}, Case{"100", false}}) {
        EXPECT_EQ(documentMatches(document, c.search, std::string("Acme Ltd")), c.matches) << c.search;
    }
}

} // namespace
} // namespace kelvo
