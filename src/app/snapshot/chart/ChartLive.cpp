// The live run of the chart of accounts: the page in the states of daily work over the fixture
// books (or, with "--stress", the stress chart books), the as-of popover, the sheets at their
// own size, and two editing rules run for real (adding an account, previewing a role switch).
#include <QSizeF>

#include <cstdio>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/chart/ChartDrive.h"
#include "app/snapshot/chart/ChartShots.h"
#include "app/snapshot/chart/ChartStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/ChartOfAccounts.h"
#include "core/chart/RoleSwitchPreview.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;
using namespace ChartShots;

// One fixed day for the summary lines and both role switch previews, so their figures belong to
// the same date whatever day the run takes place.
const LocalDate liveDate(2026, 12, 31);

// "summary <label>: assets … = liabilities … + equity … (earlier …) + income − expenses … ·
// balanced true": the books' totals on the last day of 2026 and whether they meet.
void summaryCheck(std::string_view label, const Workspace& books) {
    const ChartSummary totals = chartSummary(books, liveDate);
    // The equals and plus signs are fixed text, printed even for books that don't meet. Only the
    // last word, from isBalanced(), tells the result, and a "false" there doesn't stop the run.
    say("summary " + std::string(label) + ": assets " + plain(totals.assets) + " = liabilities " +
        plain(totals.liabilities) + " + equity " + plain(totals.equity) + " (earlier " + plain(totals.earlierYears) +
        ") + income − expenses " + plain(totals.incomeLessExpenses) + " · balanced " +
        (totals.isBalanced() ? "true" : "false"));
}

// One page of the run: "live-" + name, at the window's size, on the tab, with the account of
// `code` selected (none when the map lacks it), the search and archived accounts as given.
struct LivePage {
    // The lists below fill these fields by position, so a new field belongs at the end. For
    // example {"stress-chat", "All", "1020", "", false, true} means the All tab, account 1020
    // selected, no search, archived accounts left out and the chat on.
    std::string name;
    std::string tab = "All";
    // Leaving this empty asks for no selection at all, and the ids are then not consulted. It is a
    // view, so the text behind it must outlive the shot; the callers pass literals.
    std::optional<std::string_view> code;
    std::string query;
    bool showArchived = false;
    bool chat = false;
};

void livePage(const LivePage& shot, const Workspace& books, const std::map<std::string, Uuid>& ids,
              const fs::path& folder) {
    // Holds a pointer to the caller's books, which therefore have to stay alive until the page
    // call below returns. The empty braces are the chart state, filled in field by field next.
    ChartShots::Page made{shot.name, &books, {}, shot.chat, false, std::nullopt};
    made.state.tab = shot.tab;
    if (shot.code) made.state.selectedID = idOf(ids, *shot.code);
    made.state.query = shot.query;
    made.state.showArchived = shot.showArchived;
    // This is the ChartShots function, which writes the picture, not ChartDrive::page, which only
    // returns a view over a store.
    page(made, folder, "live-");
}

// A sheet at its own size into "live-" + name + ".png", then its name on a line.
void sheet(std::string_view name, const Workspace& books, const ChartDrive::FormMaker& make, const fs::path& folder) {
    // The name is reported after the form has been handled, so when a run breaks off, the last
    // name printed is the last sheet that got through.
    form(books, make, folder / ("live-" + std::string(name) + ".png"));
    say("  " + std::string(name));
}

ChartDrive::FormMaker renameSheet(AccountType type, std::string name, std::string typed) {
    // The maker is called later, once a store exists for the form, so it keeps its own copies of
    // the strings instead of references to the parameters.
    return [type, name, typed](AppStore& store, ViewContext&) -> QWidget* {
        auto* sheet = new RenameGroupSheet(store, type, name, {});
        // The new name is set directly, with no window to click or keys to press, unlike the
        // rename steps of the driven stage.
        sheet->setTyped(typed);
        return sheet;
    };
}

ChartDrive::FormMaker roleSwitch(const RoleSwitchPreview& preview) {
    // Copies the preview, because the callers pass one that lives only inside their if statement.
    return [preview](AppStore& store, ViewContext&) -> QWidget* {
        // The confirmation does nothing and answers no, so the sheet would stay.
        return new RoleSwitchSheet(store, preview, [] { return false; }, {});
    };
}

void stressBranch(const fs::path& folder, bool narrow, Clock::time_point start) {
    const ChartStressBooks stress = chartStressBooks();
    summaryCheck("stress", stress.books);
    // A narrow run is just these two pages: it ends here without any sheets and without the
    // closing "done in" line.
    if (narrow) {
        livePage({"stress-narrow-resting"}, stress.books, stress.ids, folder);
        livePage({"stress-narrow-long-name", "All", "1010"}, stress.books, stress.ids, folder);
        return;
    }
    for (const LivePage& shot : std::vector<LivePage>{{"stress-resting"},
                                                     {"stress-long-name", "All", "1010"},
                                                     {"stress-search-kas", "All", std::nullopt, "kas"},
                                                     {"stress-archived-open", "Expenses", "6760"},
                                                     {"stress-chat", "All", "1020", "", false, true}})
        livePage(shot, stress.books, stress.ids, folder);
    // Both lookups may come back empty, and each sheet is then skipped. The check matters because
    // an editor given no account is the new account form, which would end up under the name of an
    // edit picture.
    const std::optional<Account> bank = accountOf(stress.books, "1010");
    const std::optional<Account> receivable = accountOf(stress.books, "1200");
    if (bank) sheet("stress-editor-long-name", stress.books, editor(bank), folder);
    if (receivable) sheet("stress-editor-role", stress.books, editor(receivable), folder);
    // The group's own name is passed as the typed one too, so the sheet shows the long name in
    // both roles.
    if (bank && bank->group)
        sheet("stress-rename-long-group", stress.books, renameSheet(AccountType::asset, *bank->group, *bank->group),
              folder);
    say("done in " + secondsSince(start) + " s");
}

void mainBranch(const fs::path& folder, bool narrow, Clock::time_point start) {
    const ChartFixture fixture = chartBooks();
    const Workspace& rich = fixture.rich;
    summaryCheck("demo", fixture.base);
    summaryCheck("rich", rich);
    // As in the stress run, narrow means pages only, with no popover, sheets or closing time.
    if (narrow) {
        livePage({"narrow-resting"}, rich, fixture.ids, folder);
        livePage({"narrow-mercury", "All", "1010"}, rich, fixture.ids, folder);
        livePage({"narrow-chat-mercury", "All", "1010", "", false, true}, rich, fixture.ids, folder);
        return;
    }
    for (const LivePage& shot : std::vector<LivePage>{{"resting"},
                                                     {"income-archived-hidden", "Income"},
                                                     {"income-archived-shown", "Income", std::nullopt, "", true},
                                                     {"mercury", "All", "1010"},
                                                     {"search-cash", "All", std::nullopt, "cash"},
                                                     {"search-none", "All", std::nullopt, "zebra"}})
        livePage(shot, rich, fixture.ids, folder);

    // The as-of popover of the page, opened by a click on its title.
    {
        // Declared before the drive so that it is destroyed after it: the window's page works over
        // this store.
        const std::unique_ptr<AppStore> store = chartStore(rich, false, false);
        Drive drive(ChartDrive::page(*store, ChartState{}), windowPoints());
        const auto open = [&] {
            if (auto* picker = qobject_cast<AsOfPicker*>(ChartDrive::control(drive, "chartAsOf")))
                ChartDrive::click(drive, picker->titleButton());
        };
        open();
        // Clicks the title a second time only if the first click left no popover open.
        if (!drive.popover()) open();
        drive.shotPopover(folder / "live-popover-asof.png");
        drive.close();
        say("  popover-asof");
    }

    for (const LivePage& shot : std::vector<LivePage>{{"wise", "All", "1020"},
                                                     {"receivable-gap", "All", "1200"},
                                                     {"software", "Expenses", "6100"},
                                                     {"archived-open", "Income", "4200"},
                                                     {"equity", "Equity"},
                                                     {"card", "All", "2200"},
                                                     {"unused", "All", "1050"},
                                                     {"chat", "All", "1010", "", false, true}})
        livePage(shot, rich, fixture.ids, folder);
    // The empty id map is enough here, since this page names no account to select.
    livePage({"new-books"}, fixture.starter, {}, folder);

    sheet("editor-new", rich, editor(std::nullopt), folder);
    sheet("editor-new-in-group", rich, editor(std::nullopt, AccountType::asset, "Cash and bank"), folder);
    for (const auto& [name, code] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"editor-edit", "6100"}, {"editor-role", "1200"}, {"editor-archived", "4200"}, {"editor-bank", "1010"}})
        sheet(name, rich, editor(accountOf(rich, code)), folder);

    // A second receivables account, to which the job may move.
    Workspace switching = rich;
    // Added to the copy only, so the pages and the other sheets, which use the rich books, never
    // show account 1250.
    Account trade;
    trade.id = Uuid::random();
    trade.code = "1250";
    trade.name = "Trade Receivables";
    trade.type = AccountType::asset;
    trade.group = "Current assets";
    try {
        // An exception from saving is reported with its text and the run carries on with the
        // remaining sheets.
        save(switching, trade);
    } catch (const std::exception& error) {
        say(std::string("couldn't add 1250: ") + error.what());
    }
    if (const std::optional<Account> from = accountOf(rich, "1200")) {
        // Without a preview there is neither a figures line nor a sheet. The account is read from
        // the rich books, but the switch is worked out on the copy, where the target 1250 was
        // added.
        if (const std::optional<RoleSwitchPreview> preview =
                roleSwitchPreview(switching, AccountRole::receivable, *from, trade.id, liveDate)) {
            say("role switch: " + std::to_string(preview->openDocuments) + " open · " + plain(preview->openAmount));
            sheet("role-switch-receivable", switching, roleSwitch(*preview), folder);
        }
    }
    const std::optional<Account> exchange = accountOf(switching, "7900");
    const std::optional<Account> fees = accountOf(switching, "6800");
    if (exchange && fees) {
        // The same preview for another role, moving it from 7900 to 6800, two accounts looked up
        // in the books, so nothing has to be added first.
        if (const std::optional<RoleSwitchPreview> preview =
                roleSwitchPreview(switching, AccountRole::exchange, *exchange, fees->id, liveDate))
            sheet("role-switch-exchange", switching, roleSwitch(*preview), folder);
    }

    sheet("rename-group", rich, renameSheet(AccountType::expense, "Operations", "Office and tools"), folder);
    // Typed in lower case, while the merge sheet below names its target "People".
    sheet("rename-group-merge", rich, renameSheet(AccountType::expense, "Operations", "people"), folder);
    sheet("merge-group", rich,
          [](AppStore& store, ViewContext&) -> QWidget* {
              auto* merge = new MergeGroupSheet(store, AccountType::expense, "Operations", {});
              merge->setTarget(std::string("People"));
              return merge;
          },
          folder);
    say("done in " + secondsSince(start) + " s");
}

} // namespace

void renderChartLive(const fs::path& folder) {
    // Turns off buffering before the first line is printed, so progress shows at once even when
    // the output goes to a pipe or file, and isn't lost if the run dies.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Taken before either branch builds its books, so the closing time includes that work.
    const Clock::time_point start = Clock::now();
    // A width of 1199 takes the short narrow run, 1200 the full one.
    const bool narrow = windowSize().width < 1200;
    if (usesStress()) stressBranch(folder, narrow, start);
    else mainBranch(folder, narrow, start);
}

} // namespace kelvo::Snapshot
