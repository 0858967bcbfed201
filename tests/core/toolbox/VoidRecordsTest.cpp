#include <gtest/gtest.h>

#include <string>

#include "support/EveryToolCalls.h"

namespace kelvo {
namespace {

using namespace test;

// The table's call of `tool` with the record argument `key` naming `number` instead.
JSONValue naming(EveryToolBooks& shop, const std::string& tool, const std::string& key, const std::string& number) {
    JSONValue::Object input = *shop.calls().at(tool).object();
    input.insert_or_assign(key, JSONValue(number));
    return JSONValue(std::move(input));
}

// Every tool that takes an entry's number, given a void entry, refuses in a sentence that says it
// is void, and the books stay as they were: before, editing or deleting it was refused as
// "posted", voiding it again as "not recorded in the books", moving it as "already in the books",
// invoicing it with "post it first", and a tick of it was kept out of sight while the answer
// read as though it had been ticked.
TEST(VoidRecordsTest, EveryToolThatTakesAnEntryRefusesAVoidOneAsVoid) {
    const struct {
        const char* tool;
        const char* key;
        const char* sentence;
    } cases[] = {
        {"post_entry", "number", "JE-2052 is void, so it can't be posted. Record a new entry instead."},
        {"void_entry", "number", "JE-2052 is already void."},
        {"recategorize_entry", "number",
         "JE-2052 is void, so it can't be moved to another account. Record a new entry instead."},
        {"edit_draft_entry", "number", "JE-2052 is void, so it can't be changed. Record a new entry instead."},
        {"delete_draft_entry", "number", "JE-2052 is void, so it can't be deleted. Record a new entry instead."},
        {"invoice_from_sale", "entry_number", "JE-2052 is void, so it can't be invoiced. Record a new entry instead."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        EveryToolBooks shop;
        shop.books.entries.append(shop.entry("JE-2052", EntryStatus::void_));
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal(c.tool, naming(shop, c.tool, c.key, "JE-2052"), AgentPermission::allow), c.sentence);
        EXPECT_EQ(shop.books, before);
    }
}

// A tick names an entry on the account's side of the statement: a void entry, a draft and an
// entry with no line on the account in the statement's currency are refused, each in its own
// sentence, and nothing of the call is kept; a posted entry on the account is ticked.
TEST(VoidRecordsTest, ATickOfAnEntryThatIsNotOnTheAccountIsRefused) {
    const std::string bank = EveryToolBooks().account("Bank account").displayName();
    const struct {
        const char* tick;
        std::string sentence;
    } cases[] = {
        {"JE-2052", "JE-2052 is void, so it can't be ticked. Record a new entry instead."},
        {"JE-1050", "JE-1050 is a draft, so it isn't in the account's balance yet: post it before ticking it."},
        {"JE-2053", "JE-2053 has no USD line on " + bank + ", so there is nothing of it to tick here."},
        {"JE-1051", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        EveryToolBooks shop;
        shop.books.entries.append(shop.entry("JE-2052", EntryStatus::void_));
        JournalEntry elsewhere = shop.entry("JE-2053", EntryStatus::posted);
        elsewhere.lines[0].accountID = shop.account("Software").id;
        shop.books.entries.append(elsewhere);
        JSONValue::Object input = *shop.calls().at("reconcile_account").object();
        input.insert_or_assign("tick", JSONValue::makeArray({JSONValue(c.tick)}));
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal("reconcile_account", JSONValue(std::move(input)), AgentPermission::allow),
                  c.sentence);
        if (!c.sentence.empty()) EXPECT_EQ(shop.books, before);
    }
}

// Every tool that takes an invoice or bill, given a void one, refuses in a sentence that says it
// is void, and the books stay as they were: before, paying it answered "Issue it before recording
// a payment", issuing it "Void it and create a new one", and editing or deleting it called it
// issued.
TEST(VoidRecordsTest, EveryToolThatTakesADocumentRefusesAVoidOneAsVoid) {
    const struct {
        const char* tool;
        const char* done;
    } cases[] = {
        {"issue_document", "issued"},     {"record_payment", "paid"},     {"edit_draft_document", "changed"},
        {"delete_draft_document", "deleted"}, {"credit_document", "credited"}, {"record_refund", "refunded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        EveryToolBooks shop;
        ASSERT_EQ(shop.callRefusal("void_document", shop.calls().at("void_document"), AgentPermission::allow), "");
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal(c.tool, naming(shop, c.tool, "number", shop.bill), AgentPermission::allow),
                  shop.bill + " is void, so it can't be " + c.done + ". Draft a new one instead.");
        EXPECT_EQ(shop.books, before);
    }
    EveryToolBooks shop;
    ASSERT_EQ(shop.callRefusal("void_document", shop.calls().at("void_document"), AgentPermission::allow), "");
    EXPECT_EQ(shop.callRefusal("void_document", shop.calls().at("void_document"), AgentPermission::allow),
              shop.bill + " is already void.");
}

// A draft has no number, so the credit refusal names it as a draft rather than by an empty number.
TEST(VoidRecordsTest, ADraftThatCannotBeCreditedIsNamedAsADraft) {
    EveryToolBooks shop;
    EXPECT_EQ(shop.callRefusal("credit_document", naming(shop, "credit_document", "number", shop.draftInvoice.toString()),
                               AgentPermission::allow),
              "A draft can't be credited: only issued invoices and bills with something left to credit.");
}

} // namespace
} // namespace kelvo
