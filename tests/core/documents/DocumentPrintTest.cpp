/*
 * Checks what a printed document shows, namely its status, featured amount, facts, totals and tax
 * shares, as DocumentPrint works them out from a document, the tax codes, a given day and, for a
 * payment request, a term number. The tests change documents in memory and print them directly; no
 * document is saved or issued, so no journal entries stand behind the payments. The day is passed
 * in, which keeps overdue and due-now results the same whenever the tests run. Rows are compared
 * as ordered lists of kinds, so one that is added, dropped or moved makes a test fail.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPrint.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;
using Case = DocumentPrint::Status::Case;
using FeaturedCase = DocumentPrint::Featured::Case;
using FactCase = DocumentPrint::Fact::Case;
using TotalCase = DocumentPrint::TotalKind::Case;

// The account and entry ids are left at their defaults, as these payments are never posted. A
// negative `amount` makes a refund.
Payment payment(const char* date, const char* amount) {
    return Payment{Uuid::random(), day(date), dec(amount), dec("1"), Uuid(), Uuid()};
}

/// A plan of terms of `amounts`, due monthly from 2026-04-01.
PaymentPlan plan(std::initializer_list<const char*> amounts, PlanBilling billing = PlanBilling::upFront) {
    PaymentPlan plan;
    plan.billing = billing;
    int month = 4;
    for (const char* amount : amounts) {
        PaymentTerm term;
        term.id = Uuid::random();
        // The month goes up after each term: three amounts fall due on April 1, May 1 and June 1.
        // Starting from April, the year has room for nine terms.
        term.dueDate = LocalDate(2026, month++, 1);
        term.amount = dec(amount);
        plan.terms.push_back(term);
    }
    return plan;
}

std::vector<FactCase> factKinds(const DocumentPrint& print) {
    std::vector<FactCase> kinds;
    for (const DocumentPrint::Fact& fact : print.facts) kinds.push_back(fact.kind);
    return kinds;
}

// A total's kind is a value of its own that can also carry a tax's name, rate and base, hence the
// second `kind` to reach the bare case.
std::vector<TotalCase> totalKinds(const DocumentPrint& print) {
    std::vector<TotalCase> kinds;
    for (const DocumentPrint::Total& total : print.totals) kinds.push_back(total.kind.kind);
    return kinds;
}

// Holds an untaxed invoice of 10 x 100 = 1000, due on 2026-03-31. `shop` has to stay declared
// before `invoice`, because members are initialised in that order and the invoice is drafted from
// the shop. The number and status are set by hand, since the invoice does not go through issuing.
struct Fixture {
    Shop shop;
    std::vector<TaxCode> codes;
    BusinessDocument invoice;
    Fixture() : invoice(shop.draft({{"Work", "10", "100"}})) {
        invoice.number = "INV-0042";
        invoice.status = DocumentStatus::issued;
        // This list is separate from the shop's books, so a test that adds a tax code has to fill
        // it again before printing.
        codes = taxCodesOf(shop.books);
    }
    DocumentPrint print(const BusinessDocument& document, const char* today = "2026-03-10",
                        std::optional<std::int64_t> request = std::nullopt) const {
        return DocumentPrint(document, codes, day(today), request);
    }
};

TEST(DocumentPrintTest, QuotesPrintAsQuotesUnlessVoid) {
    Fixture f;
    BusinessDocument quote = f.invoice;
    quote.status = DocumentStatus::draft;
    // Having a quote status is what makes the document print as a quote, ahead of its draft
    // status. Voiding is stronger still: the same quote then prints as void. The due date serves
    // as the date the quote is valid until.
    quote.quoteStatus = QuoteStatus::open;
    const DocumentPrint draft = f.print(quote);
    EXPECT_EQ(draft.status.kind, Case::quote);
    EXPECT_EQ(draft.featured.kind, FeaturedCase::quoteTotal);
    EXPECT_EQ(draft.featured.date, quote.dueDate);
    EXPECT_EQ(factKinds(draft), (std::vector{FactCase::quoteNumber, FactCase::quoteDate, FactCase::validUntil}));
    EXPECT_FALSE(draft.showsPayTo);

    quote.status = DocumentStatus::voided;
    const DocumentPrint voided = f.print(quote);
    EXPECT_EQ(voided.status.kind, Case::voided);
    EXPECT_EQ(voided.featured.kind, FeaturedCase::voided);
}

TEST(DocumentPrintTest, PrintedStatusFollowsTheFirstRuleThatApplies) {
    Fixture f;
    struct Row {
        const char* name;
        std::function<void(BusinessDocument&)> change;
        const char* today;
        DocumentPrint::Status expected;
    };
    const Row rows[] = {
        {"draft", [](BusinessDocument& d) { d.status = DocumentStatus::draft; }, "2026-03-10",
         DocumentPrint::Status::of(Case::draft)},
        {"void", [](BusinessDocument& d) { d.status = DocumentStatus::voided; }, "2026-03-10",
         DocumentPrint::Status::of(Case::voided)},
        {"credit note", [&](BusinessDocument& d) { d.creditFor = Uuid::random(); }, "2026-03-10",
         DocumentPrint::Status::of(Case::creditNote)},
        {"paid on the latest payment, refunds included",
         [](BusinessDocument& d) {
             // These come to 1200 - 100 + 100 = 1200, which covers the 1000. The paid date is the
             // latest by date, not the last in the list, and it is the refund's: March 8.
             d.payments = {payment("2026-03-05", "1200"), payment("2026-03-08", "-100"), payment("2026-03-07", "100")};
         },
         "2026-03-10", DocumentPrint::Status::paid(day("2026-03-08"))},
        {"settled by credits alone is paid on its due date",
         [](BusinessDocument& d) { d.credits = {DocumentCredit{Uuid::random(), day("2026-03-04"), dec("1000")}}; },
         "2026-03-10", DocumentPrint::Status::paid(day("2026-03-31"))},
        {"overdue counts from the due date", [](BusinessDocument&) {}, "2026-04-10",
         DocumentPrint::Status::overdue(10)},
        {"part paid", [](BusinessDocument& d) { d.payments = {payment("2026-03-05", "400")}; }, "2026-03-10",
         DocumentPrint::Status::of(Case::partPaid)},
        {"credits alone do not make it part paid",
         [](BusinessDocument& d) { d.credits = {DocumentCredit{Uuid::random(), day("2026-03-04"), dec("100")}}; },
         "2026-03-10", DocumentPrint::Status::of(Case::open)},
        {"open", [](BusinessDocument&) {}, "2026-03-10", DocumentPrint::Status::of(Case::open)},
    };
    for (const Row& row : rows) {
        // Each row changes a fresh copy, so no row sees the changes of another.
        BusinessDocument document = f.invoice;
        row.change(document);
        EXPECT_EQ(DocumentPrint::printedStatus(document, f.codes, day(row.today)), row.expected) << row.name;
    }
}

TEST(DocumentPrintTest, OverduePlanCountsFromItsFirstOpenOverdueTerm) {
    Fixture f;
    BusinessDocument document = f.invoice;
    document.plan = plan({"400", "300", "300"});
    document.payments = {payment("2026-03-05", "400")};
    // Term 1 (April 1) is paid; term 2 (May 1) is the first open overdue term.
    const DocumentPrint print = f.print(document, "2026-05-11");
    // Ten days run from May 1 to May 11. Counting from the invoice's own due date, March 31, would
    // give 41.
    EXPECT_EQ(print.status, DocumentPrint::Status::overdue(10));
}

TEST(DocumentPrintTest, PlanInvoiceFeaturesTheNextPaymentOnceIssuedAndWhatIsDueNowAsADraft) {
    Fixture f;
    BusinessDocument document = f.invoice;
    document.plan = plan({"400", "300", "300"});
    const DocumentPrint issued = f.print(document, "2026-03-10");
    EXPECT_EQ(issued.featured.kind, FeaturedCase::nextPayment);
    EXPECT_EQ(issued.featured.amount, dec("400"));
    EXPECT_EQ(issued.featured.date, day("2026-04-01"));
    EXPECT_EQ(factKinds(issued), (std::vector{FactCase::number, FactCase::issued, FactCase::due, FactCase::payments}));
    EXPECT_TRUE(issued.billedUpFront);
    EXPECT_EQ(issued.termCount, 3);
    EXPECT_TRUE(issued.showsPayTo);

    document.status = DocumentStatus::draft;
    const DocumentPrint draft = f.print(document, "2026-03-10");
    EXPECT_EQ(draft.featured.kind, FeaturedCase::amountDueNow);
    // A draft adds up the terms that are due by the day of printing. On March 10 that is none, so
    // the amount is zero; on May 1 it is 400 + 300 = 700, the term due that very day included.
    EXPECT_EQ(draft.featured.amount, Decimal());
    EXPECT_FALSE(draft.showsPayTo);
    const DocumentPrint later = f.print(document, "2026-05-01");
    EXPECT_EQ(later.featured.amount, dec("700"));
}

TEST(DocumentPrintTest, PaymentRequestOfAPaidDocumentFeaturesPaidButKeepsItsRequestFacts) {
    Fixture f;
    BusinessDocument document = f.invoice;
    document.plan = plan({"400", "300", "300"});
    document.payments = {payment("2026-03-05", "1000")};
    // The 2 asks for a request for the second term, counted from one. It supplies the suffix of
    // the request number and the due date of May 1, while the sent date is the day of printing.
    // Full payment changes the featured part alone.
    const DocumentPrint print = f.print(document, "2026-03-10", 2);
    EXPECT_EQ(print.featured.kind, FeaturedCase::paid);
    ASSERT_EQ(print.facts.size(), 4u);
    EXPECT_EQ(print.facts[0], (DocumentPrint::Fact{FactCase::requestNumber, "INV-0042-2", {}, 0, false}));
    EXPECT_EQ(print.facts[1].kind, FactCase::sent);
    EXPECT_EQ(print.facts[1].date, day("2026-03-10"));
    EXPECT_EQ(print.facts[2], (DocumentPrint::Fact{FactCase::due, {}, day("2026-05-01"), 0, false}));
    EXPECT_EQ(print.facts[3], (DocumentPrint::Fact{FactCase::forInvoice, "INV-0042", {}, 0, false}));
    EXPECT_EQ(print.term, 2);
}

TEST(DocumentPrintTest, CreditNotesOfInvoicesHaveNoDueFactThoseOfBillsDo) {
    Fixture f;
    BusinessDocument note = f.invoice;
    note.creditFor = Uuid::random();
    EXPECT_EQ(factKinds(f.print(note)), (std::vector{FactCase::number, FactCase::issued}));
    // The same note is turned into a bill's, so the kind is all that differs between the two lists
    // of facts.
    note.kind = DocumentKind::bill;
    EXPECT_EQ(factKinds(f.print(note)), (std::vector{FactCase::number, FactCase::issued, FactCase::due}));
    EXPECT_EQ(f.print(note).featured.kind, FeaturedCase::creditTotal);
}

TEST(DocumentPrintTest, ReferenceIsTrimmedAndBlankReferencesAreLeftOut) {
    Fixture f;
    BusinessDocument document = f.invoice;
    // Spaces and tabs alone count as no reference, which leaves the due date as the last fact. A
    // real reference comes after it, trimmed at both ends.
    document.reference = " \t ";
    EXPECT_EQ(factKinds(f.print(document)).back(), FactCase::due);
    document.reference = "  PO-7\t";
    EXPECT_EQ(f.print(document).facts.back(), (DocumentPrint::Fact{FactCase::reference, "PO-7", {}, 0, false}));
}

TEST(DocumentPrintTest, TotalsOfAnUnsettledDocumentEndWithAStrongGrandTotal) {
    Fixture f;
    BusinessDocument document = f.shop.draft({{"Work", "1", "1000", std::nullopt, f.shop.vat.id}});
    document.status = DocumentStatus::issued;
    const DocumentPrint print = f.print(document);
    ASSERT_EQ(print.totals.size(), 3u);
    EXPECT_EQ(print.totals[0].kind.kind, TotalCase::subtotal);
    // The tax row carries its rate and the base it was worked out on: 0.2 x 1000 = 200, which
    // brings the total to 1200.
    EXPECT_EQ(print.totals[1], (DocumentPrint::Total{{TotalCase::tax, "VAT", dec("0.2"), dec("1000")}, dec("200")}));
    EXPECT_EQ(print.totals[2], (DocumentPrint::Total{DocumentPrint::TotalKind::of(TotalCase::total), dec("1200"),
                                                     true, true, false}));
    EXPECT_EQ(print.featured, (DocumentPrint::Featured{FeaturedCase::amountDue, dec("1200"), day("2026-03-31")}));
}

TEST(DocumentPrintTest, ClosingRowFollowsPaymentsCreditsRefundsAndPlans) {
    Fixture f;
    struct Row {
        const char* name;
        std::function<void(BusinessDocument&)> change;
        std::vector<TotalCase> kinds;
        const char* closing;
    };
    // The closing amount is the 1000 less payments and credits: 1000 - 400 - 100 = 500. Paying
    // 1050 turns the row into a refund of 50, shown as a positive amount. A plan names the same
    // remainder as left to pay instead of balance due.
    const Row rows[] = {
        {"payment", [](BusinessDocument& d) { d.payments = {payment("2026-03-05", "400")}; },
         {TotalCase::subtotal, TotalCase::total, TotalCase::amountPaid, TotalCase::balanceDue}, "600"},
        {"payment and credit",
         [](BusinessDocument& d) {
             d.payments = {payment("2026-03-05", "400")};
             d.credits = {DocumentCredit{Uuid::random(), day("2026-03-06"), dec("100")}};
         },
         {TotalCase::subtotal, TotalCase::total, TotalCase::amountPaid, TotalCase::credited, TotalCase::balanceDue},
         "500"},
        {"payments netting to zero list no paid row",
         [](BusinessDocument& d) { d.payments = {payment("2026-03-05", "400"), payment("2026-03-06", "-400")}; },
         {TotalCase::subtotal, TotalCase::total, TotalCase::balanceDue}, "1000"},
        {"overpaid", [](BusinessDocument& d) { d.payments = {payment("2026-03-05", "1050")}; },
         {TotalCase::subtotal, TotalCase::total, TotalCase::amountPaid, TotalCase::refundDue}, "50"},
        {"plan",
         [](BusinessDocument& d) {
             d.plan = plan({"500", "500"});
             d.payments = {payment("2026-03-05", "400")};
         },
         {TotalCase::subtotal, TotalCase::total, TotalCase::amountPaid, TotalCase::leftToPay}, "600"},
    };
    for (const Row& row : rows) {
        BusinessDocument document = f.invoice;
        row.change(document);
        const DocumentPrint print = f.print(document);
        EXPECT_EQ(totalKinds(print), row.kinds) << row.name;
        // Index 1 is the total, as the invoice has no tax row in between. Once a closing row
        // follows, the total is still the grand one but gives up the strong style to that last
        // row.
        EXPECT_FALSE(print.totals[1].strong) << row.name;
        EXPECT_TRUE(print.totals[1].grand) << row.name;
        const DocumentPrint::Total& closing = print.totals.back();
        EXPECT_EQ(closing.amount, dec(row.closing)) << row.name;
        EXPECT_TRUE(closing.strong && closing.withCurrency && !closing.grand) << row.name;
    }
}

TEST(DocumentPrintTest, DiscountedLinesPrintTheSubtotalAfterDiscounts) {
    Fixture f;
    BusinessDocument document = f.invoice;
    document.lines[0].discount = LineDiscount{LineDiscountKind::percent, dec("10")};
    const DocumentPrint print = f.print(document);
    EXPECT_EQ(print.totals[0].kind.kind, TotalCase::subtotalAfterDiscounts);
    // 10 x 100 less 10 percent is 900; the discount is already taken off in this row and has no
    // row of its own.
    EXPECT_EQ(print.totals[0].amount, dec("900"));
}

TEST(DocumentPrintTest, PaymentRequestTotals) {
    Fixture f;
    BusinessDocument document = f.shop.draft({{"Build", "1", "1500"}});
    document.number = "INV-0042";
    document.status = DocumentStatus::issued;
    document.plan = plan({"500", "500", "500"});
    // This pays the first term, so the request for the second leaves 1500 - 500 - 500 = 500 after
    // it.
    document.payments = {payment("2026-03-05", "500")};
    const DocumentPrint print = f.print(document, "2026-03-10", 2);
    ASSERT_EQ(totalKinds(print), (std::vector{TotalCase::contractTotal, TotalCase::paidSoFar, TotalCase::thisRequest,
                                              TotalCase::leftAfterThis}));
    // What has been paid is printed as a deduction, hence the minus sign.
    EXPECT_EQ(print.totals[1].amount, dec("-500"));
    EXPECT_EQ(print.totals[2], (DocumentPrint::Total{DocumentPrint::TotalKind::of(TotalCase::thisRequest), dec("500"),
                                                     true, true, true}));
    EXPECT_EQ(print.totals[3].amount, dec("500"));
    EXPECT_FALSE(print.totals[3].strong || print.totals[3].grand || print.totals[3].withCurrency);
    // A request features its own term's amount as due now, even though on March 10 that term is
    // still weeks from its due date of May 1.
    EXPECT_EQ(print.featured.kind, FeaturedCase::amountDueNow);
    EXPECT_EQ(print.featured.amount, dec("500"));
    EXPECT_EQ(print.dueOn, day("2026-05-01"));
}

TEST(DocumentPrintTest, TaxIsGroupedByCodeWithItsBaseAndZeroRatesPrintNothing) {
    Fixture f;
    TaxCode zero = f.shop.vat;
    zero.id = Uuid::random();
    zero.code = " ";
    zero.name = "Zero rated";
    zero.rate = Decimal();
    f.shop.books.taxCodes.append(zero);
    f.codes = taxCodesOf(f.shop.books);
    // Lines A and C share a code but are not next to each other, so grouping cannot depend on
    // neighbouring lines. B has a zero rate and D a tax id that matches no code; neither yields a
    // share.
    const BusinessDocument document = f.shop.draft({{"A", "1", "0.03", std::nullopt, f.shop.vat.id},
                                                    {"B", "1", "50", std::nullopt, zero.id},
                                                    {"C", "1", "0.03", std::nullopt, f.shop.vat.id},
                                                    {"D", "1", "10", std::nullopt, Uuid::random()}});
    const std::vector<DocumentPrint::TaxShare> shares = DocumentPrint::taxesWithBase(document, f.codes);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].code.id, f.shop.vat.id);
    EXPECT_EQ(shares[0].base, dec("0.06"));
    // Rounding the tax on the joint base instead, 0.06 x 0.2 = 0.012, would give 0.01, which no
    // longer agrees with the lines.
    EXPECT_EQ(shares[0].amount, dec("0.02")); // 0.006 rounds to 0.01 on each line
}

TEST(DocumentPrintTest, QuantityScaleIsTheFewestDecimalsUpToThree) {
    // Trailing zeros do not count, so 3.000 needs no decimals; 1.23456 is held at three, and the
    // sign makes no difference.
    const std::pair<const char*, int> cases[] = {{"3", 0},       {"2.5", 1},   {"0.25", 2}, {"2.125", 3},
                                                 {"1.23456", 3}, {"3.000", 0}, {"-2.5", 1}, {"0.21", 2}};
    for (const auto& [value, scale] : cases) EXPECT_EQ(DocumentPrint::quantityScale(dec(value)), scale) << value;
}

} // namespace
} // namespace kelvo
