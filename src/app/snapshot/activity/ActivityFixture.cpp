/*
 * Builds the books behind the activity and attention shots: demo books with investments, given a
 * few days of changes by the user and by agents, then things left waiting for an answer.
 * activityBooks works on one workspace from the oldest change to the newest, and each step
 * compares the books before and after, records the difference as a change set and keeps its id
 * under a key. The order of the steps matters, because some touch what an earlier one left.
 * activityItemID later turns such a key into the log item that holds the change set. Times are
 * counted back from the clock's today, while entry dates are fixed days, mostly in December 2026.
 */
#include "app/snapshot/activity/ActivityFixture.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentPayments.h"
#include "core/history/ActivityItems.h"
#include "core/history/AgentReview.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/platform/Clock.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleData.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

// History dates and Clock::now() count seconds from this moment, so it is added to reach Unix time
// and subtracted on the way back.
constexpr double referenceDateInUnixSeconds = 978307200.0; // 2001-01-01 00:00 UTC

// The pointer leads into the books' own accounts, so callers copy the account before they change
// the books. Null when no account has the code.
const Account* coded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// The position of the entry numbered `number`; books without it give their `fallback`th posted
// entry from the end, so the shots keep one change of each kind.
std::optional<std::size_t> entryAt(const Workspace& books, const std::string& number, std::size_t fallback) {
    // A match by number wins whatever the entry's status; only the fallback below insists on a
    // posted entry.
    for (std::size_t i = 0; i < books.entries.size(); ++i)
        if (books.entries[i].number == number) return i;
    std::size_t seen = 0;
    // Testing before the decrement lets the unsigned index reach 0 and stop there, and empty books
    // skip the loop.
    for (std::size_t i = books.entries.size(); i-- > 0;) {
        if (books.entries[i].status != EntryStatus::posted) continue;
        // The count starts at zero: a fallback of 0 is the last posted entry and 3 the fourth from
        // the end, with drafts and other unposted entries not counted.
        if (seen++ == fallback) return i;
    }
    return std::nullopt;
}

// Changes the entry `entryAt` finds in place, outside the editing rules (so an entry in a
// closed period or a finished reconciliation changes too).
void changeEntry(Workspace& books, const std::string& number, std::size_t fallback,
                 const std::function<void(JournalEntry&)>& change) {
    const std::optional<std::size_t> at = entryAt(books, number, fallback);
    // Books with too few posted entries are left as they are, so a step built on this may have
    // nothing to record.
    if (!at) return;
    JournalEntry entry = books.entries[*at];
    change(entry);
    // The changed copy goes back to the same position, so the entry keeps its place and number
    // even when its date changes.
    books.entries.replace(*at, std::move(entry));
}

// Makes a balanced posted entry, one debit and one credit of the same amount in dollars at rate 1,
// without adding it to the books. Its number is the next free one at the time of the call, so
// record each entry before making another, or both get the same number.
JournalEntry newEntry(const Workspace& books, LocalDate date, std::string memo, const Account& debit,
                      const Account& credit, int amount, EntrySource source) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = nextEntryNumber(books, date);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.source = std::move(source);
    entry.status = EntryStatus::posted;
    entry.lines = {JournalLine::makeDebit(debit, Decimal(amount), CurrencyCode::usd(), Decimal(1)),
                   JournalLine::makeCredit(credit, Decimal(amount), CurrencyCode::usd(), Decimal(1))};
    return entry;
}

// Only builds the change; the caller appends it to the books. The summary keeps its %@ marks, and
// the arguments are stored beside it, one for each mark in order, so a summary with four marks
// needs four arguments.
PendingChange pending(std::string agent, std::string tool, std::string input, std::string summary,
                      std::vector<std::string> arguments, std::optional<std::string> reason) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = std::move(agent);
    change.created = Clock::now();
    change.tool = std::move(tool);
    change.input = std::move(input);
    change.summary = std::move(summary);
    change.arguments = std::move(arguments);
    change.reason = std::move(reason);
    return change;
}

// What the books' accountant sends after the year's last review: a coworking account, a euro
// account at Wise, a renamed and a renumbered account, two contacts, the sales tax rate, the
// company's profile, the income tax rate and the year-end euro rate.
AgentProposal accountantProposal() {
    using Change = AgentProposal::AccountChange;
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = "Codex";
    proposal.created = Clock::now();
    proposal.note = "From the accountant's email of Dec 29: a coworking account, a Wise euro account, new tax rates "
                    "and two contacts.";
    // A change names its account by code and sets just the fields that are to differ; here the
    // name alone.
    Change renamed;
    renamed.code = "6100";
    renamed.name = "Software & subscriptions";
    Change coworking;
    coworking.code = "6150";
    coworking.name = "Coworking";
    coworking.type = AccountType::expense;
    coworking.group = "Operating expenses";
    Change euros;
    euros.code = "1030";
    euros.name = "Wise EUR";
    euros.type = AccountType::asset;
    euros.group = "Current assets";
    euros.isBank = true;
    euros.currencies = std::vector<CurrencyCode>{CurrencyCode("EUR")};
    Change renumbered;
    renumbered.code = "6600";
    // The old code finds the account and the new one replaces it: 6600 becomes 6650.
    renumbered.newCode = "6650";
    proposal.accounts = {renamed, coworking, euros, renumbered};

    AgentProposal::ContactChange acme;
    acme.name = "Acme Robotics";
    acme.email = "accounts-payable@acmerobotics.com";
    AgentProposal::ContactChange brightline;
    brightline.name = "Brightline Co.";
    brightline.kind = "customer";
    brightline.email = "billing@brightline.co";
    brightline.taxID = "94-1234567";
    proposal.contacts = {acme, brightline};

    AgentProposal::TaxCodeChange sales;
    sales.code = "SALES";
    sales.kind = TaxCode::Kind::sales;
    // Rates are fractions, so 0.0875 stands for 8.75 percent. The parse result is used unchecked,
    // which holds only while the text is a valid number.
    sales.rate = *Decimal::parse("0.0875");
    sales.payableAccountCode = "2100";
    proposal.taxCodes = {sales};

    AgentProposal::ProfileChange profile;
    profile.legalName = "Rovovidav Studio, Inc.";
    profile.email = "accounts@rovovidav.studio";
    profile.phone = "+1 415 555 0142";
    proposal.profile = profile;
    proposal.settings = AgentProposal::SettingsChange{1, *Decimal::parse("0.24")};
    proposal.rates = {ExchangeRate{CurrencyCode("EUR"), LocalDate(2026, 12, 31), *Decimal::parse("0.9150")}};
    return proposal;
}

} // namespace

// Gives the time `hours` after local midnight, `daysBack` days before today, in the history's own
// seconds. Hours are decimal: activityClock(1, 17.8) is yesterday at 17:48.
double activityClock(int daysBack, double hours) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(
                            static_cast<qint64>((Clock::now() + referenceDateInUnixSeconds) * 1000), QTimeZone::systemTimeZone())
                            .date();
    // Steps back by calendar days, not by 86400 seconds each, so the start is still midnight when
    // a day in between had 23 or 25 hours.
    const QDateTime start(today.addDays(-daysBack), QTime(0, 0), QTimeZone::systemTimeZone());
    return static_cast<double>(start.toSecsSinceEpoch()) - referenceDateInUnixSeconds + hours * 3600;
}

// Noon today, later than the newest change made here, the undo at 11.4 hours (11:24).
double activityNow() { return activityClock(0, 12); }

// Returns the books with the ids of their change sets. A step that is refused or changes nothing
// is reported or passed over, not fatal, so users of the fixture must expect a key to be absent.
ActivityFixture activityBooks() {
    // The demo books with the investments area's holdings and trades, so the attention centre
    // also lists investment chores.
    ActivityFixture fixture{investmentsFixture().w, {}};
    Workspace& w = fixture.w;
    const Account* bankFound = coded(w, "1010");
    const Account* expenseFound = coded(w, "6100");
    if (!bankFound || !expenseFound) {
        say("activity: the demo books have no account 1010 or 6100; the history stays as it is.");
        return fixture;
    }
    // Copies, because the steps below go on changing the books these pointers lead into.
    const Account bank = *bankFound;
    const Account expense = *expenseFound;

    // The demo's own history ends six days ago at 09:30, keeping its spacing.
    if (!w.history.empty()) {
        // One offset moves every set: the last lands on 09:30 six days ago, and a set made two
        // hours before it lands on 07:30. This counts on the last set being the newest.
        const double offset = activityClock(6, 9.5) - w.history[w.history.size() - 1].date;
        RecordList<ChangeSet> shifted;
        for (const ChangeSet& set : w.history) {
            ChangeSet moved = set;
            moved.date += offset;
            shifted.append(std::move(moved));
        }
        w.history = std::move(shifted);
    }

    const ChangeAuthor you = ChangeAuthor::user();
    const ChangeAuthor claudeMcp = ChangeAuthor::agent("Claude Code", "mcp");
    const ChangeAuthor codex = ChangeAuthor::agent("Codex", "mcp");
    const ChangeAuthor claudeChat = ChangeAuthor::agent("Claude Code", "chat");
    // Runs `change` at once and records what it did as one change set. A null key records the
    // change too but keeps no id.
    const auto step = [&](const char* key, const ChangeAuthor& author, int days, double hours,
                          std::optional<std::string> prompt, const std::function<void(Workspace&)>& change) {
        // A full copy of the books, since recordChange needs the state before the change to find
        // what differs.
        const Workspace before = w;
        try {
            change(w);
        } catch (const std::exception& error) {
            // A refusal does not end the step: whatever the change did before it threw stays in
            // the books and is still recorded below.
            say(std::string("activity: ") + (key ? key : "step") + " refused: " + error.what());
        }
        const std::optional<ChangeSet> set =
            recordChange(w, before, author, activityClock(days, hours), ChangeRecording{std::move(prompt), {}, {}});
        if (!key) return;
        if (set) fixture.ids[key] = set->id;
        else fixture.ids.erase(key);
    };
    // The returned function owns its number and text, as it outlives this call; the inner one may
    // borrow the text because changeEntry uses it straight away.
    const auto memo = [&](const std::string& number, std::size_t fallback, std::string text) {
        return [number, fallback, text = std::move(text)](Workspace& books) {
            changeEntry(books, number, fallback, [&text](JournalEntry& entry) { entry.memo = text; });
        };
    };

    step("import", claudeMcp, 5, 10.5, std::nullopt, [&](Workspace& books) {
        for (int i = 1; i <= 30; ++i) {
            // The days wrap after 28: purchase 28 falls on December 28, 29 on December 1 and 30 on
            // December 2. Amounts rise by 3 from 12 to 99, so no two purchases are alike.
            const LocalDate date(2026, 12, ((i - 1) % 28) + 1);
            record(books, newEntry(books, date, "Mercury · card purchase " + std::to_string(i), expense, bank,
                                   12 + 3 * (i - 1), EntrySource::imported("mercury-2026-12.csv")));
        }
    });
    // Set outside a step, so it joins no change set, and gives the next step a real move to
    // record, from the end of September to the end of October.
    w.closedThrough = LocalDate(2026, 9, 30);
    step("close", you, 4, 15.0, std::nullopt, [](Workspace& books) { books.closedThrough = LocalDate(2026, 10, 31); });
    step("settings", codex, 3, 11.0, std::nullopt, [](Workspace& books) {
        books.profile.phone = "+1 415 555 0142";
        books.profile.website = "https://rovovidav.studio";
    });
    step("locked", claudeChat, 3, 16.2, "Mark July's AWS bill as hosting in the memo",
         memo("JE-0100", 60, "AWS · July usage · hosting"));
    step("reconciled", claudeChat, 2, 9.3, "The October 6 payout landed on the 7th, fix its date",
         [](Workspace& books) {
             changeEntry(books, "JE-0109", 50, [](JournalEntry& entry) { entry.date = LocalDate(2026, 10, 7); });
         });
    step("changedSince", claudeMcp, 2, 14.0, std::nullopt, memo("JE-0119", 3, "Invoice INV-0018 · design retainer"));
    // Changes the same entry again, so the agent's change before it no longer matches what the
    // books hold. Both calls must name the same entry and fallback.
    step(nullptr, you, 1, 10.2, std::nullopt, memo("JE-0119", 3, "Invoice INV-0018 · design retainer, December"));
    step("payment", you, 1, 12.5, std::nullopt, [&](Workspace& books) {
        for (const BusinessDocument& document : books.documents) {
            if (document.number != "INV-0016") continue;
            const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
            const Decimal open = leftToPay(document, codes);
            // A fully paid invoice gets no payment; the step then finds no difference and the key
            // "payment" stays unset.
            if (open > Decimal())
                (void)recordPayment(books, document.id, LocalDate(2026, 12, 30), open, Decimal(1), bank.id);
            // Leaves as soon as the invoice is found, so the loop does not go on over documents
            // that the payment may have changed.
            return;
        }
    });
    step("void", claudeMcp, 1, 17.8, std::nullopt, [](Workspace& books) {
        if (const std::optional<std::size_t> at = entryAt(books, "JE-0118", 4))
            voidEntry(books, books.entries[*at].id, std::string("Duplicate of the Dec 4 payout"));
    });
    step("recorded", you, 0, 7.8, std::nullopt, [&](Workspace& books) {
        const Account* coffee = coded(books, "5000");
        if (!coffee) coffee = &expense;
        const Account debit = *coffee;
        record(books, newEntry(books, LocalDate(2026, 12, 30), "Coffee beans · Verve Roasters", debit, bank, 64,
                               EntrySource::manual()));
    });
    step("edit", you, 0, 8.4, std::nullopt, memo("JE-0122", 1, "Payroll · December 2026"));
    // The three steps share this prompt and their author and lie three minutes apart (9.1, 9.15
    // and 9.2 hours are 09:06, 09:09 and 09:12), as changes from one request would.
    const std::string tidy = "Tidy December: spell the months out and add the Mercury fee";
    step("group-1", claudeChat, 0, 9.1, tidy, memo("JE-0117", 5, "Payroll · November 2026"));
    step("group-2", claudeChat, 0, 9.15, tidy, memo("JE-0121", 2, "Bill BILL-0002 · December"));
    step("group-3", claudeChat, 0, 9.2, tidy, [&](Workspace& books) {
        record(books, newEntry(books, LocalDate(2026, 12, 30), "Mercury · monthly fee", expense, bank, 15,
                               EntrySource::manual()));
    });
    step("contact", codex, 0, 10.6, std::nullopt, [](Workspace& books) {
        save(books, Contact(Uuid::random(), "Fable & Finch Coffee", Contact::Kind::vendor,
                            std::string("ap@fablefinch.coffee")));
    });
    step("undone-ai", claudeMcp, 0, 11.0, std::nullopt, memo("JE-0113", 6, "Invoice LAB-0001 · term 2 of 3 · moved"));
    // The key is there only if the memo change was recorded; without a change set there is nothing
    // to undo.
    if (const auto found = fixture.ids.find("undone-ai"); found != fixture.ids.end()) {
        try {
            (void)undo(w, found->second, you, false, activityClock(0, 11.4));
        } catch (const std::exception& error) {
            say(std::string("activity: the undo was refused: ") + error.what());
        }
    }
    // Of the changes made by agents above, this is the only one marked here.
    if (const auto found = fixture.ids.find("locked"); found != fixture.ids.end()) markReviewed(w, {found->second});

    // Recorded in no change set: a bill falling due early in January and a draft waiting, both
    // for the attention centre.
    for (std::size_t i = 0; i < w.documents.size(); ++i) {
        if (w.documents[i].number != "BILL-0002") continue;
        BusinessDocument bill = w.documents[i];
        bill.dueDate = LocalDate(2027, 1, 4);
        w.documents.replace(i, std::move(bill));
        break;
    }
    // Outside the steps nothing else catches a refusal, so the draft has its own handler.
    try {
        JournalEntry lunch = newEntry(w, LocalDate(2026, 12, 30), "Team lunch · Dec 29", expense, bank, 86, EntrySource::manual());
        // newEntry hands back a posted entry, so the status must change before the entry is
        // recorded.
        lunch.status = EntryStatus::draft;
        record(w, std::move(lunch));
    } catch (const std::exception& error) {
        say(std::string("activity: the draft was refused: ") + error.what());
    }

    // Recorded in no change set: what agents leave waiting, and the setup proposal.
    w.pending.append(pending("Codex", "void_document", R"({"number":"INV-0016"})", "Void %@", {"INV-0016"},
                             "Billed twice for December"));
    w.pending.append(pending("Codex", "set_exchange_rate",
                             R"({"currency":"IDR","units_per_reporting":"16380","date":"2026-12-31"})",
                             "Set the %@ rate to %@ per %@ on %@", {"IDR", "16380", "USD", "2026-12-31"},
                             "Year-end rate from Bank Indonesia"));
    // Empties the list first, so that the two proposals made below are the only ones.
    w.proposals = {};
    // Balances for the day these books opened on, which the closed period now covers: the
    // chip and the refusal name the same day.
    AgentProposal kopi = SnapshotData::kopiProposal();
    kopi.note = "From rovovidav-balance-sheet-2024.xlsx: accounts, opening balances, customers and VAT.";
    if (kopi.openingBalances) kopi.openingBalances->date = w.profile.openingDate;
    // This id belongs to a proposal and not to a change set, so activityItemID finds no item for
    // this key.
    fixture.ids["kopi"] = propose(w, kopi).id;
    fixture.proposalID = propose(w, accountantProposal()).id;
    return fixture;
}

// Takes the books by value and adds six changes behind those already waiting. Their inputs are
// empty objects, so what there is to read lies in the summary, arguments and reason; two have no
// reason, which covers both forms.
Workspace manyPending(Workspace books) {
    books.pending.append(pending("Claude Code", "record_payment", "{}", "Record a payment of %@ on %@", {"1850", "BILL-0002"},
                                 "The bank statement shows this left Mercury on Dec 29, matching the invoice from Cooley LLP"));
    books.pending.append(pending("Claude Code", "save_import_rule", "{}", "Import rule: “%@” goes to %@",
                                 {"STRIPE PAYOUT", "4100 · Templates & UI Kits"},
                                 "Eleven of the last twelve payouts were categorised this way by hand"));
    books.pending.append(pending("Codex", "save_goal", "{}", "Save the goal “%@”", {"Hold six months of costs in cash"}, std::nullopt));
    books.pending.append(pending("Codex", "remove_payment", "{}", "Remove a payment from %@", {"INV-0014"},
                                 "Entered against the wrong invoice"));
    books.pending.append(pending("Codex", "delete_draft_entry", "{}", "Delete draft %@", {"JE-0123"}, std::nullopt));
    books.pending.append(pending("Claude Code", "save_contact", "{}", "Save the contact “%@”", {"Fable & Finch Coffee"},
                                 "Sent an invoice by email"));
    return books;
}

std::optional<Uuid> activityItemID(const ActivityFixture& fixture, const std::string& key) {
    const auto found = fixture.ids.find(key);
    if (found == fixture.ids.end()) return std::nullopt;
    std::vector<const ChangeSet*> newest;
    // Lists the sets newest first and leaves out those that undo another. The pointers lead into
    // the fixture's history, which must stay unchanged while they are in use.
    for (std::size_t i = fixture.w.history.size(); i-- > 0;)
        if (!fixture.w.history[i].undoes) newest.push_back(&fixture.w.history[i]);
    // An item can hold several sets, so each set is compared and the id returned is the item's
    // own, not the set's.
    for (const ActivityItem& item : activityItems(newest))
        for (const ChangeSet* set : item.sets)
            if (set->id == found->second) return item.id();
    return std::nullopt;
}

} // namespace kelvo::Snapshot
