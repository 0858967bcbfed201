/*
 * Checks how the draft_document tool turns an agent's JSON into documents, at two levels. The line
 * and payment plan parsers are called directly, then the whole tool runs through a shop fixture
 * that supplies valid arguments for a test to override. Each test builds its own shop, but calls
 * within a test add to the same books, so the order of calls and of the checks that read the
 * newest document matters. Refusals sit in tables that mostly compare the exact message, so
 * rewording one in the tool means changing it here too.
 */
#include <gtest/gtest.h>

#include "core/records/Contact.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

JSONValue object(std::initializer_list<JSONValue::Member> members) { return JSONValue::makeObject(members); }

struct DraftShop : AgentShop {
    // Looked up by account name, so the tests don't depend on which code the shop gave the
    // account.
    std::string sales = code("Sales");

    // Starts from a line that parses as it stands, then lays the extras over it. insert_or_assign
    // lets an extra replace a default: passing unit_price "1,250.50" drops the 100, where a plain
    // insert would keep it.
    JSONValue line(std::initializer_list<JSONValue::Member> extra = {}) const {
        JSONValue::Object members{{"account_code", JSONValue(sales)}, {"unit_price", "100"}};
        for (const auto& [key, value] : extra) members.insert_or_assign(key, value);
        return JSONValue(std::move(members));
    }

    // The parser takes a pointer because an argument can be missing altogether; this wrapper
    // always passes a real value, and the null case is tested by calling the parser directly.
    std::vector<DocumentLine> lines(const JSONValue& value) const {
        return AgentToolbox::documentLines(&value, books, books.reporting);
    }

    // Runs the whole tool with a valid one-line invoice for Acme totalling 100, so a test names
    // just the arguments it cares about. Overrides replace defaults by key, as in line().
    ToolOutcome call(std::initializer_list<JSONValue::Member> input, AgentPermission permission) {
        JSONValue::Object members{
            {"kind", "invoice"}, {"contact_name", "Acme"}, {"lines", JSONValue::makeArray({line()})}};
        for (const auto& [key, value] : input) members.insert_or_assign(key, value);
        return run("draft_document", JSONValue(std::move(members)), permission);
    }

    // Needs at least one document in the books. It is the end of the list, so it shows what a call
    // made only when read before the next successful call.
    const BusinessDocument& last() const { return books.documents.back(); }
};

// Gives the message of whatever standard exception the operation throws, or an empty string when
// it throws nothing. A case that stops being refused therefore fails as a text mismatch instead of
// passing unnoticed.
std::string refusalOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(DocumentLinesTest, DefaultsDiscountsAndRefusals) {
    DraftShop shop;
    // The line is copied out by value because the vector that front() points into is gone at the
    // end of the statement.
    const DocumentLine plain = shop.lines(JSONValue::makeArray({shop.line()})).front();
    EXPECT_EQ(plain.quantity, dec("1"));
    EXPECT_EQ(plain.description, "");
    EXPECT_FALSE(plain.unit || plain.discount || plain.taxCodeID);
    EXPECT_EQ(plain.accountID, shop.account("Sales").id);

    // Sends every optional field, in forms an agent might write: a thousands comma in the price, a
    // tax code in lower case, white space round the unit, and plain JSON numbers beside strings.
    const DocumentLine full = shop.lines(JSONValue::makeArray({shop.line({{"unit_price", "1,250.50"},
                                                                          {"tax_code", "vat"},
                                                                          {"unit", " hours\t"},
                                                                          {"quantity", 3},
                                                                          {"description", "Design"},
                                                                          {"discount_percent", 10},
                                                                          {"discount_amount", 5}})}))
                                  .front();
    EXPECT_EQ(full.unitPrice, dec("1250.50"));
    EXPECT_EQ(full.taxCodeID, shop.vat.id);
    EXPECT_EQ(full.unit, "hours");
    EXPECT_EQ(full.quantity, dec("3"));
    // Both discounts were sent, 10 percent and an amount of 5; the percentage wins and the amount
    // is dropped.
    EXPECT_EQ(full.discount, (LineDiscount{LineDiscount::Kind::percent, dec("10")}));

    // A percentage of 0 counts as no percentage, so here the amount of 5 applies. A unit or tax
    // code of nothing but spaces counts as left out, not as an unknown code.
    const DocumentLine amountOff =
        shop.lines(JSONValue::makeArray({shop.line(
                       {{"discount_percent", 0}, {"discount_amount", 5}, {"unit", "  "}, {"tax_code", " "}})}))
            .front();
    EXPECT_EQ(amountOff.discount, (LineDiscount{LineDiscount::Kind::amount, dec("5")}));
    EXPECT_FALSE(amountOff.unit || amountOff.taxCodeID);
    // 100 is still allowed; together with the 100.5 case below this pins the upper limit as
    // inclusive.
    EXPECT_EQ(shop.lines(JSONValue::makeArray({shop.line({{"discount_percent", 100}})})).front().discount->value,
              dec("100"));

    struct Case {
        const char* name;
        JSONValue value;
        std::string refusal;
    };
    // A bare object instead of an array gets the same answer as an empty array, and a null price
    // the same as a missing one. NONE has no special meaning as a tax code: it is looked up and
    // refused like any other unknown word.
    const std::vector<Case> cases{
        {"empty", JSONValue::makeArray({}), "Add at least one line."},
        {"object", shop.line(), "Add at least one line."},
        {"no price", JSONValue::makeArray({shop.line({{"unit_price", JSONValue()}})}), "unit_price is required"},
        {"price a flag", JSONValue::makeArray({shop.line({{"unit_price", true}})}),
         "unit_price true doesn't read as a number; write it with a point for decimals, e.g. 12.5."},
        {"percent above 100", JSONValue::makeArray({shop.line({{"discount_percent", "100.5"}})}),
         "discount_percent must be between 0 and 100"},
        {"percent negative", JSONValue::makeArray({shop.line({{"discount_percent", -1}})}),
         "discount_percent must be between 0 and 100"},
        {"amount negative", JSONValue::makeArray({shop.line({{"discount_amount", -1}})}),
         "discount_amount must be positive"},
        {"unknown account", JSONValue::makeArray({shop.line({{"account_code", "9999"}})}),
         "No account with code 9999. Call list_accounts to see valid codes."},
        // A line kept without its tax would make a total short of what was meant.
        {"unknown tax code", JSONValue::makeArray({shop.line(), shop.line({{"tax_code", "NOPE"}})}),
         "No tax code NOPE. Tax codes: VAT. Leave tax_code out where no tax applies."},
        {"no tax word", JSONValue::makeArray({shop.line({{"tax_code", "NONE"}})}),
         "No tax code NONE. Tax codes: VAT. Leave tax_code out where no tax applies."},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(refusalOf([&] { (void)shop.lines(each.value); }), each.refusal) << each.name;
    }
    // A second shop, so that the first keeps its tax codes. With no codes to list, the refusal
    // takes another wording.
    DraftShop untaxed;
    untaxed.books.taxCodes.clear();
    EXPECT_EQ(refusalOf([&] { (void)untaxed.lines(JSONValue::makeArray({untaxed.line({{"tax_code", "VAT"}})})); }),
              "No tax code VAT: the books have no tax codes. Leave tax_code out where no tax applies.");
    // A missing argument has its own message, distinct from the one for an empty array.
    EXPECT_EQ(refusalOf([&] { (void)AgentToolbox::documentLines(nullptr, shop.books, shop.books.reporting); }),
              "lines is required");
}

TEST(PaymentPlanArgumentTest, EqualAndExactTermsAndTheirRefusals) {
    DraftShop shop;
    // The plans below are worked out from this document: its total of 100.00 is what gets split,
    // and its date is the first due date when none is given.
    BusinessDocument document = shop.draft({{"Design", "1", "100.00"}}, "2026-03-01");
    const auto plan = [&](const JSONValue& value) { return AgentToolbox::paymentPlan(&value, document, shop.books); };

    // No argument and a JSON null both mean that no plan was asked for, so the result is empty and
    // nothing is refused.
    EXPECT_FALSE(AgentToolbox::paymentPlan(nullptr, document, shop.books));
    EXPECT_FALSE(plan(JSONValue()));

    // 100.00 over 3 terms rounds to 33.33 each, and the last term takes the remaining cent: 33.33
    // + 33.33 + 33.34 = 100.00. Due dates step by a month from 1 March, which puts the third on 1
    // May.
    const PaymentPlan monthly = *plan(object({{"count", 3}}));
    EXPECT_EQ(monthly.billing, PlanBilling::eachTerm);
    // Asserted, not just expected, because the checks after it index into the terms.
    ASSERT_EQ(monthly.terms.size(), 3u);
    EXPECT_EQ(monthly.terms[0].amount, dec("33.33"));
    EXPECT_EQ(monthly.terms[2].amount, dec("33.34"));
    EXPECT_EQ(monthly.terms[0].dueDate, day("2026-03-01"));
    EXPECT_EQ(monthly.terms[2].dueDate, day("2026-05-01"));

    // The count may come as a string. two_weeks steps by 14 days, from 1 March to 15 March.
    const PaymentPlan fortnightly = *plan(object({{"count", "3"}, {"every", "two_weeks"}, {"billing", "up_front"}}));
    EXPECT_EQ(fortnightly.billing, PlanBilling::upFront);
    EXPECT_EQ(fortnightly.terms[1].dueDate, day("2026-03-15"));
    // Words in another letter case read as the words; no every is monthly.
    const PaymentPlan fallback = *plan(object({{"count", 2}, {"billing", "UP_FRONT"}, {"first_due", "2026-04-10"}}));
    EXPECT_EQ(fallback.billing, PlanBilling::upFront);
    EXPECT_EQ(fallback.terms[1].dueDate, day("2026-05-10"));
    // A word that is none is refused, where it made a monthly plan billed each term.
    EXPECT_THROW((void)plan(object({{"count", 2}, {"every", "fortnight"}})), ToolError);
    EXPECT_THROW((void)plan(object({{"count", 2}, {"billing", "upfront"}})), ToolError);

    // Terms that are spelled out win over count: 9 is ignored and the two given terms, 40 and 60,
    // are kept with their own dates.
    const PaymentPlan exact = *plan(object(
        {{"count", 9},
         {"terms", JSONValue::makeArray({object({{"due_date", "2026-03-20"}, {"amount", "40"}, {"label", "Deposit"}}),
                                         object({{"due_date", "2026-04-20"}, {"amount", 60}})})}}));
    ASSERT_EQ(exact.terms.size(), 2u);
    EXPECT_EQ(exact.terms[0].label, "Deposit");
    EXPECT_EQ(exact.terms[1].amount, dec("60"));
    EXPECT_FALSE(exact.terms[0].billedOn || exact.terms[0].entryID);
    // An empty terms array still yields a plan, one without terms. It is neither refused nor
    // treated as if no plan had been sent.
    EXPECT_TRUE(plan(object({{"terms", JSONValue::makeArray({})}}))->terms.empty());

    struct Case {
        const char* name;
        JSONValue value;
        std::string refusal;
    };
    const std::string needsCount = "payment_plan needs count (with every and first_due) or terms.";
    const std::string tooMany = "A payment plan can have at most 120 terms.";
    // One more than the cap of 120. The amounts add up to 121, not the document's 100, yet the
    // expected message is the one about the cap.
    JSONValue::Array manyTerms(121, object({{"due_date", "2026-03-20"}, {"amount", "1"}}));
    // The two huge counts take different paths. 99999999999999999999 doesn't fit in 64 bits and
    // reads as no count at all, while 9000000000000000000 does fit and is stopped by the cap.
    const std::vector<Case> cases{
        {"empty object", object({}), needsCount},
        {"zero count", object({{"count", 0}}), needsCount},
        {"terms not an array", object({{"terms", "soon"}}), needsCount},
        {"count beyond 64 bits", object({{"count", "99999999999999999999"}}), needsCount},
        {"count above the cap", object({{"count", 121}}), tooMany},
        {"huge count", object({{"count", "9000000000000000000"}}), tooMany},
        {"terms above the cap", object({{"terms", JSONValue(manyTerms)}}), tooMany},
        {"term without amount", object({{"terms", JSONValue::makeArray({object({{"due_date", "2026-03-20"}})})}}),
         "Each term needs due_date and amount."},
        {"term with a bad date",
         object({{"terms", JSONValue::makeArray({object({{"due_date", "20 March"}, {"amount", 5}})})}}),
         "Dates must be YYYY-MM-DD, got 20 March"},
        {"bad first due", object({{"count", 2}, {"first_due", "soon"}}), "Dates must be YYYY-MM-DD, got soon"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(refusalOf([&] { (void)plan(each.value); }), each.refusal) << each.name;
    }
    // The cap itself is allowed, which fixes the limit between 120 and 121.
    EXPECT_EQ(plan(object({{"count", 120}}))->terms.size(), 120u);
}

TEST(DraftDocumentTest, InvoicesIssueOnlyWhenAllowed) {
    DraftShop shop;
    // Under the ask permission a request to issue isn't refused; the document is saved as a draft
    // and the message hands the issuing to the user.
    const JSONValue asked = shop.call({{"issue", true}}, AgentPermission::ask).result;
    EXPECT_EQ(asked["status"]->string(), "draft");
    // A draft invoice has no number yet, so the reply carries null there and the id is the agent's
    // only handle on it.
    EXPECT_TRUE(asked["number"]->isNull());
    EXPECT_EQ(asked["id"]->string(), shop.last().id.toString());
    EXPECT_EQ(asked["total"]->string(), "100");
    EXPECT_EQ(asked["currency"]->string(), "USD");
    EXPECT_EQ(asked["message"]->string(),
              "Saved as a draft. It gets its number when it's issued; refer to it by its id until then. The user must "
              "review and issue it in the app.");
    EXPECT_EQ(shop.last().status, DocumentStatus::draft);
    EXPECT_EQ(shop.last().contactID, shop.customer.id);
    // No due_date was sent, so the date comes from 30-day terms counted from the shop's today.
    EXPECT_EQ(shop.last().dueDate, shop.today.addingDays(30));

    // Counted before the call, so the check below shows that issuing posts exactly one entry.
    const std::size_t entries = shop.books.entries.size();
    const ToolOutcome issued = shop.call({{"issue", true}, {"contact_name", " acme "}}, AgentPermission::allow);
    EXPECT_TRUE(issued.changed);
    EXPECT_EQ(issued.result["status"]->string(), "issued");
    EXPECT_EQ(issued.result["number"]->string(), shop.last().number);
    EXPECT_FALSE(shop.last().number.empty());
    EXPECT_EQ(issued.result["message"]->string(), "Issued and posted. The user can undo it in Activity.");
    EXPECT_EQ(shop.books.entries.size(), entries + 1);
    // " acme " was matched to the existing Acme despite its spaces and letter case; otherwise a
    // second contact would appear here.
    EXPECT_EQ(shop.books.contacts.size(), 1u);

    // The word true reads as the flag, as the agent meant it.
    EXPECT_EQ(statusOf(shop.call({{"issue", "true"}}, AgentPermission::allow)), "issued");
}

TEST(DraftDocumentTest, QuotesBillsContactsAndDefaults) {
    DraftShop shop;
    // Asking to issue has no effect on a quote, even with permission. The reply says "quote",
    // while the stored document keeps the draft status and is tracked by its quote status.
    const JSONValue quote =
        shop.call({{"kind", "quote"}, {"issue", true}, {"due_date", "2026-04-01"}}, AgentPermission::allow).result;
    // Pins the size of the reply, so adding or removing a field for quotes fails here.
    EXPECT_EQ(quote.object()->size(), 5u);
    EXPECT_EQ(quote["status"]->string(), "quote");
    EXPECT_EQ(quote["number"]->string(), shop.last().number);
    EXPECT_EQ(quote["valid_until"]->string(), "2026-04-01");
    EXPECT_EQ(shop.last().quoteStatus, QuoteStatus::open);
    EXPECT_EQ(shop.last().status, DocumentStatus::draft);

    Contact vendor(Uuid::random(), "Paper Co", Contact::Kind::vendor);
    vendor.paymentTermsDays = 14;
    shop.books.contacts.append(vendor);
    // An unknown brand is ignored on a bill, though the same mistake on an invoice is refused in
    // the next test. An empty reference ends up unset, while an empty memo stays an empty string.
    const JSONValue bill =
        shop.call(
                {{"kind", "bill"}, {"contact_name", "PAPER CO"}, {"brand", "Nobody"}, {"memo", ""}, {"reference", ""}},
                AgentPermission::allow)
            .result;
    EXPECT_EQ(bill["status"]->string(), "draft");
    // Unlike a draft invoice, a draft bill already has its number, so its message says nothing
    // about using the id.
    EXPECT_EQ(bill["number"]->string(), shop.last().number);
    EXPECT_FALSE(shop.last().number.empty());
    EXPECT_EQ(bill["message"]->string(), "Saved as a draft. The user must review and issue it in the app.");
    // The contact's own terms of 14 days set the due date.
    EXPECT_EQ(shop.last().dueDate, shop.today.addingDays(14));
    EXPECT_EQ(shop.last().memo, "");
    EXPECT_FALSE(shop.last().reference || shop.last().brandID);

    (void)shop.call({{"kind", "bill"}, {"contact_name", "New Supplier"}}, AgentPermission::allow);
    // Asserted because the next line dereferences the pointer. An unknown name creates a contact
    // whose kind follows the document: a vendor for a bill, a customer for an invoice.
    ASSERT_NE(AgentToolbox::contactNamed("New Supplier", shop.books), nullptr);
    EXPECT_EQ(AgentToolbox::contactNamed("New Supplier", shop.books)->kind, Contact::Kind::vendor);
    (void)shop.call({{"contact_name", "New Client"}, {"reference", "PO-7"}, {"currency", " eur "}, {"rate", "0.9"}},
                    AgentPermission::allow);
    ASSERT_NE(AgentToolbox::contactNamed("New Client", shop.books), nullptr);
    EXPECT_EQ(AgentToolbox::contactNamed("New Client", shop.books)->kind, Contact::Kind::customer);
    EXPECT_EQ(shop.last().reference, "PO-7");
    EXPECT_EQ(shop.last().currency, CurrencyCode::eur());
    EXPECT_EQ(shop.last().rate, dec("0.9"));
    (void)shop.call({{"contact_name", ""}, {"currency", "usd"}, {"rate", "7"}}, AgentPermission::allow);
    // An empty contact name leaves the document without a contact and doesn't create a nameless
    // one.
    EXPECT_FALSE(shop.last().contactID);
    // The rate of 7 that was passed is dropped: a document in USD, the shop's default currency,
    // has a rate of 1.
    EXPECT_EQ(shop.last().rate, dec("1"));
}

TEST(DraftDocumentTest, RefusalsChangeNothing) {
    DraftShop shop;
    // One term of 50 against an invoice of 100, so the plan falls short of the total.
    const JSONValue plan =
        object({{"terms", JSONValue::makeArray({object({{"due_date", "2026-03-20"}, {"amount", 50}})})}});
    struct Case {
        const char* name;
        std::vector<JSONValue::Member> input;
        std::string refusal;
    };
    // An empty refusal means that some message must come back, whatever its wording. The kind must
    // match in exact case, unlike contact names and currencies, and a rate of 0 is treated as no
    // rate.
    const std::vector<Case> cases{
        {"kind in capitals", {{"kind", "Invoice"}}, "kind must be invoice, bill or quote"},
        {"no lines", {{"lines", JSONValue::makeArray({})}}, "Add at least one line."},
        {"no rate",
         {{"contact_name", "New One"}, {"currency", "EUR"}},
         "No EUR rate is entered. Pass rate or ask the user for one."},
        {"rate of zero",
         {{"currency", "EUR"}, {"rate", 0}},
         "No EUR rate is entered. Pass rate or ask the user for one."},
        {"bad issue date", {{"issue_date", "tomorrow"}}, "Dates must be YYYY-MM-DD, got tomorrow"},
        {"unknown brand", {{"brand", "Other"}}, "No brand called Other. Brands: Shop."},
        {"due before it is issued",
         {{"issue_date", "2026-03-10"}, {"due_date", "2026-03-09"}},
         "The due date can't be before the issue date."},
        {"a quote valid until before its date",
         {{"kind", "quote"}, {"issue_date", "2026-03-10"}, {"due_date", "2026-02-28"}},
         "The due date can't be before the issue date."},
        {"plan short of the total", {{"payment_plan", plan}}, ""},
        {"plan on a bill", {{"kind", "bill"}, {"payment_plan", object({{"count", 2}})}}, ""},
    };
    for (const Case& each : cases) {
        // A full copy of the books, taken afresh for each case and compared afterwards. It catches
        // partial work too, such as the contact "New One" being created before the missing rate is
        // noticed.
        const Workspace before = shop.books;
        JSONValue::Object members{
            {"kind", "invoice"}, {"contact_name", "Acme"}, {"lines", JSONValue::makeArray({shop.line()})}};
        for (const auto& [key, value] : each.input) members.insert_or_assign(key, value);
        // Runs with the allow permission, so the refusal comes from the arguments and not from a
        // lack of permission.
        const std::string refusal = shop.refusal("draft_document", JSONValue(members), AgentPermission::allow);
        if (each.refusal.empty()) {
            EXPECT_FALSE(refusal.empty()) << each.name;
        } else {
            EXPECT_EQ(refusal, each.refusal) << each.name;
        }
        EXPECT_EQ(shop.books, before) << each.name;
    }
}

} // namespace
} // namespace kelvo
