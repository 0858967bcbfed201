#include "app/snapshot/agents/AgentsStates.h"

#include <QSizeF>

#include <functional>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleData.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

const LocalDate agentsToday(2026, 12, 31);

// Leaves `tool` with `input` waiting for approval in `books` under `agent`; says why it could
// not and goes on when the call is refused.
void ask(Workspace& books, const std::string& tool, JSONValue input, const std::string& agent) {
    try {
        (void)AgentToolbox::run(tool, input, books, agentsToday, agent, AgentPermission::ask);
    } catch (const std::exception& error) {
        say("agents: couldn't queue " + tool + ": " + error.what());
    }
}

JSONValue object(JSONValue::Object members) { return JSONValue(std::move(members)); }

// A posted sale of today added to `books`, which an agent may void; gives its number.
std::string addVoidable(Workspace& books) {
    for (std::size_t i = books.entries.size(); i-- > 0;) {
        const JournalEntry& entry = books.entries[i];
        if (entry.status != EntryStatus::posted || entry.source.kind() != EntrySource::Kind::manual) continue;
        JournalEntry copy = entry;
        copy.id = Uuid::random();
        copy.number = "JE-9001";
        copy.date = agentsToday;
        copy.memo = "Espresso beans, Gayo";
        for (JournalLine& line : copy.lines) line.id = Uuid::random();
        try {
            record(books, copy);
            return copy.number;
        } catch (const std::exception& error) {
            say(std::string("agents: couldn't add the entry: ") + error.what());
            return {};
        }
    }
    return {};
}

// The demo books without the change they keep waiting.
Workspace demoWithoutPending() {
    Workspace books = SampleData::demo();
    books.pending = {};
    return books;
}

// Three agents' changes of several kinds, some with a reason; with `demoChange` after the
// change the demo books keep waiting.
Workspace manyPending(int contacts, bool demoChange = true) {
    Workspace books = demoChange ? SampleData::demo() : demoWithoutPending();
    ask(books, "set_exchange_rate",
        object({{"currency", JSONValue("EUR")}, {"units_per_reporting", JSONValue("0.9215")},
                {"date", JSONValue("2026-12-31")}, {"reason", JSONValue("Month-end rate from the bank")}}),
        "Codex");
    if (const std::string number = addVoidable(books); !number.empty())
        ask(books, "void_entry", object({{"number", JSONValue(number)}, {"reason", JSONValue("Charged twice")}}),
            "Claude Code");
    for (int i = 1; i <= contacts; ++i) {
        ask(books, "save_contact",
            object({{"name", JSONValue("Northwind Traders " + std::to_string(i))},
                    {"kind", JSONValue("customer")},
                    {"email", JSONValue("billing" + std::to_string(i) + "@northwind.example")}}),
            i % 2 ? "Cursor" : "Codex");
    }
    return books;
}

// One change the books outgrew: the entry it voids was voided meanwhile.
Workspace outgrownPending() {
    Workspace books = demoWithoutPending();
    const std::string number = addVoidable(books);
    ask(books, "void_entry", object({{"number", JSONValue(number)}}), "Claude Code");
    for (const JournalEntry& entry : books.entries) {
        if (entry.number != number) continue;
        try {
            voidEntry(books, entry.id, std::string("Voided by hand"));
        } catch (const std::exception& error) {
            say(std::string("agents: couldn't void the entry: ") + error.what());
        }
        break;
    }
    return books;
}

// Opens `sheet` over the window of `books`, runs `then` on the live window, and shoots the sheet
// alone, or the whole window with `whole`.
void sheetShot(const Workspace& books, EditorSheet sheet, const fs::path& file, bool whole = false,
               const std::function<void(AppStore&, Drive&)>& then = {}) {
    // A proposal's part that scrolls is shot at its end too.
    const bool proposal = std::holds_alternative<sheets::Proposal>(sheet);
    const std::unique_ptr<AppStore> shown = store(books);
    shown->setToday(agentsToday);
    shown->setScreen(Screen::overview);
    Drive drive(rootView(*shown), windowPoints());
    shown->setSheet(std::move(sheet));
    drive.settle(8);
    if (then) then(*shown, drive);
    if (whole) {
        drive.shot(file);
    } else {
        drive.settle(4);
        drive.shotSheet(file);
        if (proposal) drive.shotSheetEnd(file);
    }
    drive.close();
}

// The proposal sheet of `proposal` opened on its tab `tab` (a key below; empty: the first tab).
void proposalShot(const Workspace& holding, const Uuid& id, const std::string& tab, const fs::path& file) {
    if (tab.empty()) {
        sheetShot(holding, sheets::Proposal{id}, file);
        return;
    }
    sheetShot(holding, sheets::Proposal{id}, file, false, [&tab](AppStore&, Drive& drive) {
        const std::map<std::string, std::string> keys{
            {"opening", "Opening balances"}, {"contacts", "Contacts"}, {"tax", "Tax & settings"}, {"profile", "Profile"}};
        drive.click("tab:" + keys.at(tab));
    });
}

void proposalShots(const Workspace& books, const AgentProposal& proposal, const std::string& name,
                   const fs::path& folder, const std::vector<std::string>& tabs) {
    Workspace holding = books;
    holding.proposals = {};
    const AgentProposal stored = propose(holding, proposal);
    proposalShot(holding, stored.id, {}, folder / (name + ".png"));
    for (const std::string& tab : tabs) proposalShot(holding, stored.id, tab, folder / (name + "-" + tab + ".png"));
}

void pendingStates(const fs::path& folder) {
    sheetShot(demoWithoutPending(), sheets::Pending{}, folder / "pending-empty.png");
    sheetShot(SampleData::demo(), sheets::Pending{}, folder / "pending-one.png");
    sheetShot(manyPending(6), sheets::Pending{}, folder / "pending-many.png");
    // The window with the alert of a change the books outgrew, over the sheet that stays.
    sheetShot(outgrownPending(), sheets::Pending{}, folder / "pending-refused.png", true,
              [](AppStore& store, Drive& drive) {
                  if (!store.workspace().pending.empty()) (void)store.approvePending({store.workspace().pending[0].id});
                  drive.settle(8);
              });
    sheetShot(manyPending(2, false), sheets::Pending{}, folder / "pending-decline-all.png", true,
              [](AppStore&, Drive& drive) { drive.click("declineAll"); });
}

void proposalStates(const fs::path& folder) {
    const Workspace books = kopiBooks();
    proposalShots(books, SnapshotData::kopiProposal(), "proposal", folder, {"opening", "contacts", "tax", "profile"});

    AgentProposal accountsOnly = SnapshotData::kopiProposal();
    accountsOnly.openingBalances.reset();
    accountsOnly.contacts.clear();
    accountsOnly.taxCodes.clear();
    accountsOnly.profile.reset();
    accountsOnly.settings.reset();
    accountsOnly.note.reset();
    proposalShots(books, accountsOnly, "proposal-accounts-only", folder, {});

    // A profile with a phone number, which reads left to right in an Arabic sheet too.
    AgentProposal withPhone = SnapshotData::kopiProposal();
    withPhone.profile->phone = "+62 361 555 0123";
    withPhone.profile->email = "halo@kopinusantara.co.id";
    // The phone shows on the profile tab alone, so the sheet opens there.
    {
        Workspace holding = books;
        holding.proposals = {};
        const AgentProposal stored = propose(holding, withPhone);
        proposalShot(holding, stored.id, "profile", folder / "proposal-phone.png");
    }

    // A line on an account neither the books nor the proposal has.
    AgentProposal unknown = SnapshotData::kopiProposal();
    unknown.openingBalances->lines.push_back(AgentProposal::OpeningLine{"9999", Decimal(1500000), {}, {}});
    proposalShots(books, unknown, "proposal-problem", folder, {});

    // A renumbering onto a code in use: the books refuse it, which is no fault of the proposal's.
    AgentProposal taken = SnapshotData::kopiProposal();
    taken.accounts[2].newCode = "1200";
    proposalShots(books, taken, "proposal-unchecked", folder, {});

    Workspace holding = books;
    const AgentProposal stored = propose(holding, SnapshotData::kopiProposal());
    sheetShot(holding, sheets::Proposal{stored.id}, folder / "proposal-discard.png", true,
              [](AppStore&, Drive& drive) { drive.click("discardProposal"); });
}

void stressStates(const fs::path& folder) {
    const Workspace large = largeProposalBooks(200, 1000);
    sheetShot(large, sheets::Proposal{large.proposals[0].id}, folder / "proposal-large.png");
    sheetShot(large, sheets::Proposal{large.proposals[0].id}, folder / "proposal-large-opening.png", false,
              [](AppStore&, Drive& drive) { drive.click("tab:Opening balances"); });
    sheetShot(manyPending(40), sheets::Pending{}, folder / "pending-long.png");
}

} // namespace

Workspace kopiBooks() {
    Workspace books = starter("Kopi Nusantara", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none,
                              Decimal(0));
    return books;
}

Workspace largeProposalBooks(int accounts, int lines) {
    Workspace books = kopiBooks();
    AgentProposal proposal = SnapshotData::kopiProposal();
    for (int i = 0; i < accounts; ++i) {
        AgentProposal::AccountChange change;
        change.code = std::to_string(8000 + i);
        change.name = "Cost centre " + std::to_string(i + 1) + " · Regional outlet operations and supplies";
        change.type = i % 2 ? AccountType::expense : AccountType::asset;
        change.group = i % 2 ? "Outlets" : "Outlet equipment";
        proposal.accounts.push_back(std::move(change));
    }
    for (int i = 0; i < lines; ++i) {
        const int code = 8000 + (i % std::max(accounts, 1));
        proposal.openingBalances->lines.push_back(AgentProposal::OpeningLine{
            std::to_string(code), Decimal(125000 + 1000 * (i % 37)), std::nullopt, std::nullopt});
    }
    (void)propose(books, proposal);
    return books;
}

void renderAgentsStates(const fs::path& folder) {
    if (usesStress()) {
        stressStates(folder);
        return;
    }
    pendingStates(folder);
    proposalStates(folder);
}

} // namespace kelvo::Snapshot
