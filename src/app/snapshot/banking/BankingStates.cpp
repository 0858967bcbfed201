/*
 * Takes the shots of the banking page and of the account, entry and import forms that go with it,
 * as PNG files. There are three entry points: the full set over the fixture books, a stress set
 * over large books, and a "live" set that does either by an option. Page shots each get a store of
 * their own from bankingStore, with the selection written into BankingState before the window is
 * built. Still forms go through render, while states that need a click go through Drive, which
 * opens the widget, acts on it, shoots and closes. Widgets hold references to their store, so a
 * store has to outlive the widget made over it.
 */
#include "app/snapshot/banking/BankingStates.h"

#include <QSizeF>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/l10n/Tr.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/BankingState.h"
#include "app/store/state/EntryState.h"
#include "app/views/banking/BankAccountSheet.h"
#include "app/views/banking/BankImportSettings.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/banking/StatementImport.h"
#include "app/views/banking/model/ImportResult.h"
#include "app/views/chart/AccountEditor.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementColumns.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// One page shot. `books` is borrowed and has to outlive the shot, `key` is an account code looked
// up in the fixture's ids, and without `key` nothing is selected. Without `size` the shot takes
// the window's size.
struct PageShot {
    std::string_view name;
    const Workspace* books;
    std::optional<std::string_view> key;
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
};

// Builds the store, selects the account, renders the whole window and prints the time taken. The
// time covers making the store as well as rendering, since the clock starts first.
void pageShot(const PageShot& shot, const BankingFixture& fixture, const std::filesystem::path& folder,
              std::string_view prefix) {
    const Clock::time_point start = Clock::now();
    const std::optional<Uuid> selected = shot.key ? fixture.id(*shot.key) : std::nullopt;
    const std::unique_ptr<AppStore> shotStore = bankingStore(*shot.books, shot.chat, shot.folded);
    // Written even when there is no selection, so the shot doesn't depend on what a new store
    // starts with.
    shotStore->editState<BankingState>([&](BankingState& state) { state.selectedID = selected; });
    const SnapshotSize window = windowSize();
    render(rootView(*shotStore), shot.size.value_or(QSizeF(window.width, window.height)),
           folder / (std::string(prefix) + std::string(shot.name) + ".png"));
    say("  " + std::string(shot.name) + ": " + secondsSince(start) + " s");
}

// Prints the currency positions on the last day of 2026, the date the fixture revalues at, so the
// numbers can be held against the shots.
void positionsLine(const Workspace& base) {
    const AnalyticsBooks analytics(base);
    std::ostringstream line;
    line << "positions: ";
    bool first = true;
    for (const CurrencyPosition& position : currencyPositions(analytics, LocalDate(2026, 12, 31))) {
        // Unrealized is the current value less the booked one: 108 against 100 prints 8. A
        // position without a current value counts as its booked value and so prints a difference
        // of zero.
        line << (first ? "" : " | ") << position.account.code << ' ' << position.currency.rawValue() << " native "
             << position.native.toString() << " unrealized " << (position.current.value_or(position.booked) - position.booked).toString();
        first = false;
    }
    say(line.str());
}

} // namespace

// Builds a store on the banking page in a known state: sidebar and chat as asked and no entry
// selected. The caller owns it and adds the selected account itself.
std::unique_ptr<AppStore> bankingStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> shotStore = store(books);
    // There is no setter in use here, just a flip, so the state is compared first.
    if (shotStore->isSidebarCollapsed() != folded) shotStore->toggleSidebar(false);
    shotStore->setScreen(Screen::banking);
    shotStore->setChatOpen(chat);
    shotStore->setSelectedEntryID(std::nullopt);
    return shotStore;
}

// Prints the accounts and positions, then takes the pages, the sheets and the driven shots, in
// that order. A narrow window gets page shots alone, with "narrow-" before their names so they can
// lie beside the wide ones.
void renderBankingStates(const std::filesystem::path& folder) {
    // Without a buffer, progress written to stdout shows at once and isn't lost if a later shot
    // ends the process.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const BankingFixture fixture = bankingBooks();
    // Leaves out the pages and the still sheets. It is checked before the narrow case, so the
    // driven shots can be taken at any width.
    if (arguments().has("--driven-only")) {
        renderBankingDriven(folder, fixture);
        return;
    }
    for (const auto& [code, id] : fixture.ids) {
        // The mark stays for a code whose id the demo books don't have. That is so for the reserve
        // 1030, which was made with a new id for one variant.
        std::string name = "?";
        for (const Account& account : fixture.base.accounts) {
            if (account.id == id) name = account.name;
        }
        say(code + " → " + name);
    }
    positionsLine(fixture.base);

    const Workspace* base = &fixture.base;
    // These four are taken at both widths, hence the prefix.
    for (const PageShot& shot : {PageShot{"resting", base, std::nullopt}, PageShot{"selected-mercury", base, "1010"},
                                 PageShot{"selected-wise", base, "1020"}, PageShot{"selected-amex", base, "2200"}})
        pageShot(shot, fixture, folder, prefix);
    if (narrow) {
        for (const PageShot& shot : {PageShot{"selected-wise", base, "1020"},
                                     PageShot{"chat-folded", base, "1020", true, true},
                                     PageShot{"empty-no-banks", &fixture.noBanks, std::nullopt}})
            pageShot(shot, fixture, folder, prefix);
        return;
    }
    // Wide windows alone get this far, so the prefix is empty. Most shots pair a variant of the
    // books with the account it changes; "chat-folded" asks for 1280 by 900 whatever the window's
    // size.
    for (const PageShot& shot : {
             PageShot{"selected-wise-no-rate", &fixture.noRate, "1020"},
             PageShot{"revalued-selected-wise", &fixture.revalued, "1020"},
             PageShot{"never-used", &fixture.neverUsed, std::nullopt},
             PageShot{"never-used-selected", &fixture.neverUsed, "1030"},
             PageShot{"single-currency", &fixture.singleCurrency, std::nullopt},
             PageShot{"chat", base, std::nullopt, true},
             PageShot{"chat-selected", base, "1020", true},
             PageShot{"chat-folded", base, "1020", true, true, QSizeF(1280, 900)},
             PageShot{"empty-no-banks", &fixture.noBanks, std::nullopt},
             PageShot{"empty-books", &fixture.starter, std::nullopt},
         })
        pageShot(shot, fixture, folder, "");
    renderBankingSheets(folder, fixture);
    renderBankingDriven(folder, fixture);
    say("done in " + secondsSince(start) + " s");
}

// Shoots the forms without a click. The account and entry forms share one store, as they are just
// built and drawn; each import shot has its own.
void renderBankingSheets(const std::filesystem::path& folder, const BankingFixture& fixture) {
    const std::unique_ptr<AppStore> formStore = bankingStore(fixture.base);
    // Returns a copy of the account, or none when no account has the code. A form would then be
    // built without an account, just as the new-account ones are.
    const auto byCode = [](const Workspace& books, std::string_view code) -> std::optional<Account> {
        for (const Account& account : books.accounts)
            if (account.code == code) return account;
        return std::nullopt;
    };

    // The chart's account editor on money accounts.
    struct Form {
        std::string_view file;
        std::optional<Account> account;
        AccountType type = AccountType::expense;
        std::optional<std::string> group;
        // Works as a switch and isn't read through: null means the store of the demo books,
        // anything else the store with the reserve account.
        const Workspace* books = nullptr;
        bool isBank = false;
    };
    const std::unique_ptr<AppStore> neverStore = bankingStore(fixture.neverUsed);
    // The first two forms differ just in the last value, which tells the editor whether the new
    // account is a money account.
    for (const Form& form : {Form{"form-account-new.png", std::nullopt, AccountType::asset, "Current assets", nullptr, true},
                             Form{"form-account-new-sheet-from-chart.png", std::nullopt, AccountType::asset, "Current assets"},
                             Form{"form-account-edit-mercury.png", byCode(fixture.base, "1010")},
                             Form{"form-account-edit-wise.png", byCode(fixture.base, "1020")},
                             Form{"form-account-edit-amex.png", byCode(fixture.base, "2200")},
                             Form{"form-account-edit-never-used.png", byCode(fixture.neverUsed, "1030"),
                                  AccountType::expense, std::nullopt, &fixture.neverUsed}}) {
        AppStore& shotStore = form.books ? *neverStore : *formStore;
        // The copy lets the factory below own its values and not refer to the loop's form.
        const Form shown = form;
        render([&shotStore, shown](ViewContext& context) -> QWidget* {
                   return new AccountEditor(shotStore, context, shown.account, shown.type, shown.group, shown.isBank, {});
               },
               std::nullopt, folder / std::string(form.file));
    }

    // The entry editor on a new transaction, from an account and from nowhere.
    render(editorView(*formStore, sheets::NewEntry{TransactionKind::moneyOut, fixture.id("1020")}), std::nullopt,
           folder / "form-new-transaction-from-account.png");
    // Takes the kind from the store's own state, where the shot before names money out and an
    // account.
    render(editorView(*formStore, sheets::NewEntry{formStore->state<EntryState>().lastTransactionKind, std::nullopt}),
           std::nullopt, folder / "form-new-transaction-no-account.png");

    // The import sheet in its steps.
    Workspace ruleBooks = fixture.base;
    // Looks for the account the rule should book to. If the books have no 6300, they keep the
    // rules they came with and the shots below are still taken.
    if (const std::optional<Account> ads = byCode(fixture.base, "6300")) {
        // Emptied first, so the one rule added is the only one. "LINKEDIN" meets the statement
        // line "LINKEDIN *ADS 7721" of the standard statement.
        ruleBooks.importRules = {};
        ruleBooks.importRules.append(ImportRule{Uuid::random(), "LINKEDIN", ads->id, std::nullopt, 4});
    }
    // The bank import settings with the rule books' rule and the editor row open.
    {
        const std::unique_ptr<AppStore> rulesStore = bankingStore(ruleBooks);
        AppStore& settingsStore = *rulesStore;
        render([&settingsStore](ViewContext& context) -> QWidget* {
                   auto* settings = new BankImportSettings(settingsStore, context, ImportRulesModel::Draft{});
                   // The widget is drawn alone and not inside a sheet, so it gets its margins
                   // here.
                   settings->setContentsMargins(24, 24, 24, 24);
                   return settings;
               },
               QSizeF(760, 620), folder / "form-bank-import-settings.png");
    }
    // One import shot: the statement's kind, the books, the code of the account it is for, and
    // whether to open on the review step or on the columns. Without `bank` the statement names no
    // account.
    struct Import {
        std::string_view file;
        std::string_view kind;
        const Workspace* books;
        std::optional<std::string_view> bank;
        bool review;
    };
    // The last shot repeats "import-review.png" over the books with the rule, so the two differ by
    // what the rule does. Ids from the fixture hold there too, because those books are a copy of
    // the demo books.
    for (const Import& shot : {Import{"import-columns.png", "standard", &fixture.base, "1010", false},
                               Import{"import-review.png", "standard", &fixture.base, "1010", true},
                               Import{"import-columns-us-dates-mismatch.png", "us-dates", &fixture.base, "1010", false},
                               Import{"import-columns-split-in-out.png", "split", &fixture.base, "1020", false},
                               Import{"import-review-split-in-out.png", "split", &fixture.base, "1020", true},
                               Import{"import-columns-not-recognised.png", "unknown", &fixture.base, "1010", false},
                               Import{"import-columns-wide-8.png", "wide", &fixture.base, "1020", false},
                               Import{"import-columns-no-bank.png", "standard", &fixture.base, std::nullopt, false},
                               Import{"import-review-with-rule.png", "standard", &ruleBooks, "1010", true}}) {
        // Statement and store are made over the same books, so the entries copied into the
        // statement are also in the books the sheet compares it with.
        const StatementFile statement = bankingStatement(shot.kind, *shot.books, shot.bank ? fixture.id(*shot.bank) : std::nullopt);
        const std::unique_ptr<AppStore> shotStore = bankingStore(*shot.books);
        AppStore& sheetStore = *shotStore;
        const bool review = shot.review;
        render([&sheetStore, statement, review](ViewContext& context) -> QWidget* {
                   return new ImportStatementSheet(sheetStore, context, statement, sheetStore.workspace(), review,
                                                   std::nullopt, {});
               },
               std::nullopt, folder / std::string(shot.file));
    }
}
// Takes the states that need an action: open popovers, prompts, edited review lines and the
// results of an import and a revaluation. Nearly every case has a store of its own, so what one
// posts or opens can't show up in the next.
void renderBankingDriven(const std::filesystem::path& folder, const BankingFixture& fixture) {
    const SnapshotSize window = windowSize();
    // From here on the name means this size and hides the function called on the line above.
    const QSizeF windowSize(window.width, window.height);
    // A money account in the reporting currency that is in no books. The editor gets it as its
    // account, so the popovers open over a form with its type, group and currency filled in.
    Account unsaved;
    unsaved.id = Uuid::random();
    unsaved.type = AccountType::asset;
    unsaved.group = "Current assets";
    unsaved.isBank = true;
    unsaved.currencies = {fixture.base.reporting};

    // The account form's popovers.
    for (const auto& [name, control] : {std::pair<std::string_view, std::string_view>{"popover-account-type", "accountType"},
                                        {"popover-account-group", "accountGroup"},
                                        {"popover-account-currency", "addCurrency"}}) {
        // Declared before the drive, so it is destroyed after it and the editor's reference to the
        // store holds to the end.
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        AppStore& formStore = *shotStore;
        Drive drive([&formStore, unsaved](ViewContext& context) -> QWidget* {
            return new AccountEditor(formStore, context, unsaved, AccountType::expense, std::nullopt, false, {});
        });
        drive.click(control);
        drive.shotPopover(folder / (std::string(name) + ".png"));
        drive.close();
    }

    // The delete prompt of an account nothing uses, over the window.
    {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.neverUsed);
        std::optional<Account> reserve;
        for (const Account& account : fixture.neverUsed.accounts)
            if (account.code == "1030") reserve = account;
        // Set before the window is built, so the window comes up with the sheet open and its
        // delete button is there to be clicked.
        shotStore->setSheet(EditorSheet{sheets::BankAccount{reserve}});
        Drive drive(rootView(*shotStore), windowSize);
        drive.click("sheetDelete");
        drive.shotSheet(folder / "alert-delete-account.png");
        drive.close();
    }

    // Makes the function that builds an import sheet. The statement is copied into it because it
    // is called after this one has returned; the store is held by reference and has to live on.
    const auto importSheet = [&](AppStore& sheetStore, StatementFile statement, bool review) {
        return [&sheetStore, statement, review](ViewContext& context) -> QWidget* {
            return new ImportStatementSheet(sheetStore, context, statement, sheetStore.workspace(), review, std::nullopt, {});
        };
    };
    // Makes a new statement at each call, with a new id, so two drives don't share one.
    const auto standard = [&] { return bankingStatement("standard", fixture.base, fixture.id("1010")); };

    // The import sheet's popovers: the money account on the file step, then the columns step's.
    for (const auto& [name, control, columns] :
         {std::tuple<std::string_view, std::string_view, bool>{"popover-import-bank", "importBank", false},
          {"popover-import-column-role", "importRole:0", true},
          {"popover-import-date-order", "importDateOrder", true},
          {"popover-import-signs", "importSigns", true}}) {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        StatementFile statement = standard();
        // A statement without a table is what opens the sheet on its file step. It still names
        // account 1010, so the picker has a choice to show.
        if (!columns) statement = StatementFile{Uuid::random(), {}, std::nullopt, fixture.id("1010")};
        Drive drive(importSheet(*shotStore, statement, false));
        drive.click(control);
        drive.shotPopover(folder / (std::string(name) + ".png"));
        drive.close();
    }

    // The review step: its pickers, a changed category, lines unticked.
    const auto reviewDrive = [&](AppStore& sheetStore) { return std::make_unique<Drive>(importSheet(sheetStore, standard(), true)); };
    // Gives null when the drive's host is no import sheet, so each use checks it first and the
    // shot is taken either way.
    const auto sheetOf = [](Drive& drive) { return qobject_cast<ImportStatementSheet*>(drive.host()); };
    for (const auto& [name, cell] :
         {std::pair<std::string_view, ImportReviewList::Cell>{"popover-import-category", ImportReviewList::Cell::category},
          {"popover-import-contact", ImportReviewList::Cell::contact}}) {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        const std::unique_ptr<Drive> drive = reviewDrive(*shotStore);
        // Opens the picker of row 1 directly on the list and not by a click on a named control;
        // the settling after it lets the popover come up before the shot.
        if (ImportStatementSheet* sheet = sheetOf(*drive); sheet && sheet->reviewList()) sheet->reviewList()->openPicker(1, cell);
        drive->settle(8);
        drive->shotPopover(folder / (std::string(name) + ".png"));
        drive->close();
    }
    {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        const std::unique_ptr<Drive> drive = reviewDrive(*shotStore);
        if (ImportStatementSheet* sheet = sheetOf(*drive)) {
            // The first line without a category gets one picked by hand: the rule line shows.
            std::optional<Uuid> expense;
            // Takes the first expense account in use. The test on `expense` keeps later accounts
            // from replacing it.
            for (const Account& account : shotStore->workspace().accounts)
                if (!expense && account.type == AccountType::expense && !account.isArchived) expense = account.id;
            for (std::size_t i = 0; i < sheet->candidates().size(); ++i) {
                // Choices are kept by the line's row in the file, while editRow takes the place in
                // the candidate list, so the two numbers are not interchangeable. A candidate
                // without a choice is passed over.
                const auto found = sheet->rows().find(sheet->candidates()[i].line.row);
                if (found != sheet->rows().end() && found->second.include && !found->second.accountID) {
                    sheet->editRow(i, [expense](ImportReview::RowChoice& choice) { choice.accountID = expense; });
                    // One line is enough for this shot, so the search ends at the first one
                    // edited.
                    break;
                }
            }
        }
        drive->shot(folder / "import-review-category-changed.png");
        drive->close();
    }
    for (const auto& [name, all] : {std::pair<std::string_view, bool>{"import-review-row-unticked", false},
                                    {"import-review-all-unticked", true}}) {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        const std::unique_ptr<Drive> drive = reviewDrive(*shotStore);
        if (ImportStatementSheet* sheet = sheetOf(*drive)) {
            // With `all` it runs over every candidate; otherwise from 1 to below 2, so just the
            // second is unticked. The standard statement has seven fixed lines, which leaves a
            // second one to untick.
            for (std::size_t i = all ? 0 : 1; i < (all ? sheet->candidates().size() : std::size_t{2}); ++i)
                sheet->editRow(i, [](ImportReview::RowChoice& choice) { choice.include = false; });
        }
        drive->shot(folder / (std::string(name) + ".png"));
        drive->close();
    }
    {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        Drive drive(importSheet(*shotStore, standard(), false));
        drive.click("importHasHeader");
        // The header row read as a line adds a sample to every column and the skipped-row
        // warning: the sheet grows to them, as the window's layer lets it.
        drive.settle(1);
        drive.window().refit();
        drive.shot(folder / "import-columns-no-header.png");
        drive.close();
    }

    // The problems of reading a file, as the window shows them.
    for (const StatementProblem& problem : {StatementProblem::empty(), StatementProblem::unreadable()}) {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        Drive drive(rootView(*shotStore), windowSize);
        // Set once the window is up, unlike the sheet above, so the drive settles before the shot
        // to let the alert appear.
        shotStore->setAlert(AlertMessage{Uuid::random(), kelvo::tr(problem.title), kelvo::tr(problem.message)});
        drive.settle(8);
        // The name is chosen by comparing titles. The two problems have to keep different titles,
        // or both shots would go to alert-empty-file.png.
        drive.shotSheet(folder / (problem.title == StatementProblem::empty().title ? "alert-empty-file.png"
                                                                                    : "alert-unreadable-file.png"));
        drive.close();
    }

    // An import posted from the review: the sheet tells its result itself, so the shot is taken
    // while the sheet still shows it.
    {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        // Taken before the click, so the line printed below gives the entries this import added
        // and not the total.
        const std::size_t before = shotStore->workspace().entries.size();
        const std::unique_ptr<Drive> drive = reviewDrive(*shotStore);
        // The count and the result are read right after this, so both rely on the import being
        // done when the click returns.
        drive->click("importFinish");
        const ImportStatementSheet* sheet = sheetOf(*drive);
        say("import added " + std::to_string(shotStore->workspace().entries.size() - before) + " entries · " +
            (sheet && sheet->result() ? "result shown" : "no result"));
        // The result step is smaller than the review: the shot takes the sheet's new size.
        drive->window().refit();
        drive->shot(folder / "result-import-toast.png");
        drive->close();
    }
    // The revaluation of the multi-currency account booked from its panel.
    {
        const std::unique_ptr<AppStore> shotStore = bankingStore(fixture.base);
        // The button clicked below is in the panel of the selected account, so the selection has
        // to be there before the window is built.
        shotStore->editState<BankingState>([&](BankingState& state) { state.selectedID = fixture.id("1020"); });
        // The toast lives with the window that shows it: the shot is taken before it closes.
        Drive drive(rootView(*shotStore), windowSize);
        drive.click("bookRevaluation");
        int revaluations = 0;
        // Counts by the start of the memo over all entries, so revaluations already in the demo
        // books are counted too. The text has to match the memo a revaluation is booked with.
        for (const JournalEntry& entry : shotStore->workspace().entries)
            if (entry.memo.starts_with("Month-end revaluation")) ++revaluations;
        say("revaluation entries: " + std::to_string(revaluations) + " · toast " +
            (shotStore->toast() ? shotStore->toast()->text.toStdString() : std::string("none")));
        // Clears any selected entry, so the shot shows the account's panel and the toast.
        shotStore->setSelectedEntryID(std::nullopt);
        drive.shot(folder / "result-revaluation-toast.png");
        drive.close();
    }
}

namespace {

// The money accounts of the books, not archived, by code as text, stably.
std::vector<const Account*> bankList(const Workspace& books) {
    std::vector<const Account*> list;
    for (const Account& account : books.accounts)
        if (account.isBank && !account.isArchived) list.push_back(&account);
    std::stable_sort(list.begin(), list.end(), [](const Account* a, const Account* b) { return a->code < b->code; });
    return list;
}

// Null when the list has no such code, which is also the case for an archived account. Page shots
// then show no selection, and the form shots are skipped.
const Account* bankWithCode(const std::vector<const Account*>& list, std::string_view code) {
    for (const Account* account : list)
        if (account->code == code) return account;
    return nullptr;
}

// Like pageShot, but for books without a fixture: the account to select comes as a pointer and the
// file name is given whole. A null `select` clears the selection.
void stressPage(const Workspace& books, const std::filesystem::path& file, std::string_view label, const Account* select,
                bool chat, bool folded, std::optional<QSizeF> size = std::nullopt) {
    const Clock::time_point start = Clock::now();
    const std::unique_ptr<AppStore> shotStore = bankingStore(books, chat, folded);
    shotStore->editState<BankingState>([&](BankingState& state) {
        state.selectedID = select ? std::optional<Uuid>(select->id) : std::nullopt;
    });
    const SnapshotSize window = windowSize();
    render(rootView(*shotStore), size.value_or(QSizeF(window.width, window.height)), file);
    say("  " + std::string(label) + ": " + secondsSince(start) + " s");
}

} // namespace

// Prints what the large books hold, then takes the pages and, in a wide window, the account and
// import forms with long names and a long statement.
void renderBankingStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    // Kept for the whole run, because the account pointers below lead into these books.
    const Workspace books = SampleData::stress();
    printStressSummary(books);
    const std::vector<const Account*> list = bankList(books);
    for (const Account* account : list) {
        std::string codes;
        // Joins the codes with a slash and none in front: USD and SGD give "USD/SGD".
        for (const CurrencyCode& code : account->currencies) codes += (codes.empty() ? "" : "/") + code.rawValue();
        // Cut at 40 characters, never inside one: the names carry "·" and accents.
        say(account->code + " " + UnicodeText::prefixCharacters(account->name, 40) + " · " +
            std::string(enumName(account->type)) + " · " + codes);
    }
    // The prefix goes into the file name alone, while the printed label stays the same at both
    // widths.
    const auto page = [&](std::string_view name, std::optional<std::string_view> code, bool chat, bool folded) {
        stressPage(books, folder / (prefix + std::string(name) + ".png"), name, code ? bankWithCode(list, *code) : nullptr,
                   chat, folded);
    };
    // A narrow run ends here: it repeats the main pages and leaves out the forms.
    if (narrow) {
        page("resting", std::nullopt, false, false);
        page("selected-mandiri", "1010", false, false);
        page("selected-wise-three-currencies", "1020", false, false);
        page("selected-card", "2200", false, false);
        page("chat-folded", "1020", true, true);
        return;
    }
    page("resting", std::nullopt, false, false);
    page("selected-mandiri", "1010", false, false);
    page("selected-wise-three-currencies", "1020", false, false);
    page("selected-never-used", "1030", false, false);
    page("selected-card", "2200", false, false);
    page("chat-selected", "1020", true, false);

    // One store serves all the forms below. It is a plain one without a screen chosen, as no page
    // is drawn over it.
    const std::unique_ptr<AppStore> formsStore = store(books);
    AppStore& forms = *formsStore;
    // A money account outside the books, in their reporting currency, so the form for a new
    // account opens filled in.
    Account blank;
    blank.id = Uuid::random();
    blank.type = AccountType::asset;
    blank.group = "Current assets";
    blank.isBank = true;
    blank.currencies = {books.reporting};
    // The account is copied into the factory, so the form doesn't depend on the pointer it was
    // found by.
    const auto accountForm = [&](std::string_view name, const Account& account) {
        render([&forms, account](ViewContext& context) -> QWidget* {
                   return new AccountEditor(forms, context, account, AccountType::expense, std::nullopt, false, {});
               },
               std::nullopt, folder / ("form-" + std::string(name) + ".png"));
    };
    accountForm("account-new", blank);
    // Each form is taken just when its code is found, so a change to the stress books costs that
    // shot and not the run.
    if (const Account* a = bankWithCode(list, "1010")) accountForm("account-edit-mandiri-long-name", *a);
    if (const Account* a = bankWithCode(list, "1020")) accountForm("account-edit-wise-three-currencies", *a);
    if (const Account* a = bankWithCode(list, "1030")) accountForm("account-edit-never-used", *a);
    const auto importForm = [&](std::string_view name, const StatementFile& statement, bool review) {
        render([&forms, statement, review](ViewContext& context) -> QWidget* {
                   return new ImportStatementSheet(forms, context, statement, forms.workspace(), review, std::nullopt, {});
               },
               std::nullopt, folder / ("form-" + std::string(name) + ".png"));
    };
    if (const Account* mandiri = bankWithCode(list, "1010")) {
        // One statement for both steps, so the columns and the review show the same lines.
        const StatementFile statement = stressStatement(books, *mandiri);
        importForm("import-columns-long-statement", statement, false);
        importForm("import-review-long-statement", statement, true);
    }
    // The same long rupiah lines, now for an account that holds several currencies.
    if (const Account* wise = bankWithCode(list, "1020")) importForm("import-columns-multi-currency-account", stressStatement(books, *wise), false);
    if (const Account* mandiri = bankWithCode(list, "1010")) {
        const StatementFile statement = stressStatement(books, *mandiri);
        Drive drive([&forms, statement](ViewContext& context) -> QWidget* {
            // Keeps the statement's id and account and drops its name and table, which puts the
            // sheet back on the file step where the account is chosen.
            return new ImportStatementSheet(forms, context, StatementFile{statement.id, {}, std::nullopt, statement.bankID},
                                            forms.workspace(), false, std::nullopt, {});
        });
        drive.click("importBank");
        drive.shotPopover(folder / "popover-import-bank.png");
        drive.close();
    }
    say("done in " + secondsSince(start) + " s");
}

// Takes its shots over the stress books or over the fixture, by the stress option, under names
// that start with "live-". The fixture run ends with an import through the store and a shot of its
// result.
void renderBankingLive(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    if (usesStress()) {
        const Workspace books = SampleData::stress();
        const std::vector<const Account*> list = bankList(books);
        const auto page = [&](std::string_view file, std::string_view label, std::optional<std::string_view> code, bool chat) {
            // The sidebar stays open in all of these shots, also with the chat open.
            stressPage(books, folder / std::string(file), label, code ? bankWithCode(list, *code) : nullptr, chat, false);
        };
        if (narrow) {
            page("live-stress-narrow-resting.png", "stress-narrow-resting", std::nullopt, false);
            // Selects account 1010, the one whose edit and import sheets are shot in the wide run
            // below.
            page("live-stress-narrow-chat-wise.png", "stress-narrow-chat-wise", "1010", true);
            return;
        }
        page("live-stress-resting.png", "stress-resting", std::nullopt, false);
        page("live-stress-wise.png", "stress-wise", "1010", false);
        page("live-stress-card.png", "stress-card", "2200", false);
        if (const Account* mandiri = bankWithCode(list, "1010")) {
            const std::unique_ptr<AppStore> sheetStore = bankingStore(books);
            AppStore& forms = *sheetStore;
            // Copied, so the factory owns the account it edits.
            const Account account = *mandiri;
            render([&forms, account](ViewContext& context) -> QWidget* { return new BankAccountSheet(forms, context, account, {}); },
                   std::nullopt, folder / "live-stress-edit-long-name.png");
            say("  stress-edit-long-name");
            const StatementFile statement = stressStatement(books, account);
            for (const auto& [name, review] : {std::pair<std::string_view, bool>{"stress-import-columns", false},
                                               {"stress-import-review", true}}) {
                // `review` is a structured binding, which C++ before C++20 doesn't let a lambda
                // capture by name, so it is copied into a capture of its own.
                render([&forms, statement, review = review](ViewContext& context) -> QWidget* {
                           return new ImportStatementSheet(forms, context, statement, forms.workspace(), review,
                                                           std::nullopt, {});
                       },
                       std::nullopt, folder / ("live-" + std::string(name) + ".png"));
                say("  " + std::string(name));
            }
        }
        say("done in " + secondsSince(start) + " s");
        return;
    }
    const BankingFixture fixture = bankingBooks();
    // The code is looked up in the fixture's ids whichever books are passed. That works for the
    // variants because they are copies of the demo books with the same account ids.
    const auto page = [&](std::string_view file, std::string_view label, const Workspace& books,
                          std::optional<std::string_view> key, bool chat) {
        const Clock::time_point shotStart = Clock::now();
        const std::unique_ptr<AppStore> shotStore = bankingStore(books, chat, false);
        shotStore->editState<BankingState>([&](BankingState& state) { state.selectedID = key ? fixture.id(*key) : std::nullopt; });
        const SnapshotSize window = windowSize();
        render(rootView(*shotStore), QSizeF(window.width, window.height), folder / std::string(file));
        say("  " + std::string(label) + ": " + secondsSince(shotStart) + " s");
    };
    if (narrow) {
        page("live-narrow-resting.png", "narrow-resting", fixture.base, std::nullopt, false);
        page("live-narrow-wise.png", "narrow-wise", fixture.base, "1020", false);
        page("live-narrow-chat-wise.png", "narrow-chat-wise", fixture.base, "1020", true);
        return;
    }
    // Revalues account 1020 alone, where the fixture's own revalued books do it for every foreign
    // balance. If the books refuse, the shot is taken over the unchanged demo books.
    Workspace revalued = fixture.base;
    try {
        (void)bookRevaluation(revalued, LocalDate(2026, 12, 31), fixture.id("1020"));
    } catch (const std::exception& error) {
        revalued = fixture.base;
        say(std::string("couldn't revalue: ") + error.what());
    }
    page("live-resting.png", "resting", fixture.base, std::nullopt, false);
    page("live-wise.png", "wise", fixture.base, "1020", false);
    page("live-no-rate.png", "no-rate", fixture.noRate, "1020", false);
    page("live-revalued.png", "revalued", revalued, "1020", false);
    page("live-card.png", "card", fixture.base, "2200", false);
    page("live-empty.png", "empty", fixture.noBanks, std::nullopt, false);
    page("live-chat-wise.png", "chat-wise", fixture.base, "1020", true);

    const std::unique_ptr<AppStore> sheetStore = bankingStore(fixture.base);
    AppStore& forms = *sheetStore;
    // Renders one form at its own size and prints its name once the file is done. `make` is taken
    // by value and moved on, so a caller can pass a lambda straight in.
    const auto sheet = [&](std::string_view name, std::function<QWidget*(ViewContext&)> make) {
        render(std::move(make), std::nullopt, folder / ("live-" + std::string(name) + ".png"));
        say("  " + std::string(name));
    };
    sheet("sheet-new-account", [&forms](ViewContext& context) -> QWidget* {
        return new BankAccountSheet(forms, context, std::nullopt, {});
    });
    std::optional<Account> wise;
    for (const Account& account : fixture.base.accounts)
        if (std::optional<Uuid>(account.id) == fixture.id("1020")) wise = account;
    if (wise) {
        sheet("sheet-edit-wise", [&forms, account = *wise](ViewContext& context) -> QWidget* {
            return new BankAccountSheet(forms, context, account, {});
        });
    }
    // Moves the statement into the function it returns, which then owns it for as long as render
    // keeps it. The forms store is held by reference and is declared above.
    const auto importSheet = [&forms](StatementFile statement, bool review) {
        return [&forms, statement = std::move(statement), review](ViewContext& context) -> QWidget* {
            return new ImportStatementSheet(forms, context, statement, forms.workspace(), review, std::nullopt, {});
        };
    };
    // Has an account but no table, which opens the sheet on its file step.
    sheet("import-file", importSheet(StatementFile{Uuid::random(), {}, std::nullopt, fixture.id("1010")}, false));
    sheet("import-columns", importSheet(bankingStatement("standard", fixture.base, fixture.id("1010")), false));
    sheet("import-zero-rows", importSheet(bankingStatement("us-dates", fixture.base, fixture.id("1010")), false));
    sheet("import-columns-split", importSheet(bankingStatement("split", fixture.base, fixture.id("1020")), false));
    // Kept in a variable because the import below posts this same statement, so the result belongs
    // to the review just shot.
    const StatementFile reviewed = bankingStatement("standard", fixture.base, fixture.id("1010"));
    sheet("import-review", importSheet(reviewed, true));

    // A real import of that statement, through the store.
    if (reviewed.bankID && reviewed.table) {
        // The import writes entries, so it gets its own store and the fixture's books stay as they
        // are for the candidates.
        const std::unique_ptr<AppStore> importStore = bankingStore(fixture.base);
        // Works out the columns with the sheet's own model, so the import reads the table the way
        // the sheet would propose it.
        const StatementMapping mapping = ImportSheetModel::mapping(*reviewed.table, reviewed.bankID, fixture.base).first;
        // The currency's minor units tell how many decimals an amount has: 2 for dollars, so
        // "-96.00" is read to the cent.
        const StatementLines read = lines(mapping, *reviewed.table,
                                          ImportSheetModel::currency(fixture.base, reviewed.bankID).minorUnits());
        // Matched against the demo books, which are what the new store was built from, so
        // duplicates and suggestions hold for the import.
        const std::vector<ImportCandidate> candidates = importCandidates(fixture.base, read.lines, *reviewed.bankID);
        std::vector<ImportChoice> choices;
        for (const ImportCandidate& candidate : candidates) {
            // Leaves out lines that are already booked, fall in a closed period or have no
            // suggested account. The last test also guards the account read on the next line.
            if (candidate.duplicateOf || candidate.inClosedPeriod || !candidate.suggestion.accountID) continue;
            choices.push_back({candidate.line, *candidate.suggestion.accountID, candidate.suggestion.contactID});
        }
        // Gets all candidates and lines besides the choices, so its result can also speak of lines
        // that weren't chosen. Without a result there is no count and no shot.
        const std::optional<StatementImportResult> result =
            StatementImport::run(*importStore, choices, candidates, *reviewed.bankID, reviewed.name, {}, mapping,
                                 *reviewed.table, read.lines);
        if (result) {
            say("import added " + std::to_string(result->added.size()) + " · duplicates " +
                std::to_string(result->duplicates.size()) + " · closed " + std::to_string(result->closed.size()) +
                " · later " + std::to_string(result->leftForLater));
            AppStore& shown = *importStore;
            const StatementImportResult outcome = *result;
            // Built over the store that now holds the imported entries. The outcome is passed in,
            // so the sheet opens on its result and doesn't import again.
            render([&shown, reviewed, outcome](ViewContext& context) -> QWidget* {
                       return new ImportStatementSheet(shown, context, reviewed, shown.workspace(), false, outcome, {});
                   },
                   std::nullopt, folder / "live-import-result.png");
        }
    }
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
