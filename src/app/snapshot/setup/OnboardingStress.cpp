/*
 * Saves the pictures of the guided setup's worst case. One set of starter books is copied and
 * extended stage by stage, and each copy is opened in a store of its own over the same books file
 * and shot inside the main window. The review sheets are shot from stores that hold a proposal,
 * without that window around them. Last comes a live window in which a button is clicked; it
 * builds its own books and file. The scratch folder goes only when the whole run is over.
 */
#include "app/snapshot/setup/OnboardingStress.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/snapshot/setup/OnboardingStressBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/agents/ProposalReviewSheet.h"
#include "app/views/kit/Theme.h"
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

const char* const stressAgent = "Claude Code";

// The handed-over files of the worst case, with their sizes in kilobytes.
const std::vector<std::pair<std::string, int>>& stressSetupFiles() {
    static const std::vector<std::pair<std::string, int>> files{
        {"Neraca per 31 Desember 2025 (versi akhir revisi ketiga setelah audit eksternal) - Kantor Pusat.xlsx", 48},
        {"Rekening koran Bank Mandiri Cabang Sudirman Oktober 2026 - semua transaksi.pdf", 212},
        {"Daftar akun dan kode perkiraan lama dari sistem Accurate.csv", 3},
        {"Perjanjian pinjaman peralatan dengan PT Bank Central Asia Tbk 2024.pdf", 96}};
    return files;
}

// Removes the scratch folder on every way out of the run.
struct StressScratchGuard {
    StressScratchGuard() = default;
    StressScratchGuard(const StressScratchGuard&) = delete;
    StressScratchGuard& operator=(const StressScratchGuard&) = delete;
    ~StressScratchGuard() { removeOnboardingScratch(); }
};

// The review sheet of `proposal` over `shown`, opened on `tab`, alone on the sheet's ground.
SnapshotView stressSheet(AppStore& shown, const AgentProposal& proposal, const std::string& tab) {
    // The view holds a pointer to the store, so the store must outlive it; the proposal and the
    // tab name are copied in. An empty tab name leaves the sheet on the tab it opens with.
    AppStore* store = &shown;
    return [store, proposal, tab](ViewContext& context) -> QWidget* {
        auto* sheet = new ProposalReviewSheet(*store, context, proposal, [] {});
        if (!tab.empty()) sheet->selectTab(tab);
        return Extras::onBackground(sheet, ColorRole::bgElevated);
    };
}

void stressProposalSheets(const Workspace& review, const Workspace& unknown, const WorkspaceFile& file,
                          const std::filesystem::path& folder) {
    // front() on an empty list is undefined, so books without a proposal give no sheets. The
    // unknown books are tested on their own further down, once the sheets of the review books are
    // done.
    if (review.proposals.empty()) return;
    const std::unique_ptr<AppStore> shown = onboardingStore(review, file, false, false);
    const AgentProposal& proposal = review.proposals.front();
    settingsFormScrolled("proposal-accounts", stressSheet(*shown, proposal, "Accounts"), folder, "");
    settingsFormScrolled("proposal-opening", stressSheet(*shown, proposal, "Opening balances"), folder, "");
    // The key names the picture and the text picks the tab: tax opens Tax & settings and is saved
    // as proposal-tax.png.
    for (const auto& [key, tab] :
         {std::pair{"contacts", "Contacts"}, std::pair{"tax", "Tax & settings"}, std::pair{"profile", "Profile"}})
        render(stressSheet(*shown, proposal, tab), std::nullopt, folder / ("proposal-" + std::string(key) + ".png"));
    if (unknown.proposals.empty()) return;
    const std::unique_ptr<AppStore> erring = onboardingStore(unknown, file, false, false);
    render(stressSheet(*erring, unknown.proposals.front(), "Opening balances"), std::nullopt,
           folder / "proposal-error-unknown-account.png");
}

} // namespace

void renderOnboardingStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto start = std::chrono::steady_clock::now();
    // Declared before the early return and before the books file, so it is destroyed after them:
    // the folder also goes when --driven-only ends the run early, and not while a later local
    // still needs it.
    const StressScratchGuard scratch;
    const SnapshotSize window = windowSize();
    const QSizeF windowPoints(window.width, window.height);
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    if (arguments().has("--driven-only")) {
        renderOnboardingStressDriven(folder);
        return;
    }

    static const std::set<std::string> narrowSet{"setup-connect", "setup-files", "setup-review", "setup-checklist",
                                                 "setup-ready"};
    const WorkspaceFile file = onboardingFile(onboardingStressCompany, stressSetupFiles());
    // Read once so that the times below keep their distances: the working stage starts at now -
    // 220, which is 20 before the first note at now - 200.
    const double now = Clock::now();
    const AgentApp connectedApp{stressAgent, AgentAccess::full, now, now};

    // The window on the overview of `shown` with an empty built-in chat, timed.
    const auto screen = [&](const std::string& name, AppStore& shown) {
        if (narrow && !narrowSet.contains(name)) return;
        const std::unique_ptr<AgentChat> chat = ChatShots::freshChat();
        const auto shotStart = std::chrono::steady_clock::now();
        ChatShots::show(chat.get());
        render(rootView(shown), windowPoints, folder / (prefix + name + ".png"));
        // The chat is shown only for the length of the render. This has to run before the lambda
        // ends, since the chat is destroyed there and the pointer given to show would dangle.
        ChatShots::show(nullptr);
        say("  " + name + ": " + secondsSince(shotStart) + " s");
    };
    const auto shot = [&](const std::string& name, const Workspace& books,
                          const std::function<void(AppStore&)>& configure = {}) {
        // Tested here as well as in screen, so a stage the narrow run leaves out costs no store.
        if (narrow && !narrowSet.contains(name)) return;
        const std::unique_ptr<AppStore> shown = onboardingStore(books, file, false, false, configure);
        screen(name, *shown);
    };

    const Workspace base = onboardingStressBooks();
    // Each stage starts as a copy of an earlier one: base, connected, files, notes, then review,
    // unknown and checklist side by side from notes, and ready from checklist. A change made for
    // one stage thus stays out of the pictures of the stages before it.
    Workspace connected = base;
    connected.agentSettings.apps = {connectedApp};
    Workspace files = connected;
    std::vector<std::string> names;
    for (const auto& [name, kilobytes] : stressSetupFiles()) names.push_back(name);
    files.setup.files = onboardingPaths(file, names);
    Workspace notes = files;
    addSetupNote(notes,
                 "Lu 4 fichiers : neraca per 31 Desember 2025 (versi akhir revisi ketiga setelah audit eksternal), "
                 "rekening koran Bank Mandiri dan daftar akun lama",
                 stressAgent, now - 200);
    addSetupNote(
        notes,
        "Pertanyaan tentang pinjaman peralatan dari PT Bank Central Asia Tbk: tanggal mulai dan suku bunga tidak "
        "ada di perjanjian",
        stressAgent, now - 120);
    addSetupNote(notes, "Mencocokkan 1.112 baris rekening koran dengan akun", stressAgent, now - 20);
    Workspace review = notes;
    propose(review, onboardingStressProposal());
    Workspace unknown = notes;
    {
        // None of the proposal's account changes adds the code 1900, so its own accounts can't
        // satisfy this opening line. The rest has the same content as the proposal in review,
        // under a new id.
        AgentProposal erring = onboardingStressProposal();
        if (erring.openingBalances)
            erring.openingBalances->lines.push_back({"1900", Decimal(5000000), std::nullopt, std::nullopt});
        propose(unknown, erring);
    }
    Workspace fresh = base;
    fresh.setup.byHand = true;
    Workspace checklist = notes;
    markDone(checklist, SetupStep::profile, stressAgent);
    markDone(checklist, SetupStep::bankAccounts, stressAgent);
    setStartingPoint(checklist, StartingPoint::fromZero, stressAgent);
    markNotNeeded(checklist, SetupStep::taxCodes, stressAgent);
    for (std::size_t i = 0; i < checklist.accounts.size(); ++i) {
        if (!checklist.accounts[i].isBank) continue;
        // The account is copied, renamed and put back through replace. The loop stops there, so
        // only the first bank account gets the long name.
        Account renamed = checklist.accounts[i];
        renamed.name = "Rekening Giro Bank Mandiri Cabang Sudirman Jakarta, Operasional dan Penampungan Pajak";
        checklist.accounts.replace(i, std::move(renamed));
        break;
    }
    checklist.profile.legalName = onboardingStressCompany;
    checklist.profile.address = "Jl. Jenderal Sudirman Kav. 52-53, Lot 22, SCBD, Kebayoran Baru, Jakarta Selatan 12190";
    Workspace ready = checklist;
    markDone(ready, SetupStep::chartOfAccounts, stressAgent);
    markNotNeeded(ready, SetupStep::recurring);

    {
        const std::unique_ptr<AppStore> welcoming = store(SampleData::stress());
        welcoming->setWelcomeOpen(true);
        AppStore& shown = *welcoming;
        // Goes straight to render, past the narrowSet test, so both window widths get this
        // picture.
        render([&shown](ViewContext&) -> QWidget* { return new WelcomeView(shown); }, windowPoints,
               folder / (prefix + "welcome-main.png"));
    }
    if (!narrow) {
        const std::unique_ptr<AppStore> sample = store(SampleData::stress());
        sample->setScreen(Screen::overview);
        // toggleSidebar flips the state, so it is called only on a collapsed sidebar; on an open
        // one it would fold it.
        if (sample->isSidebarCollapsed()) sample->toggleSidebar(false);
        screen("sample-overview", *sample);
    }
    shot("setup-connect", base, [](AppStore& shown) {
        shown.editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
    });
    shot("setup-files", files);
    shot("setup-working", notes, [now](AppStore& shown) {
        shown.editState<SetupState>([now](SetupState& state) { state.setupStartedAt = now - 220; });
    });
    shot("setup-review", review);
    if (!narrow) stressProposalSheets(review, unknown, file, folder);
    shot("setup-checklist-fresh", fresh);
    shot("setup-checklist", checklist);
    shot("setup-ready", ready, [](AppStore& shown) {
        shown.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
    });
    // Said before the driven shot, so the total leaves that one out.
    say("done in " + secondsSince(start) + " s");
    if (!narrow) renderOnboardingStressDriven(folder);
}

void renderOnboardingStressDriven(const std::filesystem::path& folder) {
    const WorkspaceFile file = onboardingFile(onboardingStressCompany, {});
    // The proposal is added through the callback, while the books can still be changed. Its id is
    // new on every call, so the sheet below takes the id from these books.
    const Workspace books = onboardingStressBooks([](Workspace& made) { propose(made, onboardingStressProposal()); });
    if (books.proposals.empty()) return;
    const std::unique_ptr<AppStore> shown = onboardingStore(books, file, false, false);
    Drive drive(rootView(*shown), windowPoints());
    // The window exists before the sheet is set, and settle gives it time to show the change
    // before the button is looked for.
    shown->setSheet(sheets::Proposal{books.proposals.front().id});
    drive.settle(8);
    // Discard is clicked in the proposal's sheet once it shows, which on a busy machine can be late.
    if (drive.awaitSheet()) drive.click("discardProposal");
    drive.settle(4);
    drive.shotSheet(folder / "alert-proposal-discard.png");
    drive.close();
}

} // namespace kelvo::Snapshot
