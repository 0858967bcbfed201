/*
 * Saves books files in a scratch folder, points the stored settings at them and renders the shell
 * and its sheets from stores opened on those files. captureWorkspaces runs the sequence: two guard
 * objects take charge of the folder and the settings, and further stores are then built through
 * storeOn. The store s0 serves many of the shots, so steps that open something on it close it
 * again. States that alter more get a store of their own, in shellStates or in a block. The lists
 * of files and names share their indexes, which the trash shots depend on.
 */
#include "app/snapshot/workspaces/WorkspacesStates.h"

#include <QSizeF>

#include <array>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/shell/AgentRequestSheets.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/LaunchScreen.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/TrashWorkspaceSheet.h"
#include "app/views/shell/WorkspaceSwitcher.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JsonCoding.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

// The long name the stress run gives the new books and the agent's request.
constexpr const char* longName = "Atelier international de création, d’édition et de restauration du patrimoine";

// The scratch folder of one run of the area, removed with everything in it when the run ends,
// however it ends (a failure to remove is ignored).
class ScratchFolder {
public:
    // Only composes the path and creates nothing on disk; the random id keeps two runs from
    // sharing a folder.
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("Kelvo Mapping " + Uuid::random().toString())) {}
    ~ScratchFolder() {
        // The overload with an error code reports failure without throwing a filesystem error,
        // which matters because this destructor also runs while an exception is on its way out.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the folder as soon as it went out of scope, while the run still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The run's settings the area changes, put back as they were when it ends, however it ends.
class KeptSettings {
public:
    // Reads the values on construction, so the object has to exist before the first of these
    // settings is changed.
    explicit KeptSettings(Preferences& preferences) : preferences_(preferences) {
        for (const char* key : keys) kept_.push_back(preferences_.value(key));
    }
    ~KeptSettings() {
        for (std::size_t i = 0; i < keys.size(); ++i) preferences_.set(keys[i], kept_[i]);
    }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

private:
    // A setting the area changes has to be listed here, or the change outlasts the run. The "lock"
    // state in shellStates sets lockEnabled; captureWorkspaces sets the other three.
    static constexpr std::array<const char*, 4> keys{"recentWorkspaces", "agentReachAllWorkspaces",
                                                      "agentConnections", "lockEnabled"};
    Preferences& preferences_;
    // Holds the old values in the order of keys; the destructor pairs the two by index.
    std::vector<JSONValue> kept_;
};

JSONValue pathList(const std::vector<fs::path>& paths) {
    std::vector<JSONValue> list;
    for (const fs::path& path : paths) list.emplace_back(path.string());
    return JSONValue(std::move(list));
}

std::vector<std::string> pathTexts(const std::vector<fs::path>& paths) {
    std::vector<std::string> texts;
    for (const fs::path& path : paths) texts.push_back(path.string());
    return texts;
}

// The names of the area's books files after the area books' own.
std::vector<std::string> extraNames() {
    // Together with the area books this makes three files in a plain run and nine with stress.
    if (!usesStress()) return {"Rovovidav Studio", "Personal books"};
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i)
        names.push_back("Atelier international de création, d’édition et de restauration du patrimoine · Bureau " +
                        std::to_string(i));
    return names;
}

// The index counts only in a stress run, where index 3 gives a folder "Collection 3" with the file
// inside it. In a plain run the files lie side by side in "Books", so their names have to differ.
fs::path booksPath(const fs::path& scratch, std::size_t index, const std::string& name) {
    if (!usesStress()) return scratch / "Books" / (name + ".kelvo");
    return scratch / "Archives comptables et exercices financiers" / ("Collection " + std::to_string(index)) /
           (name + ".kelvo");
}

// Without a file the store is built on books that have no place on disk, which is how the unsaved
// switcher shot is made. The recent list is handed to the store directly as text paths.
std::unique_ptr<AppStore> storeOn(Workspace books, std::optional<fs::path> file, const std::vector<fs::path>& recent) {
    std::unique_ptr<AppStore> made =
        store(std::move(books), file ? std::optional<WorkspaceFile>(WorkspaceFile(*file)) : std::nullopt);
    made->setRecentPaths(pathTexts(recent));
    return made;
}

AgentWorkspaceRequest agentRequest() {
    const bool stress = usesStress();
    AgentWorkspaceRequest request;
    request.id = Uuid::random();
    request.agent = "Claude Code";
    request.chartTemplate = "freelancer";
    request.name = stress ? longName : "Side Project";
    request.currency = stress ? "IDR" : "USD";
    request.tax = stress ? "vat" : "none";
    request.taxRate = stress ? "11" : "0";
    request.language = stress ? "fr" : "en";
    return request;
}

// Not allowed yet, so it suits a sheet that asks for a decision. In a stress run it bears the same
// name as the stored connection but has another program and a long path with spaces.
AgentConnection agentConnection() {
    AgentConnection connection;
    connection.name = "Codex";
    connection.program = "codex";
    connection.allowed = false;
    connection.decided = Clock::now();
    connection.path = usesStress() ? "/opt/External automation tools/Codex Development Preview/bin/codex"
                                   : "/usr/local/bin/codex";
    return connection;
}

// The stored connections of the run: none, or with "--stress" one program already allowed.
JSONValue storedConnections() {
    std::vector<AgentConnection> list;
    if (usesStress()) {
        AgentConnection known;
        known.name = "Codex";
        known.program = "codex-original";
        known.path = "/usr/local/bin/codex";
        known.allowed = true;
        known.decided = Clock::now();
        list.push_back(known);
    }
    // Goes through text: the list is encoded as JSON and parsed back into the JSONValue that the
    // preferences take.
    return JSONValue::parse(encodeJson(list));
}

// Adapts a maker that needs no ViewContext. What the maker captures by reference has to stay alive
// until the view has been built.
SnapshotView widget(std::function<QWidget*()> make) {
    return [make = std::move(make)](ViewContext&) { return make(); };
}

// The shell over `store` with the command palette open on `query`.
void palette(AppStore& store, const std::string& name, const QString& query, const fs::path& folder) {
    const SnapshotSize size = windowSize();
    Drive drive(rootView(store), QSizeF(size.width, size.height));
    store.setCommandMenuOpen(true);
    drive.settle(8);
    // The palette is looked up only after the menu has been opened and the view has settled. If
    // there is none, the query is skipped and the shot is taken all the same.
    if (auto* root = qobject_cast<RootView*>(drive.host()); root && root->palette()) root->palette()->setQuery(query);
    drive.shot(folder / (name + ".png"));
    // Closes the menu because the callers pass s0, which later shots use again.
    store.setCommandMenuOpen(false);
    drive.close();
}

// The new books of the "setup" shot: a services business in the current language, saved.
Workspace newBooks() {
    // The language is read once and copied into the lambda, so the starter texts it looks up all
    // come in the same one.
    const AppLanguage language = L10n::language();
    Workspace books = starter(usesStress() ? longName : "Rovovidav Design Studio",
                              usesStress() ? CurrencyCode::idr() : CurrencyCode::usd(),
                              ChartTemplate::services, TaxStyle::none, Decimal(0),
                              [language](std::string_view text) { return L10n::string(text, language); });
    books.profile.openingDate = LocalDate(2026, 11, 30);
    return books;
}

// The shell's other states, each on a store of its own: the sidebar as a rail and with folded
// sections, the chat panel beside the page and floating over it, an editor not built yet, a
// toast with its action, a store alert, the close-the-books offer, the welcome view, the lock
// screen and the launch screen. Made at every width, the narrowest too.
void shellStates(const Workspace& books, const std::vector<fs::path>& files, const fs::path& folder) {
    const SnapshotSize size = windowSize();
    const QSizeF window(size.width, size.height);
    // The set-up is a plain function pointer, so the lambdas in the table cannot capture anything
    // and work only on the store they are given.
    struct State {
        const char* name;
        void (*setUp)(AppStore& store);
    };
    // The size has to match the rows: with a row fewer, the last element would hold a null name
    // and a null setUp, which the loop below would use.
    static constexpr std::array<State, 10> states{{
        {"shell-rail", [](AppStore& store) { store.toggleSidebar(false); }},
        {"shell-folded",
         [](AppStore& store) {
             store.setCollapsedSections({"Insights", "Books", "Reports"});
             store.setScreen(Screen::profitAndLoss);
         }},
        {"shell-chat", [](AppStore& store) { store.setChatOpen(true); }},
        {"shell-chat-floating",
         [](AppStore& store) {
             store.setChatPanelWidth(640);
             store.setChatOpen(true);
         }},
        {"shell-editor-placeholder", [](AppStore& store) { store.importStatement(); }},
        {"shell-toast",
         [](AppStore& store) {
             // The action is an empty function: the toast shows its button, but pressing it would
             // do nothing.
             Toast toast;
             toast.symbol = QStringLiteral("trash");
             toast.text = tr("Moved “%@” to the Trash", "Personal books");
             toast.actionTitle = tr("Show Trash");
             toast.action = [] {};
             store.setToast(toast);
         }},
        {"shell-alert", [](AppStore& store) { store.createDueRecurring(); }},
        {"shell-close-offer", [](AppStore& store) { store.setCloseOffer(LocalDate(2026, 9, 30)); }},
        {"welcome", [](AppStore& store) { store.setWelcomeOpen(true); }},
        {"lock",
         [](AppStore& store) {
             // The password check is replaced before the screen is locked, with one that answers
             // at once with a default PasswordAnswer.
             store.preferences().set("lockEnabled", JSONValue(true));
             store.lock().setPasswordCheck(
                 [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
             store.lock().lockForSleep();
         }},
    }};
    for (const State& state : states) {
        // A new store per state keeps one state's changes out of the next picture. The
        // transactions screen is set before setUp runs, so a state can choose another, as
        // "shell-folded" does with profit and loss.
        const std::unique_ptr<AppStore> shown = storeOn(books, files[0], files);
        shown->setScreen(Screen::transactions);
        state.setUp(*shown);
        render(rootView(*shown), window, folder / (std::string(state.name) + ".png"));
    }
    // The launch screen lets go of the window within a second; shot alone, it stays.
    const std::unique_ptr<AppStore> launching = storeOn(books, files[0], files);
    render(widget([&launching] { return new LaunchScreen(*launching); }), window, folder / "launch.png");
}

void captureWorkspaces(const fs::path& folder) {
    // Declared first and so destroyed last: the stores go first, then the settings are put back,
    // and only then is the folder removed.
    const ScratchFolder scratch;
    const Workspace areaBooks = usesStress() ? SampleData::stress() : SampleData::demo();
    const SnapshotSize size = windowSize();
    const QSizeF window(size.width, size.height);

    // The books files: the area books first, then empty books of the extra names; the last
    // file gets two backups.
    std::vector<std::string> names{areaBooks.name};
    for (std::string& name : extraNames()) names.push_back(std::move(name));
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Entry i of files belongs to entry i of names, with the area books at 0; the recent
        // helper further down relies on this.
        files.push_back(booksPath(scratch.path(), i, names[i]));
        WorkspaceFile file(files.back());
        file.save(i == 0 ? areaBooks : emptyBooks(names[i], areaBooks.reporting));
    }
    {
        // Only the last file is backed up here, so the trash sheet for it can be compared with the
        // one for index 1.
        WorkspaceFile last(files.back());
        last.backUpIfNeeded(LocalDate(2026, 12, 30), 30);
        last.backUpIfNeeded(LocalDate(2026, 12, 31), 30);
    }

    Preferences& preferences = Preferences::standard();
    // Has to come before the first set below, or it would keep the run's own values as the ones to
    // restore.
    const KeptSettings kept(preferences);
    const JSONValue connections = storedConnections();
    preferences.set("recentWorkspaces", pathList(files));
    preferences.set("agentReachAllWorkspaces", JSONValue(!usesStress()));
    preferences.set("agentConnections", connections);

    // Lives until the function ends and is shared by the shell, palette, switcher, new-workspace,
    // trash and agent shots.
    const std::unique_ptr<AppStore> s0 = storeOn(areaBooks, files[0], files);
    s0->setScreen(Screen::overview);

    render(rootView(*s0), window, folder / "overview.png");
    {
        Drive drive(rootView(*s0), window);
        s0->setSwitcherOpen(true);
        drive.shotPopover(folder / "switcher-popover.png");
        s0->setSwitcherOpen(false);
        drive.close();
    }
    palette(*s0, "palette", QString(), folder);

    {
        // The new file is saved before a store opens on it, and it is not added to files, so the
        // recent list stays as it was.
        const fs::path newPath = scratch.path() / "New books.kelvo";
        Workspace fresh = newBooks();
        WorkspaceFile(newPath).save(fresh);
        const std::unique_ptr<AppStore> s1 = storeOn(std::move(fresh), newPath, files);
        s1->setScreen(Screen::overview);
        render(rootView(*s1), window, folder / "setup.png");
    }

    // Runs before the return for narrow windows, so these states are made at both widths.
    shellStates(areaBooks, files, folder);

    // A width of 1050 still counts as narrow and 1051 does not; the same flag shortens the
    // new-workspace shots.
    const bool narrow = size.width <= 1050;
    captureNewWorkspace(*s0, narrow, folder);
    if (narrow) return;

    palette(*s0, "palette-search", QString::fromUtf8(usesStress() ? "1010" : "Acme"), folder);
    palette(*s0, "palette-workspace", QString::fromUtf8(usesStress() ? "nouvel espace" : "new workspace"), folder);

    // Renders the switcher by itself, with no window size given, so the four switcher pictures
    // differ only in the store behind them.
    const auto switcher = [&folder](AppStore& store, const char* name) {
        render(widget([&store] { return new WorkspaceSwitcher(store); }), std::nullopt,
               folder / (std::string(name) + ".png"));
    };
    switcher(*s0, "switcher-saved");
    {
        const std::unique_ptr<AppStore> unsaved = storeOn(areaBooks, std::nullopt, files);
        switcher(*unsaved, "switcher-unsaved");
    }
    if (!usesStress()) {
        // A books file inside "Blocked", which is a file: the save cannot be written.
        std::ofstream(scratch.path() / "Blocked").close();
        // Opening a stream does not throw by default, so the file is checked for. If it were
        // missing, the save below might succeed and the picture would show the wrong state.
        if (!fs::is_regular_file(scratch.path() / "Blocked"))
            throw std::runtime_error("The file “Blocked” could not be written in the scratch folder.");
        const std::unique_ptr<AppStore> failing =
            storeOn(areaBooks, scratch.path() / "Blocked" / "Kelvo Studio.kelvo", files);
        (void)failing->saveNow();
        switcher(*failing, "switcher-save-failed");

        // Works on a copy, so files[1] still names a real file for the trash shot without backups.
        std::vector<fs::path> withMissing = files;
        withMissing[1] = scratch.path() / "Missing workspace.kelvo";
        preferences.set("recentWorkspaces", pathList(withMissing));
        const std::unique_ptr<AppStore> missing = storeOn(areaBooks, files[0], withMissing);
        switcher(*missing, "switcher-missing-recent");
        // Index 1 is the second entry, printed as slot 2. The title of the alert is printed when
        // there is one; no picture is taken of it.
        missing->switchToRecent(1);
        if (missing->alert()) say("Recent slot 2: " + missing->alert()->title.toStdString());
    }

    // Fills in the path and the name only; the other fields of the row keep their defaults.
    const auto recent = [&names, &files](std::size_t index) {
        RecentWorkspace row;
        row.url = files[index];
        row.summary.name = names[index];
        return row;
    };
    render(widget([&s0, &recent, &files] { return new TrashWorkspaceSheet(*s0, recent(files.size() - 1)); }),
           std::nullopt, folder / "trash.png");
    {
        Drive drive(widget([&s0, &recent, &files] { return new TrashWorkspaceSheet(*s0, recent(files.size() - 1)); }));
        // Types the name of the same books the sheet was opened for: names.back() matches index
        // files.size() - 1.
        if (auto* sheet = qobject_cast<TrashWorkspaceSheet*>(drive.host()))
            sheet->type(QString::fromStdString(names.back()));
        drive.shot(folder / "trash-confirmed.png");
        drive.close();
    }
    render(widget([&s0, &recent] { return new TrashWorkspaceSheet(*s0, recent(1)); }), std::nullopt,
           folder / "trash-no-backups.png");

    render(widget([&s0] { return new AgentWorkspaceRequestSheet(*s0, agentRequest()); }), std::nullopt,
           folder / "agent-create.png");
    render(widget([&s0] { return new AgentConnectionSheet(*s0, agentConnection()); }), std::nullopt,
           folder / "agent-connection.png");

}

} // namespace

void renderWorkspacesStates(const fs::path& folder) {
    try {
        captureWorkspaces(folder);
    } catch (const std::exception& error) {
        // By the time this runs, leaving captureWorkspaces has already restored the settings and
        // tried to remove the folder. Rethrowing keeps the exception's own type for the caller.
        say(std::string("Workspaces snapshot failed: ") + error.what());
        throw;
    }
}

} // namespace kelvo::Snapshot
