/*
 * Exercises invoices and bills in two halves: how they are read and written as JSON, and how their
 * amounts are worked out. Small builders make lines, tax codes, terms and payments with fixed ids,
 * and the tests then change single fields on the result. The coding tests compare a document
 * holding every optional key they look for with one holding just the required keys. The amount
 * tests build on each other's figures within a test, so the order of their statements matters:
 * payments, credits and plan changes pile up on one document.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/DecodingError.h"
#include "core/records/BusinessDocument.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using namespace test;

// Lines made here share one id and one account, so within a document they differ by content and
// position alone. Without a third argument the line has no tax code and adds no tax.
DocumentLine line(const char* quantity, const char* price, std::optional<Uuid> taxCode = std::nullopt) {
    DocumentLine result;
    result.id = id(100);
    result.description = "Work";
    result.quantity = dec(quantity);
    result.unitPrice = dec(price);
    result.accountID = id(200);
    result.taxCodeID = taxCode;
    return result;
}

// Rate, payments, credits, plan and entry are left at their initial values. The minimal document
// test compares against this result, so setting one of them here would break that comparison.
BusinessDocument invoice(std::vector<DocumentLine> lines) {
    BusinessDocument document;
    document.id = id(1);
    document.number = "INV-0007";
    document.issueDate = day("2026-03-01");
    document.dueDate = day("2026-03-31");
    document.currency = CurrencyCode::usd();
    document.status = DocumentStatus::issued;
    document.lines = std::move(lines);
    return document;
}

// The rate is a fraction, not a percentage: "0.1" takes a tenth of the line.
TaxCode taxCode(unsigned n, const char* rate) {
    TaxCode code;
    code.id = id(n);
    code.code = "T";
    code.rate = dec(rate);
    return code;
}

// Makes a term that has not been billed. Tests that need a billed one set billedOn and entryID
// afterwards.
PaymentTerm term(unsigned n, const char* due, const char* amount) {
    return PaymentTerm{id(n), day(due), dec(amount), std::nullopt, std::nullopt, std::nullopt};
}

Payment payment(const char* date, const char* amount) {
    return Payment{id(50), day(date), dec(amount), dec("1"), id(60), id(70)};
}

// Fills the optional fields whose keys the round trip test looks for. The mix is meant for
// coverage, not as a believable document: a bill that is a credit, a declined quote and a planned
// sale at once. A new optional field needs a value here and its key in that test's list.
BusinessDocument fullDocument() {
    DocumentLine first = line("3", "33.335", id(300));
    first.unit = "h";
    first.discount = LineDiscount{LineDiscountKind::amount, dec("1.50")};
    BusinessDocument document = invoice({first, line("1", "0.05")});
    document.kind = DocumentKind::bill;
    document.contactID = id(2);
    document.currency = CurrencyCode::eur();
    // Eighteen significant digits are more than a double can hold, so a rate that passed through
    // floating point on the way would come back changed.
    document.rate = dec("0.912345678901234567");
    document.memo = "Thanks";
    document.payments = {payment("2026-03-05", "-20")};
    document.entryID = id(3);
    document.language = "de";
    document.brandID = id(4);
    document.reference = "PO 12";
    document.creditFor = id(5);
    document.credits = {DocumentCredit{id(6), day("2026-03-02"), dec("10.10")}};
    document.quoteStatus = QuoteStatus::declined;
    document.convertedTo = id(7);
    document.repeatID = id(8);
    PaymentTerm billed = term(11, "2026-04-01", "40");
    billed.label = "Deposit";
    billed.billedOn = day("2026-04-01");
    billed.entryID = id(12);
    document.plan = PaymentPlan{PlanBilling::upFront, {billed, term(13, "2026-05-01", "60")}};
    return document;
}

TEST(BusinessDocumentTest, FullDocumentRoundTrips) {
    const std::string text = expectRoundTrip(fullDocument());
    for (const char* key :
         {"contactID", "memo", "entryID", "language", "brandID", "reference", "creditFor", "credits", "quoteStatus",
          "convertedTo", "repeatID", "plan", "unit", "discount", "taxCodeID", "label", "billedOn"}) {
        EXPECT_TRUE(hasKey(text, key)) << key;
    }
    EXPECT_NE(text.find("\"rate\":0.912345678901234567"), std::string::npos) << "every digit kept";
}

TEST(BusinessDocumentTest, MinimalDocumentReadsWithInitialValuesAndWritesOnlyWhatIsSet) {
    const BusinessDocument document = decodeJson<BusinessDocument>(
        R"({"id":"00000000-0000-0000-0000-000000000001","kind":"invoice","number":"","issueDate":"2026-03-01",)"
        R"("dueDate":"2026-03-31","currency":"usd","status":"draft","unknown":1})");
    // Apart from the empty number and the draft status, this is what invoice() yields without
    // lines, so the comparison covers each field the text does not mention.
    BusinessDocument expected = invoice({});
    expected.number = "";
    expected.status = DocumentStatus::draft;
    EXPECT_EQ(document, expected);
    EXPECT_EQ(document.rate, dec("1"));
    // The currency was read as "usd" and is written as "USD". The unknown key is gone, while the
    // empty lists and the rate of 1 are written although the input lacked them.
    EXPECT_EQ(encodeJson(document),
              R"({"currency":"USD","dueDate":"2026-03-31","id":"00000000-0000-0000-0000-000000000001",)"
              R"("issueDate":"2026-03-01","kind":"invoice","lines":[],"number":"","payments":[],"rate":1,)"
              R"("status":"draft"})");
}

TEST(BusinessDocumentTest, MissingRequiredKeyRefusesTheDocument) {
    const char* base = R"({"id":"00000000-0000-0000-0000-000000000001","kind":"invoice","number":"N",)"
                       R"("issueDate":"2026-03-01","dueDate":"2026-03-31","currency":"USD","status":"draft"})";
    for (const char* key : {"id", "kind", "number", "issueDate", "dueDate", "currency", "status"}) {
        SCOPED_TRACE(key);
        std::string text = base;
        // Cuts one key with its value out of the text. The quotes and the colon are part of the
        // search, so "id" cannot match inside a longer key. The value is taken to end at the next
        // comma or brace, which holds because no value in the base text contains either.
        const auto at = text.find(std::string("\"") + key + "\":");
        const auto end = text.find_first_of(",}", text.find(':', at) + 1);
        text.erase(at, end - at + (text[end] == ',' ? 1 : 0));
        // Removing "status", the last key, leaves the comma before it in front of the closing
        // brace. That comma must go too, or the text would fail as malformed JSON instead of for
        // the missing key.
        if (text[text.size() - 2] == ',') {
            text.erase(text.size() - 2, 1);
        }
        // Caught by hand because the error's case is checked as well as its type.
        try {
            (void)decodeJson<BusinessDocument>(text);
            ADD_FAILURE() << text;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), DecodingErrorCase::missingKey) << error.what();
        }
    }
    EXPECT_THROW(
        (void)decodeJson<Payment>(R"({"id":"00000000-0000-0000-0000-000000000001","date":"2026-01-01",)"
                                  R"("amount":1,"rate":1,"bankAccountID":"00000000-0000-0000-0000-000000000002"})"),
        DecodingError);
    EXPECT_THROW((void)decodeJson<LineDiscount>(R"({"kind":"percent"})"), DecodingError);
    EXPECT_THROW((void)decodeJson<PaymentPlan>(R"({"billing":"upFront"})"), DecodingError);
}

TEST(BusinessDocumentTest, EnumerationTexts) {
    EXPECT_EQ(encodeJson(std::vector<DocumentKind>{DocumentKind::invoice, DocumentKind::bill}),
              R"(["invoice","bill"])");
    EXPECT_EQ(
        encodeJson(std::vector<DocumentStatus>{DocumentStatus::draft, DocumentStatus::issued, DocumentStatus::voided}),
        R"(["draft","issued","void"])");
    EXPECT_EQ(encodeJson(std::vector<QuoteStatus>{QuoteStatus::open, QuoteStatus::accepted, QuoteStatus::declined}),
              R"(["open","accepted","declined"])");
    EXPECT_EQ(encodeJson(std::vector<LineDiscountKind>{LineDiscountKind::percent, LineDiscountKind::amount}),
              R"(["percent","amount"])");
    EXPECT_EQ(encodeJson(std::vector<PlanBilling>{PlanBilling::eachTerm, PlanBilling::upFront}),
              R"(["eachTerm","upFront"])");
    EXPECT_EQ(encodeJson(std::vector<PlanInterval>{PlanInterval::week, PlanInterval::twoWeeks, PlanInterval::month,
                                                   PlanInterval::quarter}),
              R"(["week","twoWeeks","month","quarter"])");
    // The enumerator is called voided but its stored text is "void", so the enumerator's own name
    // must be refused.
    EXPECT_THROW((void)decodeJson<DocumentStatus>(R"("voided")"), DecodingError);
    EXPECT_EQ(documentPrefix(DocumentKind::invoice), "INV");
    EXPECT_EQ(documentPrefix(DocumentKind::bill), "BILL");
    EXPECT_EQ(documentKindTitle(DocumentKind::bill), "Bill");
}

TEST(BusinessDocumentTest, TaxIsRoundedPerLineAndUnknownCodesAddNothing) {
    // Both codes carry the same id, so the order of this list decides the result. Each line of
    // 0.05 is taxed 0.005, which rounds to 0.01, giving 0.02 for the two; rounding the sum once
    // would give 0.01. The line of 10 names a code that is not in the list and is taxed at
    // nothing.
    const std::vector<TaxCode> codes = {taxCode(300, "0.1"), taxCode(300, "0.5")};
    BusinessDocument document =
        invoice({line("1", "0.05", id(300)), line("1", "0.05", id(300)), line("1", "10", id(999))});
    EXPECT_EQ(document.subtotal(), dec("10.10"));
    EXPECT_EQ(document.tax(codes), dec("0.02")) << "the first code with the id counts, per-line rounding";
    EXPECT_EQ(document.total(codes), dec("10.12"));
    EXPECT_EQ(document.tax({}), dec("0"));
}

TEST(BusinessDocumentTest, BalancesCountPaymentsCreditsAndBilledTerms) {
    BusinessDocument document = invoice({line("1", "100")});
    document.payments = {payment("2026-03-10", "120")};
    EXPECT_EQ(document.balanceDue({}), dec("-20")) << "not clamped";
    // A negative payment is money going back and raises the balance: 100 - 120 + 20 = 0.
    document.payments.push_back(payment("2026-03-12", "-20"));
    EXPECT_EQ(document.balanceDue({}), dec("0"));
    // The dated balances count what has happened up to the day: 100 before anything, 100 - 120 =
    // -20 on the 10th, -20 - 30 = -50 with the credit on the 11th, and -50 + 20 = -30 with the
    // refund on the 12th.
    document.credits = {DocumentCredit{id(9), day("2026-03-11"), dec("30")}};
    EXPECT_EQ(document.balanceDue({}, day("2026-03-09")), dec("100"));
    EXPECT_EQ(document.balanceDue({}, day("2026-03-10")), dec("-20")) << "a payment on the day counts";
    EXPECT_EQ(document.balanceDue({}, day("2026-03-11")), dec("-50"));
    EXPECT_EQ(document.balanceDue({}, day("2026-03-12")), dec("-30"));

    // A document that is itself a credit for another one owes nothing on any day, whatever its
    // payments and credits add up to.
    document.creditFor = id(10);
    EXPECT_EQ(document.balanceDue({}), dec("0"));
    EXPECT_EQ(document.balanceDue({}, day("2026-12-31")), dec("0"));
}

TEST(BusinessDocumentTest, PlanBilledEachTermBillsOnlyItsPostedTerms) {
    BusinessDocument document = invoice({line("1", "100")});
    document.entryID = id(20);
    PaymentTerm first = term(21, "2026-03-01", "40");
    first.billedOn = day("2026-03-05");
    first.entryID = id(22);
    // The unbilled term stands first in the list, so billing must go by the term's own state and
    // not by its position. The billed term is due on 1 March but billed on 5 March, so the balance
    // of 0 on the 4th shows that the billing date counts.
    document.plan = PaymentPlan{PlanBilling::eachTerm, {term(23, "2026-04-01", "60"), first}};

    EXPECT_TRUE(document.hasPlan());
    EXPECT_TRUE(document.billsEachTerm());
    EXPECT_EQ(document.billedTotal({}), dec("40"));
    EXPECT_EQ(document.balanceDue({}), dec("40"));
    EXPECT_EQ(document.balanceDue({}, day("2026-03-04")), dec("0")) << "billed after the day";
    EXPECT_EQ(document.balanceDue({}, day("2026-03-05")), dec("40"));
    EXPECT_EQ(document.postedEntryIDs(), (std::vector<Uuid>{id(20), id(22)}));

    // Billed up front, the whole total is owed from the start and the terms' billing dates no
    // longer matter.
    document.plan->billing = PlanBilling::upFront;
    EXPECT_EQ(document.billedTotal({}), dec("100"));
    EXPECT_EQ(document.balanceDue({}, day("2026-03-04")), dec("100"));

    // Taken literally, a plan billed term by term with no terms would bill 0. It falls back to the
    // full total of 100 instead.
    document.plan->terms.clear();
    document.plan->billing = PlanBilling::eachTerm;
    EXPECT_FALSE(document.hasPlan()) << "a plan without terms counts as no plan";
    EXPECT_EQ(document.billedTotal({}), dec("100"));
    EXPECT_EQ(document.postedEntryIDs(), std::vector<Uuid>{id(20)});
}

} // namespace
} // namespace kelvo
