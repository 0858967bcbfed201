/*
 * Carries one set of books through the guided setup, saves a picture at each stage, then adds one
 * of the launch screen. The main set grows in place up to the working stage; the review, checklist
 * and ready stages are made on copies. Every picture gets a store of its own, so state set for one
 * doesn't reach the next. guidedSetup hands back the working books, so it has to run before the
 * launch picture.
 */
#include "app/snapshot/setup/SetupStates.h"

#include <QSizeF>

#include <functional>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/shell/LaunchScreen.h"
#include "core/books/EntryEditing.h"
#include "core/books/SetupChecklist.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

Workspace dentalCare() { return onboardingBooks("Dental Care"); }

// The window on the overview over a copy of `books`, changed by `configure` first.
void shot(const std::string& name, const Workspace& books, const std::filesystem::path& folder,
          const std::function<void(AppStore&)>& configure = {}) {
    const std::unique_ptr<AppStore> made = store(books);
    made->setScreen(Screen::overview);
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    // Runs last, so it can override the screen and the sidebar set above, but before the root view
    // is built from the store.
    if (configure) configure(*made);
    const SnapshotSize window = windowSize();
    render(rootView(*made), QSizeF(window.width, window.height), folder / (name + ".png"));
}

// The guided setup stage by stage. Gives the books of the working stage.
Workspace guidedSetup(const std::filesystem::path& folder) {
    // Read once, so the notes below stay 200, 120 and 20 before the same moment, oldest first.
    const double now = Clock::now();
    Workspace books = dentalCare();
    shot("setup-1-connect", books, folder, [](AppStore& store) {
        store.editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
    });

    books.agentSettings.apps = {AgentApp{"Claude Code", AgentAccess::full, now, now}};
    // These are plain path texts; this code creates no such files.
    books.setup.files = {"/Users/you/Documents/Dental Care Setup files/Balance sheet Dec 2025.xlsx",
                         "/Users/you/Documents/Dental Care Setup files/BCA statement Oct 2026.pdf",
                         "/Users/you/Documents/Dental Care Setup files/Chart of accounts.csv"};
    shot("setup-2-files", books, folder);

    addSetupNote(books, "Read your 3 files: balance sheet, BCA statement and chart of accounts", "Claude Code",
                 now - 200);
    addSetupNote(books, "Asked you about the Mandiri loan", "Claude Code", now - 120);
    addSetupNote(books, "Matching 112 statement lines to accounts", "Claude Code", now - 20);
    shot("setup-2-working", books, folder);
    // A copy, so the proposal stays out of the checklist books and of the books handed back at the
    // end.
    Workspace review = books;
    propose(review, dentalCareProposal());
    shot("setup-2-review", review, folder);

    Workspace checklist = books;
    markDone(checklist, SetupStep::profile, "Claude Code");
    markDone(checklist, SetupStep::bankAccounts, "Claude Code");
    markDone(checklist, SetupStep::chartOfAccounts, "Claude Code");
    markNotNeeded(checklist, SetupStep::taxCodes, "Claude Code");
    setStartingPoint(checklist, StartingPoint::fromZero, "Claude Code");
    shot("setup-3-checklist", checklist, folder);

    const Workspace codev = onboardingCodevBooks();
    shot("setup-3-starting-point", codev, folder);

    // One step beyond the checklist books: recurring is settled too. The pending flag is set on
    // the store, not in the books, and so goes with this picture alone.
    Workspace ready = checklist;
    markNotNeeded(ready, SetupStep::recurring);
    shot("setup-ready", ready, folder, [](AppStore& store) {
        store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    });
    return books;
}

} // namespace

void renderSetupShots(const std::filesystem::path& folder) {
    const Workspace working = guidedSetup(folder);
    // Held in a local because the lambda refers to it: the store has to live until render is done.
    const std::unique_ptr<AppStore> launching = store(working);
    const SnapshotSize window = windowSize();
    render([&launching](ViewContext&) -> QWidget* { return new LaunchScreen(*launching); },
           QSizeF(window.width, window.height), folder / "launch.png");
}

} // namespace kelvo::Snapshot
