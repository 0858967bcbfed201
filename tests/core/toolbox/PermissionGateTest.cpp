/*
 * Tests the gate that takes an agent's tool call with a permission and either runs it, leaves it
 * waiting or refuses it, and then what becomes of the calls that wait. Under allow a call changes
 * the shop's books directly; under ask a queueable one is tried out and put in the books' pending
 * list as text. From there, approve reads the text back and runs it, while decline drops it, and
 * both leave a note among the proposal outcomes. Many tests copy the whole Workspace first and
 * compare it afterwards, so a change in any part of the books shows, the pending list included.
 * Each test builds its own shop, and only the constant call below is shared.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentIssuing.h"
#include "core/records/AgentProposal.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/toolbox/PendingChanges.h"
#include "core/worktools/WorkToolFamily.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using namespace test;

// JE-1050 is the draft that stands first in the shop's entries, which is why tests read the effect
// of this call at entries[0]. JE-1051, used as its opposite, is an entry that is no longer a
// draft.
const JSONValue postJE1050 = JSONValue::makeObject({{"number", "JE-1050"}});

// The tool's own report (status and changed) and the entry in the books are checked apart, since
// either could be right without the other. The empty pending list shows that allow leaves nothing
// behind to approve, even for a tool that ask would queue.
TEST(PermissionGateTest, AllowRunsAQueueableToolAtOnce) {
    AgentShop shop;
    const ToolOutcome outcome = shop.run("post_entry", postJE1050, AgentPermission::allow);
    EXPECT_EQ(statusOf(outcome), "posted");
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(shop.books.pending.empty());
    EXPECT_EQ(shop.books.entries[0].status, EntryStatus::posted);
}

// A waiting change is recognised by its call and its agent together. Sending the same call again
// gives back the first id and the list stays at one; the same call under another agent's name
// makes it two.
TEST(PermissionGateTest, AskQueuesOnceAndReusesTheSameCallOfTheSameAgent) {
    AgentShop shop;
    const Workspace before = shop.books;
    const ToolOutcome first = shop.run("post_entry", postJE1050, AgentPermission::ask);
    EXPECT_EQ(statusOf(first), "waiting_for_approval");
    EXPECT_TRUE(first.changed);
    ASSERT_EQ(shop.books.pending.size(), 1u);
    const PendingChange& change = shop.books.pending[0];
    EXPECT_EQ(first.result["id"]->string(), change.id.toString());
    EXPECT_EQ(first.result["message"]->string(),
              "Checked and waiting for the user: Kelvo shows it on Overview under Needs attention. Tell them. See what "
              "they decided with list_proposals.");
    EXPECT_EQ(change.tool, "post_entry");
    // The arguments are kept as JSON text without blanks, not as a value, and approving has to
    // read that text again.
    EXPECT_EQ(change.input, "{\"number\":\"JE-1050\"}");
    // The summary keeps its placeholder, and what fills it is stored beside it in the arguments:
    // "Post %@" with "JE-1050" stands for "Post JE-1050".
    EXPECT_EQ(change.summary, "Post %@");
    EXPECT_EQ(change.arguments, std::vector<std::string>{"JE-1050"});
    EXPECT_EQ(change.reason, std::nullopt);
    // Only the entries are compared here, because the pending list has rightly grown and the whole
    // books would differ.
    EXPECT_EQ(shop.books.entries, before.entries) << "nothing is posted while it waits";

    const ToolOutcome again = shop.run("post_entry", postJE1050, AgentPermission::ask);
    EXPECT_EQ(again.result["id"]->string(), change.id.toString());
    // A repeat reports changed even though it adds nothing to the list, so this flag does not tell
    // a new change from a reused one; the id does.
    EXPECT_TRUE(again.changed);
    EXPECT_EQ(shop.books.pending.size(), 1u);

    (void)shop.run("post_entry", postJE1050, AgentPermission::ask, "Codex");
    EXPECT_EQ(shop.books.pending.size(), 2u) << "another agent's call is its own change";
}

// Ask tries the call before queueing it, so the agent hears at once of a call that could not
// succeed, and the user is not asked to approve it. JE-9 fails because no such entry exists,
// JE-1051 because of its status. The books compare equal as a whole, so neither call was left
// waiting.
TEST(PermissionGateTest, AskRefusesABadCallAtOnceThroughTheDryRun) {
    AgentShop shop;
    const Workspace before = shop.books;
    EXPECT_EQ(shop.refusal("post_entry", JSONValue::makeObject({{"number", "JE-9"}}), AgentPermission::ask),
              "No entry JE-9 \u2014 use search_entries to find its number.");
    EXPECT_EQ(shop.refusal("post_entry", JSONValue::makeObject({{"number", "JE-1051"}}), AgentPermission::ask),
              "JE-1051 isn't a draft.");
    EXPECT_EQ(shop.books, before);
}

// Off has two refusals. A tool that changes the books is told that this part of them is closed to
// the agent, and a tool that only reads is told that the agent is turned off altogether. Both open
// with the agent's name and say where the user can change the setting.
TEST(PermissionGateTest, OffRefusesBeforeAnythingRuns) {
    AgentShop shop;
    const Workspace before = shop.books;
    EXPECT_EQ(shop.refusal("post_entry", postJE1050, AgentPermission::off),
              "Claude Code isn't allowed to change this part of the books. The user can allow it in Kelvo \u2192 "
              "Settings \u2192 AI agents.");
    EXPECT_EQ(shop.refusal("list_accounts", JSONValue(), AgentPermission::off),
              "Claude Code is turned off for these books. The user can turn it on in Kelvo \u2192 Settings \u2192 AI "
              "agents.");
    EXPECT_EQ(shop.books, before);
}

// A tool that only reads has nothing to approve, so under ask it returns its real answer, a list
// of accounts, in place of a waiting status.
TEST(PermissionGateTest, ReadingToolsAnswerUnderAsk) {
    AgentShop shop;
    const ToolOutcome outcome = shop.run("list_accounts", JSONValue(), AgentPermission::ask);
    EXPECT_FALSE(outcome.changed);
    // array() gives a null pointer for a value of another kind, so the test has to stop here
    // before the next line reads through it.
    ASSERT_NE(outcome.result.array(), nullptr);
    EXPECT_FALSE(outcome.result.array()->empty());
    EXPECT_TRUE(shop.books.pending.empty());
}

// Tool names match by exact case: Post_Entry is unknown although post_entry exists and the
// arguments are good. Allow is used so that the permission cannot be what refuses the call.
TEST(PermissionGateTest, UnknownToolRunsNothing) {
    AgentShop shop;
    const Workspace before = shop.books;
    EXPECT_EQ(shop.refusal("drop_books", JSONValue(), AgentPermission::allow), "Unknown tool drop_books");
    EXPECT_EQ(shop.refusal("Post_Entry", postJE1050, AgentPermission::allow), "Unknown tool Post_Entry");
    EXPECT_EQ(shop.books, before);
}

// Only the empty string counts as no reason; a single blank is a reason and comes back as it was
// sent. The two calls differ in nothing but the reason, so finding two changes shows that the
// search for a repeat compares it as well.
TEST(PermissionGateTest, ReasonIsStoredUntrimmedAndEmptyMeansNone) {
    AgentShop shop;
    (void)shop.run("post_entry", JSONValue::makeObject({{"number", "JE-1050"}, {"reason", ""}}), AgentPermission::ask);
    (void)shop.run("post_entry", JSONValue::makeObject({{"number", "JE-1050"}, {"reason", " "}}), AgentPermission::ask);
    ASSERT_EQ(shop.books.pending.size(), 2u) << "the reason is part of the stored call";
    EXPECT_EQ(shop.books.pending[0].reason, std::nullopt);
    EXPECT_EQ(shop.books.pending[1].reason, " ");
}

TEST(PermissionGateTest, AFailedCallChangesNothing) {
    // Paying a euro invoice billed term by term first bills its terms, then fails: the payment's
    // exchange difference has no account to go to. The call fails as a whole and no term stays
    // billed.
    AgentShop shop;
    // The figures are chosen to leave an exchange difference: 300 euros are worth 270 at the
    // invoice's rate of 0.9 but 240 at the payment's rate of 0.8, so 30 has to be booked
    // somewhere.
    BusinessDocument planned =
        shop.draft({{"Design", "1", "300"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    // The terms of 100 and 200 add up to the line's 300, so the payment of 300 below covers both
    // of them.
    planned.plan = PaymentPlan{
        PlanBilling::eachTerm,
        {PaymentTerm{Uuid::random(), day("2026-03-05"), dec("100"), std::nullopt, std::nullopt, std::nullopt},
         PaymentTerm{Uuid::random(), day("2026-03-20"), dec("200"), std::nullopt, std::nullopt, std::nullopt}}};
    // issue finds the document by its id in the books, so the draft has to be saved there first,
    // with its plan already set.
    saveDocument(shop.books, planned);
    issue(shop.books, planned.id);
    // Taking this account away is what makes the payment fail late, after the terms have been
    // billed, and not at its first check.
    shop.books.accounts.eraseIf([](const Account& account) { return account.name == "Foreign Exchange Gain/Loss"; });
    // The number is read from the books, because `planned` is a copy from before the document was
    // issued.
    const std::string number = shop.document(planned.id).number;
    const JSONValue input = JSONValue::makeObject(
        {{"number", number}, {"bank_account_code", shop.code("Bank account")}, {"amount", "300"}, {"rate", "0.8"},
         {"date", "2026-03-02"}});

    // Copied after all the preparation, so the comparison measures the payment alone.
    const Workspace before = shop.books;
    const std::string refusal = shop.refusal("record_payment", input, AgentPermission::allow);
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(shop.books, before);

    // Without the gate the same call leaves the terms billed in the books it failed on.
    Workspace bare = shop.books;
    // Calling perform directly on a copy proves that the failure comes halfway: it throws, yet the
    // first term is found billed below. Without this part, the unchanged books above could just as
    // well come from a call that failed before it touched anything.
    EXPECT_ANY_THROW(
        (void)AgentToolbox::perform("record_payment", input, bare, shop.today, "A", AgentPermission::allow));
    for (const BusinessDocument& document : bare.documents) {
        if (document.id == planned.id) {
            EXPECT_TRUE(document.plan->terms[0].isBilled());
        }
    }
}

// The check reads currency and reporting_currency, and each element of a currencies array, also
// inside nested lines. Letter case and blanks around a code do not matter, and an empty text
// passes as no currency given. A number is refused and quoted by its digits, as with 978. A value
// of a kind the key does not take, such as true for currency or a plain text for currencies, is
// passed over.
TEST(PermissionGateTest, CurrencyCheck) {
    struct Case {
        const char* name;
        JSONValue input;
        const char* refusal; // "" when it passes
    };
    const std::vector<Case> cases{
        {"lower case passes", JSONValue::makeObject({{"currency", "usd"}}), ""},
        {"spaces and tabs pass", JSONValue::makeObject({{"currency", " EUR\t"}}), ""},
        {"empty passes", JSONValue::makeObject({{"currency", ""}}), ""},
        {"unknown code", JSONValue::makeObject({{"currency", "XYZ"}}),
         "XYZ isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR."},
        {"a number", JSONValue::makeObject({{"currency", 978}}),
         "978 isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR."},
        {"inside a line",
         JSONValue::makeObject({{"lines", JSONValue::makeArray({JSONValue::makeObject({{"currency", "QQQ"}})})}}),
         "QQQ isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR."},
        {"currencies array", JSONValue::makeObject({{"currencies", JSONValue::makeArray({"USD", 5})}}),
         "5 isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR."},
        {"reporting currency", JSONValue::makeObject({{"reporting_currency", "ABC"}}),
         "ABC isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR."},
        {"other kinds are walked, not read", JSONValue::makeObject({{"currency", true}, {"currencies", "XYZ"}}), ""},
    };
    for (const Case& each : cases) {
        // Stays empty when nothing is thrown, so cases that pass and cases that are refused go
        // through the same comparison.
        std::string refusal;
        try {
            AgentToolbox::checkCurrencies(each.input);
        } catch (const ToolError& error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, each.refusal) << each.name;
    }
    // A word that is no code but names a currency gets a suggestion added to the refusal, which
    // the three-letter cases above do not get.
    try {
        AgentToolbox::checkCurrencies(JSONValue::makeObject({{"currency", "euro"}}));
        // Without this line a check that let euro through would skip the catch and the test would
        // pass having compared nothing.
        ADD_FAILURE() << "euro passed";
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "euro isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR. Did "
                                   "you mean EUR (Euro)?");
    }
}

// The table above calls the check directly; here the same refusal has to come out of a whole call.
// The name Beta would do for a new contact, so the equal books show that the currency stopped the
// call before the contact was saved.
TEST(PermissionGateTest, ABadCurrencyRunsNothing) {
    AgentShop shop;
    const Workspace before = shop.books;
    EXPECT_EQ(shop.refusal("save_contact", JSONValue::makeObject({{"name", "Beta"}, {"currency", "XYZ"}}),
                           AgentPermission::allow),
              "XYZ isn't a currency code. Use the 3-letter ISO code, e.g. USD, EUR or IDR.");
    EXPECT_EQ(shop.books, before);
}

// What counts is significant digits, not length: 38 pass and 39 are refused. The check reaches
// amounts nested in lines, and the refusal names the member it found, here the debit.
TEST(PermissionGateTest, NumbersTheBooksCannotHoldExactlyAreRefused) {
    struct Case {
        const char* text;
        std::size_t digits; // 0 when it passes
    };
    // In the first case 37 digits before the point and 2 after it make 39. Grouping commas, the
    // sign and the exponent are not counted, so the fourth case has 1 and 40 digits, 41 in all.
    // Zeros that only fill up a number, before or after its other digits, do not count either,
    // which lets the long 1.50, the tiny 12 and the large round number pass. A date, a text with
    // words in it and an empty text are not numbers and pass whatever their length.
    const std::vector<Case> cases{
        {"1234567890123456789012345678901234567.89", 39},
        {"12345678901234567890123456789012345678", 0},
        {"-1,234,567,890,123,456,789,012,345,678,901,234,567,891", 40},
        {"1.2345678901234567890123456789012345678901e5", 41},
        {"1.50000000000000000000000000000000000000000000", 0},
        {"0.000000000000000000000000000000000000000012", 0},
        {"1000000000000000000000000000000000000000000000", 0},
        {"2026-03-05", 0},
        {"12345678901234567890123456789012345678901 apples", 0},
        {"", 0},
    };
    for (const Case& each : cases) {
        std::string refusal;
        try {
            AgentToolbox::checkExactNumbers(JSONValue::makeObject(
                {{"lines", JSONValue::makeArray({JSONValue::makeObject({{"debit", each.text}})})}}));
        } catch (const ToolError& error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, each.digits == 0 ? std::string()
                                            : "The debit has " + std::to_string(each.digits) +
                                                  " significant digits, more than the 38 the books keep exactly, so "
                                                  "nothing was changed. Round it, or split it into smaller amounts.")
            << each.text;
    }
    // The same 39-digit number is now sent through a real call, to show that the gate applies the
    // check before anything is recorded.
    AgentShop shop;
    const Workspace before = shop.books;
    EXPECT_NE(shop.refusal(
                  "record_transactions",
                  JSONValue::parse(R"({"transactions":[{"date":"2026-03-05","bank_account_code":"1010",)"
                                   R"("account_code":"4000","amount":"1234567890123456789012345678901234567.89"}]})"),
                  AgentPermission::allow),
              "");
    EXPECT_EQ(shop.books, before);
}

// Approving takes the change off the list, posts the entry and adds one outcome, which carries the
// reason given with the call and the name of the agent that sent it. A second approval of the same
// id throws and leaves the books equal to those after the first, so neither the posting nor the
// note is made twice.
TEST(PendingChangesTest, ApproveRunsTheStoredCallOnceAndNotesIt) {
    AgentShop shop;
    (void)shop.run("post_entry", JSONValue::makeObject({{"number", "JE-1050"}, {"reason", "Checked"}}),
                   AgentPermission::ask);
    // Copied out of the list, because approving removes the change and the id is needed again for
    // the second attempt.
    const Uuid id = shop.books.pending[0].id;
    const PendingChange approved = approve(shop.books, id, shop.today);
    EXPECT_EQ(approved.id, id);
    EXPECT_TRUE(shop.books.pending.empty());
    EXPECT_EQ(shop.books.entries[0].status, EntryStatus::posted);
    ASSERT_EQ(shop.books.proposalOutcomes.size(), 1u);
    EXPECT_EQ(shop.books.proposalOutcomes[0].result, ProposalOutcome::Result::applied);
    EXPECT_EQ(shop.books.proposalOutcomes[0].note, "Checked");
    EXPECT_EQ(shop.books.proposalOutcomes[0].agent, "Claude Code");

    const Workspace after = shop.books;
    try {
        (void)approve(shop.books, id, shop.today);
        ADD_FAILURE() << "approved twice";
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "That change is no longer waiting.");
    }
    EXPECT_EQ(shop.books, after);
}

// A call that passed when it was sent can fail when it is approved, because the books have moved
// on in between. The failure then reaches the caller as a ToolError, the change keeps waiting and
// no outcome is noted.
TEST(PendingChangesTest, AnApprovalThatNowFailsLeavesTheChangeWaiting) {
    AgentShop shop;
    (void)shop.run("post_entry", postJE1050, AgentPermission::ask);
    // The period is closed only after the call is queued; closed earlier, the trial run under ask
    // would refuse the call and nothing would wait. The entry's date, 2026-03-05, falls before the
    // closing date.
    shop.books.closedThrough = day("2026-03-31");
    const Workspace before = shop.books;
    try {
        (void)approve(shop.books, shop.books.pending[0].id, shop.today);
        ADD_FAILURE() << "approved into a closed period";
    } catch (const ToolError& error) {
        EXPECT_EQ(error.message(), "2026-03-05 is in a closed period (closed through 2026-03-31).");
    }
    EXPECT_EQ(shop.books, before);
}

TEST(PendingChangesTest, AStoredCallThatNoLongerReadsIsRefusedNotRunWithoutArguments) {
    AgentShop shop;
    (void)shop.run("post_entry", postJE1050, AgentPermission::ask);
    PendingChange damaged = shop.books.pending[0];
    // The text breaks off after the colon, so it is no longer JSON. The change is damaged before
    // the books are copied, so the comparison below asks for it to remain in the list just as it
    // is.
    damaged.input = "{\"number\":";
    shop.books.pending.replace(0, damaged);
    const Workspace before = shop.books;
    EXPECT_THROW((void)approve(shop.books, damaged.id, shop.today), ToolError);
    EXPECT_EQ(shop.books, before);
}

// Outcomes are kept oldest first and the list stops at twenty. The 21 calls carry the reasons 0 to
// 20; the last one pushes out "0", which leaves "1" at the front and "20" at position 19. Each
// call is declined before the next is sent, so pending[0] is the one just queued.
TEST(PendingChangesTest, DeclineDropsWithoutRunningAndKeepsTheLastTwentyDecisions) {
    AgentShop shop;
    for (int call = 0; call < 21; ++call) {
        (void)shop.run("post_entry", JSONValue::makeObject({{"number", "JE-1050"}, {"reason", std::to_string(call)}}),
                       AgentPermission::ask);
        decline(shop.books, shop.books.pending[0].id);
    }
    EXPECT_TRUE(shop.books.pending.empty());
    EXPECT_EQ(shop.books.entries[0].status, EntryStatus::draft);
    ASSERT_EQ(shop.books.proposalOutcomes.size(), 20u);
    EXPECT_EQ(shop.books.proposalOutcomes[0].note, "1");
    EXPECT_EQ(shop.books.proposalOutcomes[19].note, "20");
    EXPECT_EQ(shop.books.proposalOutcomes[19].result, ProposalOutcome::Result::discarded);

    const Workspace before = shop.books;
    // Declining an id that is not waiting does nothing and does not throw, unlike approving one.
    decline(shop.books, Uuid::random());
    EXPECT_EQ(shop.books, before);
}

TEST(PermissionGateTest, UnderAskNoChangingToolChangesTheBooksUnapproved) {
    // Every changing tool of the table, with arguments that would succeed under allow: under
    // ask the books differ from before only by the pending list.
    AgentShop shop;
    // Two documents are needed: this one stays a draft for issue_document to issue, and the next
    // is issued here so that record_payment has something owed to pay.
    const BusinessDocument draft = shop.draft({{"Design", "1", "80"}}, "2026-03-06");
    saveDocument(shop.books, draft);
    const BusinessDocument owed = shop.draft({{"Design", "1", "40"}}, "2026-03-06");
    saveDocument(shop.books, owed);
    issue(shop.books, owed.id);
    const std::string bank = shop.code("Bank account");
    const std::string sales = shop.code("Sales");
    // A brand and a held, priced holding in a group, for the brand and investment tools.
    for (
        const char* made :
        {R"({"tool": "save_brand", "input": {"name": "Fit"}})",
         R"({"tool": "save_holding", "input": {"name": "Apple", "type": "stocks", "group": "Treasury"}})",
         R"({"tool": "record_trade", "input": {"holding": "Apple", "kind": "buy", "quantity": 2, "price": 10, "date": "2026-03-01"}})",
         R"({"tool": "set_prices", "input": {"date": "2026-03-01", "prices": [{"holding": "Apple", "price": 15}]}})"}) {
        // Each text names a tool and its input. They run in the order listed, so the holding
        // exists by the time the trade and the price refer to it.
        const JSONValue step = JSONValue::parse(made);
        (void)AgentToolbox::run(*step["tool"]->string(), *step["input"], shop.books, shop.today, "A",
                                AgentPermission::allow);
    }
    // Arguments by tool name, built on the records prepared above; the draft is named by its id,
    // the issued document by its number. A new changing tool needs an entry here: without one, and
    // outside the work tools, the loop below expects it to be refused as unknown and fails once it
    // answers.
    const std::map<std::string, JSONValue> calls{
        {"save_holding", JSONValue::parse(R"({"name": "Gold", "type": "metals"})")},
        {"import_trades", JSONValue::parse(R"({"commit": true, "cash_account_code": ")" + bank +
                                           R"(", "csv": "Date,Symbol,Quantity,Price\n2026-03-08,AAPL,1,12\n"})")},
        {"record_trade", JSONValue::parse(R"({"holding": "Apple", "kind": "buy", "quantity": 1, "price": 11})")},
        {"set_prices", JSONValue::parse(R"({"prices": [{"holding": "Apple", "price": 12}]})")},
        {"revalue_holdings", JSONValue::parse(R"({"date": "2026-03-02"})")},
        {"rename_holding_name", JSONValue::parse(R"({"kind": "group", "name": "Treasury", "new_name": "Reserve"})")},
        {"save_brand", JSONValue::parse(R"({"name": "Gym"})")},
        {"delete_brand", JSONValue::parse(R"({"name": "Fit"})")},
        {"update_setup", JSONValue::parse(R"({"progress": "Read your files"})")},
        {"post_entry", postJE1050},
        {"void_entry", JSONValue::makeObject({{"number", "JE-1051"}})},
        {"recategorize_entry",
         JSONValue::makeObject(
             {{"number", "JE-1051"}, {"from_account_code", sales}, {"to_account_code", shop.code("Software")}})},
        {"issue_document", JSONValue::makeObject({{"number", draft.id.toString()}})},
        {"save_contact", JSONValue::makeObject({{"name", "Beta"}})},
        {"record_payment",
         JSONValue::makeObject({{"number", shop.document(owed.id).number}, {"bank_account_code", bank}})},
        {"invoice_from_sale", JSONValue::makeObject({{"entry_number", "JE-1051"}, {"contact_name", "Acme"}})},
        {"draft_document", JSONValue::makeObject({{"kind", "invoice"},
                                                  {"contact_name", "Acme"},
                                                  {"issue", true},
                                                  {"lines", JSONValue::makeArray({JSONValue::makeObject(
                                                                {{"account_code", sales}, {"unit_price", "5"}})})}})},
        {"draft_journal_entry",
         JSONValue::makeObject(
             {{"memo", "Fix"},
              {"post", true},
              {"lines", JSONValue::makeArray({JSONValue::makeObject({{"account_code", bank}, {"debit", "5"}}),
                                              JSONValue::makeObject({{"account_code", sales}, {"credit", "5"}})})}})},
        {"propose_setup", JSONValue::parse(R"({"profile": {"email": "owner@shop.test"}})")},
        {"save_account", JSONValue::parse(R"({"code": "1020", "name": "Savings", "type": "asset"})")},
        {"rename_account_group", JSONValue::parse(R"({"type": "asset", "name": "Current assets", "new_name": "Now"})")},
        {"record_transactions",
         JSONValue::parse(
             R"({"post": true, "transactions": [{"date": "2026-03-08", "amount": "-4", "bank_account_code": ")" + bank +
             R"(", "account_code": ")" + sales + R"("}]})")},
        {"record_journal_entries",
         JSONValue::parse(
             R"({"post": true, "entries": [{"date": "2026-03-08", "memo": "Fix", "lines": [{"account_code": ")" + bank +
             R"(", "debit": "5"}, {"account_code": ")" + sales + R"(", "credit": "5"}]}]})")},
        {"import_statement",
         JSONValue::parse(
             R"({"post": true, "commit": true, "bank_account_code": ")" + bank +
             R"(", "csv": "Date,Description,Amount\n2026-03-08,Coffee,-4\n", "categories": [{"row": 2, "account_code": ")" +
             sales + R"("}]})")},
    };
    // The loop goes through the table of tools and not through the calls above, so a changing tool
    // without a call is noticed.
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (!AgentToolbox::changesBooks(spec.name)) continue;
        const auto call = calls.find(spec.name);
        const auto& work = workToolFamily().specs();
        // The work tools are left out only when they have no call above; one that has a call is
        // checked here like the rest.
        if (call == calls.end() &&
            std::any_of(work.begin(), work.end(), [&](const ToolSpec& each) { return each.name == spec.name; })) {
            continue; // the work tools have their own table test under ask and allow
        }
        if (call == calls.end()) {
            // A tool of the table whose handler is not built yet runs nothing at all.
            const Workspace before = shop.books;
            EXPECT_EQ(shop.refusal(spec.name, JSONValue::makeObject({}), AgentPermission::allow),
                      "Unknown tool " + spec.name);
            EXPECT_EQ(shop.books, before);
            continue;
        }
        // Both runs work on their own copy, so every tool starts from the same prepared books
        // whatever the tools before it did.
        Workspace allowed = shop.books;
        const ToolOutcome ran =
            AgentToolbox::run(spec.name, call->second, allowed, shop.today, "A", AgentPermission::allow);
        // Shows that the arguments really change something; with a call that does nothing, the
        // comparison under ask would prove nothing.
        EXPECT_TRUE(ran.changed) << spec.name << " should succeed under allow";

        Workspace asked = shop.books;
        const ToolOutcome waiting =
            AgentToolbox::run(spec.name, call->second, asked, shop.today, "A", AgentPermission::ask);
        // Each branch checks the one thing its tool may leave behind under ask and then puts that
        // part back as it was. The comparison after the branches can so demand equal books from
        // every tool, and anything else a tool touched still shows.
        if (spec.name == "propose_setup" || spec.name == "save_account") {
            // The proposal waits in the books for the user's review, and nothing else changes.
            EXPECT_EQ(statusOf(waiting), "needs_approval");
            ASSERT_EQ(asked.proposals.size(), shop.books.proposals.size() + 1);
            asked.proposals = shop.books.proposals;
        } else if (spec.name == "record_transactions" || spec.name == "record_journal_entries" ||
                   spec.name == "import_statement") {
            // Bulk recording under ask leaves drafts the user posts (and remembers the columns).
            EXPECT_EQ(statusOf(waiting), "draft") << spec.name;
            // Each bulk call above holds a single record, so exactly one draft is expected. The
            // size has to be asserted first, since the next lines read and erase the last entry.
            ASSERT_EQ(asked.entries.size(), shop.books.entries.size() + 1);
            EXPECT_EQ(asked.entries.back().status, EntryStatus::draft);
            asked.entries.erase(asked.entries.size() - 1);
            asked.statementMappings = shop.books.statementMappings;
        } else if (spec.name == "draft_journal_entry") {
            // The drafting tool leaves a draft the user posts, and nothing else.
            EXPECT_EQ(statusOf(waiting), "draft");
            ASSERT_EQ(asked.entries.size(), shop.books.entries.size() + 1);
            EXPECT_EQ(asked.entries.back().status, EntryStatus::draft);
            asked.entries.erase(asked.entries.size() - 1);
        } else if (spec.name == "draft_document") {
            // The document is saved as a draft for the user to issue, and nothing else.
            EXPECT_EQ(statusOf(waiting), "draft");
            ASSERT_EQ(asked.documents.size(), shop.books.documents.size() + 1);
            EXPECT_EQ(asked.documents.back().status, DocumentStatus::draft);
            asked.documents.erase(asked.documents.size() - 1);
        } else if (spec.name == "update_setup") {
            // The setup answers are recorded at once, and nothing else.
            EXPECT_TRUE(waiting.changed);
            EXPECT_EQ(asked.setupNotes.size(), shop.books.setupNotes.size() + 1);
            asked.setupNotes = shop.books.setupNotes;
        } else {
            // Any tool not named above has to queue its call, which is the default a new changing
            // tool is held to.
            EXPECT_EQ(statusOf(waiting), "waiting_for_approval") << spec.name;
        }
        // The waiting call itself is the one difference allowed to all of them, so the list is put
        // back before the comparison.
        asked.pending = shop.books.pending;
        EXPECT_EQ(asked, shop.books) << spec.name << " changed the books under ask";
    }
}

// A call whose tool says it changed the books but leaves them exactly as they were changes
// nothing: under allow it tells the agent so and is neither recorded nor saved; under ask it is
// answered at once rather than left waiting for an approval that would do nothing.
TEST(PermissionGateTest, ACallThatLeavesTheBooksAsTheyWereChangesNothing) {
    AgentShop shop;
    const std::string sales = shop.code("Sales");
    // Each call changes nothing for its own reason: the entry moves from an account to the same
    // account, " acme " finds the contact Acme despite its blanks and small letter, the memo is
    // the one the draft already has, the group is renamed to its own name, and the budget of 0
    // makes no difference to the account.
    const struct {
        const char* tool;
        JSONValue input;
    } calls[] = {
        {"recategorize_entry",
         JSONValue::makeObject({{"number", "JE-1051"}, {"from_account_code", sales}, {"to_account_code", sales}})},
        {"save_contact", JSONValue::makeObject({{"name", " acme "}})},
        {"edit_draft_entry", JSONValue::makeObject({{"number", "JE-1050"}, {"memo", "Consulting"}})},
        {"rename_account_group",
         JSONValue::parse(R"({"type": "asset", "name": "Current assets", "new_name": "Current assets"})")},
        {"save_budget", JSONValue::makeObject({{"account_code", shop.code("Software")}, {"monthly", 0}})},
    };
    const Workspace before = shop.books;
    for (const auto& call : calls) {
        // One shop serves both permissions and all the calls, which works because none of them may
        // change it; the first that did would fail every comparison after it.
        for (const AgentPermission permission : {AgentPermission::allow, AgentPermission::ask}) {
            SCOPED_TRACE(std::string(call.tool) + (permission == AgentPermission::ask ? " under ask" : " under allow"));
            const ToolOutcome outcome = shop.run(call.tool, call.input, permission);
            EXPECT_EQ(statusOf(outcome), "unchanged");
            EXPECT_FALSE(outcome.changed);
            EXPECT_NE(outcome.result["message"], nullptr);
            // Under ask this also covers the pending list, so it shows that no approval was left
            // waiting.
            EXPECT_EQ(shop.books, before);
        }
    }
    EXPECT_EQ(shop.run("save_contact", JSONValue::makeObject({{"name", "Acme"}}), AgentPermission::allow)
                  .result["message"]
                  ->string(),
              "Nothing changed: the books already hold exactly this, so there is nothing to save or undo.");
    // The same tools still change what differs.
    const ToolOutcome saved =
        shop.run("save_contact", JSONValue::makeObject({{"name", "Acme"}, {"phone", "555"}}), AgentPermission::allow);
    // Guards against a gate that calls everything unchanged, which would pass the whole loop
    // above: the same contact with a phone added has to be saved.
    EXPECT_EQ(statusOf(saved), "saved");
    EXPECT_TRUE(saved.changed);
}

} // namespace
} // namespace kelvo
