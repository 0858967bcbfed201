#include <gtest/gtest.h>

#include <regex>

#include "core/agent/ChangeRecord.h"
#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

bool holdsAnId(const std::string& text) {
    static const std::regex id("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    return std::regex_search(text, id);
}

// Every kind of change that can wait for the user, as list_proposals tells an agent of it: what
// it does names its record as the user knows it (a draft without a number by its kind and
// contact, never by its id), and the record it works on comes with its kind, contact or memo and
// amount; a change whose summary names its subject (a contact, a rate, a brand) has no record.
TEST(WaitingChangeRecordsTest, EveryWaitingChangeNamesItsRecordAsTheUserKnowsIt) {
    const EveryToolBooks reference;
    const std::string draftEntry = "Draft entry JE-1050 \u00B7 Consulting \u00B7 100 USD";
    const std::string postedEntry = "Entry JE-1051 \u00B7 Consulting \u00B7 100 USD";
    const std::string draftInvoice = "Draft invoice \u00B7 Acme \u00B7 3600 USD";
    const std::string invoice = "Invoice " + reference.invoice + " \u00B7 Acme \u00B7 120 USD";
    const std::string bill = "Bill " + reference.bill + " \u00B7 Acme \u00B7 30 USD";
    // What each waits as: its "what", and its record ("" for none).
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {"post_entry", {"Post JE-1050", draftEntry}},
        {"void_entry", {"Void JE-1051", postedEntry}},
        {"recategorize_entry", {"Move JE-1051 from 4000 \u00B7 Sales to 6100 \u00B7 Software", postedEntry}},
        {"edit_draft_entry", {"Change draft JE-1050", draftEntry}},
        {"delete_draft_entry", {"Delete draft JE-1050", draftEntry}},
        {"invoice_from_sale", {"Make a paid invoice for JE-1051 and void the sale", postedEntry}},
        {"issue_document", {"Issue invoice for Acme", draftInvoice}},
        {"edit_draft_document", {"Change draft invoice for Acme", draftInvoice}},
        {"delete_draft_document", {"Delete draft invoice for Acme", draftInvoice}},
        {"record_payment", {"Record the payment of " + reference.bill + " in full", bill}},
        {"void_document", {"Void " + reference.bill, bill}},
        {"record_refund", {"Record the refund due on " + reference.invoice, invoice}},
        {"remove_payment", {"Remove a payment from " + reference.invoice, invoice}},
        {"update_quote", {"Mark quote Q-0001 declined", "Quote Q-0001 \u00B7 Acme \u00B7 50 USD"}},
    };
    for (const std::string& tool : AgentToolbox::queueable()) {
        SCOPED_TRACE(tool);
        EveryToolBooks shop;
        const ToolOutcome waiting = shop.call(tool, shop.calls().at(tool), AgentPermission::ask);
        ASSERT_EQ(statusOf(waiting), "waiting_for_approval") << waiting.result.text();
        const JSONValue listed = shop.run("list_proposals", JSONValue::makeObject({}), AgentPermission::allow).result;
        const JSONValue::Array& changes = *listed["waiting_changes"]->array();
        ASSERT_EQ(changes.size(), 1U);
        const std::string what = *changes[0]["what"]->string();
        EXPECT_FALSE(holdsAnId(what)) << what;
        EXPECT_EQ(what.find("%@"), std::string::npos) << what;
        const JSONValue* record = changes[0]["record"];
        ASSERT_NE(record, nullptr) << "the key is always there";
        const auto known = expected.find(tool);
        if (known == expected.end()) {
            EXPECT_TRUE(record->isNull()) << record->text();
            continue;
        }
        EXPECT_EQ(what, known->second.first);
        EXPECT_EQ(record->string().value_or("(null)"), known->second.second);
    }
}

// A record is read from the books as they are when the change is shown: one that is gone says
// so, in the words of its kind, and its id never shows.
TEST(WaitingChangeRecordsTest, ARecordThatIsGoneIsSaidToBe) {
    EveryToolBooks shop;
    (void)shop.call("issue_document", shop.calls().at("issue_document"), AgentPermission::ask);
    deleteDraftDocument(shop.books, shop.draftInvoice);
    const std::optional<ChangeRecord> record = ChangeRecord::of(shop.books.pending[0], shop.books);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->found);
    EXPECT_EQ(record->label(), "A document no longer in the books");
    const JSONValue listed = shop.run("list_proposals", JSONValue::makeObject({}), AgentPermission::allow).result;
    EXPECT_EQ((*listed["waiting_changes"]->array())[0]["what"]->string(), "Issue a document no longer in the books");
}

} // namespace
} // namespace kelvo
