/*
 * Checks what a chat reply is said to have changed in the books, and the cards, follow-up prompts
 * and permission limits built around it. A baseline taken before the reply is compared with the
 * books afterwards, and the change history tells which postings came through the chat. The
 * resulting ids and the reply's steps, set by hand in the card tests, then decide which cards and
 * which suggestion appear. The order within a test matters, because books, baseline and history
 * build on each other.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/books/EntryEditing.h"
#include "core/chat/ChatCards.h"
#include "core/chat/ChatCeiling.h"
#include "core/chat/ReplyBaseline.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/history/RecordImage.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "support/AgentBooks.h"

namespace kelvo {
namespace {

using test::AgentShop;
using test::day;
using test::dec;

// The change set an agent of the chat made at `date`, showing `entries` and `documents` as they
// are after it.
ChangeSet chatSet(double date, const std::vector<JournalEntry>& entries, const std::vector<BusinessDocument>& documents,
                  std::string via = "chat") {
    // Only the image after the change is filled in; the other is left empty, even for a record
    // that existed before.
    std::vector<RecordChange> changes;
    for (const JournalEntry& entry : entries)
        changes.push_back({"entries", entry.id.toString(), std::nullopt, recordImage(entry)});
    for (const BusinessDocument& document : documents)
        changes.push_back({"documents", document.id.toString(), std::nullopt, recordImage(document)});
    return ChangeSet::make(Uuid::random(), date, ChangeAuthor::agent("Claude Code", std::move(via)), {},
                           std::move(changes));
}

// Summary and arguments are the same whatever the tool, so differences between the resulting
// records come from the tool and its input.
PendingChange pendingOf(std::string tool, std::string input) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = "Claude Code";
    change.tool = std::move(tool);
    change.input = std::move(input);
    change.summary = "Record a payment of %@";
    change.arguments = {"50.00", "INV-1"};
    return change;
}

// The base class is built before the members, so the books are already filled when the baseline is
// taken from them. Whatever a test adds later counts as a change made during the reply.
struct OutcomeShop : AgentShop {
    const double since = 1000;
    ReplyBaseline baseline{books};
};

TEST(ReplyOutcomeTest, NothingChangedGivesNothing) {
    OutcomeShop shop;
    EXPECT_EQ(shop.baseline.outcome(shop.books, shop.since), ReplyOutcome{});
}

TEST(ReplyOutcomeTest, NewDraftsCountWhoeverMadeThemPostingsOnlyThroughTheChat) {
    OutcomeShop shop;
    const JournalEntry draft = shop.entry("JE-2000", EntryStatus::draft);
    const JournalEntry byChat = shop.entry("JE-2001", EntryStatus::posted);
    const JournalEntry byUser = shop.entry("JE-2002", EntryStatus::posted);
    const JournalEntry byOtherChannel = shop.entry("JE-2003", EntryStatus::posted);
    const JournalEntry tooEarly = shop.entry("JE-2004", EntryStatus::posted);
    // Five new entries differ only in status and in who is on record for them. JE-2002 gets no
    // change set at all, which stands for a posting by the user.
    for (const JournalEntry& entry : {draft, byChat, byUser, byOtherChannel, tooEarly}) shop.books.entries.append(entry);
    // The draft JE-1050 of the baseline was posted by the chat: it counts as posted, not as a draft.
    JournalEntry approved = shop.books.entries[0];
    approved.status = EntryStatus::posted;
    shop.books.entries.replace(0, approved);
    // A set made exactly at `since` still counts; the one half a second earlier, below, does not.
    shop.books.history.append(chatSet(shop.since, {byChat, approved}, {}));
    // The time fits and the agent is the same, but the channel is not the chat.
    shop.books.history.append(chatSet(shop.since + 5, {byOtherChannel}, {}, "mcp"));
    shop.books.history.append(chatSet(shop.since - 0.5, {tooEarly}, {}));

    const ReplyOutcome outcome = shop.baseline.outcome(shop.books, shop.since);
    // The draft is reported although no change set names it.
    EXPECT_EQ(outcome.draftEntryIDs, std::vector<Uuid>{draft.id});
    // The order is that of the books, not of the change set, which names byChat first: the
    // approved entry sits at index 0.
    EXPECT_EQ(outcome.postedEntryIDs, (std::vector<Uuid>{approved.id, byChat.id}));
    // Entries first in the books' order, with their reporting totals.
    ASSERT_EQ(outcome.records.size(), 3u);
    EXPECT_EQ(outcome.records[0].id, approved.id);
    EXPECT_EQ(outcome.records[0].amount, dec("100"));
    EXPECT_EQ(outcome.records[0].currency, std::optional<std::string>("USD"));
    EXPECT_EQ(outcome.records[0].date, day("2026-03-05"));
}

TEST(ReplyOutcomeTest, LargeBooksReadAgainFindTheirChangesThroughTheHistory) {
    AgentShop shop;
    // The extra entries make the list long, so a single inserted entry moves hundreds of others.
    for (int i = 0; i < 1500; ++i) shop.books.entries.append(shop.entry("JE-" + std::to_string(3000 + i), EntryStatus::posted));
    const double since = 1000;
    const ReplyBaseline baseline(shop.books);
    // The books as read again from their file: the same records, stored anew.
    Workspace reread = shop.books;
    std::vector<JournalEntry> copies(shop.books.entries.begin(), shop.books.entries.end());
    const JournalEntry drafted = shop.entry("JE-9000", EntryStatus::draft);
    const JournalEntry posted = shop.entry("JE-9001", EntryStatus::posted);
    // From here on each old entry sits one place later, so a comparison by position would take all
    // of them for changed.
    copies.insert(copies.begin() + 700, drafted);
    copies.push_back(posted);
    // A list built from copies shares no storage with the old one, so sameness has to be found
    // from the records themselves.
    reread.entries = RecordList<JournalEntry>(copies);
    reread.history.append(chatSet(since + 1, {drafted, posted}, {}));
    const ReplyOutcome outcome = baseline.outcome(reread, since);
    EXPECT_EQ(outcome.draftEntryIDs, std::vector<Uuid>{drafted.id});
    EXPECT_EQ(outcome.postedEntryIDs, std::vector<Uuid>{posted.id});
    ASSERT_EQ(outcome.records.size(), 2u);
    EXPECT_EQ(outcome.records[0].id, drafted.id); // the books' order
}

TEST(ReplyOutcomeTest, SnapshotsOfDocumentsAndPendingChanges) {
    OutcomeShop shop;
    BusinessDocument invoice = shop.draft({{"Design", "1", "100", std::nullopt, shop.vat.id}});
    // The invoice has to be in the books first, because issuing and paying find it by its id.
    saveDocument(shop.books, invoice);
    issue(shop.books, invoice.id);
    (void)recordPayment(shop.books, invoice.id, day("2026-03-06"), dec("30"), dec("1"), shop.account("Bank account").id);
    BusinessDocument draft = shop.draft({{"Logo", "2", "50"}});
    // Emptied only after the invoice is issued and paid, so that the draft saved next names a
    // contact that cannot be found.
    shop.books.contacts = RecordList<Contact>{};
    saveDocument(shop.books, draft);
    // Read from the books, since the local copy dates from before the issuing.
    const std::string number = shop.document(invoice.id).number;
    const PendingChange payment = pendingOf("record_payment", R"({"number":")" + number + R"("})");
    // The values come in mixed forms: a bare number, a decimal in a string, and a string with a
    // thousands comma.
    const PendingChange trade = pendingOf("record_trade", R"({"kind":"sell","quantity":10,"price":"2.5","fees":"1,000","holding":"ACME"})");
    const PendingChange noJSON = pendingOf("save_budget", "not json");
    for (const PendingChange& change : {payment, trade, noJSON}) shop.books.pending.append(change);

    const ReplyOutcome outcome = shop.baseline.outcome(shop.books, shop.since);
    EXPECT_EQ(outcome.draftDocumentIDs, std::vector<Uuid>{draft.id});
    EXPECT_TRUE(outcome.issuedDocumentIDs.empty()); // issued by no chat change set
    // One draft document and three pending changes. The payment's own entry is missing, as no chat
    // change set names it.
    ASSERT_EQ(outcome.records.size(), 4u);
    EXPECT_EQ(outcome.records[0].number, "Draft");
    EXPECT_EQ(outcome.records[0].title, ""); // its contact is gone
    // Two at 50 each, without tax.
    EXPECT_EQ(outcome.records[0].amount, dec("100"));
    // 120 billed, 30 paid.
    EXPECT_EQ(outcome.records[1].amount, dec("90"));
    EXPECT_EQ(outcome.records[1].title, "50.00 INV-1");
    // Selling 10 at 2.5 brings 25, less 1,000 in fees: -975.
    EXPECT_EQ(outcome.records[2].amount, dec("-975"));
    EXPECT_EQ(outcome.records[2].currency, std::optional<std::string>("USD"));
    // Input that cannot be read costs the record its amount, but the tool is still named.
    EXPECT_FALSE(outcome.records[3].amount);
    EXPECT_EQ(outcome.records[3].tool, std::optional<std::string>("save_budget"));
}

TEST(ChatCardsTest, CardsFollowTheMessageInTheirOrder) {
    AgentShop shop;
    std::vector<Uuid> posted;
    for (int i = 0; i < 5; ++i) {
        JournalEntry entry = shop.entry("JE-3" + std::to_string(i), EntryStatus::posted);
        shop.books.entries.append(entry);
        posted.push_back(entry.id);
    }
    BusinessDocument invoice = shop.draft({{"Design", "1", "100"}});
    saveDocument(shop.books, invoice);
    issue(shop.books, invoice.id);
    const Payment first =
        recordPayment(shop.books, invoice.id, day("2026-03-06"), dec("30"), dec("1"), shop.account("Bank account").id);
    const Payment second =
        recordPayment(shop.books, invoice.id, day("2026-03-07"), dec("20"), dec("1"), shop.account("Bank account").id);
    // An id that no entry in the books has, as after a deletion.
    const Uuid gone = Uuid::random();

    ChatMessage message = ChatMessage::make(ChatMessage::Role::assistant, "Done");
    message.postedEntryIDs = posted;
    // The payment's entry is put first on purpose: the expected cards still begin with posted[0],
    // so it takes none of the places.
    message.postedEntryIDs->insert(message.postedEntryIDs->begin(), first.entryID);
    message.postedEntryIDs->push_back(second.entryID);
    message.postedEntryIDs->push_back(gone);
    message.issuedDocumentIDs = std::vector<Uuid>{invoice.id};
    // The first three steps failed, yet only step 1 gives a card: a failed list and a refusal
    // because of Ask only mode give none. The three overdue lists give one card, for bills. Step 8
    // names no start in its input, so the start comes from its result. Step 10 ends before it
    // starts and is passed over, which leaves March and February as the last two valid periods.
    message.steps = std::vector<ChatStep>{
        {"1", "record_transactions", true, true, std::nullopt, std::nullopt, std::string("Refused")},
        {"2", "list_documents", true, true, std::nullopt, std::nullopt, std::string("oops")},
        {"3", "save_budget", true, true, std::nullopt, std::nullopt, std::string("The chat is in Ask only mode")},
        {"4", "list_documents", true, std::nullopt, std::string(R"({"filter":"overdue","kind":"bill"})")},
        {"5", "list_documents", true, std::nullopt, std::string(R"({"filter":"overdue"})")},
        {"6", "list_documents", true, std::nullopt, std::string(R"({"filter":"overdue","kind":"bill"})")},
        {"7", "get_profit_and_loss", true, std::nullopt, std::string(R"({"from":"2025-01-01","to":"2025-01-31"})")},
        {"8", "get_profit_and_loss", true, std::nullopt, std::string(R"({"to":"2025-03-31"})"),
         std::string(R"({"from":"2025-03-01","to":"2025-03-31"})")},
        {"9", "get_profit_and_loss", true, std::nullopt, std::string(R"({"from":"2025-02-01","to":"2025-02-28"})")},
        {"10", "get_profit_and_loss", true, std::nullopt, std::string(R"({"from":"2025-05-01","to":"2025-04-01"})")},
    };

    std::vector<std::string> ids;
    for (const ChatCardRef& card : ChatCards::cards(message, shop.books)) ids.push_back(card.id());
    // Five plain entries are posted but only three get their own card; a single "more" card
    // follows. The last id joins the start dates of both periods in step order, March before
    // February.
    const std::vector<std::string> expected{"entry-" + posted[0].toString(),
                                            "entry-" + posted[1].toString(),
                                            "entry-" + posted[2].toString(),
                                            "more-3",
                                            "doc-" + invoice.id.toString(),
                                            "failure-1",
                                            "overdue-bill",
                                            "pl-2025-03-012025-02-01"};
    EXPECT_EQ(ids, expected);

    ChatMessage question = ChatMessage::make(ChatMessage::Role::user, "Hi");
    // The same postings on a user's message give nothing, since cards belong to replies.
    question.postedEntryIDs = posted;
    EXPECT_TRUE(ChatCards::cards(question, shop.books).empty());
    EXPECT_FALSE(ChatCards::suggestion(question, shop.books, ChatMode::autoMode));
}

TEST(ChatCardsTest, FollowUps) {
    AgentShop shop;
    // Debit 120 to the bank against 100 of sales and 20 of tax, the plain form of a sale.
    const Uuid sale = test::postSale(shop, {{"Bank account", "120", "0"}, {"Sales", "0", "100"}, {"Sales Tax Payable", "0", "20"}});
    // The base class has to be named because AgentShop's own entry(), which makes a new entry,
    // hides the lookup by id.
    const std::string saleNumber = shop.Shop::entry(sale).number;
    ChatMessage message = ChatMessage::make(ChatMessage::Role::assistant, "");
    message.postedEntryIDs = std::vector<Uuid>{sale};
    EXPECT_EQ(ChatCards::suggestion(message, shop.books, ChatMode::autoMode),
              (ChatSuggestion{ChatSuggestion::Kind::invoiceSale, saleNumber, std::nullopt, std::nullopt}));
    EXPECT_EQ(ChatCards::suggestion(message, shop.books, ChatMode::autoMode)->prompt(),
              "Make an invoice for the sale " + saleNumber + " that replaces it, so the income counts once.");
    // Not in Ask only; not with two sales; never after a stop.
    EXPECT_FALSE(ChatCards::suggestion(message, shop.books, ChatMode::ask));
    message.stopped = true;
    EXPECT_FALSE(ChatCards::suggestion(message, shop.books, ChatMode::autoMode));
    // Cleared again so that the second sale is the only reason left for the next check to give
    // nothing.
    message.stopped.reset();
    message.postedEntryIDs->push_back(test::postSale(shop, {{"Bank account", "50", "0"}, {"Sales", "0", "50"}}));
    EXPECT_FALSE(ChatCards::suggestion(message, shop.books, ChatMode::autoMode));

    BusinessDocument invoice = shop.draft({{"Design", "1", "100"}});
    // Without a contact the prompt has to make do with "the customer".
    invoice.contactID.reset();
    saveDocument(shop.books, invoice);
    issue(shop.books, invoice.id);
    ChatMessage issued = ChatMessage::make(ChatMessage::Role::assistant, "");
    issued.issuedDocumentIDs = std::vector<Uuid>{invoice.id};
    // Offered in Ask only mode as well, unlike the invoice for a sale: writing a text changes
    // nothing in the books.
    const auto request = ChatCards::suggestion(issued, shop.books, ChatMode::ask);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->prompt(),
              "Write a short payment request for " + shop.document(invoice.id).number + " that I can send to the customer.");

    ChatMessage report = ChatMessage::make(ChatMessage::Role::assistant, "");
    report.steps = std::vector<ChatStep>{
        {"1", "get_profit_and_loss", true, std::nullopt, std::string(R"({"from":"2026-01-01","to":"2026-03-31"})")}};
    // The period is taken from the step's input and goes into the prompt unchanged.
    EXPECT_EQ(ChatCards::suggestion(report, shop.books, ChatMode::ask)->prompt(),
              "Export the profit and loss from 2026-01-01 to 2026-03-31 as a PDF.");
}

TEST(ChatCardsTest, DirectSales) {
    AgentShop shop;
    // Each call posts another entry to the same shop. The shop is held by reference, so closing
    // the books further down affects the last call.
    const auto isSale = [&](const std::vector<test::SaleLine>& lines) {
        return ChatCards::isDirectSale(shop.books, shop.Shop::entry(test::postSale(shop, lines)));
    };
    EXPECT_TRUE(isSale({{"Bank account", "120", "0"}, {"Sales", "0", "100"}, {"Sales Tax Payable", "0", "20"}}));
    // The sides are swapped, money out and sales debited, as in a refund.
    EXPECT_FALSE(isSale({{"Bank account", "0", "100"}, {"Sales", "100", "0"}}));
    // Half of the credit goes to an account that is neither sales nor sales tax, so this is not
    // purely a sale.
    EXPECT_FALSE(isSale({{"Bank account", "100", "0"}, {"Sales", "0", "50"}, {"Software", "0", "50"}}));
    // Set last, because it would turn the earlier checks false as well.
    shop.books.closedThrough = day("2026-12-31");
    EXPECT_FALSE(isSale({{"Bank account", "100", "0"}, {"Sales", "0", "100"}}));
}

TEST(ChatCeilingTest, SettingsAboveEveryMode) {
    AgentSettings settings;
    const ChatCeiling open(settings, "Unlisted");
    // With default settings and an app that is not listed, these four areas ask even when the
    // chat's mode is automatic.
    EXPECT_EQ(open.asks, (std::vector<AgentArea>{AgentArea::reconciliation, AgentArea::settings, AgentArea::brands,
                                                 AgentArea::investments}));
    EXPECT_TRUE(open.off.empty());
    EXPECT_FALSE(open.readOnly);
    EXPECT_TRUE(open.waitsBecauseOfSettings(AgentArea::brands));
    EXPECT_FALSE(open.waitsBecauseOfSettings(AgentArea::documents));
    // Single areas that ask do not lower the mode as a whole.
    EXPECT_EQ(open.effective(ChatMode::autoMode), ChatMode::autoMode);

    settings.apps.push_back(AgentApp{"Reader", AgentAccess::readOnly});
    const ChatCeiling reader(settings, "Reader");
    // Read-only access turns the areas off instead of letting them ask, so the list of asking
    // areas is empty.
    EXPECT_EQ(reader.off.size(), 9u);
    EXPECT_TRUE(reader.asks.empty());
    EXPECT_TRUE(reader.readOnly);
    // An app that may only read gains nothing from automatic mode, so the mode falls back to Ask
    // only.
    EXPECT_EQ(reader.effective(ChatMode::autoMode), ChatMode::ask);

    AgentSettings almost;
    // Everything but reading is turned off first; the one exception has to be set after the loop,
    // or the loop would overwrite it.
    for (const EnumCase<AgentArea>& area : enumCases(AgentArea{}))
        if (area.value != AgentArea::read) almost.set(AgentPermission::off, area.value);
    almost.set(AgentPermission::ask, AgentArea::planning);
    // One area that may still ask is enough to keep the app from counting as read-only.
    EXPECT_FALSE(ChatCeiling(almost, "Any").readOnly);
}

} // namespace
} // namespace kelvo
