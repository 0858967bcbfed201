/*
 * Takes invoices through what follows their issue: credit notes, refunds of what was overpaid, and
 * the removal of payments. Most tests issue an invoice, record payments on it directly in the
 * books, then call credit_document, record_refund or remove_payment by the document's number. The
 * order matters, because a refund becomes due once a credit note takes the invoice below what was
 * paid. Answers are checked as exact texts, and some refusals also against a copy of the books.
 */
#include <gtest/gtest.h>

#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// The rest has to begin with a comma, as it follows the number inside the same object: INV-0001
// with ,"issue":true gives {"number":"INV-0001","issue":true}. The number is inserted as it
// stands, without escaping.
std::string numberArgs(const std::string& number, std::string_view rest = "") {
    return R"({"number":")" + number + "\"" + std::string(rest) + "}";
}

TEST(SettlementToolsTest, CreditIsADraftUnlessAllowedToIssue) {
    WorkShop shop;
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "100"}}));
    const std::string number = invoice.number;
    const Uuid id = invoice.id;
    (void)shop.paid(id, "2026-03-02", "100");

    // The request asks to issue, but the ask permission holds it to a draft, and the answer says
    // so instead of failing.
    const ToolOutcome draft =
        shop.run("credit_document", args(numberArgs(number, R"(,"issue":true)")), AgentPermission::ask);
    EXPECT_EQ(statusOf(draft), "draft");
    EXPECT_EQ(draft.result["message"]->string(),
              "Saved as a draft credit note. The user reviews and issues it in the app.");
    EXPECT_EQ(draft.result["credits"]->string(), number);

    // Separate books, so that the allowed request starts from the same paid invoice and not from
    // one that already has a draft credit note.
    WorkShop other;
    const BusinessDocument sale = other.issued(other.draft({{"Design", "1", "100"}}));
    const std::string saleNumber = sale.number;
    (void)other.paid(sale.id, "2026-03-02", "100");
    const ToolOutcome issued =
        other.run("credit_document",
                  args(numberArgs(saleNumber, R"(,"issue":true,"lines":[{"description":"Discount","unit_price":"30",)"
                                              R"("account_code":"4000"}])")),
                  AgentPermission::allow);
    EXPECT_EQ(statusOf(issued), "issued");
    EXPECT_EQ(issued.result["amount"]->string(), "30");
    // The invoice of 100 was fully paid, so a credit of 30 leaves nothing to pay. The surplus is
    // reported as a refund due, not as a negative balance.
    EXPECT_EQ(issued.result["balance_due_now"]->string(), "0");
    EXPECT_EQ(issued.result["refund_due"]->string(), "30");
    EXPECT_EQ(issued.result["message"]->string(),
              "Issued. A refund of 30 is now due; record it with record_refund once the money moves.");
    EXPECT_EQ(
        other.refusal("credit_document", args(numberArgs(*issued.result["number"]->string())), AgentPermission::allow),
        *issued.result["number"]->string() + " is itself a credit note.");
    // After the first credit 100 - 30 = 70 is left, so 70.01 is one cent too much, while exactly
    // 70 is accepted below.
    EXPECT_EQ(other.refusal("credit_document",
                            args(numberArgs(saleNumber, R"(,"lines":[{"description":"x","unit_price":"70.01",)"
                                                        R"("account_code":"4000"}])")),
                            AgentPermission::allow),
              "That's more than the 70 USD left to credit on " + saleNumber + ".");
    // Stays a draft even with the allow permission, because the request doesn't pass issue.
    EXPECT_EQ(statusOf(other.run("credit_document",
                                 args(numberArgs(saleNumber, R"(,"lines":[{"description":"x","unit_price":"70",)"
                                                             R"("account_code":"4000"}])")),
                                 AgentPermission::allow)),
              "draft");
}

TEST(SettlementToolsTest, AFailedIssueLeavesNoDraftThroughTheGate) {
    WorkShop shop;
    // Dated in January and issued before the period is closed, since closedThrough then covers
    // that date.
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "100"}}, "2026-01-10"));
    const std::string number = invoice.number;
    shop.books.closedThrough = day("2026-02-28");
    const Workspace before = shop.books;
    EXPECT_EQ(shop.refusal("credit_document", args(numberArgs(number, R"(,"issue":true,"date":"2026-02-01")")),
                           AgentPermission::allow),
              "2026-02-01 is in a closed period; date the credit note later.");
    // Compares the whole workspace, so a draft credit note saved on the way to the failed issue
    // would show up here.
    EXPECT_EQ(shop.books, before);
    // Numbered by hand and saved straight into the books, which gives the tool a document it can
    // find by number but that was never issued.
    BusinessDocument draft = shop.draft({{"Design", "1", "100"}});
    draft.number = "INV-0100";
    saveDocument(shop.books, draft);
    EXPECT_EQ(shop.refusal("credit_document", args(numberArgs("INV-0100")), AgentPermission::allow),
              "INV-0100 can't be credited: only issued invoices and bills with something left to credit.");
}

TEST(SettlementToolsTest, RefundsOfOverpaidDocuments) {
    WorkShop shop;
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "100"}}));
    const std::string number = invoice.number;
    const Uuid id = invoice.id;
    // No refund is due at this point either, so this message also shows that the account is
    // checked before the refund.
    EXPECT_EQ(shop.refusal("record_refund", args(numberArgs(number, R"(,"bank_account_code":"6100")")),
                           AgentPermission::allow),
              "6100 \u00B7 Software isn't a bank, cash or card account.");
    EXPECT_EQ(shop.refusal("record_refund", args(numberArgs(number, R"(,"bank_account_code":"1010")")),
                           AgentPermission::allow),
              "No refund is due on " + number + ".");
    (void)shop.paid(id, "2026-03-02", "100");
    (void)shop.run("credit_document",
                   args(numberArgs(number, R"(,"issue":true,"lines":[{"description":"x","unit_price":"40",)"
                                           R"("account_code":"4000"}])")),
                   AgentPermission::allow);
    // The invoice is paid with 100 and then credited with 40, so 40 is due back and 41 is refused.
    EXPECT_EQ(shop.refusal("record_refund", args(numberArgs(number, R"(,"bank_account_code":"1010","amount":"41")")),
                           AgentPermission::allow),
              "Only 40 is due back on " + number + ".");
    // Without an amount, the whole 40 due is refunded.
    const ToolOutcome refund = shop.run(
        "record_refund", args(numberArgs(number, R"(,"bank_account_code":"1010","rate":"9")")), AgentPermission::allow);
    EXPECT_EQ(refund.result.text(), "{\"number\":\"" + number + "\",\"refund\":\"40\",\"status\":\"recorded\"}");
    // The refund was recorded last, so it is the final payment of the document.
    EXPECT_EQ(shop.document(id).payments.back().rate, dec("1")) << "a rate is ignored in the reporting currency";

    // The refund is named by its positive amount.
    const ToolOutcome removed =
        shop.run("remove_payment", args(numberArgs(number, R"(,"amount":"40")")), AgentPermission::allow);
    // A refund is kept as a payment with a negative amount, which is why 40 in the request finds
    // -40. The date is the shop's day, as the refund was recorded without one.
    EXPECT_EQ(removed.result.text(),
              "{\"amount\":\"-40\",\"date\":\"2026-03-10\",\"number\":\"" + number + "\",\"status\":\"removed\"}");
}

// A refund's rate of zero or less is refused as the rate, not as the amount, which was right.
TEST(SettlementToolsTest, ARefundRateOfZeroOrLessIsRefusedAsTheRate) {
    WorkShop shop;
    // The 0.9 is in euros for 1 USD, the same direction the refusal below asks for.
    const BusinessDocument euro =
        shop.draft({{"Design", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode("EUR"), "0.9");
    const std::string number = shop.issued(euro).number;
    (void)shop.paid(euro.id, "2026-03-02", "100");
    (void)shop.run("credit_document",
                   args(numberArgs(number, R"(,"issue":true,"lines":[{"description":"x","unit_price":"40",)"
                                           R"("account_code":"4000"}])")),
                   AgentPermission::allow);
    // Taken after the payment and the credit note, so the comparison in the loop covers the refund
    // attempts alone.
    const Workspace before = shop.books;
    for (const std::string rate : {"0", "-1"}) {
        // An amount of 10 is well within the 40 due, which leaves the rate as the one thing to
        // refuse.
        EXPECT_EQ(shop.refusal("record_refund",
                               args(numberArgs(number, R"(,"bank_account_code":"1010","amount":"10","rate":")" + rate +
                                                           R"(")")),
                               AgentPermission::allow),
                  "rate " + rate + " isn't an exchange rate: pass the EUR for 1 USD, greater than zero.");
        EXPECT_EQ(shop.books, before);
    }
}

// A payment is removed when the date and amount given fit exactly one. None or several is a
// refusal that lists payments, so the caller can choose from them.
TEST(SettlementToolsTest, RemovingPaymentsNeedsOneMatch) {
    WorkShop shop;
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "500"}}));
    const std::string number = invoice.number;
    EXPECT_EQ(shop.refusal("remove_payment", args(numberArgs(number)), AgentPermission::allow),
              "No payment like that on " + number + ". Its payments: none.");
    (void)shop.paid(invoice.id, "2026-03-02", "200");
    (void)shop.paid(invoice.id, "2026-03-04", "200");
    // The amount is a JSON number here and a string in the next request; both are understood. Two
    // payments of 200 fit, so neither is picked.
    EXPECT_EQ(shop.refusal("remove_payment", args(numberArgs(number, R"(,"amount":200)")), AgentPermission::allow),
              "Several payments match on " + number + "; pass date and amount: 2026-03-02 200, 2026-03-04 200.");
    EXPECT_EQ(shop.refusal("remove_payment", args(numberArgs(number, R"(,"amount":"300")")), AgentPermission::allow),
              "No payment like that on " + number + ". Its payments: 2026-03-02 200, 2026-03-04 200.");
    // The date alone is enough, because the two equal payments were made on different days.
    EXPECT_EQ(statusOf(shop.run("remove_payment", args(numberArgs(number, R"(,"date":"2026-03-04")")),
                                AgentPermission::allow)),
              "removed");
    EXPECT_EQ(shop.document(invoice.id).payments.size(), 1u);
}

} // namespace
} // namespace kelvo
