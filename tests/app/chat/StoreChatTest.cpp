// A chat reply's drafts approved, declined and undone through the window's store, as the result
// cards do, and the question stored on the agent's changes of a turn.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/EntryHistory.h"
#include "app/store/StoreAnalysis.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"
#include "support/DocumentShop.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Holds books that a test fills with drafts before open() builds the store from them. After that,
// changes go through the store, and entry() and document() read its workspace; both dereference
// store, so they must not be called before open().
struct DraftStore {
    test::Shop shop{"2026-03-10"};
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;

    void open() {
        AppStoreOptions options;
        // The store is given a pointer, so preferences has to outlive it. It does because it is
        // declared first and members are destroyed in reverse order.
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(shop.books, std::nullopt, options);
        // Fixes the day, so that the payment term dated 2026-03-10 is due today whenever the tests
        // run.
        store->setToday(day("2026-03-10"));
    }

    // A draft entry of 50 from the bank to sales, or not balancing.
    Uuid draftEntry(bool balances = true) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.date = day("2026-03-05");
        entry.memo = "Sale";
        entry.status = EntryStatus::draft;
        JournalLine bank;
        bank.id = Uuid::random();
        bank.accountID = shop.account("Bank account").id;
        bank.debit = dec("50");
        JournalLine sales;
        sales.id = Uuid::random();
        sales.accountID = shop.account("Sales").id;
        // The unbalanced variant credits 40 against a debit of 50, leaving the entry 10 apart.
        sales.credit = dec(balances ? "50" : "40");
        entry.lines = {bank, sales};
        // Goes straight into the books without passing through the store, so an unbalanced draft
        // can be set up at all stages of a test before open().
        shop.books.entries.append(entry);
        return entry.id;
    }

    // Gives null for an unknown id. The pointer leads into the store's workspace, so look the
    // entry up again after a change instead of keeping it.
    [[nodiscard]] const JournalEntry* entry(const Uuid& id) const {
        for (const JournalEntry& candidate : store->workspace().entries)
            if (candidate.id == id) return &candidate;
        return nullptr;
    }
    [[nodiscard]] const BusinessDocument* document(const Uuid& id) const {
        for (const BusinessDocument& candidate : store->workspace().documents)
            if (candidate.id == id) return &candidate;
        return nullptr;
    }
};

TEST(StoreChatTest, ADraftEntryIsApprovedOnce) {
    DraftStore s;
    const Uuid id = s.draftEntry();
    s.open();
    const CardOutcome first = s.store->approveDraftEntry(id);
    ASSERT_TRUE(first.change) << first.problem.value_or(QString()).toStdString();
    EXPECT_FALSE(first.problem);
    EXPECT_EQ(s.entry(id)->status, EntryStatus::posted);
    EXPECT_TRUE(first.change->touches(id));
    // Counted after the first approval, so the last expectation shows that the refused second one
    // adds nothing to the history.
    const std::size_t sets = s.store->workspace().history.size();
    const CardOutcome second = s.store->approveDraftEntry(id);
    EXPECT_FALSE(second.change);
    EXPECT_EQ(second.problem, QStringLiteral("That draft is no longer waiting."));
    EXPECT_EQ(s.store->workspace().history.size(), sets);
}

TEST(StoreChatTest, AnUnbalancedDraftStaysADraftWithTheBooksSentence) {
    DraftStore s;
    const Uuid id = s.draftEntry(false);
    s.open();
    const CardOutcome outcome = s.store->approveDraftEntry(id);
    EXPECT_FALSE(outcome.change);
    ASSERT_TRUE(outcome.problem);
    EXPECT_FALSE(outcome.problem->isEmpty());
    // The reason must come from the books and not be the sentence for a draft already dealt with.
    // Its exact words are left open.
    EXPECT_NE(*outcome.problem, QStringLiteral("That draft is no longer waiting."));
    EXPECT_EQ(s.entry(id)->status, EntryStatus::draft);
}

TEST(StoreChatTest, ADraftInvoiceWithATermDueTodayIsIssuedAndBilledInOneStep) {
    DraftStore s;
    BusinessDocument invoice = s.shop.draft({{"Design", "1", "100.00"}}, "2026-03-01");
    PaymentPlan plan;
    plan.billing = PlanBilling::eachTerm;
    // The terms of 40 and 60 add up to the invoice's 100. The first falls on the store's today and
    // is billed with the approval; the second, a month later, is not.
    plan.terms = {PaymentTerm{Uuid::random(), day("2026-03-10"), dec("40"), std::nullopt, std::nullopt, std::nullopt},
                  PaymentTerm{Uuid::random(), day("2026-04-10"), dec("60"), std::nullopt, std::nullopt, std::nullopt}};
    invoice.plan = plan;
    s.shop.books.documents.append(invoice);
    s.open();
    // Taken before the approval, so it serves twice: approving must add entries, and undoing must
    // bring the count back to exactly this.
    const std::size_t entriesBefore = s.store->workspace().entries.size();
    const CardOutcome outcome = s.store->approveDraftDocument(invoice.id);
    ASSERT_TRUE(outcome.change) << outcome.problem.value_or(QString()).toStdString();
    const BusinessDocument* issued = s.document(invoice.id);
    EXPECT_NE(issued->status, DocumentStatus::draft);
    ASSERT_TRUE(issued->plan);
    EXPECT_TRUE(issued->plan->ordered()[0].isBilled());
    EXPECT_FALSE(issued->plan->ordered()[1].isBilled());
    EXPECT_GT(s.store->workspace().entries.size(), entriesBefore);
    // Undoing that one change set undoes both.
    EXPECT_FALSE(newestChangeTouching(s.store->workspace(), invoice.id, true));
    // One id is enough: issuing the invoice and billing its first term were recorded in the same
    // change set.
    ASSERT_TRUE(s.store->undoChange(outcome.change->id, true));
    EXPECT_EQ(s.document(invoice.id)->status, DocumentStatus::draft);
    EXPECT_EQ(s.store->workspace().entries.size(), entriesBefore);
    const std::optional<ChangeSet> undo = newestChangeTouching(s.store->workspace(), invoice.id, true);
    ASSERT_TRUE(undo);
    EXPECT_TRUE(undo->undoes);
}

TEST(StoreChatTest, AQuoteIsNotApprovedThroughTheCard) {
    DraftStore s;
    BusinessDocument quote = s.shop.draft({{"Design", "1", "100.00"}}, "2026-03-01");
    // A quote status is what sets this document apart from a draft invoice. The card then refuses
    // it with the same sentence as a draft that is no longer waiting.
    quote.quoteStatus = QuoteStatus::open;
    s.shop.books.documents.append(quote);
    s.open();
    const CardOutcome outcome = s.store->approveDraftDocument(quote.id);
    EXPECT_FALSE(outcome.change);
    EXPECT_EQ(outcome.problem, QStringLiteral("That draft is no longer waiting."));
}

TEST(StoreChatTest, DecliningADraftAsksFirst) {
    DraftStore s;
    BusinessDocument draft = s.shop.draft({{"Design", "1", "100.00"}}, "2026-03-01");
    // Without a number the title falls back to the word Draft, hence the doubled word in the
    // question expected below.
    draft.number.clear();
    s.shop.books.documents.append(draft);
    s.open();
    bool followed = false;
    s.store->declineDraftDocument(draft.id, [&followed] { followed = true; });
    // Declining only puts up a question. The deletion and the follow-up both wait for its action
    // to be run.
    ASSERT_TRUE(s.store->confirmation());
    EXPECT_EQ(s.store->confirmation()->title, QStringLiteral("Delete draft Draft?"));
    // Cancelled: nothing changes and the follow-up does not run.
    s.store->setConfirmation(std::nullopt);
    EXPECT_TRUE(s.document(draft.id));
    EXPECT_FALSE(followed);
    s.store->declineDraftDocument(draft.id, [&followed] { followed = true; });
    // Runs the deletion and then the follow-up before returning, so both can be checked at once.
    s.store->confirmation()->action();
    EXPECT_FALSE(s.document(draft.id));
    EXPECT_TRUE(followed);
}

TEST(StoreChatTest, ThePromptGoesOnTheChatsAgentChangesOfTheTurnOnly) {
    DraftStore s;
    // Marks the start of the turn. The dates below are set around it, so the result does not
    // depend on how fast the test runs.
    const double since = Clock::now();
    const auto add = [&](ChangeAuthor author, double date) {
        const ChangeSet set = ChangeSet::make(Uuid::random(), date, std::move(author),
                                              ChangeSummary{ChangeSummary::Action::added, "Acme", 1, "contacts"}, {});
        s.shop.books.history.append(set);
        return set.id;
    };
    // The one change that meets all three conditions: made by an agent, through the chat, after
    // the turn began. Each of the next three breaks a single condition or, for the user's, has no
    // agent.
    const Uuid chat = add(ChangeAuthor::agent("Claude Code", "chat"), since + 1);
    const Uuid outside = add(ChangeAuthor::agent("Claude Code", "mcp"), since + 1);
    const Uuid earlier = add(ChangeAuthor::agent("Claude Code", "chat"), since - 10);
    const Uuid user = add(ChangeAuthor::user(), since + 1);
    s.open();
    s.store->attachPrompt("Add the contact", since);
    for (const ChangeSet& set : s.store->workspace().history) {
        if (set.id == chat) {
            EXPECT_EQ(set.prompt, std::optional<std::string>("Add the contact"));
        }
        if (set.id == outside || set.id == earlier || set.id == user) {
            EXPECT_FALSE(set.prompt);
        }
    }
    // A later turn leaves an earlier prompt as it was.
    s.store->attachPrompt("Another question", since);
    for (const ChangeSet& set : s.store->workspace().history) {
        if (set.id == chat) {
            EXPECT_EQ(set.prompt, std::optional<std::string>("Add the contact"));
        }
    }
}

TEST(StoreChatTest, AnAnalysisIsSavedAsTheReportsOneNote) {
    DraftStore s;
    s.open();
    Report report;
    report.kind = ReportKind::balanceSheet;
    ReportColumn column;
    // A balance sheet stands at one day, so the column has an end and no start.
    column.to = day("2026-03-31");
    report.columns = {column};
    // Takes from the store both the books and the save callback. The test calls that callback
    // itself, so no program or provider is needed.
    ReportAnalyst::Request request = analysisRequest(*s.store, report, {"31 Mar 2026"},
                                                     [](const ReportRow& row) { return row.label; }, "31 March 2026");
    EXPECT_EQ(request.books.id, s.store->workspace().id);
    const auto note = [&](std::string summary) {
        ReportNote made;
        // Each note gets a new id, so the second can replace the first only through the report key
        // they share.
        made.id = Uuid::random();
        made.key = report.key();
        made.kind = report.kind;
        made.summary = std::move(summary);
        return made;
    };
    const std::size_t sets = s.store->workspace().history.size();
    request.save(note("First"));
    request.save(note("Second"));
    ASSERT_EQ(s.store->workspace().reportNotes.size(), 1u);
    EXPECT_EQ(s.store->workspace().reportNotes.front().summary, "Second");
    // Replacing a note is a change like adding one: two saves leave one note but two more sets in
    // the history.
    EXPECT_EQ(s.store->workspace().history.size(), sets + 2);
}

} // namespace
} // namespace kelvo
