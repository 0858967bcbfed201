/*
 * Gives the demo books a believable recent past: a handful of changes by the user and two agents,
 * each made for real and then recorded at a fixed instant. The local `recordAs` does both steps
 * for most of them, while the undo and the queued budget go through `attempt` alone because they
 * bring their own record or stamp. The changes run in rising order of time and partly depend on
 * each other, so their sequence matters as much as their offsets.
 */
#include <algorithm>

#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/platform/Clock.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

void StudioBuilder::recentChanges() {
    const auto usd = CurrencyCode::usd();
    const LocalDate today = SampleData::demoToday();
    // Every instant of the two days is this morning of 2026-12-30 (09:00 UTC) plus an offset.
    const double base = LocalDate(2026, 12, 30).utcDate() + 32'400;
    const ChangeAuthor user = ChangeAuthor::user();
    const ChangeAuthor codex = ChangeAuthor::agent("Codex", std::nullopt);
    const ChangeAuthor claudeInChat = ChangeAuthor::agent("Claude Code", "chat");

    // The last instant of each program equals the offset of its latest act below, 91,800 for the
    // queued budget and 720 for the added contact, so they have to change together.
    w.agentSettings.apps = {
        AgentApp{"Claude Code", AgentAccess::full, LocalDate(2025, 3, 2).utcDate(), base + 91'800},
        AgentApp{"Codex", AgentAccess::readOnly, LocalDate(2026, 9, 21).utcDate(), base + 720},
    };

    // Makes one change through the books' operations and records it, by `author` at `offset`
    // seconds after the base; a refused change leaves nothing to record.
    const auto recordAs = [&](const ChangeAuthor& author, double offset, std::optional<std::string> prompt,
                              std::string_view action, auto&& change) {
        // Copied before the attempt because `recordChange` is given the books from before and
        // after the change. The offset counts seconds from 09:00 UTC: 5,400 is 10:30 the same day,
        // and 88,200 is 09:30 the next.
        const Workspace before = w;
        if (attempt(action, change)) {
            (void)recordChange(w, before, author, base + offset,
                               ChangeRecording{std::move(prompt), std::nullopt, std::nullopt});
        }
    };

    // Must come before the quote below, which refers to this contact by id; until now the contact
    // was kept out of the books.
    recordAs(codex, 720, std::nullopt, "add Lumen Analytics", [&](Workspace& books) { save(books, lumen); });

    recordAs(user, 2'520, std::nullopt, "quote for Lumen Analytics", [&](Workspace& books) {
        BusinessDocument quote =
            draftDocument(DocumentKind::invoice, lumen, LocalDate(2026, 12, 30),
                          {documentLine("Analytics dashboard · UX audit", Decimal(1), Decimal(5'200), a.services),
                           documentLine("Prototype sprints", Decimal(2), Decimal(4'500), a.services, "sprints")});
        quote.lines[1].discount = LineDiscount{LineDiscount::Kind::amount, Decimal(500)};
        // The number comes from `books`, the copy being edited. `saveQuote` would not do here: it
        // writes to `w` itself, and this edit's copy then replaces `w`.
        quote.number = nextQuoteNumber(books, today).value_or("");
        quote.dueDate = LocalDate(2027, 1, 29);
        quote.quoteStatus = QuoteStatus::open;
        saveDocument(books, std::move(quote));
    });

    const LocalDate payoutDay = day(2026, 11, 5);
    // Found by date and memo, so both must match what the 2026 stage posts; without a match the
    // change is left out.
    const auto payout = std::find_if(w.entries.begin(), w.entries.end(), [&](const JournalEntry& entry) {
        return entry.date == payoutDay && entry.memo == "Stripe payout";
    });
    if (payout != w.entries.end()) {
        // Edited as a copy, so the stored entry changes only through `editEntry`. Only the account
        // of a line changes, never its amount, so the entry balances as before.
        JournalEntry edited = *payout;
        for (JournalLine& line : edited.lines) {
            if (line.accountID == a.services.id) line.accountID = a.templates.id;
        }
        recordAs(claudeInChat, 5'400, "Stripe payouts are template sales, not design services. Fix November.",
                 "move the November Stripe payout to templates",
                 [&](Workspace& books) { editEntry(books, std::move(edited)); });
    }

    recordAs(
        claudeInChat, 6'300, "Draft this year’s depreciation", "draft the 2026 depreciation", [&](Workspace& books) {
            // Given as text to keep the cents exact. Debit and credit use the same amount at rate
            // 1, so the draft balances.
            const Decimal amount = sampleDecimal("6933.33");
            JournalEntry entry = sampleEntry(nextEntryNumber(books, today), today, "Depreciation · 2026",
                                             {JournalLine::makeDebit(a.depreciation, amount, usd, Decimal(1)),
                                              JournalLine::makeCredit(a.accumDepreciation, amount, usd, Decimal(1))},
                                             std::nullopt, EntryStatus::draft);
            entry.source = EntrySource::agent("Claude Code");
            record(books, std::move(entry));
        });

    // Kestrel's shorter terms, which the user takes back at once. The undo is stamped with its
    // own fixed instant, so the history never holds a set dated by the real clock.
    const auto kestrelAt = std::find_if(w.contacts.begin(), w.contacts.end(),
                                        [&](const Contact& contact) { return contact.id == kestrel.id; });
    if (kestrelAt != w.contacts.end()) {
        // An index rather than the iterator, because the edit works on a copy of the books, where
        // an iterator into `w.contacts` does not belong.
        const auto at = static_cast<std::size_t>(kestrelAt - w.contacts.begin());
        recordAs(claudeInChat, 7'560, "Kestrel keeps paying late. Give them 14-day terms.", "Kestrel’s terms",
                 [&](Workspace& books) {
                     Contact shorter = books.contacts[at];
                     shorter.paymentTermsDays = 14;
                     books.contacts.replace(at, std::move(shorter));
                 });
        // The undo has to follow the terms change directly, since it picks its target as the last
        // set in the history. It bypasses `recordAs` because `undo` is handed the author and
        // instant itself.
        if (!w.history.empty()) {
            const Uuid newest = w.history.back().id;
            attempt("undo Kestrel’s terms",
                    [&](Workspace& books) { (void)undo(books, newest, user, false, base + 8'640); });
        }
    }

    // Saved but not issued, so it remains a numbered draft.
    recordAs(user, 88'200, std::nullopt, "rupiah invoice for Halcyon Labs", [&](Workspace& books) {
        BusinessDocument invoice =
            draftDocument(DocumentKind::invoice, halcyon, today,
                          {documentLine("Retainer desain · Januari", Decimal(1), Decimal(45'000'000), a.services)},
                          CurrencyCode::idr(), "PR-HL-0601");
        invoice.number = nextDocumentNumber(books, DocumentKind::invoice, std::nullopt, today).value_or("");
        saveDocument(books, std::move(invoice));
    });

    // An agent's budget change that waits for the user. The agents' gate queues it and stamps
    // it with the core's clock, which is fixed at the change's instant for this one call.
    const JSONValue input = JSONValue::makeObject({
        {"account_code", JSONValue("6400")},
        {"monthly", JSONValue(600.0)},
        {"reason", JSONValue("Two client visits to Jakarta are planned for the first quarter.")},
    });
    // Uses `attempt` and not `recordAs`: the budget only joins the queue, so there is no applied
    // change to record.
    attempt("queue the Travel budget", [&](Workspace& books) {
        // Has to be a named local made before the call, because an unnamed temporary would be gone
        // before `run` reads the clock.
        const FixedClock queuedAt(base + 91'800);
        (void)AgentToolbox::run("save_budget", input, books, today, "Claude Code", AgentPermission::ask);
    });
}

} // namespace kelvo
