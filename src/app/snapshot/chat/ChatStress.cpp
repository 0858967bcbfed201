// The chat area's stress series: two long French replies over the stress books, whose agent
// settings switch investments off, shown in the narrow panel, then the mode menu of those books.

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/chat/ChatStates.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using ChatShots::object;
using ChatShots::question;
using ChatShots::text;

// The stress books with default agent settings, investments off.
Workspace stressBooks() {
    Workspace books = SampleData::stress();
    // The reset must come first, since it would otherwise wipe out the investments setting made on
    // the next line.
    books.agentSettings = AgentSettings();
    books.agentSettings.set(AgentPermission::off, AgentArea::investments);
    return books;
}

// The name of the first contact whose name begins with `prefix`; empty when none.
std::string contactNamed(const Workspace& books, std::string_view prefix) {
    // The match is case-sensitive and takes the first contact in the books' order. It returns the
    // full name, so "Juniper" is enough to get the exact name the tool calls need.
    for (const Contact& contact : books.contacts)
        if (contact.name.starts_with(prefix)) return contact.name;
    return {};
}

// The number of the first issued invoice without payments dated after the closed period,
// else of the first issued invoice without payments; empty when none.
std::string duplicateNumber(const Workspace& books) {
    // The comparison below is strict: with books closed through 2026-10-31, an invoice of that day
    // is passed over and one of 2026-11-01 is taken. With no closed period the limit is
    // 2026-12-31, so an invoice dated earlier can only be found by the second loop.
    const LocalDate after = books.closedThrough.value_or(LocalDate(2026, 12, 31));
    const auto unpaid = [](const BusinessDocument& document) {
        return document.kind == DocumentKind::invoice && document.status == DocumentStatus::issued &&
               document.payments.empty();
    };
    for (const BusinessDocument& document : books.documents)
        if (unpaid(document) && after < document.issueDate) return document.number;
    // A second pass of its own, so that an invoice after the closed period wins even when an older
    // one stands before it in the list.
    for (const BusinessDocument& document : books.documents)
        if (unpaid(document)) return document.number;
    return {};
}

} // namespace

// Builds the calls once and plays them on two fixtures, first all five in Needs permission, then
// three of them in Auto.
void renderAIChatStress(const std::filesystem::path& folder) {
    const Workspace books = stressBooks();
    const LocalDate today(2026, 12, 31);
    const std::string contribution = contactNamed(books, SampleData::stressLongCustomer);
    const std::string customer = contactNamed(books, "Juniper");
    // Read before any reply is played; the same number goes into the void call and into the
    // question, so the two agree.
    const std::string duplicate = duplicateNumber(books);

    // The entry balances, with 1250000000000 debited to 1010 and the same credited to 3000. The
    // 13-digit amount, the long memo and the long contact name push the card's layout in a panel
    // of 340.
    const ChatFixture::Call capital{
        "draft_journal_entry",
        object({{"date", text("2026-12-31")},
                {"memo", text("Penyertaan modal Series B dari PT Investasi Nusantara Sejahtera Abadi Makmur Jaya")},
                {"contact_name", text(contribution)},
                {"post", JSONValue(true)},
                {"lines", JSONValue(JSONValue::Array{object({{"account_code", text("1010")}, {"debit", text("1250000000000")}}),
                                                     object({{"account_code", text("3000")}, {"credit", text("1250000000000")}})})}})};
    // The currency is named here, unlike in the demo's Kestrel draft, so the result is an invoice
    // in dollars whatever currency the books are kept in.
    const ChatFixture::Call invoice{
        "draft_document",
        object({{"kind", text("invoice")},
                {"contact_name", text(customer)},
                {"currency", text("USD")},
                {"issue_date", text("2026-12-31")},
                {"due_date", text("2027-01-30")},
                {"issue", JSONValue(true)},
                {"lines", JSONValue(JSONValue::Array{object({{"description", text("Regional packaging programme, phase 2")},
                                                             {"unit_price", text("12450")},
                                                             {"account_code", text("4000")}})})}})};
    const ChatFixture::Call voiding{
        "void_document",
        object({{"number", text(duplicate)}, {"reason", text("Doublon de la facture précédente, même montant et même date.")}})};
    // Runs into the investments switch set in `stressBooks`, which gives the reply its refused
    // step.
    const ChatFixture::Call trade{"record_trade", object({{"holding", text("VOO")},
                                                          {"kind", text("buy")},
                                                          {"date", text("2026-12-31")},
                                                          {"quantity", text("2")},
                                                          {"price", text("512.40")}})};
    const ChatFixture::Call overdue{"list_documents", object({{"kind", text("invoice")}, {"filter", text("overdue")}})};

    ChatFixture first(books, today);
    const ChatMessage replyA = first.reply(
        "L’apport est passé et la facture en dollars est émise. L’annulation attend votre accord. Je n’ai pas pu "
        "enregistrer l’achat d’actions : les placements sont désactivés dans les Réglages.",
        ChatMode::approve, "Claude Code", {capital, invoice, voiding, trade, overdue}, {}, "Claude Code", 9);
    // The French text lists the same requests as the calls; a call added or dropped above needs a
    // change here as well.
    const ChatMessage questionA =
        question("Enregistre l’apport de la série B, facture Juniper en dollars, annule " + duplicate + " et dis-moi qui est en retard");
    ChatShots::panel("stress-panel-340-five-results", first.workspace, today, {questionA, replyA}, folder, 340, false, "approve");

    // Starts again from the untouched `books`, so the contribution and the invoice aren't already
    // there when they are played a second time.
    ChatFixture second(books, today);
    const ChatMessage replyB = second.reply("L’apport est passé et la facture en dollars est émise.", ChatMode::autoMode,
                                            "Claude Code", {capital, invoice, trade}, {}, "Claude Code", 7);
    const ChatMessage questionB = question("Enregistre l’apport de la série B et facture Juniper en dollars");
    ChatShots::panel("stress-panel-340-auto", second.workspace, today, {questionB, replyB}, folder, 340, false, "auto");

    // Takes the workspace of the first fixture, which carries the investments switch; `false`
    // leaves out the mode line, so only the menu is drawn.
    modeMenu("stress-menu", first.workspace, "approve", folder, false);
    say("ai-chat stress done");
}

} // namespace kelvo::Snapshot
