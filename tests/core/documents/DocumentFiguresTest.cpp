/*
 * Checks the figures and texts worked out from a document: line amounts, tax, balances, states,
 * memo, language, typed discounts and payment plans. Documents come from a Shop or are built bare,
 * and the tests set status, payments and plans on them directly, so a state can be checked without
 * issuing or posting. Tax codes are passed in by the caller, and plan figures are worked out from
 * the terms and the payments together.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

TEST(DocumentFiguresTest, LineAmountsRoundPerLineInTheDocumentCurrency) {
    struct Case {
        const char* quantity;
        const char* price;
        CurrencyCode currency;
        std::optional<LineDiscount> discount;
        const char* gross;
        const char* net;
    };
    // Halves round away from zero, on both sides: 3 x 33.335 is 100.005 and gives 100.01, and the
    // negative line gives -100.01. The yen has no decimals, so 1.5 becomes 2.
    const Case cases[] = {
        {"3", "33.335", CurrencyCode::usd(), std::nullopt, "100.01", "100.01"},
        {"-3", "33.335", CurrencyCode::usd(), std::nullopt, "-100.01", "-100.01"},
        {"3", "0.5", CurrencyCode("JPY"), std::nullopt, "2", "2"},
        {"3", "33.335", CurrencyCode::usd(), LineDiscount{LineDiscountKind::percent, dec("10")}, "100.01", "90.01"},
        {"1", "100", CurrencyCode::usd(), LineDiscount{LineDiscountKind::amount, dec("150")}, "100", "0"},
        {"1", "-20", CurrencyCode::usd(), LineDiscount{LineDiscountKind::amount, dec("5")}, "-20", "-25"},
    };
    for (const Case& c : cases) {
        DocumentLine line;
        line.quantity = dec(c.quantity);
        line.unitPrice = dec(c.price);
        line.discount = c.discount;
        EXPECT_EQ(line.gross(c.currency), dec(c.gross)) << c.quantity << " x " << c.price;
        // The discount comes off the rounded gross and the result is rounded again: 100.01 less
        // 10% is 90.009, so 90.01. An amount larger than the line stops at zero, as 150 off 100
        // does, but a line that is negative already goes further down, from -20 to -25.
        EXPECT_EQ(line.net(c.currency), dec(c.net)) << c.quantity << " x " << c.price;
    }
}

TEST(DocumentFiguresTest, TaxIsRoundedPerLine) {
    Shop shop;
    TaxCode ten = shop.vat;
    // The copy needs an id of its own, or a lookup by id could find the shop's tax code with its
    // other rate.
    ten.id = Uuid::random();
    ten.rate = dec("0.1");
    shop.books.taxCodes.append(ten);
    const BusinessDocument document = shop.draft({{"A", "1", "0.05", std::nullopt, ten.id},
                                                  {"B", "1", "0.05", std::nullopt, ten.id},
                                                  {"Gone", "1", "10", std::nullopt, Uuid::random()}});
    const std::vector<TaxCode> codes = taxCodesOf(shop.books);
    // Each 0.05 line owes 0.005, rounded to 0.01, so the two make 0.02. Taxing their sum of 0.10
    // would give 0.01. The third line names a code that is not in the books and adds no tax, but
    // its 10 still counts in the total.
    EXPECT_EQ(document.tax(codes), dec("0.02"));
    EXPECT_EQ(document.total(codes), dec("10.12"));
    EXPECT_EQ(grossSubtotal(document), dec("10.10"));
}

TEST(DocumentFiguresTest, BalancesAndStates) {
    Shop shop;
    // An empty list is enough here, because the lines carry no tax code.
    const std::vector<TaxCode> codes;
    BusinessDocument invoice = shop.draft({{"Work", "1", "100"}});
    EXPECT_FALSE(isPaid(invoice, codes));
    // A draft is not overdue, however late the day asked about.
    EXPECT_FALSE(isOverdue(invoice, day("2027-01-01"), codes));
    invoice.status = DocumentStatus::issued;
    EXPECT_TRUE(isOverdue(invoice, day("2026-04-01"), codes));
    EXPECT_FALSE(isOverdue(invoice, day("2026-03-31"), codes)); // due that day
    // 120 paid on 100 leaves a balance of -20, which refundDue turns into a positive 20.
    invoice.payments.push_back(Payment{Uuid::random(), day("2026-03-05"), dec("120"), dec("1"), Uuid(), Uuid()});
    EXPECT_TRUE(isPaid(invoice, codes));
    EXPECT_EQ(invoice.balanceDue(codes), dec("-20"));
    EXPECT_EQ(refundDue(invoice, codes), dec("20"));
    // With a day given, later payments are left out: the day before the payment still shows the
    // full 100, and the payment's own day counts it.
    EXPECT_EQ(invoice.balanceDue(codes, day("2026-03-04")), dec("100"));
    EXPECT_EQ(invoice.balanceDue(codes, day("2026-03-05")), dec("-20"));
    // A refund is a payment with a negative amount. 120 - 20 covers the 100 exactly, so nothing is
    // left to give back.
    invoice.payments.push_back(Payment{Uuid::random(), day("2026-03-06"), dec("-20"), dec("1"), Uuid(), Uuid()});
    EXPECT_EQ(refundDue(invoice, codes), Decimal());

    BusinessDocument note = shop.draft({{"Work", "1", "10"}});
    // The link to an invoice is what turns the document into a credit note. Its total then counts
    // as negative, and once issued it has no balance of its own and reads as paid.
    note.creditFor = invoice.id;
    EXPECT_EQ(signedTotal(note, codes), dec("-10"));
    EXPECT_FALSE(isPaid(note, codes));
    note.status = DocumentStatus::issued;
    EXPECT_TRUE(isPaid(note, codes));
    EXPECT_EQ(note.balanceDue(codes), Decimal());
    EXPECT_EQ(documentTitle(note), "Credit note");

    BusinessDocument quote = shop.draft({{"Work", "1", "10"}});
    // A quote status makes this a quote. It is then no draft to isDraft, although shownNumber
    // still answers with Draft.
    quote.quoteStatus = QuoteStatus::open;
    quote.dueDate = day("2026-03-31");
    // A quote is good through its last day and expires the day after.
    EXPECT_FALSE(isExpired(quote, day("2026-03-31")));
    EXPECT_TRUE(isExpired(quote, day("2026-04-01")));
    EXPECT_FALSE(isDraft(quote));
    EXPECT_EQ(documentTitle(quote), "Quote");
    EXPECT_EQ(shownNumber(quote), "Draft");
}

TEST(DocumentFiguresTest, PrintedMemoLeavesOutShortAgentNotes) {
    struct Case {
        const char* memo;
        std::optional<std::string> printed;
    };
    // 61 characters in all, long enough to be printed although it begins like an agent's note. The
    // string has to outlive the cases, since one of them holds its c_str() pointer.
    const std::string longNote = "Drafted by " + std::string(50, 'x');
    // The bare note with a name is left out. The same words with a sentence after them are printed
    // whole. A memo of blanks counts as none, and white space around the text is trimmed.
    const Case cases[] = {
        {"Drafted by Claude", std::nullopt},
        {"Drafted by Claude. Thanks for your order", "Drafted by Claude. Thanks for your order"},
        {longNote.c_str(), longNote},
        {"   ", std::nullopt},
        {"  Thanks!\n", "Thanks!"},
    };
    for (const Case& c : cases) {
        BusinessDocument document;
        document.memo = c.memo;
        EXPECT_EQ(printedMemo(document), c.printed) << c.memo;
    }
}

TEST(DocumentFiguresTest, PrintLanguageFallsBackToContactThenBusiness) {
    Shop shop;
    shop.books.profile.documentLanguage = "de";
    BusinessDocument document = shop.draft({{"Work", "1", "1"}});
    saveDocument(shop.books, document);
    // Nothing closer to the document sets a language yet, so the one of the business applies.
    EXPECT_EQ(printLanguage(shop.books, document), "de");
    setLanguage(shop.books, "fr", document.id);
    // Read from the books again, because setLanguage is given an id and changes the stored
    // document, not the local copy.
    EXPECT_EQ(printLanguage(shop.books, shop.document(document.id)), "fr");
}

TEST(DocumentFiguresTest, ParsesTypedDiscounts) {
    const Locale locale("en_US");
    struct Case {
        const char* text;
        // Two empty answers have to be told apart: an empty LineDiscount means the text was
        // understood and gives no discount, while std::nullopt means it was refused.
        ParsedDiscount expected;
    };
    // Blank text and zero mean no discount. A percentage may go up to 100 and no further, and
    // negative values and words are refused.
    const Case cases[] = {
        {"", std::optional<LineDiscount>()},
        {"   ", std::optional<LineDiscount>()},
        {"0", std::optional<LineDiscount>()},
        {"0%", std::optional<LineDiscount>()},
        {"10%", LineDiscount{LineDiscountKind::percent, dec("10")}},
        // As the hints of each language write it: a space before the sign, the Arabic sign.
        {"10 %", LineDiscount{LineDiscountKind::percent, dec("10")}},
        {"10\u00A0%", LineDiscount{LineDiscountKind::percent, dec("10")}},
        {"10\u066A", LineDiscount{LineDiscountKind::percent, dec("10")}},
        {"12.50", LineDiscount{LineDiscountKind::amount, dec("12.5")}},
        {"100%", LineDiscount{LineDiscountKind::percent, dec("100")}},
        {"100.01%", std::nullopt},
        {"-5", std::nullopt},
        {"-5%", std::nullopt},
        {"ten", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDiscount(c.text, locale), c.expected) << "'" << c.text << "'";
}

// The terms are rounded down to the currency's smallest unit and the last one takes what is left:
// 100.00 in three gives 33.33 twice, then 100.00 - 66.66 = 33.34. Yen split in whole units. A
// count of zero still gives one term with the whole total.
TEST(PaymentPlanTest, EvenSplitCarriesTheRemainderOnTheLastTerm) {
    struct Case {
        const char* total;
        std::int64_t count;
        CurrencyCode currency;
        std::vector<const char*> amounts;
    };
    const Case cases[] = {
        {"100.00", 3, CurrencyCode::usd(), {"33.33", "33.33", "33.34"}},
        {"1000", 3, CurrencyCode("JPY"), {"333", "333", "334"}},
        {"100.00", 0, CurrencyCode::usd(), {"100"}},
        {"100.00", 1, CurrencyCode::usd(), {"100"}},
    };
    for (const Case& c : cases) {
        const PaymentPlan plan =
            evenPlan(dec(c.total), c.count, day("2026-01-31"), PlanInterval::month, c.currency, PlanBilling::upFront);
        // Stops the test on a wrong count, since the loop below indexes the terms by the expected
        // amounts.
        ASSERT_EQ(plan.terms.size(), c.amounts.size());
        for (std::size_t i = 0; i < c.amounts.size(); ++i) EXPECT_EQ(plan.terms[i].amount, dec(c.amounts[i]));
    }
}

// Counting from the first date keeps the day of the month where it exists. From January 31 the
// terms fall on February 28 and March 31, whereas counting on from February 28 would give March
// 28.
TEST(PaymentPlanTest, DueDatesCountFromTheFirstDate) {
    struct Case {
        PlanInterval every;
        const char* first;
        std::vector<const char*> dates;
    };
    const Case cases[] = {
        {PlanInterval::month, "2025-01-31", {"2025-01-31", "2025-02-28", "2025-03-31"}},
        {PlanInterval::quarter, "2024-11-30", {"2024-11-30", "2025-02-28", "2025-05-30"}},
        {PlanInterval::twoWeeks, "2025-12-25", {"2025-12-25", "2026-01-08", "2026-01-22"}},
    };
    for (const Case& c : cases) {
        const PaymentPlan plan =
            evenPlan(dec("90"), 3, day(c.first), c.every, CurrencyCode::usd(), PlanBilling::eachTerm);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(plan.terms[i].dueDate, day(c.dates[i])) << c.first;
    }
}

TEST(PaymentPlanTest, InstallmentsFillTheOldestTermsFirst) {
    Shop shop;
    BusinessDocument invoice = shop.draft({{"Work", "1", "100"}});
    invoice.number = "INV-0007";
    invoice.status = DocumentStatus::issued;
    // The terms are stored out of date order on purpose. By due date they are 40 in April, 30 in
    // May and 30 in June, and that is the order in which payments fill them.
    invoice.plan = PaymentPlan{PlanBilling::upFront,
                               {PaymentTerm{Uuid::random(), day("2026-05-01"), dec("30")},
                                PaymentTerm{Uuid::random(), day("2026-04-01"), dec("40")},
                                PaymentTerm{Uuid::random(), day("2026-06-01"), dec("30")}}};
    const std::vector<TaxCode> codes;
    // Works on a copy of the invoice, so the payments of one call do not reach the next. The
    // result lists what is still open on each installment, oldest first.
    const auto opens = [&](const std::vector<const char*>& payments) {
        BusinessDocument document = invoice;
        for (const char* amount : payments) {
            document.payments.push_back(
                Payment{Uuid::random(), day("2026-03-05"), dec(amount), dec("1"), Uuid(), Uuid()});
        }
        std::vector<std::string> result;
        for (const Installment& item : installments(document, codes)) result.push_back(item.open.toString());
        return result;
    };
    // 50 covers April's 40 and 10 of May's 30, which leaves 20 open in May and June untouched.
    EXPECT_EQ(opens({"50"}), (std::vector<std::string>{"0", "20", "30"}));
    // Paying more than the total leaves the installments at zero, not below it.
    EXPECT_EQ(opens({"120"}), (std::vector<std::string>{"0", "0", "0"}));
    // Payments and refunds are netted first. The -10 that results counts as nothing paid, so no
    // term is open for more than its own amount.
    EXPECT_EQ(opens({"50", "-60"}), (std::vector<std::string>{"40", "30", "30"}));

    invoice.payments.push_back(Payment{Uuid::random(), day("2026-03-05"), dec("20"), dec("1"), Uuid(), Uuid()});
    // With 20 paid, April has 20 open and May 30. Asking up to the second term adds the two.
    EXPECT_EQ(requestAmount(invoice, 2, codes), dec("50"));
    const std::vector<Installment> items = installments(invoice, codes);
    // Installments are numbered by due date: this is the May term, second of three although it is
    // stored first.
    EXPECT_EQ(installmentLabel(invoice, items[1]), "INV-0007 \u00B7 2/3");
    // By May 2 both April and May have passed, so their open 20 and 30 are overdue and June is
    // not.
    EXPECT_EQ(overdueAmount(invoice, day("2026-05-02"), codes), dec("50"));
    EXPECT_EQ(nextInstallment(invoice, codes)->term, 1);

    // The plan and the payment stay in place. The draft status alone means that nothing is open or
    // overdue.
    invoice.status = DocumentStatus::draft;
    EXPECT_TRUE(openInstallments(invoice, codes).empty());
    EXPECT_EQ(overdueAmount(invoice, day("2027-01-01"), codes), Decimal());
}

TEST(PaymentPlanTest, ValidationRefusesInOrder) {
    Shop shop;
    BusinessDocument invoice = shop.draft({{"Work", "1", "100"}});
    // Turns the throw into a value: an empty result means the plan was accepted.
    const auto refusal = [&](const BusinessDocument& document) {
        try {
            validatePlan(shop.books, document);
        } catch (const DocumentError& error) {
            return std::optional<DocumentError>(error);
        }
        return std::optional<DocumentError>();
    };
    // A document without a plan passes.
    EXPECT_FALSE(refusal(invoice));
    invoice.plan = PaymentPlan{PlanBilling::upFront,
                               {PaymentTerm{Uuid::random(), day("2026-04-01"), dec("60")},
                                PaymentTerm{Uuid::random(), day("2026-05-01"), dec("40")}}};
    EXPECT_FALSE(refusal(invoice));
    BusinessDocument bill = invoice;
    // The same plan, valid on the invoice, is refused because the document is now a bill.
    bill.kind = DocumentKind::bill;
    EXPECT_EQ(refusal(bill)->errorCase(), DocumentError::Case::planNotAllowed);
    // Breaks several rules at once to show which one is reported first: the second amount is zero,
    // the first date lies before the issue date, and the terms add up to 60 instead of 100. The
    // amount wins.
    BusinessDocument zero = invoice;
    zero.plan->terms[1].amount = Decimal();
    zero.plan->terms[0].dueDate = day("2026-02-01");
    EXPECT_EQ(refusal(zero)->errorCase(), DocumentError::Case::invalidAmount);
    BusinessDocument early = invoice;
    // One day before the issue date of March 1. The amounts still add up, so the date is the sole
    // reason.
    early.plan->terms[0].dueDate = day("2026-02-28");
    EXPECT_EQ(refusal(early)->errorCase(), DocumentError::Case::termBeforeIssue);
    BusinessDocument shortPlan = invoice;
    shortPlan.plan->terms[1].amount = dec("39.99");
    // 60 + 39.99 is one cent short, and the error carries both the sum and the total.
    EXPECT_EQ(*refusal(shortPlan), DocumentError::planDoesNotAddUp(dec("99.99"), dec("100")));
}

} // namespace
} // namespace kelvo
