/*
 * Renders the stages of the guided setup, one picture per prepared state of the books.
 * `renderOnboardingStates` first builds the states as a chain of copies, each a step further than
 * the one it came from. Each state then goes through `onboardingStore`, which saves it to the
 * books file and opens a store on it, and through `OnboardingRun::screen`, which draws the window.
 * Review sheets and clicked windows have functions of their own and are made only in a wide run,
 * except that "--driven-only" makes just the clicked ones at whatever width is set. The scratch
 * folder is shared by all of this, so its removal has to come last.
 */
#include "app/snapshot/setup/OnboardingStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "app/chat/AgentChat.h"
#include "app/snapshot/SheetShot.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/setup/OnboardingDriven.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/shell/LaunchScreen.h"
#include "app/views/shell/WelcomeView.h"
#include "core/books/EntryEditing.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/Clock.h"
#include "core/samples/SampleData.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

// Used for the connected app and for the notes and marks in this file, so the pictures name one
// agent. `onboardingCodevBooks` spells the same name itself.
const char* const agentName = "Claude Code";
const char* const question =
    "The Mandiri loan has no start date in the balance sheet. Did it begin before October 31, 2026?";

// One run's shots: the folder, the narrow flag and the names a narrow window keeps.
class OnboardingRun {
public:
    explicit OnboardingRun(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A width of 1200 is already wide; 1199 is narrow.
    [[nodiscard]] bool narrow() const { return windowSize().width < 1200; }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    // The window on the overview of `shown` with `chat` as the built-in chat, timed.
    void screen(const std::string& name, AppStore& shown, AgentChat* chat = nullptr,
                std::optional<QSizeF> size = std::nullopt) const {
        // In a narrow run a name that is not in this set is left out without a message, so a new
        // shot that should exist in both widths must be added here. Wide runs ignore the set.
        static const std::set<std::string> narrowSet{
            "sample-overview",     "setup-connect",         "setup-files-three",          "setup-files-chat",
            "setup-working-notes", "setup-working-asked",   "setup-working-asked-docked", "setup-review",
            "setup-checklist-fresh", "setup-checklist-starting-point", "setup-ready", "setup-skipped-overview",
            "setup-files-moved"};
        // Returns before anything is drawn, though the caller has by then already built the store
        // and saved its books.
        if (narrow() && !narrowSet.contains(name)) return;
        const auto start = std::chrono::steady_clock::now();
        const std::unique_ptr<AgentChat> empty = chat ? nullptr : ChatShots::freshChat();
        ChatShots::show(chat ? chat : empty.get());
        const SnapshotSize window = windowSize();
        // "setup-review" becomes "narrow-setup-review.png" in a narrow run. A given size replaces
        // the window's size for this picture only.
        render(rootView(shown), size.value_or(QSizeF(window.width, window.height)),
               folder_ / ((narrow() ? "narrow-" : "") + name + ".png"));
        ChatShots::show(nullptr);
        say("  " + name + ": " + secondsSince(start) + " s");
    }

private:
    std::filesystem::path folder_;
};

void setStarted(AppStore& shown, double at) {
    shown.editState<SetupState>([at](SetupState& state) { state.setupStartedAt = at; });
}

// The review sheet over `books` on the tab `tab` ("" the first), alone at its own size.
void proposalSheet(const Workspace& books, const std::optional<WorkspaceFile>& file, const std::string& tab,
                   const std::filesystem::path& to) {
    // `front()` below needs at least one proposal; without one no picture is written.
    if (books.proposals.empty()) return;
    const std::unique_ptr<AppStore> shown = onboardingStore(books, file, false, false);
    sheetShot(*shown, sheets::Proposal{books.proposals.front().id}, tab, to);
}

// The pictures up to the profile tab show the proposal already in `review`. The variants are
// changed copies of it, or a new one, put into copies of `notes`, which has had nothing proposed
// to it, so that `front()` finds the variant and not the first proposal.
void proposalSheets(const Workspace& review, const Workspace& notes, const WorkspaceFile& file,
                    const std::filesystem::path& folder) {
    if (review.proposals.empty()) return;
    const AgentProposal& first = review.proposals.front();
    proposalSheet(review, std::nullopt, "", folder / "proposal-accounts.png");
    // The key goes into the file name and the second text picks the tab, so "tax" opens "Tax &
    // settings" and writes "proposal-tax.png".
    const std::pair<const char*, const char*> tabs[] = {
        {"opening", "Opening balances"}, {"contacts", "Contacts"}, {"tax", "Tax & settings"}, {"profile", "Profile"}};
    for (const auto& [key, tab] : tabs)
        proposalSheet(review, std::nullopt, tab, folder / ("proposal-" + std::string(key) + ".png"));

    // Only the first opening line on account 3000 gets the new balance. If there is no such line,
    // the proposal goes on unchanged and the picture shows its usual figures.
    AgentProposal balanced = first;
    if (balanced.openingBalances)
        for (AgentProposal::OpeningLine& line : balanced.openingBalances->lines)
            if (line.accountCode == "3000") {
                line.balance = Decimal(277630000);
                break;
            }
    Workspace balancedBooks = notes;
    propose(balancedBooks, balanced);
    proposalSheet(balancedBooks, std::nullopt, "Opening balances", folder / "proposal-opening-balanced.png");

    // The line is added through the optional, so the opening balances must be there; a proposal
    // without them gives no picture. The added line puts 5,000,000 on code 1900, in a copy that
    // leaves `first` as it was.
    if (first.openingBalances) {
        AgentProposal unknown = first;
        unknown.openingBalances->lines.push_back({"1900", Decimal(5000000), std::nullopt, std::nullopt});
        Workspace unknownBooks = notes;
        propose(unknownBooks, unknown);
        proposalSheet(unknownBooks, file, "", folder / "proposal-error-unknown-account.png");
    }

    // The books are closed through 2026-11-30, a month past their opening date of 2026-10-31, so
    // that date falls in the closed period. The closing date is set before the proposal is added.
    Workspace closed = notes;
    closed.closedThrough = LocalDate(2026, 11, 30);
    propose(closed, first);
    proposalSheet(closed, file, "", folder / "proposal-error-closed-period.png");

    // Built from nothing, so only the profile part is filled. The id is needed because the sheet
    // is opened by it.
    AgentProposal onePart;
    onePart.id = Uuid::random();
    onePart.agent = agentName;
    onePart.created = Clock::now();
    // The part has to exist before its legal name can be set.
    onePart.profile = AgentProposal::ProfileChange{};
    onePart.profile->legalName = "PT Dental Care Indonesia";
    Workspace onePartBooks = notes;
    propose(onePartBooks, onePart);
    proposalSheet(onePartBooks, file, "", folder / "proposal-one-part.png");
}

} // namespace

void renderOnboardingStates(const std::filesystem::path& folder) {
    // Unbuffered output shows each line as it is printed, and keeps those already printed if a
    // later shot ends the process.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto start = std::chrono::steady_clock::now();
    const OnboardingRun run(folder);
    const bool wide = !run.narrow();
    const std::string prefix = wide ? "" : "narrow-";
    const SnapshotSize window = windowSize();
    const QSizeF windowPoints(window.width, window.height);
    // Read once, so the distances between notes and start times stay exact however long the shots
    // take: a note at `now - 200` always comes 20 after a start at `now - 220`.
    const double now = Clock::now();
    // This path returns early, so it has to remove the scratch folder itself.
    if (arguments().has("--driven-only")) {
        renderOnboardingDriven(folder);
        removeOnboardingScratch();
        return;
    }

    // These names are repeated where `files` is filled below. The two lists must agree, since
    // `onboardingPaths` does not look whether a file exists.
    const WorkspaceFile file = onboardingFile(
        "Dental Care", {{"Balance sheet Dec 2025.xlsx", 48}, {"BCA statement Oct 2026.pdf", 212}, {"Chart of accounts.csv", 3}});
    const Workspace base = onboardingBooks("Dental Care");
    // From here each state is a copy of an earlier one, so an edit also reaches the states made
    // from it: `connected`, `files`, `notes`, then `review` and `applied`. The states done by hand
    // start from `base` and so have no connected agent.
    Workspace connected = base;
    connected.agentSettings.apps = {AgentApp{agentName, AgentAccess::full, now, now}};
    Workspace files = connected;
    files.setup.files =
        onboardingPaths(file, {"Balance sheet Dec 2025.xlsx", "BCA statement Oct 2026.pdf", "Chart of accounts.csv"});
    // The fourth path is listed in the books but never written to the disk, so the books name four
    // files while the folder holds three.
    Workspace moved = files;
    moved.setup.files.push_back(onboardingPaths(file, {"Loan agreement Mandiri.pdf"}).front());
    // The notes go in oldest first, and all three lie after the start at `now - 220` that the
    // working shots set.
    Workspace notes = files;
    addSetupNote(notes, "Read your 3 files: balance sheet, BCA statement and chart of accounts", agentName, now - 200);
    addSetupNote(notes, "Asked you about the Mandiri loan", agentName, now - 120);
    addSetupNote(notes, "Matching 112 statement lines to accounts", agentName, now - 20);
    // A single note 900 back, against 20 for the newest one in `notes`; its shot sets the start at
    // `now - 1000`, so the note still falls after it.
    Workspace silent = files;
    addSetupNote(silent, "Read your 3 files: balance sheet, BCA statement and chart of accounts", agentName, now - 900);
    Workspace review = notes;
    propose(review, dentalCareProposal());
    Workspace fresh = base;
    fresh.setup.byHand = true;
    // Leaves the chart of accounts and the recurring step unmarked; `almost` marks the first of
    // them and `ready` the second.
    Workspace applied = notes;
    markDone(applied, SetupStep::profile, agentName);
    markDone(applied, SetupStep::bankAccounts, agentName);
    markNotNeeded(applied, SetupStep::taxCodes, agentName);
    setStartingPoint(applied, StartingPoint::fromZero, agentName);
    Workspace almost = applied;
    markDone(almost, SetupStep::chartOfAccounts, agentName);
    Workspace ready = almost;
    markNotNeeded(ready, SetupStep::recurring);
    Workspace byHand = fresh;
    // Goes over the full list of steps, so a step added later is marked here too. The chart of
    // accounts is left out on purpose and stays unmarked in these books.
    for (const SetupStep step : allSetupSteps)
        if (step != SetupStep::chartOfAccounts) markDone(byHand, step);
    Workspace skipped = fresh;
    skipped.setup.isSkipped = true;

    {
        // Drawn with `render` directly, so the list of narrow names does not apply and the file
        // name needs its prefix added here.
        const std::unique_ptr<AppStore> welcoming = store(SampleData::demo());
        welcoming->setWelcomeOpen(true);
        AppStore& shown = *welcoming;
        render([&shown](ViewContext&) -> QWidget* { return new WelcomeView(shown); }, windowPoints,
               folder / (prefix + "welcome-main.png"));
    }
    {
        const std::unique_ptr<AppStore> sample = store(SampleData::demo());
        sample->setScreen(Screen::overview);
        run.screen("sample-overview", *sample);
        if (wide) {
            const std::unique_ptr<AppStore> folded = store(SampleData::demo());
            folded->setScreen(Screen::overview);
            // Toggled only when it is open, as a second toggle would unfold it.
            if (!folded->isSidebarCollapsed()) folded->toggleSidebar(false);
            run.screen("sample-overview-folded", *folded);
            AppStore& shown = *sample;
            render([&shown](ViewContext&) -> QWidget* { return new LaunchScreen(shown); }, windowPoints,
                   folder / "launch-screen.png");
        }
    }
    // Each call saves its books over the same file, so the file holds the state of the latest
    // shot. The store lives until the picture is written; the chat stays with the caller.
    const auto shot = [&run, &file](const std::string& name, const Workspace& books,
                                    const std::function<void(AppStore&)>& configure = {}, bool chat = false,
                                    bool folded = false, AgentChat* agentChat = nullptr,
                                    std::optional<QSizeF> size = std::nullopt) {
        const std::unique_ptr<AppStore> shown = onboardingStore(books, file, chat, folded, configure);
        run.screen(name, *shown, agentChat, size);
    };
    shot("setup-connect", base, [](AppStore& shown) {
        shown.editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
    });
    if (wide) {
        const WorkspaceFile same = onboardingFile("Dental Care", {});
        const std::unique_ptr<AppStore> shown = onboardingStore(connected, same, false, false);
        run.screen("setup-files-empty", *shown);
    }
    shot("setup-files-three", files);
    shot("setup-files-moved", moved);
    const auto usesChat = [](AppStore& shown) {
        shown.editState<SetupState>([](SetupState& state) { state.setupUsesChat = true; });
    };
    shot("setup-files-chat", base, usesChat, true, true);
    shot("setup-working-waiting", files, [now](AppStore& shown) { setStarted(shown, now); });
    shot("setup-working-notes", notes, [now](AppStore& shown) { setStarted(shown, now - 220); });
    // This run confirms a restart on the same books file. The next shot saves its own books there
    // first, so nothing of the restart carries over.
    if (wide) renderOnboardingRestart(notes, file, folder);
    shot("setup-working-silent", silent, [now](AppStore& shown) { setStarted(shown, now - 1000); });
    // Holds `usesChat` by reference, which works because both live to the end of this function.
    const auto asking = [now, &usesChat](AppStore& shown) {
        usesChat(shown);
        setStarted(shown, now - 220);
    };
    {
        // One chat serves both shots and must outlive them, as only its pointer is passed on. The
        // two pictures differ in the sidebar alone: folded in the first, open in the second.
        const std::unique_ptr<AgentChat> asked = onboardingAskedChat(question);
        shot("setup-working-asked", notes, asking, true, true, asked.get());
        shot("setup-working-asked-docked", notes, asking, true, false, asked.get());
    }
    shot("setup-review", review);
    // The sheets do not pass through `run.screen`, so neither the narrow names nor the prefix
    // would apply to them; the check here keeps them out of a narrow run.
    if (wide) proposalSheets(review, notes, file, folder);
    shot("setup-checklist-fresh", fresh);
    shot("setup-checklist-applied", applied);
    shot("setup-checklist-almost", almost);
    {
        const Workspace codev = onboardingCodevBooks();
        const WorkspaceFile codevFile = onboardingFile("CODEV", {});
        // Each height gets a store of its own. The tall window adds 360 to the height, so 800
        // would become 1160, and its name is not among the narrow ones, so a narrow run draws just
        // the normal height.
        for (const bool tall : {false, true}) {
            const std::unique_ptr<AppStore> shown = onboardingStore(codev, codevFile, false, false);
            run.screen(tall ? "setup-checklist-starting-point-tall" : "setup-checklist-starting-point", *shown, nullptr,
                       tall ? std::optional<QSizeF>(QSizeF(window.width, window.height + 360)) : std::nullopt);
        }
    }
    // The flag is what separates the next two shots: the same `ready` books are drawn once with it
    // and once without.
    const auto readyPending = [](AppStore& shown) {
        shown.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    };
    shot("setup-ready", ready, readyPending);
    shot("setup-complete-overview", ready);
    shot("setup-ready-by-hand", byHand, readyPending);
    shot("setup-skipped-overview", skipped);
    say("done in " + secondsSince(start) + " s");
    // Comes after the time is printed, so that figure leaves out the clicked windows. They use the
    // same scratch folder and must finish before it is removed.
    if (wide) renderOnboardingDriven(folder);
    removeOnboardingScratch();
}

} // namespace kelvo::Snapshot
