// The chart's driven stages: the page and its forms in live windows, worked by clicks on their
// controls and typing, each state written as it is reached.
#include <QSizeF>

#include <array>

#include "app/l10n/Tr.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/chart/ChartStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/ChartList.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;
using ChartDrive::click;
using ChartDrive::clickMenuRow;
using ChartDrive::control;

// The page window of one step: a fresh store over `books` (the base books when none) on the
// "All" tab, `code`'s account selected when given.
struct PageWindow {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
};
PageWindow pageWindow(const ChartFixture& fixture, const Workspace* books, std::optional<std::string_view> code) {
    PageWindow made;
    made.store = chartStore(books ? *books : fixture.base, false, false);
    ChartState state;
    if (code) {
        if (const auto found = fixture.ids.find(std::string(*code)); found != fixture.ids.end())
            state.selectedID = found->second;
    }
    made.drive = std::make_unique<Drive>(ChartDrive::page(*made.store, state), windowPoints());
    return made;
}

ChartList* listOf(const Drive& drive) {
    ChartOfAccountsView* page = ChartDrive::chartPage(drive);
    return page ? page->list() : nullptr;
}

void clickTab(Drive& drive, std::string_view title) {
    click(drive, control(drive, "tab:" + std::string(title)));
}

void clickGroupMenu(Drive& drive, AccountType type, std::string_view group) {
    if (ChartList* list = listOf(drive)) click(drive, list, list->groupMenuRect(type, group));
}

void openAsOf(Drive& drive) {
    if (auto* picker = qobject_cast<AsOfPicker*>(control(drive, "chartAsOf"))) click(drive, picker->titleButton());
}

} // namespace

void renderChartDriven(const fs::path& folder, const ChartFixture& fixture, bool narrow) {
    if (arguments().has("--forms-only")) {
        renderChartFormsDriven(folder, fixture);
        return;
    }
    if (narrow) {
        PageWindow window = pageWindow(fixture, nullptr, "1010");
        clickTab(*window.drive, "Expenses");
        window.drive->shot(folder / "narrow-tab-expenses-selected.png");
        window.drive->close();
        return;
    }
    // 1. Each type tab.
    for (const auto& [name, title] : std::array<std::pair<std::string_view, std::string_view>, 5>{
             {{"assets", "Assets"}, {"liabilities", "Liabilities"}, {"equity", "Equity"}, {"income", "Income"},
              {"expenses", "Expenses"}}}) {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        clickTab(*window.drive, title);
        window.drive->shot(folder / ("tab-" + std::string(name) + ".png"));
        window.drive->close();
    }
    // 2. Searches by name, by code and one that finds nothing.
    for (const auto& [name, typed] : std::array<std::pair<std::string_view, const char*>, 3>{
             {{"name", "soft"}, {"code", "10"}, {"none", "zzz"}}}) {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        click(*window.drive, control(*window.drive, "searchText"), std::nullopt, true);
        ChartDrive::type(*window.drive, QString::fromUtf8(typed));
        window.drive->shot(folder / ("search-" + std::string(name) + ".png"));
        window.drive->close();
    }
    // 3 to 6. The filters, and archived accounts hidden and shown on their tabs.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        click(*window.drive, control(*window.drive, "hideUnused"));
        window.drive->shot(folder / "filter-hide-unused.png");
        window.drive->close();
    }
    {
        PageWindow window = pageWindow(fixture, &fixture.rich, std::nullopt);
        click(*window.drive, control(*window.drive, "showArchived"));
        window.drive->shot(folder / "filter-show-archived.png");
        window.drive->close();
    }
    {
        PageWindow window = pageWindow(fixture, &fixture.rich, std::nullopt);
        clickTab(*window.drive, "Income");
        window.drive->shot(folder / "tab-income-archived-hidden.png");
        window.drive->close();
    }
    for (const auto& [name, title] : std::array<std::pair<std::string_view, std::string_view>, 2>{
             {{"income", "Income"}, {"expenses", "Expenses"}}}) {
        PageWindow window = pageWindow(fixture, &fixture.rich, std::nullopt);
        clickTab(*window.drive, title);
        click(*window.drive, control(*window.drive, "showArchived"));
        window.drive->shot(folder / ("filter-show-archived-" + std::string(name) + ".png"));
        window.drive->close();
    }
    // 7. The as-of popover.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        openAsOf(*window.drive);
        window.drive->shotPopover(folder / "popover-as-of-date.png");
        window.drive->close();
    }
    // 8. The Assets section folded.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        if (ChartList* list = listOf(*window.drive))
            click(*window.drive, list, list->sectionRect(AccountType::asset));
        window.drive->shot(folder / "assets-collapsed.png");
        window.drive->close();
    }
    // 9. The menu of a group of several accounts, alone and over the page.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        clickGroupMenu(*window.drive, AccountType::asset, "Cash and bank");
        window.drive->shotPopover(folder / "popover-group-menu.png");
        window.drive->shot(folder / "group-menu-open.png");
        window.drive->close();
    }
    // 10. The 15th of December picked on the as-of calendar.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        Drive& drive = *window.drive;
        openAsOf(drive);
        if (drive.popover()) {
            click(drive, control(drive, "onADate"));
            click(drive, control(drive, "day"));
            if (auto* calendar = qobject_cast<MonthCalendar*>(control(drive, "monthCalendar")))
                click(drive, calendar, calendar->cellRect(15));
            click(drive, control(drive, "show"));
        }
        drive.shot(folder / "as-of-dec-15.png");
        drive.close();
    }
    // 11. Rename and add from the group menu: which sheet the store was asked for.
    for (const auto& [label, item] : std::array<std::pair<std::string_view, std::string_view>, 2>{
             {{"rename", textKey("Rename group…")}, {"add", textKey("Add account here")}}}) {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        clickGroupMenu(*window.drive, AccountType::asset, "Cash and bank");
        if (window.drive->popover()) clickMenuRow(*window.drive, kelvo::tr(item));
        say("group menu " + std::string(label) + " → store.sheet = " + ChartDrive::sheetText(*window.store));
        window.drive->close();
    }
    // 12. The confirmation before removing a group of several accounts and of one.
    for (const auto& [name, group] : std::array<std::pair<std::string_view, std::string_view>, 2>{
             {{"many", "Cash and bank"}, {"single", "Current assets"}}}) {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        clickGroupMenu(*window.drive, AccountType::asset, group);
        if (window.drive->popover()) clickMenuRow(*window.drive, kelvo::tr("Remove group…"));
        window.drive->shotSheet(folder / ("alert-remove-group-" + std::string(name) + ".png"));
        window.drive->close();
    }
    // 13, 14. "New account" and the panel's Edit.
    {
        PageWindow window = pageWindow(fixture, nullptr, std::nullopt);
        click(*window.drive, control(*window.drive, "newAccount"));
        say("New account → store.sheet = " + ChartDrive::sheetText(*window.store));
        window.drive->close();
    }
    {
        PageWindow window = pageWindow(fixture, nullptr, "1010");
        click(*window.drive, control(*window.drive, "panelEdit"));
        say("panel pencil → store.sheet = " + ChartDrive::sheetText(*window.store));
        window.drive->close();
    }
    renderChartFormsDriven(folder, fixture);
    say("driven states done");
}

namespace {

// One form of the forms stage in its window: the new-account editor (in `group` when given),
// the editor of `account`, or the rename sheet of the expense group "Operations".
struct FormWindow {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
};

// Every form stands at its own size in the top leading corner of a window of the run's size,
// so it can grow as the steps change it (a type with a money row) and its lists have room.
FormWindow formWindow(const Workspace& books, ChartDrive::FormMaker make) {
    FormWindow made;
    made.store = chartStore(books, false, false);
    made.drive = std::make_unique<Drive>(
        ChartDrive::form(*made.store, std::move(make), ChartAlertHost::Placement::topLeading), windowPoints());
    return made;
}

// The picture of the form alone, at the size it has now, without popovers or sheets.
void formShot(Drive& drive, const fs::path& file) {
    drive.settle(8);
    if (auto* host = qobject_cast<ChartAlertHost*>(drive.host())) writePNG(host->content()->grab(), file);
}

ChartDrive::FormMaker newAccount(std::optional<std::string> group = std::nullopt) {
    return [group](AppStore& store, ViewContext& context) -> QWidget* {
        return new AccountEditor(store, context, std::nullopt, AccountType::expense, group, false, {});
    };
}

ChartDrive::FormMaker editAccount(const Workspace& books, std::string_view code) {
    std::optional<Account> account;
    for (const Account& each : books.accounts)
        if (each.code == code) {
            account = each;
            break;
        }
    return [account](AppStore& store, ViewContext& context) -> QWidget* {
        return new AccountEditor(store, context, account, AccountType::expense, std::nullopt, false, {});
    };
}

ChartDrive::FormMaker renameOperations() {
    return [](AppStore& store, ViewContext&) -> QWidget* {
        return new RenameGroupSheet(store, AccountType::expense, "Operations", {});
    };
}

// Picks option `index` of the open select list.
void pickOption(Drive& drive, std::size_t index) {
    if (auto* options = qobject_cast<OptionListView*>(control(drive, "options")))
        click(drive, options, options->rowRect(index));
}

} // namespace

void renderChartFormsDriven(const fs::path& folder, const ChartFixture& fixture) {
    const auto step = [&](const Workspace& books, ChartDrive::FormMaker make,
                          const std::function<void(FormWindow&)>& act) {
        FormWindow window = formWindow(books, std::move(make));
        act(window);
        window.drive->close();
    };
    // 1 to 3. The type list, and the group list without and with a group chosen.
    step(fixture.base, newAccount(), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountType"));
        w.drive->shotPopover(folder / "popover-editor-type.png");
    });
    step(fixture.base, newAccount(), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountGroup"));
        w.drive->shotPopover(folder / "popover-editor-group-empty.png");
    });
    step(fixture.base, newAccount("Operations"), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountGroup"));
        w.drive->shotPopover(folder / "popover-editor-group.png");
    });
    // 4, 5. The group list narrowed by a search, and offering to create a group.
    for (const auto& [name, typed] : std::array<std::pair<std::string_view, const char*>, 2>{
             {{"find", "oper"}, {"create", "Platform costs"}}}) {
        step(fixture.base, newAccount("Operations"), [&](FormWindow& w) {
            click(*w.drive, control(*w.drive, "accountGroup"));
            if (!w.drive->popover()) return;
            click(*w.drive, control(*w.drive, "pickerSearch"), std::nullopt, true);
            ChartDrive::type(*w.drive, QString::fromUtf8(typed));
            w.drive->shotPopover(folder / ("popover-editor-group-typed-" + std::string(name) + ".png"));
        });
    }
    // 6. The currency list.
    step(fixture.base, newAccount(), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "addCurrency"));
        w.drive->shotPopover(folder / "popover-editor-currency.png");
    });
    // 7. Another type picked: the preset group, which the new type lacks, is cleared.
    step(fixture.base, newAccount("Operations"), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountType"));
        if (w.drive->popover()) pickOption(*w.drive, 1);
        formShot(*w.drive, folder / "form-state-type-changed-group-cleared.png");
    });
    // 8. A new account made a bank account: the asset type, then the Bank kind.
    step(fixture.base, newAccount(), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountType"));
        if (w.drive->popover()) pickOption(*w.drive, 0);
        if (auto* kinds = qobject_cast<ASegmented*>(control(*w.drive, "moneyKind"))) click(*w.drive, kinds->segment(1));
        formShot(*w.drive, folder / "form-state-new-bank-checked.png");
    });
    // 9. An account's archived box ticked in its editor, not yet saved.
    step(fixture.base, editAccount(fixture.base, "6100"), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "accountArchived"));
        formShot(*w.drive, folder / "form-state-edit-archived-checked.png");
    });
    // 10. A new account filled in with a code the main bank account has, and the refusal.
    step(fixture.base, newAccount(), [&](FormWindow& w) {
        Drive& drive = *w.drive;
        click(drive, control(drive, "accountCode"), std::nullopt, true);
        ChartDrive::type(drive, QStringLiteral("1010"), true);
        click(drive, control(drive, "accountName"), std::nullopt, true);
        ChartDrive::type(drive, QStringLiteral("Second Mercury"));
        formShot(drive, folder / "form-state-new-filled.png");
        click(drive, control(drive, "editorSave"));
        drive.shotSheet(folder / "alert-duplicate-code.png");
    });
    // 11. The confirmation before deleting an account no entry uses.
    step(fixture.rich, editAccount(fixture.rich, "1050"), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "editorDelete"));
        w.drive->shotSheet(folder / "alert-delete-account.png");
    });
    // 12. The accounts that may take over the receivables job.
    step(fixture.base, editAccount(fixture.base, "1200"), [&](FormWindow& w) {
        click(*w.drive, control(*w.drive, "roleReplacement"));
        w.drive->shotPopover(folder / "popover-editor-role-accounts.png");
    });
    // 13, 14. The rename sheet with a new name, and with another group's name in lower case.
    for (const auto& [name, typed] : std::array<std::pair<std::string_view, const char*>, 2>{
             {{"typed", "Office and tools"}, {"merge", "growth"}}}) {
        step(fixture.base, renameOperations(), [&](FormWindow& w) {
            click(*w.drive, control(*w.drive, "groupName"), std::nullopt, true);
            ChartDrive::type(*w.drive, QString::fromUtf8(typed), true);
            formShot(*w.drive, folder / ("form-state-rename-" + std::string(name) + ".png"));
        });
    }
}

} // namespace kelvo::Snapshot
