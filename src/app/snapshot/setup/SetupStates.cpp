#include "app/snapshot/setup/SetupStates.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <string>

#include "app/chat/AgentChat.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/snapshot/setup/OnboardingStates.h"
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
          const std::function<void(AppStore&)>& configure = {}, std::optional<QSizeF> size = std::nullopt) {
    const std::unique_ptr<AppStore> made = store(books);
    made->setScreen(Screen::overview);
    if (made->isSidebarCollapsed()) made->toggleSidebar(false);
    if (configure) configure(*made);
    const SnapshotSize window = windowSize();
    render(rootView(*made), size.value_or(QSizeF(window.width, window.height)), folder / (name + ".png"));
}

// The guided setup stage by stage; with `extras` also the review states of the area between
// and after them (the agent gone quiet, a question in the chat, files that exist, the built-in
// chat, a narrow window). Gives the books of the working stage.
Workspace guidedSetup(const std::filesystem::path& folder, bool extras) {
    const double now = Clock::now();
    Workspace books = dentalCare();
    shot("setup-1-connect", books, folder, [](AppStore& store) {
        store.editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
    });

    books.agentSettings.apps = {AgentApp{"Claude Code", AgentAccess::full, now, now}};
    books.setup.files = {"/Users/you/Documents/Dental Care Setup files/Balance sheet Dec 2025.xlsx",
                         "/Users/you/Documents/Dental Care Setup files/BCA statement Oct 2026.pdf",
                         "/Users/you/Documents/Dental Care Setup files/Chart of accounts.csv"};
    shot("setup-2-files", books, folder);

    addSetupNote(books, "Read your 3 files: balance sheet, BCA statement and chart of accounts", "Claude Code",
                 now - 200);
    addSetupNote(books, "Asked you about the Mandiri loan", "Claude Code", now - 120);
    addSetupNote(books, "Matching 112 statement lines to accounts", "Claude Code", now - 20);
    shot("setup-2-working", books, folder);
    if (extras) {
        // The agent gone quiet for two minutes in its own window, then a question in the built-in chat.
        Workspace quiet = books;
        quiet.setupNotes.clear();
        addSetupNote(quiet, "Read your 3 files: balance sheet, BCA statement and chart of accounts", "Claude Code",
                     now - 130);
        shot("setup-2-working-quiet", quiet, folder);
        {
            const std::unique_ptr<AgentChat> chat = ChatShots::freshChat();
            ChatMessage asked;
            asked.role = ChatMessage::Role::assistant;
            asked.text = "Is the Mandiri loan in the company's name or yours?";
            chat->setMessages({ChatShots::question("Set up my books"), asked});
            ChatShots::show(chat.get());
            shot("setup-2-working-question", books, folder, [](AppStore& store) {
                store.editState<SetupState>([](SetupState& state) { state.setupUsesChat = true; });
            });
            ChatShots::show(nullptr);
        }
    }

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

    Workspace ready = checklist;
    markNotNeeded(ready, SetupStep::recurring);
    shot("setup-ready", ready, folder, [](AppStore& store) {
        store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    });
    if (!extras) return books;

    // The screen the window shows while it opens the books, alone, over the working books.
    {
        const std::unique_ptr<AppStore> opening = store(books);
        AppStore& shown = *opening;
        const SnapshotSize window = windowSize();
        render([&shown](ViewContext&) -> QWidget* { return new LaunchScreen(shown); },
               QSizeF(window.width, window.height), folder / "launch.png");
    }

    // The files stage with copies that exist, in a private scratch folder of the run's own,
    // made here and removed with what is in it when the shot is taken.
    if (const QTemporaryDir made(QDir::tempPath() + QStringLiteral("/kelvo-setup-shots-XXXXXX")); made.isValid()) {
        const std::filesystem::path scratch = made.path().toStdString();
        Workspace present = books;
        present.setupNotes.clear();
        present.setup.files.clear();
        for (const auto& [name, bytes] :
             {std::pair{"Balance sheet Dec 2025.xlsx", 48213}, std::pair{"Clients.csv", 2210}}) {
            const std::filesystem::path file = scratch / name;
            std::ofstream(file) << std::string(static_cast<std::size_t>(bytes), 'x');
            present.setup.files.push_back(file.string());
        }
        // A file the books name that is gone.
        present.setup.files.push_back((scratch / "Old chart.pdf").string());
        shot("setup-2-files-present", present, folder);
    } else {
        fail("couldn't make the setup shots' scratch folder: " + made.errorString().toStdString());
    }

    Workspace chat = dentalCare();
    shot("setup-2-files-chat", chat, folder,
         [](AppStore& store) { store.editState<SetupState>([](SetupState& state) { state.setupUsesChat = true; }); });

    const QSizeF narrow(980, 900);
    shot("setup-1-connect-narrow", dentalCare(), folder, {}, narrow);
    shot("setup-3-checklist-narrow", checklist, folder, {}, narrow);
    shot("setup-3-starting-point-narrow", codev, folder, {}, narrow);
    return books;
}

} // namespace

void renderSetupStates(const std::filesystem::path& folder) {
    if (!arguments().has("--driven-only")) (void)guidedSetup(folder, true);
    renderOnboardingStates(folder);
}

void renderSetupShots(const std::filesystem::path& folder) {
    const Workspace working = guidedSetup(folder, false);
    const std::unique_ptr<AppStore> launching = store(working);
    const SnapshotSize window = windowSize();
    render([&launching](ViewContext&) -> QWidget* { return new LaunchScreen(*launching); },
           QSizeF(window.width, window.height), folder / "launch.png");
}

} // namespace kelvo::Snapshot
