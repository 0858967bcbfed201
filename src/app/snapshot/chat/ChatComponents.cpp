// The chat area's shots of the panel's parts on their own: the mode menus and lines, and the
// result cards under replies, with the changes made to the books between a reply and its shot.

#include <QVBoxLayout>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/chat/ChatStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/ToolFailureText.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatModeViews.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPayments.h"
#include "core/history/HistoryUndo.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"
#include "core/toolbox/PendingChanges.h"

namespace kelvo::Snapshot {

namespace {

using ChatShots::object;
using ChatShots::text;
using namespace ChatValues;

// A surface of the panel's background under a view, reaching to every edge.
class Surface : public QWidget {
public:
    // A negative bottom, which is the default, means the same margin as on the other sides:
    // Surface(16) has 16 all round, while Surface(16, 0) would end flush at the bottom.
    explicit Surface(int padding, int bottom = -1) {
        layout_ = new QVBoxLayout(this);
        layout_->setContentsMargins(padding, padding, padding, bottom < 0 ? padding : bottom);
        layout_->setSpacing(10);
    }
    // Open to the builders below, which add their widgets to it directly. The layout was made with
    // this widget as its parent, so Qt deletes it along with the surface.
    QVBoxLayout* layout_;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Fills the whole rectangle, margins included, so no bare strip shows around the content
        // in the picture.
        painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    }
};

// The mode menu on its popover's look: elevated, a strong outline, rounded 10.
QWidget* menuOnPopover(ChatEnvironment& environment, const ChatCeiling& ceiling, QWidget* parent) {
    auto* box = new ChatParts::Box({ColorRole::bgElevated, 1, ColorRole::borderStrong, 1, 10, false}, parent);
    auto* column = ChatParts::column(box, 0);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(new ChatModeMenu(environment, ceiling, [] {}, box));
    return box;
}

// Demo books whose agent settings turn two areas off and allow a third. The menu is shown over
// them in "auto" mode, so the picture has the settings and the chosen mode pulling in different
// directions.
Workspace narrowedBooks() {
    Workspace books = SampleData::demo();
    books.agentSettings.set(AgentPermission::off, AgentArea::investments);
    books.agentSettings.set(AgentPermission::off, AgentArea::reconciliation);
    books.agentSettings.set(AgentPermission::allow, AgentArea::brands);
    return books;
}

// Demo books with one agent app whose access is read-only. The list is assigned, not extended, so
// this is the one app in it. The time is read once, which gives both of the app's time fields the
// same value.
Workspace readOnlyBooks() {
    Workspace books = SampleData::demo();
    const double now = Clock::now();
    books.agentSettings.apps = {AgentApp{"Claude Code", AgentAccess::readOnly, now, now}};
    return books;
}

// Renders the mode line alone, in the given mode and either idle or running. It has the same shape
// as modeMenu(): a store over the books, a fresh chat in the mode, and a builder that hands
// render() one surface with the parts on it.
void modeLine(const std::string& name, const Workspace& books, const std::string& mode, bool running,
              const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    const std::unique_ptr<AgentChat> chat = ChatShots::freshChat(mode);
    // Set before the view is built, so the line is drawn in its running state from the start.
    chat->setRunning(running);
    // The builder captures these references. The store and the chat are owned by this function and
    // outlive the render() call, so both stay good while the view is shown.
    AppStore& storeRef = *shotStore;
    AgentChat& chatRef = *chat;
    render(
        [&storeRef, &chatRef](ViewContext& context) -> QWidget* {
            auto* surface = new Surface(16);
            // The environment is made on the heap and given the surface, as is the line, so the
            // parts don't hang on variables that end with this builder.
            auto* environment = new ChatEnvironment(storeRef, chatRef, AIProviderStore::shared(), context, {}, surface);
            auto* line = new ChatModeLine(*environment, surface);
            // A fixed width makes the pictures of the mode lines comparable, whatever the length
            // of the text in each mode.
            line->setFixedWidth(348);
            surface->layout_->addWidget(line);
            return surface;
        },
        std::nullopt, folder / (name + ".png"));
    // The flag is taken back after the picture, so the chat is no longer marked as running when it
    // is destroyed.
    chat->setRunning(false);
}

// The number of the first issued bill without payments, "BILL-0001" when there is none.
std::string billNumber(const Workspace& books) {
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::bill && document.status == DocumentStatus::issued && document.payments.empty())
            return document.number;
    // The callers look for a pending change before they act on one, so a number that matches no
    // bill in the books leaves those steps out instead of breaking the run.
    return "BILL-0001";
}

// Makes the record a message keeps about one pending change. The id names the pending change,
// while changeID names the change that carrying it out made, so it is empty for a decline or a
// failure. The date is the present moment.
ChatDecision decision(const Uuid& id, ChatDecision::Result result, std::optional<Uuid> change, std::optional<std::string> note) {
    ChatDecision made;
    made.id = id;
    made.result = result;
    made.changeID = change;
    made.note = std::move(note);
    made.date = Clock::now();
    return made;
}

// Two cases count as nothing pending: the message has no list at all, or the list is empty. Both
// must be ruled out before front() is called.
std::optional<Uuid> firstPending(const ChatMessage& message) {
    if (message.pendingChangeIDs && !message.pendingChangeIDs->empty()) return message.pendingChangeIDs->front();
    return std::nullopt;
}

// One document line of three seats at 1800, which makes 5400 before tax. The figures are passed as
// text, as in the other tool arguments here.
JSONValue workshopLine(const std::string& description) {
    return object({{"description", text(description)},
                   {"quantity", text("3")},
                   {"unit_price", text("1800")},
                   {"account_code", text("4300")}});
}

// The Juniper payment: the last issued document of the first contact named "Juniper Foods"
// paid in full on 2026-12-12 into the account "1020".
void payJuniper(Workspace& books) {
    std::optional<Uuid> contact;
    for (const Contact& each : books.contacts)
        if (each.name == "Juniper Foods") {
            contact = each.id;
            break;
        }
    const BusinessDocument* found = nullptr;
    // Walks from the last document to the first, so the newest in the list wins if the contact has
    // several issued ones. The test comes before the decrement, so the index runs from size - 1
    // down to 0, and an empty list ends the loop at once instead of wrapping round.
    for (std::size_t i = books.documents.size(); i-- > 0;) {
        const BusinessDocument& document = books.documents[i];
        if (document.contactID == contact && document.status == DocumentStatus::issued) {
            found = &document;
            break;
        }
    }
    const Account* account = nullptr;
    for (const Account& each : books.accounts)
        if (each.code == "1020") {
            account = &each;
            break;
        }
    if (!found || !account) return;
    // found points into the document list of the books that recordPayment() is about to change, so
    // the figures are taken from a copy.
    const BusinessDocument document = *found;
    try {
        // Subtotal plus tax is the full amount, and the document's own rate is used, so the
        // payment matches the invoice in its currency. The caller's invoice is in SGD with one
        // line of 4800; any tax on it comes on top.
        recordPayment(books, document.id, LocalDate(2026, 12, 12), document.subtotal() + document.tax(taxCodesOf(books)),
                      document.rate, account->id);
    } catch (const std::exception&) {
        // The card shows the document as the replies left it.
    }
}

} // namespace

// Renders the mode menu over the given books and, with withLine, the mode line beneath it. The
// store and the chat are made for this one picture and are dropped after it.
void modeMenu(const std::string& name, const Workspace& books, const std::string& mode, const std::filesystem::path& folder,
              bool withLine) {
    const std::unique_ptr<AppStore> shotStore = store(books);
    const std::unique_ptr<AgentChat> chat = ChatShots::freshChat(mode);
    AppStore& storeRef = *shotStore;
    AgentChat& chatRef = *chat;
    render(
        [&storeRef, &chatRef, withLine](ViewContext& context) -> QWidget* {
            auto* surface = new Surface(12);
            auto* environment = new ChatEnvironment(storeRef, chatRef, AIProviderStore::shared(), context, {}, surface);
            // The ceiling is worked out from the settings in the store's books and the chat's
            // agent name. That is how the narrowed and the read-only books change what the menu
            // shows.
            const ChatCeiling ceiling(storeRef.workspace().agentSettings, chatRef.agentName());
            auto* menu = menuOnPopover(*environment, ceiling, surface);
            // Aligned to the leading edge, the menu keeps its own width; without an alignment the
            // layout would stretch it over the whole surface.
            surface->layout_->addWidget(menu, 0, Qt::AlignLeading);
            if (!withLine) return surface;
            auto* line = new ChatModeLine(*environment, surface);
            line->setFixedWidth(348);
            auto* lineBox = new QWidget(surface);
            // The line sits in a row that ends in a stretch. The stretch takes the spare width
            // when the menu is wider than 348, so the line stays at the leading edge under it.
            auto* lineRow = ChatParts::row(lineBox, 0);
            lineRow->setContentsMargins(0, 0, 0, 0);
            lineRow->addWidget(line);
            lineRow->addStretch(1);
            surface->layout_->addWidget(lineBox);
            return surface;
        },
        std::nullopt, folder / (name + ".png"));
}

// Takes the component pictures in numbered order. A card block makes fresh demo books, lets
// reply() run tool calls on them, may change the books afterwards, and then draws the cards from
// the message together with the books as they now stand. That last step is why a card can show an
// undo, a payment or a closed period that came after the reply. The blocks use separate fixtures,
// so their changes don't mix; the exception is the pending void, which is shown waiting and then
// approved on the same books.
void renderChatComponents(const std::filesystem::path& folder, const ChatFixture& invoiceFromSale,
                          const ChatMessage& invoiceReply) {
    const LocalDate today = SampleData::demoToday();
    // 6 to 8: the mode menus.
    const Workspace readOnly = [] {
        return readOnlyBooks();
    }();
    modeMenu("component-menu-default", SampleData::demo(), "approve", folder);
    modeMenu("component-menu-settings-narrows", narrowedBooks(), "auto", folder);
    modeMenu("component-menu-read-only", readOnly, "approve", folder);
    // 9 to 13: the mode lines.
    modeLine("component-mode-line-ask", SampleData::demo(), "ask", false, folder);
    modeLine("component-mode-line-approve", SampleData::demo(), "approve", false, folder);
    modeLine("component-mode-line-auto", SampleData::demo(), "auto", false, folder);
    modeLine("component-mode-line-locked", readOnly, "approve", false, folder);
    modeLine("component-mode-line-running", SampleData::demo(), "approve", true, folder);
    // 14: entries posted.
    {
        // The two replies run on the same fixture one after the other, and both messages go onto
        // one sheet. Auto mode has the entries posted within the reply, with no approval step.
        ChatFixture fixture = demoFixture();
        const ChatMessage sale = reply(fixture, "", ChatMode::autoMode, {{"record_transactions", saleArguments()}});
        const auto debit = [](const char* code, const char* amount) {
            return object({{"account_code", text(code)}, {"debit", text(amount)}});
        };
        const auto credit = [](const char* code, const char* amount) {
            return object({{"account_code", text(code)}, {"credit", text(amount)}});
        };
        // The entry is three pairs of equal amounts, 1217.68, 45 and 12.50, so debits and credits
        // both come to 1275.18. If you change one side of a pair, change the other, or the entry
        // no longer balances.
        const ChatMessage adjustments = reply(
            fixture, "", ChatMode::autoMode,
            {{"draft_journal_entry",
              object({{"date", text("2026-12-31")},
                      {"memo", text("Month-end adjustments — December")},
                      {"post", JSONValue(true)},
                      {"lines", JSONValue(JSONValue::Array{debit("6600", "1217.68"), credit("1510", "1217.68"), debit("6100", "45"),
                                                           credit("2200", "45"), debit("6800", "12.50"),
                                                           credit("1010", "12.50")})}})}});
        ChatShots::cardSheet("card-entry-posted", fixture.workspace, today, {sale, adjustments}, folder);
    }
    // 15: an entry undone since.
    {
        ChatFixture fixture = demoFixture();
        const ChatMessage sale = reply(fixture, "", ChatMode::autoMode, {{"record_transactions", saleArguments()}});
        // The sale was just made, so the last history record is the one to undo. The check for an
        // empty history comes first because size() - 1 would wrap round on it.
        if (!fixture.workspace.history.empty()) {
            try {
                (void)undo(fixture.workspace, fixture.workspace.history[fixture.workspace.history.size() - 1].id,
                           ChangeAuthor::user(), false, Clock::now());
            } catch (const std::exception&) {
                // The card shows the entry as the reply left it.
            }
        }
        ChatShots::cardSheet("card-entry-undone", fixture.workspace, today, {sale}, folder);
    }
    // 16: an entry in a closed period.
    {
        ChatFixture fixture = demoFixture();
        const ChatMessage payout = reply(fixture, "", ChatMode::autoMode,
                                         {{"record_transactions", transactions({object({{"date", text("2026-12-30")},
                                                                                        {"memo", text("Stripe payout")},
                                                                                        {"amount", text("4120")},
                                                                                        {"bank_account_code", text("1010")},
                                                                                        {"account_code", text("4100")}})})}});
        // The period is closed after the reply, so the payout of 2026-12-30 is posted while its
        // date is still open. Closing through that same day then puts the entry inside the closed
        // period, which is the case this card is about.
        fixture.workspace.closedThrough = LocalDate(2026, 12, 30);
        ChatShots::cardSheet("card-entry-undo-not-possible", fixture.workspace, today, {payout}, folder);
    }
    // 17: a draft waiting.
    {
        ChatFixture fixture = demoFixture();
        // The same sale as in the two sheets before, but in approve mode, so the entry is left as
        // a draft and no later step touches it.
        const ChatMessage sale = reply(fixture, "", ChatMode::approve, {{"record_transactions", saleArguments()}});
        ChatShots::cardSheet("card-entry-draft-waiting", fixture.workspace, today, {sale}, folder);
    }
    // 18: documents drafted, issued and paid.
    {
        ChatFixture fixture = demoFixture();
        // Two drafts for the same contact, made in different modes and told apart by their
        // descriptions, so the sheet can show them side by side.
        const ChatMessage first = reply(fixture, "", ChatMode::approve,
                                        {{"draft_document", kestrelDraft({workshopLine("December workshop, 3 seats")})}});
        const ChatMessage second = reply(fixture, "", ChatMode::autoMode,
                                         {{"draft_document", kestrelDraft({workshopLine("January workshop, 3 seats")})}});
        // With issue set, the bill goes past the draft state within the reply, unlike the two
        // documents above.
        const ChatMessage bill = reply(
            fixture, "", ChatMode::autoMode,
            {{"draft_document", object({{"kind", text("bill")},
                                        {"contact_name", text("Studio Contractors LLC")},
                                        {"issue_date", text("2026-12-02")},
                                        {"due_date", text("2026-12-28")},
                                        {"issue", JSONValue(true)},
                                        {"lines", JSONValue(JSONValue::Array{object({{"description", text("Illustration, November")},
                                                                                     {"unit_price", text("2350")},
                                                                                     {"account_code", text("5100")}})})}})}});
        const ChatMessage juniper = reply(
            fixture, "", ChatMode::autoMode,
            {{"draft_document", object({{"kind", text("invoice")},
                                        {"contact_name", text("Juniper Foods")},
                                        {"currency", text("SGD")},
                                        {"issue_date", text("2026-11-02")},
                                        {"due_date", text("2026-12-02")},
                                        {"issue", JSONValue(true)},
                                        {"lines", JSONValue(JSONValue::Array{object({{"description", text("Packaging refresh")},
                                                                                     {"unit_price", text("4800")},
                                                                                     {"account_code", text("4000")}})})}})}});
        // Must come after the invoice's reply, as it looks for the issued document in the books,
        // and before the sheet, so that the card finds the payment.
        payJuniper(fixture.workspace);
        ChatShots::cardSheet("card-documents", fixture.workspace, today, {first, second, bill, juniper}, folder);
    }
    // 19 and 20: a pending void, waiting and then approved.
    ChatFixture pending = demoFixture();
    // The number is read before the void is asked for, while the bill is still an issued one
    // without payments. The declined and the failed block use the same number and arguments on
    // demo books of their own, which works as long as demoFixture() gives the same bills each
    // time.
    const std::string bill = billNumber(pending.workspace);
    const JSONValue voidArguments =
        object({{"number", text(bill)}, {"reason", text("They sent this twice; the other bill is the same invoice.")}});
    // In approve mode the void is kept as a pending change, and the message holds its id. The
    // first sheet is drawn now, before anything is decided.
    const ChatMessage waiting = reply(pending, "", ChatMode::approve, {{"void_document", voidArguments}});
    ChatShots::cardSheet("card-pending-waiting", pending.workspace, today, {waiting}, folder);
    {
        const std::unique_ptr<AppStore> approver = store(pending.workspace);
        // The decision is written to a copy, so waiting stays the undecided message.
        ChatMessage approved = waiting;
        if (const std::optional<Uuid> id = firstPending(approved)) {
            const CardOutcome outcome = approver->approveFromChat(*id);
            // A problem in the outcome decides the result. With one, the decision is failed and
            // carries the problem's text as its note; without one, it is approved and carries the
            // id of the change, if the outcome has one.
            approved.decide(decision(*id, outcome.problem ? ChatDecision::Result::failed : ChatDecision::Result::approved,
                                     outcome.change ? std::optional(outcome.change->id) : std::nullopt,
                                     outcome.problem ? std::optional(outcome.problem->toStdString()) : std::nullopt));
        }
        // The approval changed the store's books, so they are copied back before the sheet.
        // Otherwise the card would be drawn from books in which the void is still waiting.
        pending.workspace = approver->workspace();
        ChatShots::cardSheet("card-pending-approved", pending.workspace, today, {approved}, folder);
    }
    // 21: declined.
    {
        ChatFixture fixture = demoFixture();
        ChatMessage declined = reply(fixture, "", ChatMode::approve, {{"void_document", voidArguments}});
        if (const std::optional<Uuid> id = firstPending(declined)) {
            // Declining has two sides: the pending change is settled in the books, and the
            // decision is noted in the message. Both are needed for the card and the books to
            // agree.
            decline(fixture.workspace, *id);
            declined.decide(decision(*id, ChatDecision::Result::declined, std::nullopt, std::nullopt));
        }
        ChatShots::cardSheet("card-pending-declined", fixture.workspace, today, {declined}, folder);
    }
    // 22: an approval that could not be carried out: the bill was paid while the void waited.
    {
        ChatFixture fixture = demoFixture();
        ChatMessage failed = reply(fixture, "", ChatMode::approve, {{"void_document", voidArguments}});
        // The bill gets a payment while the void waits for approval. The void was asked for on a
        // bill without payments, so approving it now meets a document that has changed since.
        for (const BusinessDocument& document : fixture.workspace.documents) {
            if (document.number != bill) continue;
            // The id is copied out before the payment changes the books. Both loops then break
            // right after the payment, so no iterator into the documents is used once they have
            // been altered.
            const Uuid billID = document.id;
            for (const Account& account : fixture.workspace.accounts) {
                if (account.code != "1010") continue;
                // A part payment of 50 at rate 1 is enough here, as the bill had no payment at all
                // before.
                try {
                    (void)recordPayment(fixture.workspace, billID, today, Decimal(50), Decimal(1), account.id);
                } catch (const std::exception&) {
                    // The approval below then works and the card shows it approved.
                }
                break;
            }
            break;
        }
        if (const std::optional<Uuid> id = firstPending(failed)) {
            // The store is made after the payment, so that it approves over books that already
            // contain it. One made earlier from these books could miss the change this picture is
            // about.
            const std::unique_ptr<AppStore> approver = store(fixture.workspace);
            const CardOutcome outcome = approver->approveFromChat(*id);
            if (outcome.problem) {
                // The note joins the problem, its detail and a hint on what to do next into one
                // text. The approved block above stores the bare problem instead.
                const QString note = ToolFailureText{*outcome.problem, outcome.detail}.joined(
                    kelvo::tr("Remove what changed first, or decline."));
                failed.decide(decision(*id, ChatDecision::Result::failed, std::nullopt, note.toStdString()));
            }
        }
        ChatShots::cardSheet("card-pending-couldnt-approve", fixture.workspace, today, {failed}, folder);
    }
    // 23: the invoice from a sale, waiting.
    ChatShots::cardSheet("card-pending-invoice-from-sale", invoiceFromSale.workspace, today, {invoiceReply}, folder);
}

// Shows what a card looks like when one reply records many entries. The six payouts go to the tool
// in a single call, so they belong to one reply and don't spread over six.
void renderManyEntriesCard(const std::filesystem::path& folder) {
    ChatFixture fixture = demoFixture();
    std::vector<JSONValue> lines;
    // For n from 1 to 6 the dates run from 2026-12-11 to 2026-12-16 and the amounts from 437 to
    // 622 in steps of 37, so no two entries look alike. Adding 10 keeps the day at two digits; a
    // lower offset would need a leading zero.
    for (int n = 1; n <= 6; ++n)
        lines.push_back(object({{"date", text("2026-12-" + std::to_string(n + 10))},
                                {"memo", text("Stripe payout " + std::to_string(n))},
                                {"amount", text(std::to_string(37 * n + 400))},
                                {"bank_account_code", text("1010")},
                                {"account_code", text("4100")}}));
    const ChatMessage payouts =
        reply(fixture, "Recorded six Stripe payouts.", ChatMode::autoMode, {{"record_transactions", transactions(std::move(lines))}});
    ChatShots::cardSheet("card-many-entries", fixture.workspace, SampleData::demoToday(), {payouts}, folder, "ask");
}

} // namespace kelvo::Snapshot
