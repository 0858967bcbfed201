/*
 * Drives the tools for import rules, exchange rates, budgets, quotes and voiding, and checks the
 * JSON answer, the state of shop.books or the exact refusal sentence. Each test starts from a new
 * WorkShop, and the order of its calls matters, because later calls meet the rule, rate, budget or
 * document that earlier ones left. Documents are built with shop.draft and then stored with
 * saveDocument or issued with shop.issued before a tool is asked for them by number or id.
 */
#include <gtest/gtest.h>

#include "core/records/Budget.h"
#include "core/records/ImportRule.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(SmallChangeToolsTest, ImportRulesAreListedSavedAndRemoved) {
    WorkShop shop;
    EXPECT_EQ(shop.run("list_import_rules", args("{}"), AgentPermission::allow).result.text(), "[]");
    // The text is sent with spaces around it and the contact in small letters: the rule is stored
    // as "Linear" and tied to the customer's id, so trimming and the contact lookup both happen
    // before saving.
    EXPECT_EQ(statusOf(shop.run("save_import_rule",
                                args(R"({"text":" Linear ","account_code":"6100",)"
                                     R"("contact_name":"acme"})"),
                                AgentPermission::allow)),
              "saved");
    ASSERT_EQ(shop.books.importRules.size(), 1u);
    EXPECT_EQ(shop.books.importRules[0].text, "Linear");
    EXPECT_EQ(shop.books.importRules[0].contactID, shop.customer.id);

    // Same text in other letters: the stored rule changes, keeps its text, loses its contact.
    const ToolOutcome changed =
        shop.run("save_import_rule", args(R"({"text":"  LINEAR","account_code":"6200","contact_name":"Nobody"})"),
                 AgentPermission::allow);
    // The answer repeats the text as sent, trimmed to LINEAR, while the stored rule keeps its
    // first spelling, Linear. Since no contact is called Nobody, the save goes through without one
    // and the answer has no contact key. The whole JSON text is compared, so an added key would
    // fail here too.
    EXPECT_EQ(changed.result.text(),
              "{\"account\":\"6200 \u00B7 Rent & Office\",\"status\":\"saved\",\"text\":\"LINEAR\"}");
    ASSERT_EQ(shop.books.importRules.size(), 1u);
    EXPECT_EQ(shop.books.importRules[0].text, "Linear");
    EXPECT_EQ(shop.books.importRules[0].contactID, std::nullopt);
    EXPECT_EQ(shop.run("list_import_rules", args("{}"), AgentPermission::allow).result.text(),
              "[{\"account\":\"6200 \u00B7 Rent & Office\",\"contact\":null,\"text\":\"Linear\",\"uses\":0}]");

    // remove wins over the account_code sent with it: the rule is deleted, not moved to 6100. The
    // text is again matched without regard to case.
    EXPECT_EQ(statusOf(shop.run("save_import_rule", args(R"({"text":"linear","remove":"true","account_code":"6100"})"),
                                AgentPermission::allow)),
              "removed")
        << "the word true reads as the switch";
    EXPECT_TRUE(shop.books.importRules.empty());
    // Removing a rule that isn't there is refused, unlike a budget, where the same request answers
    // "unchanged". No account_code is asked for when remove is set.
    EXPECT_EQ(shop.refusal("save_import_rule", args(R"({"text":"linear","remove":true})"), AgentPermission::allow),
              "No rule with the text linear.");
    // Text of spaces only counts as missing, so a rule with an empty text can't be saved this way.
    EXPECT_EQ(shop.refusal("save_import_rule", args(R"({"text":"   "})"), AgentPermission::allow), "text is required");
    EXPECT_EQ(shop.refusal("save_import_rule", args(R"({"text":"x"})"), AgentPermission::allow),
              "account_code is required");
}

TEST(SmallChangeToolsTest, ExchangeRatesAreStoredTrimmedAndAboveZero) {
    WorkShop shop;
    const ToolOutcome saved = shop.run(
        "set_exchange_rate", args(R"({"currency":" idr","units_per_reporting":"16,400"})"), AgentPermission::allow);
    // The currency is trimmed and put in capitals, and the comma in 16,400 is read as a thousands
    // separator. No date was sent, so the rate gets 2026-03-10.
    EXPECT_EQ(saved.result["rate"]->string(), "16400 IDR per 1 USD on 2026-03-10");
    EXPECT_EQ(shop.books.rates.rate(CurrencyCode("IDR"), day("2026-03-10")), dec("16400"));
    (void)shop.run("set_exchange_rate", args(R"({"currency":"IDR","units_per_reporting":16500,"date":"2026-03-10"})"),
                   AgentPermission::allow);
    // The second rate for the same currency and day replaces the first, so 16500 is found instead
    // of 16400. It was sent as a JSON number, which is taken as well as text.
    EXPECT_EQ(shop.books.rates.rate(CurrencyCode("IDR"), day("2026-03-10")), dec("16500"));

    // The books report in USD, so a rate for USD is refused. The row with a leading space shows
    // that the code is trimmed before it is compared, and an empty code gets the same sentence.
    for (const char* input :
         {R"({"currency":"usd","units_per_reporting":"2"})", R"({"currency":" usd","units_per_reporting":"2"})",
          R"({"currency":"","units_per_reporting":"2"})"}) {
        EXPECT_EQ(shop.refusal("set_exchange_rate", args(input), AgentPermission::allow),
                  "currency must be a foreign ISO code")
            << input;
    }
    for (const char* input :
         {R"({"currency":"EUR","units_per_reporting":"0"})", R"({"currency":"EUR","units_per_reporting":"-1"})"}) {
        EXPECT_EQ(shop.refusal("set_exchange_rate", args(input), AgentPermission::allow),
                  "units_per_reporting must be above zero")
            << input;
    }
    // Text that isn't a number has its own sentence naming the argument and the value, so it isn't
    // mistaken for zero.
    EXPECT_EQ(shop.refusal("set_exchange_rate", args(R"({"currency":"EUR","units_per_reporting":"many"})"),
                           AgentPermission::allow),
              "units_per_reporting many doesn't read as a number; write it with a point for decimals, e.g. 12.5.");
}

TEST(SmallChangeToolsTest, BudgetsForExpenseAccounts) {
    WorkShop shop;
    const ToolOutcome saved =
        shop.run("save_budget", args(R"({"account_code":"6100","monthly":"1,234.565"})"), AgentPermission::allow);
    // Only the answer is rounded to cents: 1,234.565 is reported as 1234.57, while the budget
    // below still holds 1234.565.
    EXPECT_EQ(saved.result["monthly"]->string(), "1234.57");
    ASSERT_EQ(shop.books.budgets.size(), 1u);
    EXPECT_EQ(shop.books.budgets[0].monthly, dec("1234.565"));
    Budget quiet = shop.books.budgets[0];
    // Alerts are switched off by hand so that the next save has something to lose: it must change
    // the amount of the existing budget, not build a new one with alerts on.
    quiet.alerts = false;
    shop.books.budgets.replace(0, quiet);
    (void)shop.run("save_budget", args(R"({"account_code":"6100","monthly":"50"})"), AgentPermission::allow);
    ASSERT_EQ(shop.books.budgets.size(), 1u);
    EXPECT_FALSE(shop.books.budgets[0].alerts);
    // An amount of zero is the request to remove the budget, which is why zero is accepted below
    // while -5 is refused.
    EXPECT_EQ(statusOf(shop.run("save_budget", args(R"({"account_code":"6100","monthly":0})"), AgentPermission::allow)),
              "removed");
    EXPECT_TRUE(shop.books.budgets.empty());
    // Removing a budget that is already gone changes nothing.
    EXPECT_EQ(statusOf(shop.run("save_budget", args(R"({"account_code":"6100","monthly":0})"), AgentPermission::allow)),
              "unchanged");
    EXPECT_EQ(shop.refusal("save_budget", args(R"({"account_code":"4000","monthly":"5"})"), AgentPermission::allow),
              "Budgets are for expense accounts; 4000 \u00B7 Sales isn't one.");
    EXPECT_EQ(shop.refusal("save_budget", args(R"({"account_code":"6100","monthly":"-5"})"), AgentPermission::allow),
              "monthly must be 0 or more");
}

TEST(SmallChangeToolsTest, QuotesAreAnswered) {
    WorkShop shop;
    BusinessDocument quote = shop.draft({{"Design", "2", "50"}});
    quote.number = "Q-0007";
    // The quote status is what makes this document a quote; it comes from the same draft helper as
    // the invoices.
    quote.quoteStatus = QuoteStatus::open;
    saveDocument(shop.books, quote);
    const ToolOutcome accepted =
        shop.run("update_quote", args(R"({"number":"q-0007","status":"accepted"})"), AgentPermission::allow);
    // The number was sent as q-0007 and is found whatever its case; the answer gives it as stored.
    // The invoice made by accepting is still a draft, so its number is null although its id is
    // known.
    EXPECT_EQ(statusOf(accepted), "accepted");
    EXPECT_EQ(accepted.result["number"]->string(), "Q-0007");
    EXPECT_TRUE(accepted.result["invoice_number"]->isNull());
    const ToolOutcome again =
        shop.run("update_quote", args(R"({"number":"Q-0007","status":"accepted"})"), AgentPermission::allow);
    // Accepting twice must not bill twice: the second call answers with the id of the invoice that
    // the first one made.
    EXPECT_EQ(again.result["invoice_id"]->string(), accepted.result["invoice_id"]->string());
    EXPECT_EQ(
        shop.run("update_quote", args(R"({"number":"Q-0007","status":"open"})"), AgentPermission::allow).result.text(),
        "{\"number\":\"Q-0007\",\"status\":\"open\"}");
    EXPECT_EQ(shop.document(quote.id).quoteStatus, QuoteStatus::open);

    // The status has to match exactly, so Accepted is refused, although the quote's number is
    // matched in either case.
    EXPECT_EQ(shop.refusal("update_quote", args(R"({"number":"Q-0007","status":"Accepted"})"), AgentPermission::allow),
              "status must be accepted, declined or open");
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "10"}}));
    EXPECT_EQ(shop.refusal("update_quote", args(R"({"number":")" + invoice.number + R"(","status":"open"})"),
                           AgentPermission::allow),
              invoice.number + " isn't a quote.");
}

TEST(SmallChangeToolsTest, VoidingDocuments) {
    WorkShop shop;
    const BusinessDocument invoice = shop.issued(shop.draft({{"Design", "1", "100"}}));
    const std::string number = invoice.number;
    EXPECT_EQ(
        shop.run("void_document", args(R"({"number":")" + number + R"("})"), AgentPermission::allow).result.text(),
        "{\"number\":\"" + number + "\",\"status\":\"void\"}");

    BusinessDocument draft = shop.draft({{"Design", "1", "100"}});
    // Giving the draft a number lets the tool find it by that number, so the refusal can only come
    // from its not being issued.
    draft.number = "INV-0100";
    saveDocument(shop.books, draft);
    EXPECT_EQ(shop.refusal("void_document", args(R"({"number":"INV-0100"})"), AgentPermission::allow),
              "INV-0100 isn't issued; delete the draft instead.");
    // Voided once, it is done: no draft to delete.
    EXPECT_EQ(shop.refusal("void_document", args(R"({"number":")" + number + R"("})"), AgentPermission::allow),
              number + " is already void.");
    const BusinessDocument paid = shop.issued(shop.draft({{"Design", "1", "100"}}));
    const std::string paidNumber = paid.number;
    (void)shop.paid(paid.id, "2026-03-02", "10");
    // Any payment blocks voiding, not just a full one: here 10 of 100 has been paid.
    EXPECT_EQ(shop.refusal("void_document", args(R"({"number":")" + paidNumber + R"("})"), AgentPermission::allow),
              paidNumber + " has payments. Credit it instead (credit_document), or remove the payments first "
                           "(remove_payment).");
    const BusinessDocument closed = shop.issued(shop.draft({{"Design", "1", "100"}}, "2026-01-15"));
    const std::string closedNumber = closed.number;
    // The period is closed only after the invoice has been issued. Its date, 15 January, falls
    // before the closing day of 31 January, so the document's own date decides, not the day of
    // voiding.
    shop.books.closedThrough = day("2026-01-31");
    EXPECT_EQ(shop.refusal("void_document", args(R"({"number":")" + closedNumber + R"("})"), AgentPermission::allow),
              "2026-01-15 is in a closed period.");
    EXPECT_EQ(shop.refusal("void_document", args(R"({"number":"NOPE"})"), AgentPermission::allow),
              "No invoice or bill NOPE \u2014 use list_documents (drafts are found by their id).");
}

// Whatever the document is, the refusal to void it names it as the user knows it and says what to
// do instead: a draft without a number by its kind and contact, a quote as a quote, never a draft.
TEST(SmallChangeToolsTest, ADocumentThatIsNotVoidedIsNamedAsItIs) {
    WorkShop shop;
    const BusinessDocument numberless = shop.draft({{"Design", "1", "100"}});
    saveDocument(shop.books, numberless);
    BusinessDocument bill = shop.draft({{"Hosting", "1", "30"}}, "2026-03-01", DocumentKind::bill);
    // Without a contact the sentence has to leave out the "for ..." part, which the numberless
    // invoice above still has.
    bill.contactID.reset();
    saveDocument(shop.books, bill);
    // Stores a quote with the given number and status directly, without the tool. Quotes that
    // should be accepted are stored as open first, because accepting them through update_quote is
    // what creates their invoice.
    const auto quote = [&](const char* number, QuoteStatus status) {
        BusinessDocument made = shop.draft({{"Design", "1", "50"}});
        made.number = number;
        made.quoteStatus = status;
        saveDocument(shop.books, made);
        return made.id;
    };
    (void)quote("Q-0001", QuoteStatus::open);
    (void)quote("Q-0002", QuoteStatus::declined);
    // Two accepted quotes: the invoice of the first is still a draft, that of the second issued.
    std::string issuedFromQuote;
    for (const char* number : {"Q-0003", "Q-0004"}) {
        (void)quote(number, QuoteStatus::open);
        const JSONValue made =
            shop.run("update_quote", args(R"({"number":")" + std::string(number) + R"(","status":"accepted"})"),
                     AgentPermission::allow)
                .result;
        if (std::string_view(number) == "Q-0004") {
            // The answer carries the invoice id as text, so it is parsed back before the invoice
            // can be issued. The number is read only afterwards, since the draft had none.
            const Uuid invoice = *Uuid::parse(*made["invoice_id"]->string());
            issue(shop.books, invoice);
            issuedFromQuote = shop.document(invoice).number;
        }
    }

    // This has to follow the loop above: the Q-0004 row copies issuedFromQuote when the list is
    // built, and earlier it would still be empty. The two drafts are looked up by id, as neither
    // was given a number.
    const std::vector<std::pair<std::string, std::string>> rows{
        {numberless.id.toString(), "The draft invoice for Acme isn't issued; delete the draft instead."},
        {bill.id.toString(), "The draft bill isn't issued; delete the draft instead."},
        {"Q-0001", "Q-0001 is an open quote, which never counts in the books, so there is nothing to void: mark it "
                   "declined with update_quote instead."},
        {"Q-0002", "Q-0002 is a declined quote, which never counts in the books, so there is nothing to void."},
        {"Q-0003", "Q-0003 is an accepted quote, which never counts in the books, so there is nothing to void: delete "
                   "its draft invoice instead (delete_draft_document)."},
        {"Q-0004", "Q-0004 is an accepted quote, which never counts in the books, so there is nothing to void: void "
                   "its invoice " + issuedFromQuote + " instead."},
    };
    // Taken after all the quotes and invoices are in place, so each refusal is measured against
    // the finished setup.
    const Workspace before = shop.books;
    for (const auto& [number, sentence] : rows) {
        EXPECT_EQ(shop.refusal("void_document", args(R"({"number":")" + number + R"("})"), AgentPermission::allow),
                  sentence);
        EXPECT_EQ(shop.books, before) << number;
    }
}

} // namespace
} // namespace kelvo
