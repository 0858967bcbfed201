#include "app/snapshot/chart/ChartStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "core/chart/RoleSwitchPreview.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/AccountGroups.h"
#include "core/chart/ControlChecks.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

std::string seconds(Clock::time_point since) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - since).count();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", elapsed);
    return text;
}

const Account* findCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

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

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += c;
    }
    return result + '"';
}

std::string plain(const Decimal& value) {
    std::string text = value.toString();
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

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
    for (std::size_t t = 0; t < accountTypes.size(); ++t) {
        line << (t ? ", " : "") << '[';
        const std::vector<std::string> groups = accountGroups(base, accountTypes[t]);
        for (std::size_t g = 0; g < groups.size(); ++g) line << (g ? ", " : "") << quoted(groups[g]);
        line << ']';
    }
    line << ']';
    say(line.str());
}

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

struct PageShot {
    std::string_view name;
    const Workspace* books;
    std::optional<std::string_view> code;
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
};

void pageShot(const PageShot& shot, const ChartFixture& fixture, const std::filesystem::path& folder,
              std::string_view prefix) {
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<AppStore> store = chartStore(*shot.books, shot.chat, shot.folded);
    std::optional<Uuid> selected;
    if (shot.code) {
        if (const auto found = fixture.ids.find(std::string(*shot.code)); found != fixture.ids.end())
            selected = found->second;
    }
    store->editState<ChartState>([&](ChartState& state) { state.selectedID = selected; });
    const SnapshotSize window = windowSize();
    render(rootView(*store), shot.size.value_or(QSizeF(window.width, window.height)),
           folder / (std::string(prefix) + std::string(shot.name) + ".png"));
    say("  " + std::string(shot.name) + ": " + seconds(start) + " s");
}

struct FormShot {
    std::string_view name;
    std::optional<Account> account;
    AccountType type = AccountType::expense;
    std::optional<std::string> group;
    const Workspace* books = nullptr; // none: the forms store
};

} // namespace

ChartFixture chartBooks() {
    ChartFixture fixture;
    fixture.base = SampleData::demo();
    for (const Account& account : fixture.base.accounts) fixture.ids[account.code] = account.id;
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
        Account archived = *prints;
        archived.isArchived = true;
        for (std::size_t i = 0; i < fixture.rich.accounts.size(); ++i) {
            if (fixture.rich.accounts[i].id == archived.id) {
                fixture.rich.accounts.replace(i, archived);
                break;
            }
        }
    }
    const Account* receivable = findCode(fixture.rich, "1200");
    const Account* design = findCode(fixture.rich, "4000");
    if (receivable && design) {
        const LocalDate date(2026, 12, 20);
        JournalEntry entry;
        entry.id = Uuid::random();
        try {
            entry.number = nextEntryNumber(fixture.rich, date);
            entry.date = date;
            entry.memo = "Manual adjustment to receivables";
            entry.lines = {JournalLine::makeDebit(*receivable, Decimal(1250), CurrencyCode::usd(), Decimal(1)),
                           JournalLine::makeCredit(*design, Decimal(1250), CurrencyCode::usd(), Decimal(1))};
            entry.status = EntryStatus::posted;
            entry.source = EntrySource::manual();
            record(fixture.rich, entry);
        } catch (const std::exception& error) {
            say(std::string("couldn't post the adjustment: ") + error.what());
        }
    }
    fixture.starter = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    fixture.starter.entries = {};
    return fixture;
}

std::unique_ptr<AppStore> chartStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> shotStore = store(books);
    if (shotStore->isSidebarCollapsed() != folded) shotStore->toggleSidebar(false);
    shotStore->setScreen(Screen::chartOfAccounts);
    shotStore->setChatOpen(chat);
    shotStore->setSelectedEntryID(std::nullopt);
    return shotStore;
}

void renderChartStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const ChartFixture fixture = chartBooks();
    summaryLine(fixture.base);
    controlLines(fixture, LocalDate(2026, 12, 31));

    const Workspace* base = &fixture.base;
    const Workspace* rich = &fixture.rich;
    const std::vector<PageShot> common = {
        {"resting", base, std::nullopt},
        {"selected-bank", base, "1010"},
        {"selected-multi-currency", base, "1020"},
        {"selected-receivable-matches", base, "1200"},
        {"selected-receivable-gap", rich, "1200"},
        {"selected-payable", base, "2000"},
        {"selected-card", base, "2200"},
        {"selected-expense", base, "6100"},
        {"selected-income", base, "4000"},
        {"selected-equity", base, "3000"},
        {"selected-exchange-role", base, "7900"},
        {"selected-unused", rich, "1050"},
    };
    for (const PageShot& shot : common) pageShot(shot, fixture, folder, prefix);
    if (narrow) {
        for (const PageShot& shot : {PageShot{"selected-receivable-gap", rich, "1200"},
                                     PageShot{"chat-folded", base, "1010", true, true},
                                     PageShot{"empty-books", &fixture.starter, std::nullopt}})
            pageShot(shot, fixture, folder, prefix);
        return;
    }
    for (const PageShot& shot : {PageShot{"rich-resting", rich, std::nullopt},
                                 PageShot{"chat", base, std::nullopt, true},
                                 PageShot{"chat-selected", base, "1020", true},
                                 PageShot{"chat-folded", base, "1020", true, true, QSizeF(1280, 900)},
                                 PageShot{"empty-books", &fixture.starter, std::nullopt}})
        pageShot(shot, fixture, folder, prefix);

    // The account editor's forms.
    const auto acct = [&](std::string_view code, const Workspace& books) -> std::optional<Account> {
        const Account* found = findCode(books, code);
        return found ? std::optional<Account>(*found) : std::nullopt;
    };
    Workspace editedBase = fixture.base;
    for (std::size_t i = 0; i < editedBase.accounts.size(); ++i) {
        if (editedBase.accounts[i].code == "1020") {
            Account archived = editedBase.accounts[i];
            archived.isArchived = true;
            editedBase.accounts.replace(i, archived);
            break;
        }
    }
    const std::vector<FormShot> forms = {
        {"account-new", std::nullopt, AccountType::expense},
        {"account-new-in-group", std::nullopt, AccountType::expense, "Operations"},
        {"account-new-income-in-group", std::nullopt, AccountType::income, "Revenue"},
        {"account-edit-used", acct("6100", *base)},
        {"account-edit-bank", acct("1010", *base)},
        {"account-edit-multi-currency", acct("1020", *base)},
        {"account-edit-receivable-role", acct("1200", *base)},
        {"account-edit-payable-role", acct("2000", *base)},
        {"account-edit-exchange-role", acct("7900", *base)},
        {"account-edit-unused", acct("1050", *rich), AccountType::expense, std::nullopt, rich},
        {"account-edit-archived", acct("6150", *rich), AccountType::expense, std::nullopt, rich},
        {"account-edit-archived-with-entries", acct("4200", *rich), AccountType::expense, std::nullopt, rich},
        {"account-edit-only-bank-role", acct("1010", editedBase), AccountType::expense, std::nullopt, &editedBase},
    };
    const std::unique_ptr<AppStore> formsStore = chartStore(fixture.base, false, false);
    for (const FormShot& shot : forms) {
        std::unique_ptr<AppStore> own;
        if (shot.books) own = chartStore(*shot.books, false, false);
        AppStore& shotStore = own ? *own : *formsStore;
        const std::optional<Account> account = shot.account;
        const AccountType type = shot.type;
        const std::optional<std::string> group = shot.group;
        render([&shotStore, account, type, group](ViewContext& context) -> QWidget* {
                   return new AccountEditor(shotStore, context, account, type, group, false, {});
               },
               std::nullopt, folder / ("form-" + std::string(shot.name) + ".png"));
    }
    for (const auto& [name, type, group] :
         {std::tuple<std::string_view, AccountType, std::string>{"rename-group", AccountType::expense, "Operations"},
          std::tuple<std::string_view, AccountType, std::string>{"rename-group-single-account", AccountType::asset,
                                                                 "Current assets"}}) {
        AppStore& shotStore = *formsStore;
        const AccountType shotType = type;
        const std::string shotGroup = group;
        render([&shotStore, shotType, shotGroup](ViewContext&) -> QWidget* {
                   return new RenameGroupSheet(shotStore, shotType, shotGroup, {});
               },
               std::nullopt, folder / ("form-" + std::string(name) + ".png"));
    }
    // The role switch sheet for handing the receivables job from 1200 to another asset.
    if (const Account* from = findCode(fixture.rich, "1200")) {
        const std::unique_ptr<AppStore> richStore = chartStore(fixture.rich, false, false);
        const Account* to = findCode(fixture.rich, "1050");
        if (to) {
            if (const std::optional<RoleSwitchPreview> preview =
                    roleSwitchPreview(richStore->workspace(), AccountRole::receivable, *from, to->id, LocalDate(2026, 12, 31))) {
                AppStore& shotStore = *richStore;
                const RoleSwitchPreview shown = *preview;
                render([&shotStore, shown](ViewContext&) -> QWidget* {
                           return new RoleSwitchSheet(shotStore, shown, [] { return false; }, {});
                       },
                       std::nullopt, folder / "form-role-switch-receivable.png");
            }
        }
    }
    say("done in " + seconds(start) + " s");
}

} // namespace kelvo::Snapshot
