#include <gtest/gtest.h>

#include <string>

#include "core/books/AccountRole.h"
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
TEST(RecordArgumentsTest, EveryToolThatTakesAnEntryRefusesAVoidOneAsVoid) {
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

// A tick names an entry on the account's side of the statement: a void entry, a draft, an entry
// with no line on the account in the statement's currency and one dated after the statement are
// refused, each in its own sentence, and nothing of the call is kept; a posted entry on the
// account is ticked.
TEST(RecordArgumentsTest, ATickOfAnEntryThatIsNotOnTheAccountIsRefused) {
    const std::string bank = EveryToolBooks().account("Bank account").displayName();
    const struct {
        const char* tick;
        std::string sentence;
    } cases[] = {
        {"JE-2052", "JE-2052 is void, so it can't be ticked. Record a new entry instead."},
        {"JE-1050", "JE-1050 is a draft, so it isn't in the account's balance yet: post it before ticking it."},
        {"JE-2053", "JE-2053 has no USD line on " + bank + ", so there is nothing of it to tick here."},
        {"JE-2054", "JE-2054 is dated 2026-03-09, after the statement date 2026-03-05, so it isn't on this statement."},
        {"JE-1051", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        EveryToolBooks shop;
        shop.books.entries.append(shop.entry("JE-2052", EntryStatus::void_));
        JournalEntry elsewhere = shop.entry("JE-2053", EntryStatus::posted);
        elsewhere.lines[0].accountID = shop.account("Software").id;
        shop.books.entries.append(elsewhere);
        JournalEntry later = shop.entry("JE-2054", EntryStatus::posted);
        later.date = day("2026-03-09");
        shop.books.entries.append(later);
        JSONValue::Object input = *shop.calls().at("reconcile_account").object();
        input.insert_or_assign("tick", JSONValue::makeArray({JSONValue(c.tick)}));
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal("reconcile_account", JSONValue(std::move(input)), AgentPermission::allow),
                  c.sentence);
        if (!c.sentence.empty()) EXPECT_EQ(shop.books, before);
    }
}

// An entry ticked on a finished statement stays ticked there: a tick of it for the next statement
// is refused, where it was taken in silence and ticked nothing.
TEST(RecordArgumentsTest, ATickOfAnEntryOnAFinishedStatementIsRefused) {
    EveryToolBooks shop;
    const std::string base = R"({"bank_account_code":"1010","statement_date":"2026-03-05","tick":["JE-1051"],)";
    const ToolOutcome ticked = shop.call("reconcile_account", args(base + R"("statement_balance":"0"})"),
                                         AgentPermission::allow);
    const std::string cleared = *ticked.result["cleared_balance"]->string();
    const ToolOutcome done = shop.call(
        "reconcile_account", args(base + R"("statement_balance":")" + cleared + R"(","finish":true})"),
        AgentPermission::allow);
    ASSERT_EQ(statusOf(done), "finished") << done.result.text();
    const Workspace before = shop.books;
    EXPECT_EQ(shop.callRefusal("reconcile_account",
                               args(R"({"bank_account_code":"1010","statement_date":"2026-03-31","tick":["JE-1051"],)"
                                    R"("statement_balance":")" + cleared + R"("})"),
                               AgentPermission::allow),
              "JE-1051 is already ticked on a finished statement of this account.");
    EXPECT_EQ(shop.books, before);
}

// Every tool that takes an invoice or bill, given a void one, refuses in a sentence that says it
// is void, and the books stay as they were: before, paying it answered "Issue it before recording
// a payment", issuing it "Void it and create a new one", and editing or deleting it called it
// issued.
TEST(RecordArgumentsTest, EveryToolThatTakesADocumentRefusesAVoidOneAsVoid) {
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

// A quote or a credit note named where a tool pays, refunds or issues an invoice or bill is
// refused as what it is, and the books stay as they were: before, paying a quote or an issued
// credit note said to issue it first and issuing a quote said to void it.
TEST(RecordArgumentsTest, AQuoteOrACreditNoteWhereAnInvoiceOrBillBelongsIsRefusedAsWhatItIs) {
    EveryToolBooks shop;
    std::string note;
    for (const BusinessDocument& document : shop.books.documents) {
        if (document.isCreditNote()) note = document.number;
    }
    ASSERT_FALSE(note.empty());
    const std::string quote = shop.quote + " is a quote, which never counts in the books, so it can't be ";
    const std::string credit = note + " is a credit note, so it can't be ";
    const std::string onInvoice = ": payments and refunds are recorded on " + shop.invoice + ".";
    const std::string accepted = ": when the customer accepts it, update_quote makes its invoice.";
    const struct {
        const char* tool;
        std::string number;
        std::string sentence;
    } cases[] = {
        {"issue_document", shop.quote, quote + "issued" + accepted},
        {"record_payment", shop.quote, quote + "paid" + accepted},
        {"record_refund", shop.quote, quote + "refunded" + accepted},
        {"record_payment", note, credit + "paid" + onInvoice},
        {"record_refund", note, credit + "refunded" + onInvoice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.number);
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal(c.tool, naming(shop, c.tool, "number", c.number), AgentPermission::allow),
                  c.sentence);
        EXPECT_EQ(shop.books, before);
    }
}

// A draft has no number yet, so a refusal about one names it as the user knows it, where the
// sentence began or ended with an empty number (" isn't a quote.", "No refund is due on .").
TEST(RecordArgumentsTest, ARefusalAboutADraftNamesItAsADraft) {
    EveryToolBooks shop;
    const std::string draft = shop.draftInvoice.toString();
    const std::string named = AgentToolbox::documentName(shop.document(shop.draftInvoice), shop.books);
    ASSERT_TRUE(named.starts_with("the draft invoice")) << named;
    std::string capital = named;
    capital[0] = 'T';
    const struct {
        const char* tool;
        std::string sentence;
    } cases[] = {
        {"credit_document", capital + " can't be credited: only issued invoices and bills with something left to credit."},
        {"update_quote", capital + " isn't a quote."},
        {"record_refund", "No refund is due on " + named + "."},
        {"remove_payment", "No payment like that on " + named + ". Its payments: none."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        EXPECT_EQ(shop.callRefusal(c.tool, naming(shop, c.tool, "number", draft), AgentPermission::allow), c.sentence);
    }
}

// A bank transaction booked to the bank account it moved on, or an entry's lines moved onto an
// account it books on the other side, would cancel out there: the account's balance would not
// show the money while the answer said it was recorded. Every tool that books a category is
// refused, in words that say so, and the books stay as they were.
TEST(RecordArgumentsTest, ACategoryThatIsTheBankItselfIsRefused) {
    EveryToolBooks shop;
    const std::string own = "account_code 1010 is " + shop.account("Bank account").displayName() +
                            " itself, where the money moved, so the entry would cancel out there: pass the account the "
                            "money came from or went to.";
    const struct {
        const char* tool;
        const char* arguments;
        std::string sentence;
    } cases[] = {
        {"record_transactions",
         R"({"transactions":[{"date":"2026-03-08","amount":"-4","bank_account_code":"1010","account_code":"1010"}]})",
         "Transaction 1: " + own},
        {"record_transactions",
         R"({"transactions":[{"date":"2026-03-08","amount":"-4","bank_account_code":"1010",)"
         R"("splits":[{"account_code":"6100","amount":"1"},{"account_code":"1010","amount":"3"}]}]})",
         "Transaction 1: " + own},
        {"import_statement",
         R"({"commit":true,"bank_account_code":"1010","csv":"Date,Description,Amount\n2026-03-08,Coffee,-4\n",)"
         R"("categories":[{"row":2,"account_code":"1010"}]})",
         "Row 2: " + own},
        {"recategorize_entry", R"({"number":"JE-1051","from_account_code":"4000","to_account_code":"1010"})",
         "Moving JE-1051's lines on " + shop.account("Sales").displayName() + " to " +
             shop.account("Bank account").displayName() +
             " would set them against its own line there, so they would cancel out. Pick another account."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Workspace before = shop.books;
        EXPECT_EQ(shop.callRefusal(c.tool, args(c.arguments), AgentPermission::allow), c.sentence);
        EXPECT_EQ(shop.books, before);
    }
}

// An invoice's or bill's line on the account the documents post what is owed to, or on a bank,
// cash or card account, is refused by every tool that writes document lines, where it was issued
// and the line cancelled out on the receivable or moved the bank's balance without a payment.
TEST(RecordArgumentsTest, ADocumentLineOnAControlOrMoneyAccountIsRefused) {
    EveryToolBooks shop;
    std::string receivable;
    std::string payable;
    for (const Account& account : shop.books.accounts) {
        const std::optional<AccountRole> role = accountRole(shop.books, account.id);
        if (role == AccountRole::receivable) receivable = account.code;
        if (role == AccountRole::payable) payable = account.code;
    }
    ASSERT_FALSE(receivable.empty());
    ASSERT_FALSE(payable.empty());
    for (const char* tool : {"draft_document", "edit_draft_document", "credit_document"}) {
        for (const std::string& code : {std::string("1010"), receivable, payable}) {
            SCOPED_TRACE(std::string(tool) + " " + code);
            JSONValue::Object input = *shop.calls().at(tool).object();
            input.insert_or_assign("lines", args(R"([{"description":"Design","unit_price":"5","account_code":")" + code +
                                                 R"("}])"));
            const Workspace before = shop.books;
            const std::string refused = shop.callRefusal(tool, JSONValue(std::move(input)), AgentPermission::allow);
            EXPECT_TRUE(refused.starts_with("Line 1: account_code " + code + " is ")) << refused;
            EXPECT_EQ(shop.books, before);
        }
    }
}

} // namespace
} // namespace kelvo
