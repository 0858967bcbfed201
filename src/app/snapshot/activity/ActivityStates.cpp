/*
 * Renders the activity log and its sheets to PNG files from one fixture and two further sets of
 * books, one with its history marked reviewed and one freshly started. The page shots are first
 * listed as data and then run one by one through `shoot`; the sheets follow through `sheetShot`,
 * and the driven stage comes last. Each page or sheet shot gets a store of its own, so nothing
 * selected or opened in one picture carries into the next. The window width picks the list: a
 * narrow window ends after its page shots.
 */
#include "app/snapshot/activity/ActivityStates.h"

#include <QSizeF>

#include <string>
#include <vector>

#include "app/snapshot/SheetShot.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotData.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/activity/ActivityDriven.h"
#include "app/snapshot/activity/ActivityFixture.h"
#include "app/snapshot/activity/ActivityPage.h"
#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionItems.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"
#include "core/setup/ProposalPreview.h"
#include "core/setup/Proposals.h"

namespace kelvo::Snapshot {

namespace {

// One page shot as data. `books` is borrowed, so the workspace it points to must outlive the list
// of shots.
struct Shot {
    std::string name;
    const Workspace* books;
    std::string tab;
    std::string key; ///< the row to select; empty: none
    bool chat = false;
    bool folded = false;
};

// The file name is prefix, name and ".png": "narrow-" and "screen-all" give
// "narrow-screen-all.png".
void shoot(const ActivityFixture& fixture, const Shot& shot, const std::string& prefix, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shown = store(*shot.books);
    shown->setScreen(Screen::agents);
    shown->setChatOpen(shot.chat);
    // The sidebar is changed by a toggle, so the current state is compared first; an unconditional
    // call would unfold a sidebar that is already folded.
    if (shown->isSidebarCollapsed() != shot.folded) shown->toggleSidebar(false);
    std::optional<Uuid> selected;
    if (!shot.key.empty()) {
        selected = activityItemID(fixture, shot.key);
        // A key without a row is reported and the shot is still taken, with no row selected, so
        // one missing change doesn't stop the series.
        if (!selected) say("!! no item for " + shot.key);
    }
    const SnapshotSize window = windowSize();
    render(activityPage(*shown, shot.tab, selected), QSizeF(window.width, window.height),
           folder / (prefix + shot.name + ".png"));
}

// The sheet over the activity page of `books`, after a click of the tab `tab` when given, shot
// alone at its own size; a proposal's part that scrolls is shot at its end too.
void sheetShot(const Workspace& books, EditorSheet sheet, const std::string& tab, const std::filesystem::path& file) {
    const std::unique_ptr<AppStore> shown = store(books);
    shown->setScreen(Screen::agents);
    // Read before the next line moves `sheet` away; after the move its content can't be relied on.
    const bool proposal = std::holds_alternative<sheets::Proposal>(sheet);
    Snapshot::sheetShot(*shown, std::move(sheet), tab, file, proposal);
}

// "Tax & settings" is named "tax-settings".
std::string tabName(std::string tab) {
    // The three characters " & " become one hyphen before the loop turns single spaces into
    // hyphens. "Tax & settings" becomes "Tax-settings", then "tax-settings"; the loop alone would
    // leave "tax-&-settings". "Opening balances" needs the loop only.
    if (const std::size_t at = tab.find(" & "); at != std::string::npos) tab.replace(at, 3, "-");
    // The cast to unsigned char is needed because `std::tolower` is undefined for negative values,
    // which a plain char can hold.
    for (char& c : tab) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tab;
}

// Shoots the proposal sheets tab by tab, then the pending sheet from two agents down to none.
// "Accounts" is passed on as an empty tab, which means no click, so that shot shows the sheet as
// it opens.
void sheetShots(const ActivityFixture& fixture, const Workspace& empty, const std::filesystem::path& folder) {
    const Workspace& books = fixture.w;
    // The accountant's proposal on each of its tabs; it has no opening balances.
    if (fixture.proposalID)
        for (const char* tab : {"Accounts", "Contacts", "Tax & settings", "Profile"})
            sheetShot(books, sheets::Proposal{*fixture.proposalID}, std::string(tab) == "Accounts" ? "" : tab,
                      folder / ("sheet-proposal-" + tabName(tab) + ".png"));
    // Looked up with `find` because `fixture` is const and the key may be absent; the shot is then
    // left out.
    if (const auto kopi = fixture.ids.find("kopi"); kopi != fixture.ids.end())
        sheetShot(books, sheets::Proposal{kopi->second}, "", folder / "sheet-proposal-error-closed-period.png");
    Workspace kopiBooks = starter("Kopi Studio", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
    // Checked against the books before the proposal is stored in them, and printed so the result
    // can be read next to the pictures.
    const ProposalPreview check = preview(kopiBooks, SnapshotData::kopiProposal());
    say("kopi proposal: error " + check.error.value_or("none") + " canApply " + (check.canApply() ? "true" : "false") +
        " accounts " + std::to_string(check.accounts.size()));
    // The sheet is opened by the id of the proposal that `propose` returns, so storing has to come
    // before the shots.
    const AgentProposal stored = propose(kopiBooks, SnapshotData::kopiProposal());
    for (const char* tab : {"Accounts", "Opening balances", "Contacts", "Tax & settings", "Profile"})
        sheetShot(kopiBooks, sheets::Proposal{stored.id}, std::string(tab) == "Accounts" ? "" : tab,
                  folder / ("sheet-proposal-kopi-" + tabName(tab) + ".png"));
    sheetShot(books, sheets::Pending{}, "", folder / "sheet-pending-two-apps.png");
    sheetShot(SampleData::demo(), sheets::Pending{}, "", folder / "sheet-pending-one-app.png");
    sheetShot(manyPending(books), sheets::Pending{}, "", folder / "sheet-pending-many.png");
    sheetShot(empty, sheets::Pending{}, "", folder / "sheet-pending-none.png");
}

} // namespace

void renderActivityStates(const std::filesystem::path& folder) {
    // A named local, so it lasts until the function returns; an unnamed temporary would be
    // destroyed at the end of this statement, before the first shot.
    const FixedClock noon(activityNow());
    const ActivityFixture fixture = activityBooks();
    const Workspace& books = fixture.w;
    {
        // The block ends this store before the shots begin; it serves just the printed counts.
        const std::unique_ptr<AppStore> counted = store(books);
        say("today " + counted->today().toString() + " · history " + std::to_string(books.history.size()) + " · review " +
            std::to_string(awaitingReview(books).size()) + " · attention " +
            std::to_string(attentionCount(*counted)));
    }
    // The limit itself counts as wide: 1199 is narrow, 1200 is not.
    const bool narrow = windowSize().width < 1200;
    // The driven stage alone; a narrow window has none, so there the flag changes nothing.
    if (!narrow && arguments().has("--driven-only")) {
        renderActivityDriven(folder, fixture);
        return;
    }
    // Marked on a copy, because `books` must keep its unreviewed changes for the "To review"
    // shots.
    Workspace reviewed = books;
    std::vector<Uuid> all;
    for (const ChangeSet& set : reviewed.history) all.push_back(set.id);
    markReviewed(reviewed, all);
    const Workspace empty = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());

    const std::string prefix = narrow ? "narrow-" : "";
    // The shots point at `books`, `reviewed` and `empty`, which all live to the end of this
    // function. These two open both series; the narrow one adds three more.
    std::vector<Shot> shots{{"screen-all", &books, "All", ""}, {"screen-all-selected-group", &books, "All", "group-1"}};
    if (narrow) {
        shots.push_back({"screen-all-selected-locked", &books, "All", "locked"});
        shots.push_back({"screen-to-review", &books, "To review", ""});
        // The two flags are the open chat and the folded sidebar, in that order.
        shots.push_back({"screen-chat-folded", &books, "All", "void", true, true});
    } else {
        // Pairs of file name ending and fixture key, which may differ: "closed-books" selects the
        // set recorded under "close".
        const std::pair<const char*, const char*> selections[] = {
            {"user-edit", "edit"},         {"user-recorded", "recorded"}, {"ai-void", "void"},
            {"import", "import"},          {"payment", "payment"},        {"contact", "contact"},
            {"settings", "settings"},      {"closed-books", "close"},     {"locked", "locked"},
            {"reconciled", "reconciled"}, {"changed-since", "changedSince"}, {"undone-ai", "undone-ai"}};
        for (const auto& [name, key] : selections)
            shots.push_back({std::string("screen-all-selected-") + name, &books, "All", key});
        shots.push_back({"screen-to-review", &books, "To review", ""});
        shots.push_back({"screen-to-review-selected-void", &books, "To review", "void"});
        shots.push_back({"screen-undone", &books, "Undone", ""});
        // Same tab as above over the reviewed copy, for the state where nothing is left to review.
        shots.push_back({"screen-to-review-nothing", &reviewed, "To review", ""});
        shots.push_back({"screen-empty-no-changes", &empty, "All", ""});
        shots.push_back({"screen-empty-undone-tab", &empty, "Undone", ""});
        shots.push_back({"screen-chat", &books, "All", "group-1", true, false});
        shots.push_back({"screen-chat-folded", &books, "All", "void", true, true});
    }
    for (const Shot& shot : shots) shoot(fixture, shot, prefix, folder);
    if (narrow) return;
    sheetShots(fixture, empty, folder);
    renderActivityDriven(folder, fixture);
}

} // namespace kelvo::Snapshot
