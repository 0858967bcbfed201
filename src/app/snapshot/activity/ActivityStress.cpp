/*
 * Renders the activity log, the attention list and the pending and proposal sheets over large
 * sample books filled with long French texts, to show how the layouts cope with them.
 * `stressFixture` makes recorded edits first and then places the waiting changes and the proposal
 * directly in the books. The page shots share one store, the attention list gets a second, and the
 * two sheets return to the first. The clock is fixed before anything is built and stays so until
 * the last picture.
 */
#include "app/snapshot/activity/ActivityStress.h"

#include <QSizeF>

#include <cstdio>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/activity/ActivityFixture.h"
#include "app/snapshot/activity/ActivityPage.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/store/AppStore.h"
#include "app/views/agents/PendingChangesSheet.h"
#include "app/views/agents/ProposalReviewSheet.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/AttentionItems.h"
#include "core/history/HistoryRecording.h"
#include "core/platform/Clock.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

const char* const agentName = "Assistant de clôture et de rapprochement international";
const char* const agentPrompt =
    "Vérifie les écritures de novembre et corrige les descriptions des virements internationaux à rapprocher.";
const char* const studioName = "Studio de conception et de développement des produits numériques d’Asie du Sud-Est";

// Appends `text` to the memo of the first entry whose memo begins with `memoStart`, recorded in
// the history as `author`'s; the recorded set's id, none when nothing changed.
std::optional<Uuid> editMemo(Workspace& books, const std::string& memoStart, const std::string& text,
                             const ChangeAuthor& author, std::optional<std::string> prompt, double at) {
    // A full copy taken before the edit: `recordChange` is given both states of the books.
    const Workspace before = books;
    for (std::size_t i = 0; i < books.entries.size(); ++i) {
        if (!books.entries[i].memo.starts_with(memoStart)) continue;
        // The entry is edited as a copy and put back through `replace`. The loop stops at the
        // first match, so later entries with the same beginning stay as they are.
        JournalEntry entry = books.entries[i];
        entry.memo += text;
        books.entries.replace(i, std::move(entry));
        break;
    }
    const std::optional<ChangeSet> set = recordChange(books, before, author, at, ChangeRecording{std::move(prompt), {}, {}});
    return set ? std::optional<Uuid>(set->id) : std::nullopt;
}

// Gives an empty string when no memo begins with `memoStart`.
std::string entryNumber(const Workspace& books, const std::string& memoStart) {
    for (const JournalEntry& entry : books.entries)
        if (entry.memo.starts_with(memoStart)) return entry.number;
    return {};
}

// `summary` may hold the mark "%@", whose text is passed apart as the single argument: "Void %@"
// goes with an entry number.
PendingChange waiting(std::string agent, std::string tool, std::string summary, std::string argument, std::string reason) {
    PendingChange change;
    change.id = Uuid::random();
    change.agent = std::move(agent);
    change.created = Clock::now();
    change.tool = std::move(tool);
    change.input = "{}";
    change.summary = std::move(summary);
    change.arguments = {std::move(argument)};
    change.reason = std::move(reason);
    return change;
}

// Built by hand with one new account and one contact, both with long names; it has no opening
// balances, tax codes or profile.
AgentProposal stressProposal() {
    AgentProposal proposal;
    proposal.id = Uuid::random();
    proposal.agent = agentName;
    proposal.created = Clock::now();
    proposal.note = agentPrompt;
    AgentProposal::AccountChange account;
    account.code = "6190";
    account.name = "Frais de recherche et développement pour les produits numériques internationaux";
    account.type = AccountType::expense;
    account.group = "Frais d’exploitation et de fonctionnement";
    proposal.accounts = {account};
    AgentProposal::ContactChange contact;
    contact.name = studioName;
    contact.email = "comptabilite.fournisseurs.internationaux@studio-numerique.asia";
    proposal.contacts = {contact};
    return proposal;
}

ActivityFixture stressFixture() {
    ActivityFixture fixture;
    Workspace& books = fixture.w;
    // `books` is a reference to the fixture's own workspace, so this assignment and all the edits
    // below land in `fixture.w`.
    books = SampleData::stress();
    const ChangeAuthor agent = ChangeAuthor::agent(agentName, "chat");
    // Yesterday at 14:00, by the user. The agent's two edits follow today at 9:00 and 9:06 (0.1
    // hour is six minutes), so the sets are recorded in the order of their times.
    const std::optional<Uuid> capital =
        editMemo(books, "Penyertaan modal Series B", " · avec la référence du virement et les détails du financement",
                 ChangeAuthor::user(), std::nullopt, activityClock(1, 14));
    const std::optional<Uuid> group =
        editMemo(books, "Kōgyō printing deposit", " · ajouter la référence de l’avance en devises étrangères", agent,
                 agentPrompt, activityClock(0, 9));
    (void)editMemo(books, "Pembayaran kolektif bulan November", " · vérifier les références bancaires avant la clôture",
                   agent, agentPrompt, activityClock(0, 9.1));
    // The entry number is looked up after that entry's memo was edited. This still finds it,
    // because `editMemo` appends at the end and leaves the beginning unchanged.
    books.pending = {
        waiting(agentName, "void_entry", "Void %@", entryNumber(books, "Pembayaran kolektif bulan November"),
                "Le virement figure deux fois dans le relevé bancaire transmis par le fournisseur international."),
        waiting("Codex", "save_contact", "Save the contact “%@”", studioName,
                "Créer la fiche à partir des coordonnées et des références fiscales de la dernière facture.")};
    books.proposals = {stressProposal()};
    // An edit that found no entry leaves its key out, so readers must allow for a missing key.
    if (group) fixture.ids["group"] = *group;
    if (capital) fixture.ids["capital"] = *capital;
    return fixture;
}

} // namespace

void renderActivityStress(const std::filesystem::path& folder) {
    // In place before `stressFixture` runs, since the waiting changes and the proposal take their
    // creation time from `Clock::now()`.
    const FixedClock noon(activityNow());
    // Without a buffer, a printed line is out at once and isn't lost if a later shot ends the
    // program abruptly.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const ActivityFixture fixture = stressFixture();
    const std::unique_ptr<AppStore> one = activityStore(fixture.w);
    // The recorded set's id is used directly as the selection, while "group" goes through
    // `activityItemID` to find the row that shows its set. `at` would throw on a missing key,
    // hence the check.
    const std::optional<Uuid> capital =
        fixture.ids.contains("capital") ? std::optional<Uuid>(fixture.ids.at("capital")) : std::nullopt;
    struct Shot {
        const char* name;
        const char* tab;
        std::optional<Uuid> selected;
        std::optional<QSizeF> size;
    };
    // A shot without a size takes the full window; the narrow one sets 1050 by 700 itself,
    // whatever the window size of the run.
    const Shot shots[] = {{"stress-all", "All", std::nullopt, std::nullopt},
                          {"stress-group", "All", activityItemID(fixture, "group"), std::nullopt},
                          {"stress-group-narrow", "All", activityItemID(fixture, "group"), QSizeF(1050, 700)},
                          {"stress-capital", "All", capital, std::nullopt},
                          {"stress-to-review", "To review", std::nullopt, std::nullopt},
                          {"stress-empty-undone", "Undone", std::nullopt, std::nullopt}};
    const SnapshotSize window = windowSize();
    const QSizeF full(window.width, window.height);
    // All of these views are built over the same store, one after another.
    for (const Shot& shot : shots)
        render(activityPage(*one, shot.tab, shot.selected), shot.size.value_or(full),
               folder / (std::string(shot.name) + ".png"));
    {
        // The popover is reached by a real click on a live window, which is closed before the next
        // store is made.
        Drive drive(activityPage(*one, "All", std::nullopt), full);
        drive.click("attentionBell");
        drive.shotPopover(folder / "stress-bell-needs-you.png");
        drive.close();
    }
    // A fresh store, so the list isn't built on one that the click on the bell has been through.
    // It must outlive the view, as the lambda holds a reference to it.
    const std::unique_ptr<AppStore> two = activityStore(fixture.w);
    AppStore& second = *two;
    render(
        [&second](ViewContext& context) -> QWidget* {
            return Extras::onBackground(new AttentionList(second, context, attentionItems(second), [] {}, QStringLiteral("Activity")),
                                ColorRole::bgElevated);
        },
        std::nullopt, folder / "stress-bell-activity.png");
    AppStore& first = *one;
    render(
        [&first](ViewContext& context) -> QWidget* {
            return Extras::onBackground(new PendingChangesSheet(first, context, [] {}), ColorRole::bgElevated);
        },
        std::nullopt, folder / "stress-pending.png");
    // `front` needs a non-empty list, which `stressFixture` ensures by storing one proposal. The
    // lambda keeps its own copy.
    const AgentProposal proposal = fixture.w.proposals.front();
    render(
        [&first, proposal](ViewContext& context) -> QWidget* {
            return Extras::onBackground(new ProposalReviewSheet(first, context, proposal, [] {}), ColorRole::bgElevated);
        },
        std::nullopt, folder / "stress-proposal.png");
}

} // namespace kelvo::Snapshot
