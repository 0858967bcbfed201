// The stress run of the chart of accounts: the stress sample books with two long-named accounts
// added and one archived, the page and forms over them, and a driven stage that works the page.
#include <QSizeF>

#include <cstdio>
#include <sstream>

#include "app/l10n/Tr.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/chart/ChartShots.h"
#include "app/snapshot/chart/ChartStates.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/ChartList.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/model/ChartRows.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/AccountGroups.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;
using namespace ChartShots;

// Makes an expense account in memory with a fresh random id; the caller has to save it into the
// books.
Account expense(std::string code, std::string name, std::optional<std::string> group) {
    Account account;
    account.id = Uuid::random();
    account.code = std::move(code);
    account.name = std::move(name);
    account.type = AccountType::expense;
    account.group = std::move(group);
    return account;
}

// Counts through ChartRows rather than by the size of the std::string, which counts bytes: the "·"
// in the long names takes two bytes in UTF-8 but is one character.
int characters(const std::string& text) { return ChartRows::characterCount(QString::fromStdString(text)); }

// "accounts N · longest name M · groups [["12", ...], ...]": the name lengths a reader sees.
void nameCheck(const Workspace& books) {
    // Starts at zero, so books without accounts print a longest name of 0.
    int longest = 0;
    for (const Account& account : books.accounts) longest = std::max(longest, characters(account.name));
    std::ostringstream line;
    line << "accounts " << books.accounts.size() << " · longest name " << longest << " · groups [";
    for (std::size_t t = 0; t < accountTypes.size(); ++t) {
        line << (t ? ", " : "") << '[';
        const std::vector<std::string> groups = accountGroups(books, accountTypes[t]);
        for (std::size_t g = 0; g < groups.size(); ++g)
            line << (g ? ", " : "") << quoted(std::to_string(characters(groups[g])));
        line << ']';
    }
    line << ']';
    say(line.str());
}

} // namespace

// Builds the stress books in three steps: save the two long-named accounts, archive "6760", and
// then collect the ids. A save that throws is printed and the next account is still tried.
ChartStressBooks chartStressBooks() {
    ChartStressBooks made;
    made.books = SampleData::stress();
    for (Account account :
         {expense("6770",
                  "Biaya Percobaan Tak Terpakai · Akun Baru yang Belum Pernah Dipakai Dalam Transaksi Apa Pun di Pembukuan",
                  "Operations"),
          expense("6990", "Lain-lain · Biaya Tak Terduga yang Belum Dikelompokkan ke Grup Mana Pun", std::nullopt)}) {
        try {
            save(made.books, account);
        } catch (const std::exception& error) {
            say("couldn't add " + account.code + ": " + error.what());
        }
    }
    // The account is changed on a copy and put back at its index through replace(). When the books
    // have no "6760", the loop ends without a change.
    for (std::size_t i = 0; i < made.books.accounts.size(); ++i) {
        if (made.books.accounts[i].code != "6760") continue;
        Account archived = made.books.accounts[i];
        archived.isArchived = true;
        made.books.accounts.replace(i, archived);
        break;
    }
    // The map is made last, from the accounts that are really in the books. One whose save failed
    // is thus missing from it, and idOf() then gives no selection. If two accounts had the same
    // code, the later one would win.
    for (const Account& account : made.books.accounts) made.ids[account.code] = account.id;
    return made;
}

// Takes the stress pictures in order: pages, forms over one shared store, and the driven stage. A
// narrow window takes the first four pages and a folded one with the chat open, then stops before
// the forms.
void renderChartStress(const fs::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const ChartStressBooks stress = chartStressBooks();
    // The two summaries come before the pictures, so the figures of the books are printed even if
    // a later shot fails.
    printStressSummary(stress.books);
    nameCheck(stress.books);
    // Wraps page() for these books. The state stays at its defaults apart from the selection, and
    // a page gets its own store, so one shot can't affect the next.
    const auto shot = [&](std::string name, std::optional<std::string_view> code, bool chat = false,
                          bool folded = false) {
        ChartShots::Page made{std::move(name), &stress.books, {}, chat, folded, std::nullopt};
        if (code) made.state.selectedID = idOf(stress.ids, *code);
        page(made, folder, prefix);
    };
    shot("resting", std::nullopt);
    shot("selected-multi-currency", "1020");
    shot("selected-receivable", "1200");
    shot("selected-long-expense", "6100");
    if (narrow) {
        shot("chat-folded", "1020", true, true);
        return;
    }
    shot("selected-bank-long-group", "1010");
    shot("selected-archived", "6760");
    shot("selected-card", "2200");
    shot("chat-selected", "1020", true);

    // The forms below share this store. It is declared before the helper that hands out its bare
    // pointer, and it lives until the end of the function.
    const std::unique_ptr<AppStore> formsStore = chartStore(stress.books, false, false);
    const auto form = [&](std::string_view name, const ChartDrive::FormMaker& make) {
        // The namespace has to be spelled out, because the helper has the same name and hides the
        // function inside its own body.
        ChartShots::form(stress.books, make, folder / ("form-" + std::string(name) + ".png"), formsStore.get());
    };
    const std::optional<Account> bank = accountOf(stress.books, "1010");
    // The long group name is read from account "1010" instead of being written out again, so it
    // follows the sample books. Without that account, or without a group on it, the new-account
    // form opens with no group.
    const std::optional<std::string> longGroup = bank ? bank->group : std::nullopt;
    form("account-new-in-long-group", editor(std::nullopt, AccountType::asset, longGroup));
    form("account-edit-long-name", editor(accountOf(stress.books, "6100")));
    form("account-edit-bank-long-name-group", editor(bank));
    form("account-edit-multi-currency", editor(accountOf(stress.books, "1020")));
    form("account-edit-receivable-role", editor(accountOf(stress.books, "1200")));
    form("account-edit-unused-long-name", editor(accountOf(stress.books, "6770")));
    form("account-edit-archived", editor(accountOf(stress.books, "6760")));
    const std::string groupName = longGroup.value_or(std::string());
    // The name is captured by copy, so the sheet's maker doesn't lean on a local variable.
    form("rename-group-long-name", [groupName](AppStore& store, ViewContext&) -> QWidget* {
        return new RenameGroupSheet(store, AccountType::asset, groupName, {});
    });

    renderChartStressDriven(folder, stress);
    say("done in " + secondsSince(start) + " s");
}

// Works the page in six live windows, one block after another. The blocks share a pattern: open a
// window on a store of its own, click or type, take the picture, close. Since nothing is carried
// over, a filter or a folded section in one picture doesn't show in the next, and a block can be
// moved or removed by itself.
void renderChartStressDriven(const fs::path& folder, const ChartStressBooks& stress) {
    const QSizeF window = windowPoints();
    // The order of the members matters. They are destroyed in reverse, so the drive, whose page
    // was built on the store, goes first and the store after it.
    struct Window {
        std::unique_ptr<AppStore> store;
        std::unique_ptr<Drive> drive;
    };
    const auto open = [&](std::optional<std::string_view> code) {
        Window made;
        // The store sits on the heap behind a unique_ptr, so its address stays the same when the
        // Window is returned, and the page built on it below keeps a good reference.
        made.store = chartStore(stress.books, false, false);
        ChartState state;
        if (code) state.selectedID = idOf(stress.ids, *code);
        made.drive = std::make_unique<Drive>(ChartDrive::page(*made.store, state), window);
        return made;
    };
    const std::optional<Account> bank = accountOf(stress.books, "1010");
    const std::string longGroup = bank && bank->group ? *bank->group : std::string();
    // Opens the menu of the long-named asset group by clicking the rectangle the list reports for
    // it. If the page or its list isn't found, no click is made, and the callers go on to their
    // pictures.
    const auto groupMenu = [&](Drive& drive) {
        ChartOfAccountsView* chart = ChartDrive::chartPage(drive);
        if (ChartList* list = chart ? chart->list() : nullptr)
            ChartDrive::click(drive, list, list->groupMenuRect(AccountType::asset, longGroup));
    };

    {
        Window w = open(std::nullopt);
        // The search field is clicked first so that the typed text goes there.
        ChartDrive::click(*w.drive, ChartDrive::control(*w.drive, "searchText"), std::nullopt, true);
        ChartDrive::type(*w.drive, QStringLiteral("pajak"));
        w.drive->shot(folder / "search-pajak.png");
        w.drive->close();
    }
    {
        Window w = open(std::nullopt);
        groupMenu(*w.drive);
        // Two pictures of the same moment: the popover by itself, then the window with the menu
        // open.
        w.drive->shotPopover(folder / "popover-group-menu-long.png");
        w.drive->shot(folder / "group-menu-open-long.png");
        w.drive->close();
    }
    {
        Window w = open(std::nullopt);
        groupMenu(*w.drive);
        // The row is found by its translated label, so the text here must match the menu's own.
        // The click is made only when the popover is really open.
        if (w.drive->popover()) ChartDrive::clickMenuRow(*w.drive, kelvo::tr("Remove group…"));
        w.drive->shotSheet(folder / "alert-remove-group-long.png");
        w.drive->close();
    }
    {
        Window w = open(std::nullopt);
        ChartDrive::click(*w.drive, ChartDrive::control(*w.drive, "hideUnused"));
        w.drive->shot(folder / "filter-hide-unused.png");
        w.drive->close();
    }
    {
        Window w = open(std::nullopt);
        ChartOfAccountsView* chart = ChartDrive::chartPage(*w.drive);
        // The section's rectangle is asked from the list at the time of the click, so no position
        // is fixed in this code. As with the group menu, a missing list means no click.
        if (ChartList* list = chart ? chart->list() : nullptr)
            ChartDrive::click(*w.drive, list, list->sectionRect(AccountType::asset));
        w.drive->shot(folder / "assets-collapsed.png");
        w.drive->close();
    }
    {
        // "6760" was archived by chartStressBooks(). It is selected before the filter is switched,
        // so the picture shows the filter together with a selected archived account.
        Window w = open("6760");
        ChartDrive::click(*w.drive, ChartDrive::control(*w.drive, "showArchived"));
        w.drive->shot(folder / "filter-show-archived-selected.png");
        w.drive->close();
    }
    say("stress driven states done");
}

} // namespace kelvo::Snapshot
