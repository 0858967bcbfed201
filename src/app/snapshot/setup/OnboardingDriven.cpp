/*
 * Drives live windows of the guided setup by clicks and writes a PNG after each step worth
 * showing. Each case opens a store over prepared books, puts a window on it, clicks targets by
 * name and takes its shots before the next case opens its own window. Clicks change the store and,
 * through it, the books file on disk, so cases that must not see an earlier choice start from a
 * removed file. The restart run asks the store, not the picture, whether its click took effect.
 */
#include "app/snapshot/setup/OnboardingDriven.h"

#include <QSizeF>

#include <string>

#include "app/chat/AgentChat.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/setup/model/SetupStage.h"
#include "app/views/setup/SetupStore.h"
#include "app/views/shell/WelcomeView.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/Clock.h"
#include "core/samples/SampleData.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

// Without a default case a compiler can warn when a stage is added and not named here; the return
// after the switch covers a value outside the enum.
const char* stageName(SetupStage stage) {
    switch (stage) {
    case SetupStage::connect: return "connect";
    case SetupStage::files: return "files";
    case SetupStage::working: return "working";
    case SetupStage::review: return "review";
    case SetupStage::checklist: return "checklist";
    case SetupStage::ready: return "ready";
    }
    return "unknown";
}

// The window on the overview of `shown` with an empty built-in chat, kept open for clicks.
class SetupWindow {
public:
    // Takes over the store. The initializers run in the order the members are declared, so
    // `showing` can already use the store and the chat when it builds the view for `drive_`.
    explicit SetupWindow(std::unique_ptr<AppStore> shown)
        : store_(std::move(shown)), chat_(ChatShots::freshChat()), drive_(showing(*store_, chat_.get()), windowPoints()) {}
    // The destructor's body runs before the members go, so the shared chat pointer is cleared
    // while `chat_` still exists.
    ~SetupWindow() { ChatShots::show(nullptr); }
    SetupWindow(const SetupWindow&) = delete;
    SetupWindow& operator=(const SetupWindow&) = delete;
    [[nodiscard]] Drive& drive() { return drive_; }
    [[nodiscard]] AppStore& store() { return *store_; }

private:
    // Static because it runs inside the initializer list, before the object is complete. The chat
    // is set before `rootView` is called, so the view is built with it in place.
    static SnapshotView showing(AppStore& shown, AgentChat* chat) {
        ChatShots::show(chat);
        return rootView(shown);
    }
    // Keep this order: members are destroyed in reverse, so the window goes first, then the chat,
    // then the store its view refers to.
    std::unique_ptr<AppStore> store_;
    std::unique_ptr<AgentChat> chat_;
    Drive drive_;
};

} // namespace

void renderOnboardingDriven(const std::filesystem::path& folder) {
    const auto file = [&folder](const std::string& name) { return folder / (name + ".png"); };
    const WorkspaceFile driven = onboardingFile("Dental Care", {});
    const Workspace books = onboardingBooks("Dental Care");
    {
        const std::unique_ptr<AppStore> welcoming = store(SampleData::demo());
        welcoming->setWelcomeOpen(true);
        AppStore& shown = *welcoming;
        // Declared after the store, so the window and its view, which holds a reference to the
        // store, are gone before the store is.
        Drive drive([&shown](ViewContext&) -> QWidget* { return new WelcomeView(shown); }, windowPoints());
        drive.click("welcomeLanguage");
        drive.shotPopover(file("popover-welcome-language"));
    }
    {
        // `onboardingStore` sets `setupChoosingAgent` to false and calls this function afterwards,
        // so the true set here stands.
        SetupWindow window(onboardingStore(books, driven, false, false, [](AppStore& shown) {
            shown.editState<SetupState>([](SetupState& state) { state.setupChoosingAgent = true; });
        }));
        // The click target ends in the enum's number, while the key only names the picture. One
        // window serves all the clicks, so each shot also carries what the clicks before it left.
        for (const auto& [key, app] : {std::pair{"codex", SetupApp::codex}, std::pair{"claude-desktop", SetupApp::claudeDesktop},
                                       std::pair{"other", SetupApp::other}}) {
            window.drive().click("setupApp-" + std::to_string(static_cast<int>(app)));
            window.drive().shot(file(std::string("setup-connect-") + key));
        }
    }
    // A choice on the checklist saves the books, and a store whose file holds other books takes
    // those back from the disk; so each checklist window starts its books file afresh.
    Workspace byHand = books;
    byHand.setup.byHand = true;
    // Only the books file is removed, and the error code keeps a failed removal from throwing.
    // `onboardingStore` then writes the file again with the books it is given.
    const auto fresh = [&driven]() -> const WorkspaceFile& {
        std::error_code error;
        std::filesystem::remove(driven.path(), error);
        return driven;
    };
    // The key names the picture and the step names the row: "starting-point" clicks
    // "setupStep-openingBalances" and writes "setup-checklist-open-starting-point.png".
    for (const auto& [key, step] :
         {std::pair{"bank", "bankAccounts"}, std::pair{"starting-point", "openingBalances"}, std::pair{"recurring", "recurring"},
          std::pair{"tax", "taxCodes"}, std::pair{"chart", "chartOfAccounts"}}) {
        SetupWindow window(onboardingStore(byHand, fresh(), false, false));
        window.drive().click(std::string("setupStep-") + step);
        window.drive().shot(file(std::string("setup-checklist-open-") + key));
    }
    // The row is opened first, then the point is clicked: "zero" clicks "setupPoint-fromZero" and
    // writes "setup-checklist-start-zero.png". A new window for each point keeps one choice out of
    // the next picture.
    for (const auto& [key, point] : {std::pair{"opening", "openingBalances"}, std::pair{"zero", "fromZero"},
                                     std::pair{"history", "fullHistory"}}) {
        SetupWindow window(onboardingStore(byHand, fresh(), false, false));
        window.drive().click("setupStep-openingBalances");
        window.drive().click(std::string("setupPoint-") + point);
        window.drive().shot(file(std::string("setup-checklist-start-") + key));
    }
    {
        Workspace proposed = books;
        propose(proposed, dentalCareProposal());
        const std::unique_ptr<AppStore> shown = onboardingStore(proposed, driven, false, false);
        Drive drive(rootView(*shown), windowPoints());
        // The sheet finds its proposal by id, and `front()` needs a list that is not empty, so
        // `propose` has to come first.
        shown->setSheet(sheets::Proposal{proposed.proposals.front().id});
        drive.settle(8);
        // Discard is clicked in the proposal's sheet once it shows, which on a busy machine can be late.
        if (drive.awaitSheet()) drive.click("discardProposal");
        drive.settle(4);
        drive.shotSheet(file("alert-proposal-discard"));
    }
}

void renderOnboardingRestart(const Workspace& books, const WorkspaceFile& file, const std::filesystem::path& folder) {
    const double now = Clock::now();
    SetupWindow window(onboardingStore(books, file, false, false, [now](AppStore& shown) {
        shown.editState<SetupState>([now](SetupState& state) { state.setupStartedAt = now - 220; });
    }));
    const char* const missed = "Start over was not clicked; check the working screen coordinates.";
    window.drive().click("setupStartOver");
    // A copy, so the action can still be called after the store's own confirmation is cleared
    // below.
    const std::optional<Confirmation> asked = window.store().confirmation();
    if (!asked) {
        say(missed);
        return;
    }
    window.drive().shotSheet(folder / "alert-setup-start-over.png");
    // The question is closed before its action runs, in place of a click on the confirming button.
    window.store().setConfirmation(std::nullopt);
    if (asked->action) asked->action();
    // An empty start time is the sign that the restart happened. If the confirmation had no
    // action, the time set above is still there and the run ends here without the second picture.
    if (window.store().state<SetupState>().setupStartedAt) {
        say(missed);
        return;
    }
    say(std::string("Onboarding: stage after Start over with recent notes: ") + stageName(SetupStore::stage(window.store())));
    window.drive().shot(folder / "setup-working-restarted.png");
}

} // namespace kelvo::Snapshot
