/*
 * Drives the list_activity and list_proposals tools against small sets of books and compares their
 * answers with exact expected lists. Some tests append hand-made change sets to the history;
 * others edit the books and let recordChange, undo and the tax functions produce the history, so
 * the titles and amounts come from real differences. Both kinds then read the answer back as JSON.
 * Dates are seconds counted from the start of 2001 in UTC, and each test numbers its changes
 * upwards because the lists are compared newest first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/books/EntryEditing.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"
#include "support/JournalRecords.h"
#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// The action, the count and the kind are fixed, so the sets differ just in author, target, date
// and review state. A target of "open" is therefore listed with the title "Added open" and one
// record. Each call draws a new id, which the undo links of the tests rely on.
ChangeSet changeSet(ChangeAuthor author, std::string target, double date, bool reviewed = false) {
    ChangeSummary summary{ChangeSummary::Action::added, std::move(target), 1, "entries"};
    return ChangeSet::make(Uuid::random(), date, std::move(author), std::move(summary), {}, reviewed);
}

// Reduces an answer to its what texts in listed order, so one comparison checks both the selection
// and the order. It needs an answer that is a list whose items each hold a text under what.
std::vector<std::string> whats(const ToolOutcome& outcome) {
    std::vector<std::string> found;
    for (const JSONValue& item : *outcome.result.array()) found.push_back(*item["what"]->string());
    return found;
}

// Six changes appended in rising date order: two by the user alone, two by Claude Code that still
// stand, one of them reviewed, one by Codex, and an undone change of Claude Code. The filter tests
// depend on this mix, so a change added here alters their expected lists.
struct HistoryShop : WorkShop {
    HistoryShop() {
        books.history.append(changeSet(ChangeAuthor::user(), "by user", 0));
        books.history.append(changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "reviewed", 60, true));
        ChangeSet undone = changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "undone", 120);
        ChangeSet undo = changeSet(ChangeAuthor::user(), "the undo", 180);
        // The link runs both ways: the undone change names its undo and the undo names what it
        // undid. Both sets must exist before either can name the other's id, so the links are
        // filled in before the sets are appended.
        undone.undoneBy = undo.id;
        undo.undoes = undone.id;
        books.history.append(undone);
        books.history.append(undo);
        books.history.append(changeSet(ChangeAuthor::agent("Codex", "chat"), "by codex", 240));
        // 365 days lead from the start of 2001 to the start of 2002, as 2001 is no leap year, and
        // 3661 seconds add one hour, one minute and one second: 2002-01-01T01:01:01Z.
        books.history.append(changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "open", 86400.0 * 365 + 3661));
    }
};

TEST(ActivityToolsTest, ListsNewestFirstWithEveryKey) {
    HistoryShop shop;
    const ToolOutcome outcome = shop.run("list_activity", args("{}"), AgentPermission::ask);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(whats(outcome),
              (std::vector<std::string>{"open", "by codex", "the undo", "undone", "reviewed", "by user"}));
    const JSONValue& first = (*outcome.result.array())[0];
    // Comparing the whole text pins the set of keys, their alphabetical order and the null amount
    // of a change that moved no money. A new key in the answer has to be added here.
    EXPECT_EQ(first.text(), "{\"action\":\"added\",\"amount\":null,\"by\":\"Claude Code\",\"date\":\"2002-01-01T01:01:01Z\","
                            "\"is_an_undo\":false,\"kind\":\"entries\",\"records\":1,\"reviewed\":false,"
                            "\"title\":\"Added open\",\"undone\":false,\"what\":\"open\"}");
    const JSONValue& undo = (*outcome.result.array())[2];
    // The user has no agent name to show, so the row carries fixed words instead.
    EXPECT_EQ(undo["by"]->string(), "the user");
    EXPECT_EQ(undo["is_an_undo"]->flag(), true);
    EXPECT_EQ((*outcome.result.array())[3]["undone"]->flag(), true);
    // Listing only reads, so the answer under ask must be the same text as under allow, with no
    // wait for approval.
    EXPECT_EQ(shop.run("list_activity", args("{}"), AgentPermission::allow).result.text(), outcome.result.text());
}

// Each row's title says what changed in the user's words, as the window's log says it in
// English: an import by its file and entries, a reconciliation's tick by its account and
// statement date, a tax filing by its period as the taxes page names it, a payment by its bill,
// its undo by what it undid and the redo by the payment it brought back; never a field's name
// or a bare date. The money a change moved stands beside its title.
TEST(ActivityToolsTest, TitlesSayWhatChangedInTheUsersWords) {
    WorkShop shop;
    Workspace& books = shop.books;
    // Starts from an empty history, so the rows compared at the end are just those this test
    // makes.
    books.history = {};
    double now = 1000;
    // Runs one edit and records it as one change of the user. The copy has to be taken before the
    // edit, as recordChange is handed the books from both sides of it, and the clock moves on 60
    // seconds each time so that no two changes share a date. Whatever is done to the books outside
    // this function gets no row of its own.
    const auto change = [&](const std::function<void(Workspace&)>& edit) {
        const Workspace before = books;
        edit(books);
        (void)recordChange(books, before, ChangeAuthor::user(), now += 60, ChangeRecording{});
    };
    const Account& bank = shop.account("Bank account");
    change([&](Workspace& w) {
        for (int i = 0; i < 15; ++i) {
            // The remainder keeps the day to one digit, which the fixed zero before it needs:
            // entry 0 falls on 2026-03-01, entry 8 on 2026-03-09 and entry 9 on 2026-03-01 again.
            const std::string date = "2026-03-0" + std::to_string(1 + i % 9);
            JournalEntry entry = makeEntry(date.c_str(), {line(bank, "10", "0"), line(shop.account("Sales"), "0", "10")},
                                           "IMP-" + std::to_string(i), "Card sale");
            entry.source = EntrySource::imported("march.csv");
            w.entries.append(entry);
        }
    });
    Reconciliation reconciliation;
    reconciliation.id = Uuid::random();
    reconciliation.accountID = bank.id;
    reconciliation.currency = books.reporting;
    reconciliation.statementDate = day("2026-03-31");
    change([&](Workspace& w) { w.reconciliations.append(reconciliation); });
    change([&](Workspace& w) {
        Reconciliation ticked = w.reconciliations[0];
        ticked.clearedLineIDs.insert(shop.entryNumbered("IMP-0").lines[0].id);
        w.reconciliations.replace(0, ticked);
    });
    TaxFiling filing;
    filing.id = Uuid::random();
    filing.accountID = shop.account("Sales Tax Payable").id;
    // The first two dates span January to March 2026, which the title must name as Q1 2026. No
    // amount is set on this filing, so its row is expected without money.
    filing.period = TaxPeriod{day("2026-01-01"), day("2026-03-31"), day("2026-04-30")};
    filing.paidOn = day("2026-04-20");
    filing.filedOn = day("2026-04-20");
    change([&](Workspace& w) { w.taxFilings.append(filing); });
    // Voiding the ticked entry unticks it in the open reconciliation: the change is the void.
    const Uuid ticked = shop.entryNumbered("IMP-0").id;
    change([&](Workspace& w) { voidEntry(w, ticked, "Charged twice"); });
    // A credit note issued on an invoice changes the invoice and adds the note's entry too.
    const BusinessDocument& invoice = shop.issued(shop.draft({{"Design", "1", "500"}}, "2026-03-03"));
    // The number and the id are copied out here because the credit note joins the documents next;
    // nothing below reads through the reference once the list has changed.
    const std::string invoiceNumber = invoice.number;
    const Uuid invoiceID = invoice.id;
    std::string noteNumber;
    change([&](Workspace& w) {
        BusinessDocument note = newCreditNote(w, invoiceID, day("2026-03-05"));
        // The id is kept before the note is moved into saveDocument, since the moved-from note
        // must not be read afterwards. It then finds the note again for issuing and for its
        // number, which is read only after issue has run.
        const Uuid noteID = note.id;
        saveDocument(w, std::move(note));
        issue(w, noteID);
        noteNumber = shop.document(noteID).number;
    });
    // The bill is drafted and issued outside the recorded edits, like the invoice before it, so
    // the list shows its payment but no row for the bill itself.
    const BusinessDocument& bill = shop.issued(shop.draft({{"Hosting", "1", "40"}}, "2026-03-02", DocumentKind::bill));
    const Uuid billID = bill.id;
    const std::string number = bill.number;
    // The edit leaves its argument unused because shop.paid works on the shop's own books, the
    // same ones that are compared before and after.
    change([&](Workspace&) { (void)shop.paid(billID, "2026-03-10", "40"); });
    // The undo is itself a change with an id. Undoing that one brings the payment back, which is
    // why the newest row reads "Redid:" and repeats the payment's title and amount.
    const ChangeSet undid = undo(books, books.history.back().id, ChangeAuthor::user(), false, now += 60);
    (void)undo(books, undid.id, ChangeAuthor::user(), false, now += 60);

    const ToolOutcome outcome = shop.run("list_activity", args("{}"), AgentPermission::allow);
    // Title and amount are paired so that a sum shown beside the wrong row fails the test; a null
    // amount is written as a dash.
    std::vector<std::pair<std::string, std::string>> titles;
    for (const JSONValue& item : *outcome.result.array())
        titles.emplace_back(*item["title"]->string(), item["amount"]->string().value_or("-"));
    const std::string usd = " " + books.reporting.rawValue();
    EXPECT_EQ(titles, (std::vector<std::pair<std::string, std::string>>{
                          {"Redid: Recorded a payment on " + number, "40.00" + usd},
                          {"Undid: Recorded a payment on " + number, "40.00" + usd},
                          {"Recorded a payment on " + number, "40.00" + usd},
                          {"Issued credit note " + noteNumber + " on " + invoiceNumber, "500.00" + usd},
                          {"Voided IMP-0 · Card sale", "10.00" + usd},
                          {"Filed the tax return for Q1 2026", "-"},
                          {"Ticked lines in the reconciliation of Bank account to Mar 31, 2026", "-"},
                          {"Started reconciling Bank account to Mar 31, 2026", "-"},
                          {"Imported 15 entries from march.csv", "-"},
                      }));
}

// Every step of a return's filing is titled by what it did: filed as not paid, filed again on a
// later day (a new filing in place of the first), then paid in two parts, the second of which
// extends the filing the first made, each with the money it paid; a refund from the authority
// and the filing taken away again.
TEST(ActivityToolsTest, EachStepOfATaxFilingSaysWhatItDid) {
    WorkShop shop;
    (void)shop.issued(shop.draft({{"Design", "1", "100", std::nullopt, shop.vat.id}}));
    Workspace& books = shop.books;
    books.history = {};
    double now = 1000;
    const Uuid account = shop.account("Sales Tax Payable").id;
    const Uuid bank = shop.account("Bank account").id;
    // Records one step on the Q1 2026 return of the Sales Tax Payable account. The returns are
    // worked out afresh each time, so a later step receives the return as the earlier ones left
    // it, and the edit runs only for the return that matches both account and period start.
    const auto step = [&](const std::function<void(Workspace&, const TaxReturn&)>& edit) {
        const Workspace before = books;
        for (const TaxReturn& taxReturn : taxReturns(books, shop.today)) {
            if (taxReturn.account.id == account && taxReturn.period.start == day("2026-01-01")) edit(books, taxReturn);
        }
        (void)recordChange(books, before, ChangeAuthor::user(), now += 60, ChangeRecording{});
    };
    step([&](Workspace& w, const TaxReturn& r) { fileTaxReturn(w, r, day("2026-03-05"), TaxFilingPayment::notPaid()); });
    step([&](Workspace& w, const TaxReturn& r) { fileTaxReturn(w, r, day("2026-03-06"), TaxFilingPayment::notPaid()); });
    step([&](Workspace& w, const TaxReturn& r) {
        payTaxReturn(w, r, dec("5"), day("2026-03-07"), bank, std::nullopt, dec("1"), shop.today);
    });
    step([&](Workspace& w, const TaxReturn& r) {
        payTaxReturn(w, r, dec("15.5"), day("2026-03-08"), bank, std::nullopt, dec("1"), shop.today);
    });
    // Money back from the authority, then the whole filing taken away.
    step([&](Workspace& w, const TaxReturn&) {
        // A refund has to be written in two places that agree: the filing's total falls by 0.50
        // and a payment of -0.50 joins laterPayments, which must already hold a list at this
        // point. The row shows the sum without its sign.
        TaxFiling refunded = w.taxFilings[0];
        refunded.amount += dec("-0.5");
        refunded.laterPayments->push_back(TaxPayment{std::nullopt, dec("-0.5"), day("2026-03-09"), std::nullopt});
        w.taxFilings.replace(0, refunded);
    });
    step([&](Workspace& w, const TaxReturn&) { w.taxFilings.eraseIf([](const TaxFiling&) { return true; }); });
    // One change set for each of the six steps, checked before the titles so that a step that
    // recorded nothing is told apart from a wrong title.
    ASSERT_EQ(books.history.size(), 6u);
    const ToolOutcome outcome = shop.run("list_activity", args("{}"), AgentPermission::allow);
    std::vector<std::string> titles;
    for (const JSONValue& item : *outcome.result.array()) titles.push_back(*item["title"]->string());
    std::vector<std::string> amounts;
    for (const JSONValue& item : *outcome.result.array()) amounts.push_back(item["amount"]->string().value_or("-"));
    const std::string period = "Q1 2026";
    const std::string currency = " " + books.reporting.rawValue();
    EXPECT_EQ(titles, (std::vector<std::string>{"Removed the filing of the tax return for " + period,
                                                "Recorded a refund on the tax return for " + period,
                                                "Recorded a payment on the tax return for " + period,
                                                "Recorded a payment on the tax return for " + period,
                                                "Filed the tax return for " + period,
                                                "Filed the tax return for " + period}));
    // Removing the filing shows what had been paid in all: 5.00 + 15.50 - 0.50 = 20.00. The second
    // payment shows its own 15.50, not the running total of 20.50, and the two filings marked as
    // not paid show no amount.
    EXPECT_EQ(amounts, (std::vector<std::string>{"20.00" + currency, "0.50" + currency, "15.50" + currency,
                                                 "5.00" + currency, "-", "-"}));
}

TEST(ActivityToolsTest, FiltersAndLimits) {
    HistoryShop shop;
    // The unreviewed filter drops the user's changes and the undone one as well as the reviewed
    // one, and takes the text "true" like the flag. Agent names match whatever their case, and an
    // empty name picks the user's changes. Limits below one count as one, so 0 and "-4" both give
    // just the newest change.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"({"unreviewed":true})", {"open", "by codex"}},
        {R"({"unreviewed":"true"})", {"open", "by codex"}},
        {R"({"agent":"claude CODE"})", {"open", "undone", "reviewed"}},
        {R"({"agent":"claude code","unreviewed":true})", {"open"}},
        {R"({"agent":""})", {"the undo", "by user"}},
        {R"({"limit":0})", {"open"}},
        {R"({"limit":"-4"})", {"open"}},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(whats(shop.run("list_activity", args(input), AgentPermission::allow)), expected) << input;
    }
    // A limit that is no whole number is refused, where it once listed everything.
    for (const char* input : {R"({"limit":2.9})", R"({"limit":"lots"})"}) {
        EXPECT_NE(shop.refusal("list_activity", args(input), AgentPermission::allow).find("limit takes a whole number"),
                  std::string::npos)
            << input;
    }
    // Books without any history answer with an empty list, neither null nor a refusal.
    WorkShop empty;
    EXPECT_EQ(empty.run("list_activity", args("{}"), AgentPermission::allow).result.text(), "[]");
}

// An agent's change undone, redone and undone again, in books saved while the redo's undo left
// the change's own link cleared: the tool reads it undone, as the window's log does, and keeps
// it off the changes still to review.
TEST(ActivityToolsTest, AChangeUndoneAgainReadsUndoneWhateverItsLinks) {
    WorkShop shop;
    Workspace& books = shop.books;
    books.history = {};
    ChangeSet change = changeSet(ChangeAuthor::agent("Claude Code", "mcp"), "the change", 60);
    ChangeSet undo = changeSet(ChangeAuthor::user(), "the undo", 120, true);
    ChangeSet redo = changeSet(ChangeAuthor::user(), "the redo", 180, true);
    ChangeSet again = changeSet(ChangeAuthor::user(), "undone again", 240, true);
    // Only the redo carries an undoneBy link; the first change and its undo have none. Read from
    // the newest back, "undone again" stands, so the redo is undone, so the undo is in force once
    // more, so the first change is undone.
    undo.undoes = change.id;
    redo.undoes = undo.id;
    redo.undoneBy = again.id;
    again.undoes = redo.id;
    for (const ChangeSet& set : {change, undo, redo, again}) books.history.append(set);
    const JSONValue listed = shop.run("list_activity", args("{}"), AgentPermission::allow).result;
    std::vector<std::pair<std::string, bool>> states;
    for (const JSONValue& item : *listed.array()) states.emplace_back(*item["what"]->string(), *item["undone"]->flag());
    EXPECT_EQ(states, (std::vector<std::pair<std::string, bool>>{
                          {"undone again", false}, {"the redo", true}, {"the undo", false}, {"the change", true}}));
    // The three later sets are marked reviewed, so the first change is the one that could still
    // appear here, and being undone keeps it out.
    EXPECT_EQ(whats(shop.run("list_activity", args(R"({"unreviewed":true})"), AgentPermission::allow)),
              std::vector<std::string>());
}

TEST(ActivityToolsTest, LimitCapsAtOneHundred) {
    WorkShop shop;
    // 130 changes exceed both bounds tested: a limit of 500 is cut to 100, and no limit at all
    // gives 20.
    for (int i = 0; i < 130; ++i) shop.books.history.append(changeSet(ChangeAuthor::user(), "x", i));
    EXPECT_EQ(shop.run("list_activity", args(R"({"limit":500})"), AgentPermission::allow).result.array()->size(), 100u);
    EXPECT_EQ(shop.run("list_activity", args("{}"), AgentPermission::allow).result.array()->size(), 20u);
}

TEST(ActivityToolsTest, ProposalsWaitingChangesAndOutcomes) {
    WorkShop shop;
    // The three lists are present even when nothing waits, so a reader of the answer need not test
    // for missing keys.
    EXPECT_EQ(shop.run("list_proposals", args("{}"), AgentPermission::ask).result.text(),
              "{\"recent\":[],\"waiting\":[],\"waiting_changes\":[]}");

    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Codex";
    proposal.created = 0;
    // Two blank accounts are enough, as the answer gives only their number. The opening balances
    // are set but left empty, and that alone must read as true.
    proposal.accounts.resize(2);
    proposal.openingBalances = AgentProposal::OpeningBalances{};
    shop.books.proposals.append(proposal);
    const Uuid waitingID = Uuid::random();
    shop.books.pending.append(
        PendingChange{waitingID, "Codex", 60, "post_entry", "{}", "Move %@ to %@", {"JE-1"}, std::string("Typo")});
    shop.books.proposalOutcomes.append(
        ProposalOutcome{Uuid::random(), "A", std::nullopt, ProposalOutcome::Result::applied, 0});
    shop.books.proposalOutcomes.append(
        ProposalOutcome{Uuid::random(), "B", std::string("Chart"), ProposalOutcome::Result::discarded, 0});

    const ToolOutcome outcome = shop.run("list_proposals", args("{}"), AgentPermission::allow);
    EXPECT_EQ((*outcome.result["waiting"]->array())[0].text(),
              "{\"accounts\":2,\"agent\":\"Codex\",\"contacts\":0,\"note\":null,\"opening_balances\":true,"
              "\"since\":\"2001-01-01T00:00:00Z\",\"tax_codes\":0}");
    const JSONValue& change = (*outcome.result["waiting_changes"]->array())[0];
    EXPECT_EQ(change["id"]->string(), waitingID.toString());
    // The summary has two places to fill but the change holds one argument, JE-1. The first place
    // takes it and the second stays as written, instead of the call failing.
    EXPECT_EQ(change["what"]->string(), "Move JE-1 to %@");
    EXPECT_EQ(change["reason"]->string(), "Typo");
    EXPECT_EQ(change["since"]->string(), "2001-01-01T00:01:00Z");
    const JSONValue::Array& recent = *outcome.result["recent"]->array();
    ASSERT_EQ(recent.size(), 2u);
    // Both outcomes have the date 0, so their order comes from the order they were appended in,
    // the last one first.
    EXPECT_EQ(recent[0]["agent"]->string(), "B");
    EXPECT_EQ(recent[0]["result"]->string(), "discarded");
    EXPECT_TRUE(recent[1]["note"]->isNull());
}

} // namespace
} // namespace kelvo
