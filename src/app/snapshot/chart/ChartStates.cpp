/*
 * Builds the sample books for the chart of accounts and takes the run's pictures of them: pages
 * first, then forms, then the driven stage. chartBooks() makes three sets of books and one map of
 * ids by code, and chartStore() turns a set into a store that stands on the chart page.
 * renderChartStates() feeds both into page() and form(), and the window's width decides how far it
 * goes: a narrow run ends after its pages. Text lines about the books are printed before the first
 * picture, so the output can be compared along with the images.
 */
#include "app/snapshot/chart/ChartStates.h"

#include <QSizeF>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sstream>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chart/ChartShots.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/GroupSheets.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/AccountGroups.h"
#include "core/chart/ControlChecks.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using namespace ChartShots;

// Prints one line with the number of accounts, the codes of accounts that no entry line uses, and
// the groups listed per account type. The ids in use are gathered first, so the account loop needs
// one set look-up per account instead of a walk through the entries.
void summaryLine(const Workspace& base) {
    std::unordered_set<Uuid> used;
    for (const JournalEntry& entry : base.entries)
        for (const JournalLine& line : entry.lines) used.insert(line.accountID);
    std::ostringstream line;
    line << "accounts " << base.accounts.size() << " · unused [";
    bool first = true;
    for (const Account& account : base.accounts) {
        if (used.contains(account.id)) continue;
        line << (first ? "" : ", ") << quoted(account.code);
        first = false;
    }
    line << "] · groups [";
    // There is one bracket per account type, in the order of accountTypes, and a type without
    // groups still prints "[]", so a reader can tell the types apart by position.
    for (std::size_t t = 0; t < accountTypes.size(); ++t) {
        line << (t ? ", " : "") << '[';
        const std::vector<std::string> groups = accountGroups(base, accountTypes[t]);
        for (std::size_t g = 0; g < groups.size(); ++g) line << (g ? ", " : "") << quoted(groups[g]);
        line << ']';
    }
    line << ']';
    say(line.str());
}

// Prints the ledger balance, the open documents, their difference and the number of unlinked items
// for the two control accounts. The rich books are asked first and the demo books serve when the
// code is missing there; the prefix tells which of them the figures come from. A code found in
// neither, or one for which controlCheck() gives nothing, prints no line.
void controlLines(const ChartFixture& fixture, LocalDate asOf) {
    for (std::string_view code : {"1200", "2000"}) {
        const Workspace* books = &fixture.rich;
        const char* prefix = "control ";
        const Account* account = findCode(fixture.rich, code);
        if (!account) {
            books = &fixture.base;
            prefix = "demo control ";
            account = findCode(fixture.base, code);
        }
        if (!account) continue;
        const std::optional<ControlCheck> check = controlCheck(*books, *account, asOf);
        if (!check) continue;
        say(std::string(prefix) + std::string(code) + ": ledger " + plain(check->ledger) + " docs " +
            plain(check->openDocuments) + " diff " + plain(check->difference()) + " unlinked " +
            std::to_string(check->unlinked.size()));
    }
}

// Makes the account in memory with a fresh random id. It belongs to no books until the caller
// saves it.
Account added(std::string code, std::string name, AccountType type, std::optional<std::string> group, bool archived) {
    Account account;
    account.id = Uuid::random();
    account.code = std::move(code);
    account.name = std::move(name);
    account.type = type;
    account.group = std::move(group);
    account.isArchived = archived;
    return account;
}

// A posted manual entry of `amount` dollars on 2026-12-20, from `credit`'s account to `debit`'s
// (by code), numbered in `books`; none (said) when an account is missing or numbering fails.
std::optional<JournalEntry> adjustment(const Workspace& books, std::string_view debit, std::string_view credit,
                                       const Decimal& amount, std::string memo) {
    const Account* to = findCode(books, debit);
    const Account* from = findCode(books, credit);
    // Both accounts are needed for a balanced entry, so one missing code gives up before a number
    // is asked for.
    if (!to || !from) return std::nullopt;
    const LocalDate date(2026, 12, 20);
    JournalEntry entry;
    entry.id = Uuid::random();
    // The number depends on the entries already in these books and on the date, so it has to be
    // taken from the same books the entry is later recorded in. The memo is moved into the entry
    // further down, which keeps it whole for the message here.
    try {
        entry.number = nextEntryNumber(books, date);
    } catch (const std::exception& error) {
        say("couldn't number \"" + memo + "\": " + error.what());
        return std::nullopt;
    }
    entry.date = date;
    entry.memo = std::move(memo);
    // Both lines carry the same amount in the same currency at rate 1, so the entry balances: 1250
    // is debited to one account and 1250 credited to the other.
    entry.lines = {JournalLine::makeDebit(*to, amount, CurrencyCode::usd(), Decimal(1)),
                   JournalLine::makeCredit(*from, amount, CurrencyCode::usd(), Decimal(1))};
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    return entry;
}

// The page on the "All" tab with `code`'s account selected (none without one).
ChartShots::Page selectedPage(std::string name, const Workspace& books, const ChartFixture& fixture,
                              std::optional<std::string_view> code, bool chat = false, bool folded = false,
                              std::optional<QSizeF> size = std::nullopt) {
    // The braces fill Page by position, so this list must keep the order of its fields: name,
    // books, state, chat, folded, size.
    ChartShots::Page shot{std::move(name), &books, {}, chat, folded, size};
    // fixture.ids holds the ids of the demo accounts and of those added to the rich books, not
    // those of the starter books. A code that isn't in the map leaves the page without a
    // selection.
    if (code) shot.state.selectedID = idOf(fixture.ids, *code);
    return shot;
}

} // namespace

// Builds the books in an order that matters: the demo books, their ids, the rich copy with its
// additions, one archived account, the adjustment, and last the starter books. The failures caught
// on the way are printed and the work goes on, so the shots can still run over what was built.
ChartFixture chartBooks() {
    ChartFixture fixture;
    fixture.base = SampleData::demo();
    for (const Account& account : fixture.base.accounts) fixture.ids[account.code] = account.id;
    // The copy is taken before anything is added, so base stays the plain demo books. Shared
    // accounts have the same id in both, which lets one map serve them.
    fixture.rich = fixture.base;
    for (Account account : {added("1050", "Petty Cash", AccountType::asset, "Cash and bank", false),
                            added("6150", "Old Subscriptions", AccountType::expense, "Operations", true),
                            added("6900", "Miscellaneous", AccountType::expense, std::nullopt, false),
                            added("2500", "Founder Loan", AccountType::liability, std::nullopt, false)}) {
        try {
            save(fixture.rich, account);
        } catch (const std::exception& error) {
            say("couldn't add " + account.code + ": " + error.what());
        }
        fixture.ids[account.code] = account.id;
    }
    if (const Account* prints = findCode(fixture.rich, "4200")) {
        // The account is copied before it is changed, because prints points to a const element
        // inside the list. The changed copy then goes back through replace() at the index where
        // its id is found.
        Account archived = *prints;
        archived.isArchived = true;
        for (std::size_t i = 0; i < fixture.rich.accounts.size(); ++i) {
            if (fixture.rich.accounts[i].id == archived.id) {
                fixture.rich.accounts.replace(i, archived);
                break;
            }
        }
    }
    // An adjustment on receivables no invoice explains.
    if (const std::optional<JournalEntry> entry =
            adjustment(fixture.rich, "1200", "4000", Decimal(1250), "Manual adjustment to receivables")) {
        try {
            record(fixture.rich, *entry);
        } catch (const std::exception& error) {
            say(std::string("couldn't post the adjustment: ") + error.what());
        }
    }
    fixture.starter = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    // The starter books' entries are dropped, so the page can be shown with a chart of accounts
    // and nothing posted to it.
    fixture.starter.entries = {};
    return fixture;
}

// Makes a store for one shot or for a run of forms. The screen, the chat panel, the sidebar and
// the entry selection are set one by one, so that a shot doesn't depend on what a new store starts
// with.
std::unique_ptr<AppStore> chartStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> shotStore = store(books);
    // toggleSidebar() flips the state, so it runs only when the present state differs from the
    // wanted one; calling it regardless would open a sidebar that is already folded.
    if (shotStore->isSidebarCollapsed() != folded) shotStore->toggleSidebar(false);
    shotStore->setScreen(Screen::chartOfAccounts);
    shotStore->setChatOpen(chat);
    shotStore->setSelectedEntryID(std::nullopt);
    return shotStore;
}

// Takes the pictures in a fixed order and prints a time for each page and for the whole run. There
// are two early ends: "--driven-only" goes straight to the driven stage, and a narrow window stops
// after the pages.
void renderChartStates(const std::filesystem::path& folder) {
    // Output is unbuffered so each progress line shows at once, and the lines already printed
    // survive if a later shot crashes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // The limit itself counts as wide: 1199 is narrow and 1200 is not. The prefix keeps the narrow
    // pictures from replacing the wide ones in the same folder.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const ChartFixture fixture = chartBooks();
    if (arguments().has("--driven-only")) {
        renderChartDriven(folder, fixture, narrow);
        return;
    }
    summaryLine(fixture.base);
    // The date lies after the adjustment of 2026-12-20, so the 1250 posted to "1200" in the rich
    // books is within the period checked.
    controlLines(fixture, LocalDate(2026, 12, 31));

    const Workspace& base = fixture.base;
    const Workspace& rich = fixture.rich;
    // An empty code stands for no selection and becomes nullopt below. The books in a row go with
    // its code: "1050" was added to the rich books alone, and the receivable gap comes from the
    // adjustment posted there.
    for (const auto& [name, books, code] : std::vector<std::tuple<std::string, const Workspace*, std::string_view>>{
             {"resting", &base, ""},
             {"selected-bank", &base, "1010"},
             {"selected-multi-currency", &base, "1020"},
             {"selected-receivable-matches", &base, "1200"},
             {"selected-receivable-gap", &rich, "1200"},
             {"selected-payable", &base, "2000"},
             {"selected-card", &base, "2200"},
             {"selected-expense", &base, "6100"},
             {"selected-income", &base, "4000"},
             {"selected-equity", &base, "3000"},
             {"selected-exchange-role", &base, "7900"},
             {"selected-unused", &rich, "1050"}})
        page(selectedPage(name, *books, fixture, code.empty() ? std::nullopt : std::optional(code)), folder, prefix);
    if (narrow) {
        page(selectedPage("selected-receivable-gap", rich, fixture, "1200"), folder, prefix);
        page(selectedPage("chat-folded", base, fixture, "1010", true, true), folder, prefix);
        page(selectedPage("empty-books", fixture.starter, fixture, std::nullopt), folder, prefix);
        return;
    }
    page(selectedPage("rich-resting", rich, fixture, std::nullopt), folder);
    page(selectedPage("chat", base, fixture, std::nullopt, true), folder);
    page(selectedPage("chat-selected", base, fixture, "1020", true), folder);
    // This page brings its own size of 1280 by 900; the other pages use the window's.
    page(selectedPage("chat-folded", base, fixture, "1020", true, true, QSizeF(1280, 900)), folder);
    page(selectedPage("empty-books", fixture.starter, fixture, std::nullopt), folder);

    // The account editor's forms and the rename sheet; the first nine and the sheets share a store.
    const auto acct = [](std::string_view code, const Workspace& books) -> std::optional<Account> {
        const Account* found = findCode(books, code);
        return found ? std::optional<Account>(*found) : std::nullopt;
    };
    // A separate copy of the demo books in which "1020" is archived, made for the one form below
    // that edits "1010" in that situation. The copy keeps base untouched for the forms that share
    // a store.
    Workspace editedBase = base;
    for (std::size_t i = 0; i < editedBase.accounts.size(); ++i) {
        if (editedBase.accounts[i].code == "1020") {
            Account archived = editedBase.accounts[i];
            archived.isArchived = true;
            editedBase.accounts.replace(i, archived);
            break;
        }
    }
    // One store serves the forms over the demo books, which saves building it again for each. It
    // has to outlive the calls of shared(), since form() gets a bare pointer and doesn't own it.
    const std::unique_ptr<AppStore> formsStore = chartStore(base, false, false);
    const auto shared = [&](std::string_view name, const ChartDrive::FormMaker& make) {
        form(base, make, folder / ("form-" + std::string(name) + ".png"), formsStore.get());
    };
    shared("account-new", editor(std::nullopt));
    shared("account-new-in-group", editor(std::nullopt, AccountType::expense, "Operations"));
    shared("account-new-income-in-group", editor(std::nullopt, AccountType::income, "Revenue"));
    for (const auto& [name, code] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"account-edit-used", "6100"},
             {"account-edit-bank", "1010"},
             {"account-edit-multi-currency", "1020"},
             {"account-edit-receivable-role", "1200"},
             {"account-edit-payable-role", "2000"},
             {"account-edit-exchange-role", "7900"}})
        shared(name, editor(acct(code, base)));
    // These accounts are shown over the rich books, where "1050" and "6150" were added and "4200"
    // was archived. No store is passed, so form() makes a fresh one per picture.
    for (const auto& [name, code] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"account-edit-unused", "1050"},
             {"account-edit-archived", "6150"},
             {"account-edit-archived-with-entries", "4200"}})
        form(rich, editor(acct(code, rich)), folder / ("form-" + std::string(name) + ".png"));
    form(editedBase, editor(acct("1010", editedBase)), folder / "form-account-edit-only-bank-role.png");
    for (const auto& [name, type, group] : std::vector<std::tuple<std::string_view, AccountType, std::string>>{
             {"rename-group", AccountType::expense, "Operations"},
             {"rename-group-single-account", AccountType::asset, "Current assets"}})
        shared(name, [type, group](AppStore& store, ViewContext&) -> QWidget* {
            return new RenameGroupSheet(store, type, group, {});
        });

    // The narrow run has already returned, so the driven stage is told false here.
    renderChartDriven(folder, fixture, false);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
