/*
 * Checks the statement of a customer: which currencies it can be drawn up in, its dated lines with
 * a running balance, and the open items aged at the end of the period. Entries before the period
 * go into the opening balance, those within it become lines, and later ones count nowhere. Lines
 * start from the opening balance and end at the closing one. Tests render lines as text, so a
 * single comparison covers order, kind, number, detail, amount and balance.
 */
#include <gtest/gtest.h>

#include "core/reports/CustomerStatement.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using Books = test::ReportBooks;
using Kind = CustomerStatement::Kind;

// Writes each line as date, kind, number, detail in brackets, amount and the balance after it. An
// empty detail shows as [].
std::vector<std::string> describe(const CustomerStatement& s) {
    std::vector<std::string> lines;
    for (const auto& l : s.lines) {
        lines.push_back(l.date.toString() + " " + std::string(enumName(l.kind)) + " " + l.number + " [" + l.detail +
                        "] " + l.amount.toString() + " = " + l.balance.toString());
    }
    return lines;
}

std::vector<std::string> codes(const std::vector<CurrencyCode>& currencies) {
    std::vector<std::string> result;
    for (const auto& c : currencies) result.push_back(c.rawValue());
    return result;
}

TEST(CustomerStatementTest, CurrenciesOfferTheContactsOwnFirst) {
    Books b;
    const Uuid usdCustomer = b.contact("Ann", CurrencyCode::usd());
    const Uuid plain = b.contact("Bob");
    const Uuid pounds = b.contact("Cy", CurrencyCode("GBP"));
    const Uuid nobody = b.contact("Dee");
    b.books.reporting = CurrencyCode::eur();
    // All three customers have the same two invoices, so any difference in the order of currencies
    // comes from the contact's own currency or the reporting currency.
    for (const Uuid& id : {usdCustomer, plain, pounds}) {
        b.document(DocumentKind::invoice, "A", id, "2024-01-01", "2024-01-31", "1", CurrencyCode::usd());
        b.document(DocumentKind::invoice, "B", id, "2024-01-01", "2024-01-31", "1", CurrencyCode::eur());
    }
    BusinessDocument voided =
        b.document(DocumentKind::invoice, "V", nobody, "2024-01-01", "2024-01-31", "1", CurrencyCode("JPY"));
    voided.status = DocumentStatus::voided;
    b.replace(voided);
    BusinessDocument draft = b.document(DocumentKind::invoice, "D", nobody, "2024-01-01", "2024-01-31", "1");
    draft.status = DocumentStatus::draft;
    b.replace(draft);
    b.document(DocumentKind::bill, "BILL", nobody, "2024-01-01", "2024-01-31", "1", CurrencyCode("CHF"));

    // The contact's own currency leads when it has invoices, otherwise the reporting currency
    // does. Cy's pounds appear on no invoice, so they are not offered and euros come first.
    EXPECT_EQ(codes(statementCurrencies(b.books, usdCustomer)), (std::vector<std::string>{"USD", "EUR"}));
    EXPECT_EQ(codes(statementCurrencies(b.books, plain)), (std::vector<std::string>{"EUR", "USD"}));
    EXPECT_EQ(codes(statementCurrencies(b.books, pounds)), (std::vector<std::string>{"EUR", "USD"}));
    // A voided invoice still offers its currency, while the draft and the bill add none.
    EXPECT_EQ(codes(statementCurrencies(b.books, nobody)), (std::vector<std::string>{"JPY"}));
    EXPECT_TRUE(statementCurrencies(b.books, Uuid::random()).empty());
    // Invoices still naming a contact the books no longer hold offer nothing either.
    b.books.contacts.eraseIf([&](const Contact& c) { return c.id == plain; });
    EXPECT_TRUE(statementCurrencies(b.books, plain).empty());

    // Without a currency argument the statement takes the one offered, here yen. The voided
    // invoice gives it no lines, yet the result is a statement and not nullopt, which is kept for
    // a contact that is not in the books.
    const auto empty = customerStatement(b.books, nobody, std::nullopt, day("2024-01-01"), day("2024-12-31"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->currency.rawValue(), "JPY");
    EXPECT_TRUE(empty->lines.empty());
    EXPECT_EQ(customerStatement(b.books, Uuid::random(), std::nullopt, day("2024-01-01"), day("2024-12-31")),
              std::nullopt);
}

TEST(CustomerStatementTest, LinesOfOneDayPutInvoicesFirstThenNumbersAsText) {
    Books b;
    const Uuid ann = b.contact("Ann");
    BusinessDocument nine = b.document(DocumentKind::invoice, "INV-9", ann, "2024-03-05", "2024-04-05", "100");
    // A negative payment is money paid back: it appears as a refund of 40 and raises the balance.
    // The payment of April 2 lies after the period and has no effect.
    nine.payments = {Books::payment("2024-03-05", "100"), Books::payment("2024-03-20", "-40"),
                     Books::payment("2024-04-02", "10")};
    b.replace(nine);
    b.document(DocumentKind::invoice, "INV-10", ann, "2024-03-05", "2024-04-05", "50");
    b.document(DocumentKind::invoice, "INV-1", ann, "2024-02-29", "2024-03-30", "7");
    const auto s = customerStatement(b.books, ann, CurrencyCode::usd(), day("2024-03-01"), day("2024-03-31"));
    ASSERT_TRUE(s);
    // INV-1 was issued on February 29, a day before the period, so its 7 appears only in the
    // opening balance.
    EXPECT_EQ(s->opening, dec("7"));
    // As text INV-10 precedes INV-9. The payment shares their date but follows both invoices,
    // although its number also begins with INV-9.
    EXPECT_EQ(describe(*s), (std::vector<std::string>{
                                "2024-03-05 invoice INV-10 [Work on INV-10] 50 = 57",
                                "2024-03-05 invoice INV-9 [Work on INV-9] 100 = 157",
                                "2024-03-05 payment INV-9 [] -100 = 57",
                                "2024-03-20 refund INV-9 [] 40 = 97",
                            }));
    EXPECT_EQ(s->closing, dec("97"));
    // INV-9 has 40 open after the refund and INV-10 has 50, both due in April, which makes 90 in
    // Current. INV-1 is one day late. Together they equal the closing 97.
    EXPECT_EQ(s->aging, (std::array<Decimal, 5>{dec("90"), dec("7"), Decimal(), Decimal(), Decimal()}));
}

TEST(CustomerStatementTest, CreditNotesLowerTheBalanceEvenWhenTheirInvoiceIsGone) {
    Books b;
    const Uuid ann = b.contact("Ann");
    const BusinessDocument three = b.document(DocumentKind::invoice, "INV-3", ann, "2024-03-01", "2024-03-31", "200");
    BusinessDocument credit = b.document(DocumentKind::invoice, "CN-1", ann, "2024-03-10", "2024-03-10", "50");
    // A document of invoice kind becomes a credit note through creditFor, and its positive 50 is
    // then subtracted from the balance.
    credit.creditFor = three.id;
    // Paying out the credit note gives no line of its own and leaves the running balance alone.
    credit.payments = {Books::payment("2024-03-11", "-50")};
    b.replace(credit);
    BusinessDocument orphan = b.document(DocumentKind::invoice, "CN-2", ann, "2024-03-12", "2024-03-12", "20");
    orphan.creditFor = Uuid::random();
    b.replace(orphan);
    const auto s = customerStatement(b.books, ann, std::nullopt, day("2024-03-01"), day("2024-03-31"));
    // The detail of a credit names the invoice it belongs to. For CN-2 that invoice cannot be
    // found, so the detail stays empty but the 20 still counts.
    EXPECT_EQ(describe(*s), (std::vector<std::string>{
                                "2024-03-01 invoice INV-3 [Work on INV-3] 200 = 200",
                                "2024-03-10 credit CN-1 [INV-3] -50 = 150",
                                "2024-03-12 credit CN-2 [] -20 = 130",
                            }));
    EXPECT_EQ(s->open.size(), 1U) << "credit notes never age";
}

TEST(CustomerStatementTest, PlanTermsAsLinesAndAsOpenItems) {
    Books b;
    const Uuid ann = b.contact("Ann");
    BusinessDocument seven = b.document(DocumentKind::invoice, "INV-7", ann, "2024-01-01", "2024-12-31", "300");
    // With eachTerm billing a term becomes a line on its own billing date, the third value. The
    // terms are given out of order and come out numbered by date; the one without a billing date
    // is neither a line nor an open item.
    seven.plan = Books::plan(
        PlanBilling::eachTerm,
        {{"2024-05-01", "100", "2024-03-15"}, {"2024-02-01", "100", "2024-01-10"}, {"2024-08-01", "100", nullptr}});
    b.replace(seven);
    BusinessDocument eight = b.document(DocumentKind::invoice, "INV-8", ann, "2024-01-02", "2024-12-31", "300");
    // With upFront billing the full 300 is one line on the issue date, and the terms show only
    // among the open items.
    eight.plan =
        Books::plan(PlanBilling::upFront,
                    {{"2024-02-01", "100", nullptr}, {"2024-03-01", "100", nullptr}, {"2024-07-01", "100", nullptr}});
    eight.payments = {Books::payment("2024-01-20", "50")};
    b.replace(eight);
    const auto s = customerStatement(b.books, ann, std::nullopt, day("2024-01-01"), day("2024-05-31"));
    EXPECT_EQ(describe(*s), (std::vector<std::string>{
                                "2024-01-02 invoice INV-8 [Work on INV-8] 300 = 300",
                                "2024-01-10 invoice INV-7 · 1/3 [Work on INV-7] 100 = 400",
                                "2024-01-20 payment INV-8 [] -50 = 350",
                                "2024-03-15 invoice INV-7 · 2/3 [Work on INV-7] 100 = 450",
                            }));
    std::vector<std::string> open;
    for (const auto& item : s->open)
        open.push_back(item.number + " " + item.due.toString() + " " + item.balance.toString());
    // Open items are ordered by due date across invoices. The payment of 50 goes to the earliest
    // term of INV-8 and leaves 50 of its 100.
    EXPECT_EQ(open, (std::vector<std::string>{"INV-7 · 1/3 2024-02-01 100", "INV-8 · 1/3 2024-02-01 50",
                                              "INV-8 · 2/3 2024-03-01 100", "INV-7 · 2/3 2024-05-01 100",
                                              "INV-8 · 3/3 2024-07-01 100"}));
    // INV-7: 120 and 30 days late; INV-8: 120 and 91 days late, its last term not yet due.
    EXPECT_EQ(s->aging, (std::array<Decimal, 5>{dec("100"), dec("100"), dec("0"), dec("0"), dec("250")}));
}

TEST(CustomerStatementTest, PeriodEdgesAgingEdgesAndBrands) {
    Books b;
    const Uuid ann = b.contact("Ann");
    const Uuid brandA = Uuid::random();
    BusinessDocument before = b.document(DocumentKind::invoice, "INV-1", ann, "2024-02-29", "2024-05-01", "10");
    before.brandID = brandA;
    before.payments = {Books::payment("2024-04-01", "10")}; // after the period: in no balance
    b.replace(before);
    BusinessDocument over = b.document(DocumentKind::invoice, "INV-2", ann, "2024-03-31", "2024-03-31", "10");
    over.brandID = brandA;
    over.payments = {Books::payment("2024-03-31", "30")};
    b.replace(over);
    b.document(DocumentKind::invoice, "INV-3", ann, "2024-04-05", "2024-04-05", "99"); // after the period
    const auto s = customerStatement(b.books, ann, std::nullopt, day("2024-03-01"), day("2024-03-31"));
    EXPECT_EQ(s->opening, dec("10"));
    // The payment on the last day of the period is included, and the overpayment takes the balance
    // from 20 to -10.
    EXPECT_EQ(describe(*s), (std::vector<std::string>{"2024-03-31 invoice INV-2 [Work on INV-2] 10 = 20",
                                                      "2024-03-31 payment INV-2 [] -30 = -10"}));
    EXPECT_EQ(s->aging[0], dec("-10")) << "10 not yet due less 20 overpaid";
    // Only INV-1 is an open item; the overpaid INV-2 lowers Current without being listed.
    EXPECT_EQ(s->open.size(), 1U);
    // INV-1 and INV-2 share a brand, so the statement carries it. INV-3 comes after the period and
    // does not change that.
    EXPECT_EQ(s->brandID, brandA);

    BusinessDocument other = b.document(DocumentKind::invoice, "INV-4", ann, "2024-03-02", "2024-03-02", "1");
    other.brandID = Uuid::random();
    b.replace(other);
    // Once INV-4 brings in a second brand, the statement has none.
    EXPECT_EQ(customerStatement(b.books, ann, std::nullopt, day("2024-03-01"), day("2024-03-31"))->brandID,
              std::nullopt);

    // A period that ends before it starts still gives a statement, with no lines and nothing
    // moving the balance.
    const auto reversed = customerStatement(b.books, ann, std::nullopt, day("2024-04-01"), day("2024-03-01"));
    EXPECT_TRUE(reversed->lines.empty());
    EXPECT_EQ(reversed->closing, reversed->opening);
}

} // namespace
} // namespace kelvo
