/*
 * Plays scripted tool calls over the demo books and pictures how the chat shows the results. A
 * `ChatFixture` turns a mode, a text and a list of calls into a message; that message then goes
 * with the fixture's own workspace to a panel or window shot. Calls must therefore be played
 * before their workspace is drawn, and replies that build on each other must share one fixture.
 * The payload builders in `ChatValues` keep questions and arguments alike from shot to shot.
 * Stress runs and narrow windows leave the main function early with a series of their own.
 */
#include "app/snapshot/chat/ChatStates.h"

#include <cstdio>

#include <QSizeF>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chat/ChatShots.h"
#include "core/chat/ChatCards.h"
#include "core/records/Journal.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using ChatShots::object;
using ChatShots::question;
using ChatShots::text;
using namespace ChatValues;

// The entry number of the first entry with memo "Workshop seats"; empty when none.
std::string saleNumber(const Workspace& books) {
    // The memo compared here is the one `saleArguments` writes, so the two strings have to change
    // together.
    for (const JournalEntry& entry : books.entries)
        if (entry.memo == "Workshop seats") return entry.number;
    // An empty number isn't caught by the callers: it goes as it is into the follow-up prompt and
    // into `entry_number`.
    return {};
}

// The follow-up question that asks for an invoice replacing the sale.
ChatMessage followUp(const Workspace& books) {
    // The wording comes from `ChatSuggestion::prompt()`, so the question in the shot follows any
    // change to the suggestion's text.
    ChatSuggestion suggestion;
    suggestion.kind = ChatSuggestion::Kind::invoiceSale;
    suggestion.number = saleNumber(books);
    return question(suggestion.prompt());
}

// Looks the number up in the same way as `followUp`; given the books in the same state, the
// question and the tool call name the same entry.
JSONValue invoiceFromSale(const Workspace& books) {
    return object({{"entry_number", text(saleNumber(books))}, {"reason", text("Kestrel asked for an invoice")}});
}

// The same as `object`, under a name that makes nested lists of lines easier to read.
JSONValue line(std::vector<std::pair<std::string, JSONValue>> members) { return object(std::move(members)); }

} // namespace

namespace ChatValues {

// Each call builds its own books, so what a reply does in one shot can't show up in another.
ChatFixture demoFixture() { return ChatFixture(SampleData::demo(), SampleData::demoToday()); }

// The text is given by the caller and not worked out from the results, so it has to be kept true
// to what the calls do. `calls` may be empty for a reply of text alone.
ChatMessage reply(ChatFixture& fixture, const std::string& replyText, ChatMode mode,
                  const std::vector<ChatFixture::Call>& calls, double seconds) {
    return fixture.reply(replyText, mode, "Claude Code", calls, {}, "Claude Code", seconds);
}

const ChatMessage& saleQuestion() {
    // Made on the first call and then kept, so the shots that show this question share one message
    // id, and the returned reference stays valid for the rest of the run.
    static const ChatMessage made = question("Sold 3 workshop seats to Kestrel Media, $1,800, paid into Mercury today");
    return made;
}

JSONValue transactions(std::vector<JSONValue> lines) {
    return object({{"post", JSONValue(true)}, {"skip_duplicates", JSONValue(false)}, {"transactions", JSONValue(std::move(lines))}});
}

// A positive amount is money in, and spending elsewhere in this file is negative, such as "-45"
// for Figma. 1800 is the total for the three seats, not the price of one. The date is written out
// and doesn't follow `SampleData::demoToday()`, although the question says "today".
JSONValue saleArguments() {
    return transactions({line({{"date", text("2026-12-31")},
                               {"memo", text("Workshop seats")},
                               {"amount", text("1800")},
                               {"bank_account_code", text("1010")},
                               {"account_code", text("4300")},
                               {"contact_name", text("Kestrel Media")}})});
}

// The due date is 30 days after the issue date: 2026-12-31 plus 30 days is 2027-01-30. Both are
// fixed strings, so moving one means moving the other.
JSONValue kestrelDraft(std::vector<JSONValue> lines) {
    return object({{"kind", text("invoice")},
                   {"contact_name", text("Kestrel Media")},
                   {"issue_date", text("2026-12-31")},
                   {"due_date", text("2027-01-30")},
                   {"issue", JSONValue(true)},
                   {"lines", JSONValue(std::move(lines))}});
}

// Here 1800 is the price of one seat, so the line comes to 3 × 1800 = 5400, as the question "3
// seats at $1,800" says.
JSONValue decemberLine() {
    return line({{"description", text("December workshop")},
                 {"quantity", text("3")},
                 {"unit_price", text("1800")},
                 {"account_code", text("4300")}});
}

} // namespace ChatValues

// Draws the shots in the order of their numbers. Most blocks make a fixture of their own; `first`
// and `kept` live longer because later shots draw from them again.
void renderAIChatStates(const std::filesystem::path& folder) {
    // Without a buffer, what is written to stdout comes out at once, so the last lines aren't lost
    // if the run stops halfway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Checked before any demo fixture is made, since the stress series brings its own books.
    if (usesStress()) {
        renderAIChatStress(folder);
        return;
    }
    const SnapshotSize size = windowSize();
    ChatFixture first = demoFixture();
    const LocalDate today = first.today;
    // A window below 1200 gets this single shot, while exactly 1200 already gets the full series.
    // The file name says 1050 whatever the width really is, so a run at 1100 would write the same
    // name.
    if (size.width < 1200) {
        const ChatMessage draft = reply(first, "Here is the draft. It waits for you.", ChatMode::approve,
                                        {{"draft_document", kestrelDraft({decemberLine()})}});
        ChatShots::window("window-1050-needs-permission", first.workspace, today,
               {question("Bill Kestrel for the December workshop, 3 seats at $1,800"), draft}, QSizeF(size.width, size.height),
               folder);
        return;
    }
    // 1: a sale that waits for approval.
    const ChatMessage firstReply =
        reply(first, "I’ve prepared it as money in on Mercury against Workshops, with no invoice. It waits for you.",
              ChatMode::approve, {{"list_accounts", object({})}, {"record_transactions", saleArguments()}});
    // `first` and `firstReply` are drawn again in the last window shot, so no further call may be
    // played on `first` in between, or the two pictures would differ.
    ChatShots::panel("screen-needs-permission", first.workspace, today, {saleQuestion(), firstReply}, folder, 380, false,
                     "approve");
    // 2: a reply in Auto.
    {
        ChatFixture fixture = demoFixture();
        // One reply in Auto with two outcomes: the card expense goes through and the trade waits.
        // The Amex card is given as `bank_account_code` "2200", so that argument isn't limited to
        // bank accounts. The trade is 2 × 512.40 = 1024.80 with no fee.
        const ChatMessage answer = reply(
            fixture, "Figma is posted. The VOO buy waits for you: Settings asks first for investments.", ChatMode::autoMode,
            {{"record_transactions", transactions({line({{"date", text("2026-12-31")},
                                                         {"memo", text("Figma · December")},
                                                         {"amount", text("-45")},
                                                         {"bank_account_code", text("2200")},
                                                         {"account_code", text("6100")},
                                                         {"contact_name", text("Figma")}})})},
             {"list_holdings", object({})},
             {"record_trade", object({{"holding", text("VOO")},
                                      {"kind", text("buy")},
                                      {"date", text("2026-12-31")},
                                      {"quantity", text("2")},
                                      {"price", text("512.40")},
                                      {"cash_account_code", text("1010")},
                                      {"reason", text("Bought today, as you said; no fee mentioned.")}})}},
            6);
        // The chat's mode is a string here and a `ChatMode` in the reply; nothing ties the two
        // together, so "auto" must be kept in step with `ChatMode::autoMode` by hand.
        ChatShots::panel("screen-auto", fixture.workspace, today,
                         {question("Paid $45 for Figma with the Amex card, and I bought 2 VOO at $512.40"), answer}, folder, 380,
                         false, "auto");
    }
    // 3: a read-only answer.
    {
        ChatFixture fixture = demoFixture();
        // The same report is called twice, for November and then for October, to back the
        // comparison in the text. The text also brings bold type and a bullet list into the
        // picture.
        const ChatMessage answer = reply(
            fixture,
            "Two invoices are late. **Northgate Partners** is the oldest.\n\nWhat stands out:\n- Workshop income is up on "
            "October.\n- Software doubled: two new Figma seats.",
            ChatMode::ask,
            {{"list_documents", object({{"kind", text("invoice")}, {"filter", text("overdue")}})},
             {"get_profit_and_loss", object({{"from", text("2026-11-01")}, {"to", text("2026-11-30")}})},
             {"get_profit_and_loss", object({{"from", text("2026-10-01")}, {"to", text("2026-10-31")}})}},
            5);
        ChatShots::panel("screen-ask-only", fixture.workspace, today,
                         {question("Who’s late paying, and how did November go?"), answer}, folder, 380, false, "ask");
    }
    // 4 and 5: an invoice made from a sale, in Auto and in Needs permission.
    {
        // Both replies need this one fixture: the second looks for the sale that the first has put
        // into the books.
        ChatFixture fixture = demoFixture();
        const ChatMessage sale = reply(fixture, "Recorded as money in on Mercury against Workshops, with no invoice.",
                                       ChatMode::autoMode, {{"record_transactions", saleArguments()}});
        // Has to come after the sale and before the invoice reply, because the entry number is
        // read from the books at this moment and fixed in the message.
        const ChatMessage ask = followUp(fixture.workspace);
        const ChatMessage invoice =
            reply(fixture, "Done: the invoice replaces the sale, so the income counts once. It reads Paid.", ChatMode::autoMode,
                  {{"invoice_from_sale", invoiceFromSale(fixture.workspace)}});
        ChatShots::panel("screen-auto-invoice-from-sale", fixture.workspace, today, {saleQuestion(), sale, ask, invoice},
                         folder, 380, false, "auto");
    }
    // Not in a block of its own, because the component shots below take this fixture and its last
    // reply.
    ChatFixture kept = demoFixture();
    // The sale is played in Auto although the panel shows Needs permission: the follow-up needs a
    // recorded entry whose number it can look up.
    const ChatMessage keptSale =
        reply(kept, "Recorded as money in on Mercury against Workshops.", ChatMode::autoMode, {{"record_transactions", saleArguments()}});
    const ChatMessage keptAsk = followUp(kept.workspace);
    const ChatMessage keptInvoice =
        reply(kept, "The invoice waits for you. Approving it voids the sale and records the invoice as paid.",
              ChatMode::approve, {{"invoice_from_sale", invoiceFromSale(kept.workspace)}});
    ChatShots::panel("screen-needs-permission-invoice-from-sale", kept.workspace, today,
                     {saleQuestion(), keptSale, keptAsk, keptInvoice}, folder, 380, false, "approve");
    // 6 to 23: the mode menus and lines, and the result cards.
    renderChatComponents(folder, kept, keptInvoice);
    // 24 to 26: failed steps, opened, and a long formatted reply.
    {
        Workspace books = SampleData::demo();
        // Makes the trade below fail, because it falls in an area that is switched off for the
        // agent.
        books.agentSettings.set(AgentPermission::off, AgentArea::investments);
        // The receipt of 2026-10-30 lies inside the closed period, one day before its end, while
        // the trade of 2026-12-31 lies outside, so the two steps fail for different reasons.
        books.closedThrough = LocalDate(2026, 10, 31);
        // `books` has been moved from after this line; the settings above must be made before it,
        // and later code reads `fixture.workspace`.
        ChatFixture fixture(std::move(books), LocalDate(2026, 12, 31));
        const ChatMessage answer = reply(
            fixture, "I couldn’t record the trade: investments are off for me in Settings.", ChatMode::autoMode,
            {{"list_accounts", object({})},
             {"record_trade", object({{"holding", text("VOO")},
                                      {"kind", text("buy")},
                                      {"date", text("2026-12-31")},
                                      {"quantity", text("2")},
                                      {"price", text("512.40")},
                                      {"cash_account_code", text("1010")}})},
             {"record_transactions", transactions({line({{"date", text("2026-10-30")},
                                                         {"memo", text("Late receipt")},
                                                         {"amount", text("-80")},
                                                         {"bank_account_code", text("1010")},
                                                         {"account_code", text("6400")}})})},
             // A refusal the window has no wording of its own for, naming another tool.
             {"void_entry", object({{"number", text("JE-9")}})}});
        ChatShots::panel("component-failed-step", fixture.workspace, fixture.today,
                         {question("Buy 2 VOO and add the October taxi receipt"), answer}, folder, 380, false, "auto");
        // The same answer once more with `openSteps` true, so the two pictures differ in the
        // opened steps and not in the results.
        ChatShots::panel("component-failed-step-open", fixture.workspace, fixture.today,
                         {question("Buy 2 VOO and add the October taxi receipt"), answer}, folder, 380, true, "auto");
    }
    {
        ChatFixture fixture = demoFixture();
        // No calls are played, so the figures are plain text and not taken from the books; they
        // only have to agree with each other, as in $445.00 to $890.00 being +100%. The text runs
        // through bold type, both kinds of list and two tables, the second with five columns to
        // press on the width of 380.
        const ChatMessage answer = reply(
            fixture,
            "December so far is ahead of November on income, **but costs grew faster**:\n- Software: $890.00, up from $445.00 "
            "(two Figma seats).\n- Contractors: one extra bill from Studio Contractors LLC.\n\nTo bring costs back:\n1. Cancel "
            "the unused Notion seats.\n2. Ask Studio Contractors for a fixed monthly fee.\n\n| Month | Income | Net "
            "|\n|---|---:|---:|\n| October | $57,814.67 | $35,766.27 |\n| November | $61,240.00 | $36,929.45 |\n\n| Account "
            "| Oct | Nov | Dec | Change |\n|---|---:|---:|---:|---:|\n| Software | $445.00 | $445.00 | $890.00 | +100% |\n| "
            "Contractors | $2,350.00 | $2,350.00 | $4,700.00 | +100% |",
            ChatMode::ask, {});
        ChatShots::panel("component-reply-text", fixture.workspace, today, {question("Why did costs move?"), answer}, folder,
                         380, false, "ask");
    }
    // 27: many entries.
    renderManyEntriesCard(folder);
    // 28: the narrow panel.
    {
        ChatFixture fixture = demoFixture();
        const ChatMessage draft = reply(fixture, "Here is the draft. It waits for you.", ChatMode::approve,
                                        {{"list_contacts", object({})}, {"draft_document", kestrelDraft({decemberLine()})}});
        // Played in Auto on the fixture that holds the waiting draft, so one narrow panel shows
        // both a card that waits and a finished one.
        const ChatMessage recorded =
            reply(fixture, "Recorded.", ChatMode::autoMode, {{"record_transactions", saleArguments()}});
        ChatShots::panel("narrow-panel-340", fixture.workspace, today,
                         {question("Bill Kestrel for the December workshop, 3 seats at $1,800"), draft, saleQuestion(), recorded},
                         folder, 340, false, "approve");
    }
    // 29: the window at full size.
    ChatShots::window("window-1440-needs-permission", first.workspace, today, {saleQuestion(), firstReply}, QSizeF(1440, 900),
                      folder, "approve");
    say("ai-chat states done");
}

} // namespace kelvo::Snapshot
