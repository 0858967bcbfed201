/*
 * Exercises the agent tools that edit and delete draft entries and draft documents, and checks
 * line tax codes in the tools that create or credit documents too. A test builds a WorkShop, calls
 * a tool by name with JSON arguments and a permission, then looks at both the answer and the
 * stored records. Under ask, an agent's own draft is changed at once, while a draft made by
 * someone else waits for approval. The refusal tests copy the whole workspace first and compare it
 * afterwards, so a partial write or a queued change would show up.
 */
#include <gtest/gtest.h>

#include "core/records/ChangeSet.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

constexpr AgentPermission ask = AgentPermission::ask;

/// A change set of `author` that created (or, with `before`, changed) the record.
ChangeSet madeBy(ChangeAuthor author, const char* collection, const Uuid& id, bool before = false) {
    // An absent before value marks a creation. Passing true fills it with an empty JSON object, so
    // the same change reads as an edit of a record that already existed. Ownership in the first
    // test turns on that difference.
    RecordChange change{collection, id.toString(), before ? std::optional<std::string>("{}") : std::nullopt, "{}"};
    return ChangeSet::make(Uuid::random(), 0, std::move(author), ChangeSummary{}, {change});
}

TEST(DraftToolsTest, AgentsTouchTheirOwnDraftsUnderAsk) {
    WorkShop shop;
    const Uuid entryID = Uuid::random(); // replaced by each shop's own draft
    // The flag says whether the history makes the draft Claude Code's own. Only the first one
    // does: an agent of that name created the record, in the entries collection. Having merely
    // changed it, being another agent or the user, or having created a document under the same id
    // doesn't count.
    const std::vector<std::pair<ChangeSet, bool>> histories{
        {madeBy(ChangeAuthor::agent("Claude Code", "mcp"), "entries", entryID), true},
        {madeBy(ChangeAuthor::agent("Claude Code", "mcp"), "entries", entryID, true), false},
        {madeBy(ChangeAuthor::agent("Codex", "mcp"), "entries", entryID), false},
        {madeBy(ChangeAuthor::user(), "entries", entryID), false},
        {madeBy(ChangeAuthor::agent("Claude Code", "mcp"), "documents", entryID), false},
    };
    for (const auto& [set, own] : histories) {
        // A new shop for each history keeps an applied or queued edit from leaking into the next
        // case.
        WorkShop each;
        ChangeSet copy = set;
        // The history must name the id of this shop's draft, or it would say nothing about the
        // entry being edited. The copy is needed because the loop variable is const.
        copy.changes[0].id = each.books.entries[0].id.toString();
        each.books.history.append(copy);
        const ToolOutcome outcome = each.run("edit_draft_entry", args(R"({"number":"JE-1050","memo":"Fixed"})"), ask);
        EXPECT_EQ(statusOf(outcome), own ? "changed" : "waiting_for_approval");
        // A waiting edit leaves the stored memo at "Consulting", so the status alone isn't taken
        // as proof.
        EXPECT_EQ(each.entryNumbered("JE-1050").memo, own ? "Fixed" : "Consulting");
    }

    // This shop's history has no change set added, so here the entry's own source is what makes
    // the draft the agent's. The source is set on a copy and put back by position.
    JournalEntry sourced = shop.books.entries[0];
    sourced.source = EntrySource::agent("Claude Code");
    shop.books.entries.replace(0, sourced);
    // The lower case number still finds JE-1050, and under ask the deletion goes through at once
    // because the draft counts as the agent's.
    EXPECT_EQ(statusOf(shop.run("delete_draft_entry", args(R"({"number":"je-1050"})"), ask)), "deleted");
    EXPECT_EQ(shop.books.entries.size(), 1u);
}

TEST(DraftToolsTest, EditsADraftEntry) {
    WorkShop shop;
    const ToolOutcome outcome = shop.run("edit_draft_entry",
                                         args(R"({"number":"JE-1050","date":"2026-03-07","contact_name":" acme ",)"
                                              R"("lines":[{"account_code":"1010","debit":"100.50"},)"
                                              R"({"account_code":"4000","credit":"100.50"}]})"),
                                         AgentPermission::allow);
    // Comparing the whole text also pins the order of the keys and the way amounts are written:
    // two lines of 100.50 give a total of 100.5, without the trailing zero.
    EXPECT_EQ(outcome.result.text(), "{\"number\":\"JE-1050\",\"status\":\"changed\",\"total\":\"100.5\"}");
    const JournalEntry& edited = shop.entryNumbered("JE-1050");
    EXPECT_EQ(edited.date, day("2026-03-07"));
    // " acme " matched the customer although it has blanks around it and is in lower case.
    EXPECT_EQ(edited.contactID, shop.customer.id);
    EXPECT_EQ(edited.status, EntryStatus::draft);
    // An empty name takes the contact off.
    (void)shop.run("edit_draft_entry", args(R"({"number":"JE-1050","contact_name":" "})"), AgentPermission::allow);
    EXPECT_EQ(shop.entryNumbered("JE-1050").contactID, std::nullopt);
}

TEST(DraftToolsTest, EntryRefusalsChangeNothing) {
    WorkShop shop;
    const Workspace before = shop.books;
    // Input paired with the full sentence the agent gets back. A null for lines counts as giving
    // no lines and is refused; it isn't read as leaving the lines alone. In the unbalanced case
    // the debits of 100 and credits of 90 are both named.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"number":"JE-1051","memo":"x"})",
         "JE-1051 is posted. Move it to another account with recategorize_entry, or void it with void_entry and "
         "record a new one; the user can also edit it in Transactions."},
        {R"({"number":"JE-9"})", "No entry JE-9 \u2014 use search_entries to find its number."},
        {R"({"number":"JE-1050","lines":null})", "An entry needs at least two lines."},
        {R"({"number":"JE-1050","lines":[{"account_code":"1010","debit":"100"},)"
         R"({"account_code":"4000","credit":"90"}]})",
         "Debits (100) and credits (90) must be equal."},
        {R"({"number":"JE-1050","date":"5 March"})", "Dates must be YYYY-MM-DD, got 5 March"},
        // A misspelt contact never drops the one the entry has.
        {R"({"number":"JE-1050","contact_name":"Acme Studio"})", "No contact named Acme Studio. Add it with save_contact first."},
    };
    for (const auto& [input, message] : cases) {
        EXPECT_EQ(shop.refusal("edit_draft_entry", args(input), AgentPermission::allow), message) << input;
    }
    // The draft is dated 2026-03-05, so closing the books through 31 March puts it inside the
    // closed period, and even a change of memo is refused.
    shop.books.closedThrough = day("2026-03-31");
    EXPECT_EQ(shop.refusal("edit_draft_entry", args(R"({"number":"JE-1050","memo":"x"})"), AgentPermission::allow),
              "2026-03-05 is in a closed period.");
    // The closing date is part of the workspace, so it has to be cleared before the comparison
    // with the copy taken at the start.
    shop.books.closedThrough.reset();
    EXPECT_EQ(shop.books, before);
}

TEST(DraftToolsTest, EditsADraftDocument) {
    WorkShop shop;
    BusinessDocument draft = shop.draft({{"Design", "1", "100"}});
    saveDocument(shop.books, draft);
    // An unissued draft has no number yet, so the tools are given its id in the number argument.
    const std::string id = draft.id.toString();
    EXPECT_EQ(statusOf(shop.run("edit_draft_document", args(R"({"number":")" + id + R"(","memo":"x"})"), ask)),
              "waiting_for_approval")
        << "the user made it";

    const ToolOutcome edited = shop.run(
        "edit_draft_document",
        args(R"({"number":")" + id +
             R"(","reference":"PO-9","currency":" eur","rate":"1,250.5",)"
             R"("lines":[{"description":"Design","unit_price":"200","account_code":"4000","tax_code":"VAT"}]})"),
        AgentPermission::allow);
    // The line gives no quantity and comes out as one unit at 200 plus 40 of VAT, which makes 240.
    // The number stays null because editing doesn't issue the document.
    EXPECT_EQ(edited.result["total"]->string(), "240");
    EXPECT_TRUE(edited.result["number"]->isNull());
    const BusinessDocument& stored = shop.document(draft.id);
    // The input was " eur" and "1,250.5": the currency is trimmed and put in upper case, and the
    // comma is read as a thousands separator.
    EXPECT_EQ(stored.currency, CurrencyCode("EUR"));
    EXPECT_EQ(stored.rate, dec("1250.5"));
    EXPECT_EQ(stored.reference, "PO-9");

    (void)shop.run("edit_draft_document", args(R"({"number":")" + id + R"(","currency":"usd","rate":"7"})"),
                   AgentPermission::allow);
    // Going back to the reporting currency drops the rate of 7 that came with it and resets the
    // stored 1250.5 to 1.
    EXPECT_EQ(shop.document(draft.id).rate, dec("1"));
    // A rate alone never moves a document in the reporting currency off 1.
    (void)shop.run("edit_draft_document", args(R"({"number":")" + id + R"(","rate":"0"})"), AgentPermission::allow);
    EXPECT_EQ(shop.document(draft.id).rate, dec("1"));
    // Clearing a plan the draft doesn't have changes nothing.
    EXPECT_EQ(statusOf(shop.run("edit_draft_document", args(R"({"number":")" + id + R"(","payment_plan":null})"),
                                AgentPermission::allow)),
              "unchanged");
    EXPECT_EQ(
        statusOf(shop.run("delete_draft_document", args(R"({"number":")" + id + R"("})"), AgentPermission::allow)),
        "deleted");
    EXPECT_TRUE(shop.books.documents.empty());
}

TEST(DraftToolsTest, DocumentRateRefusals) {
    WorkShop shop;
    // The draft starts in euros at 0.9, so the cases below also show that an unusable rate in the
    // call isn't quietly replaced by the one already stored.
    BusinessDocument draft =
        shop.draft({{"Design", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode("EUR"), "0.9");
    saveDocument(shop.books, draft);
    const std::string id = draft.id.toString();
    const Workspace before = shop.books;
    // The first part is the tail that closes the id and finishes the JSON. Changing to GBP without
    // a rate is refused too, since 0.9 belonged to the euro. An empty contact name is refused
    // here, although on an entry it takes the contact off.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(","currency":"EUR","rate":"0"})", "No EUR rate is entered. Pass rate or set one with set_exchange_rate."},
        {R"(","currency":"GBP"})", "No GBP rate is entered. Pass rate or set one with set_exchange_rate."},
        {R"(","rate":"0"})", "No EUR rate is entered. Pass rate or set one with set_exchange_rate."},
        {R"(","rate":"-2"})", "No EUR rate is entered. Pass rate or set one with set_exchange_rate."},
        {R"(","rate":true})", "rate takes text, not true, so nothing was done."},
        {R"(","contact_name":""})", "No contact named . Add it with save_contact first."},
        {R"(","due_date":"2026-02-01"})", "The due date can't be before the issue date."},
    };
    for (const auto& [tail, message] : cases) {
        EXPECT_EQ(shop.refusal("edit_draft_document", args(R"({"number":")" + id + tail), AgentPermission::allow),
                  message)
            << tail;
    }
    // Checked before the next invoice is issued, because issuing changes the books.
    EXPECT_EQ(shop.books, before);

    const BusinessDocument issued = shop.issued(shop.draft({{"Design", "1", "100"}}));
    // The call asks for no change at all, yet the issued status is enough for a refusal.
    EXPECT_EQ(
        shop.refusal("edit_draft_document", args(R"({"number":")" + issued.number + R"("})"), AgentPermission::allow),
        issued.number + " is issued, so it can't be changed. Void it (void_document) and draft a new one.");
}

// A line's tax code the books lack once made an invoice of 100 where 110 was meant, posted
// without a word; every tool that takes one refuses it and makes nothing, a new contact
// included, under either permission.
TEST(DraftToolsTest, EveryToolRefusesALineTaxCodeTheBooksLack) {
    WorkShop shop;
    BusinessDocument draft = shop.draft({{"Design", "1", "100"}});
    saveDocument(shop.books, draft);
    const std::string sale = shop.issued(shop.draft({{"Design", "2", "100"}})).number;
    // The first line has no tax code and is acceptable; the unknown code sits on the second, so a
    // check that stopped at the first line would miss it.
    const std::string lines = R"("lines":[{"description":"Design","unit_price":"100","account_code":"4000"},)"
                              R"({"description":"Travel","unit_price":"50","account_code":"4000","tax_code":"nope"}])";
    const std::pair<const char*, std::string> calls[] = {
        {"draft_document", R"({"kind":"invoice","contact_name":"New Customer","issue":true,)" + lines + "}"},
        {"draft_document", R"({"kind":"quote","contact_name":"New Customer",)" + lines + "}"},
        {"edit_draft_document", R"({"number":")" + draft.id.toString() + R"(",)" + lines + "}"},
        {"credit_document", R"({"number":")" + sale + R"(","issue":true,)" + lines + "}"},
    };
    // Taken after the draft and the issued sale are in place. The one copy serves all eight runs,
    // four calls under two permissions.
    const Workspace before = shop.books;
    for (const auto& [tool, input] : calls) {
        for (const AgentPermission permission : {AgentPermission::allow, ask}) {
            SCOPED_TRACE(std::string(tool) + (permission == ask ? " under ask" : ""));
            EXPECT_EQ(shop.refusal(tool, args(input), permission),
                      "No tax code nope. Tax codes: VAT. Leave tax_code out where no tax applies.");
            // The workspace includes the pending changes, so under ask this also shows that the
            // refused call wasn't queued for approval.
            EXPECT_EQ(shop.books, before);
        }
    }
}

} // namespace
} // namespace kelvo
