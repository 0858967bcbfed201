/*
 * Carries out the setup's actions on the store and works out its stage, agent name, prompt and
 * folder. Nothing is kept here between calls: the books, the store's SetupState, the preferences
 * and the disk are read again each time. What must last goes into the books through `perform` or
 * `update`, and the course of the setup goes into SetupState through `editState`. `setupStartedAt`
 * ties the two hand-overs together: startInChat and copyPrompt stamp it, startOver clears it. A
 * call that copies files does so before it edits the books, so the edit itself only changes the
 * list.
 */
#include "app/views/setup/SetupStore.h"

#include <QStandardPaths>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/SetupState.h"
#include "app/views/setup/model/SetupFilesFolder.h"
#include "app/views/setup/model/SetupPrompt.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo::SetupStore {

namespace {

// Kept as keys and translated at each call, so the title comes in the language in force then.
const char* const saveTitle = textKey("Couldn’t save");
const char* const addTitle = textKey("Couldn’t add the files");

// Qt returns an empty string when it can't determine a location; the home folder then stands in,
// so that filesFolder doesn't start from an empty path.
std::filesystem::path documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty()) return documents.toStdString();
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
}

} // namespace

double now() { return Clock::now(); }

SetupStage stage(const AppStore& store) {
    return SetupRules::stage(store.workspace(), store.state<SetupState>(), connectedAgent(store).has_value(), now());
}

std::optional<std::string> connectedAgent(const AppStore& store) {
    // An app recorded in the books is enough on its own, so the empty second argument hides no
    // connection that should count.
    const Workspace& books = store.workspace();
    // The books' own apps decide first; the preferences are read only without them.
    if (!books.agentSettings.apps.empty()) return SetupRules::connectedAgent(books, {});
    return SetupRules::connectedAgent(books, AgentConnections(store.preferences(), {}, {}).decided());
}

QString chatBackendTitle(const AppStore& store) {
    return SetupRules::chatBackendTitle(store.preferences().value("agentBackend").string());
}

QString agentName(const AppStore& store) {
    // Only the side in use is looked up: with the chat the agent argument is empty, without it the
    // chat title is.
    const bool chat = store.state<SetupState>().setupUsesChat;
    return SetupRules::agentName(chat, chat ? chatBackendTitle(store) : QString(), chat ? std::nullopt : connectedAgent(store));
}

QString prompt(const AppStore& store) {
    // The existence check goes to disk for this call, so a file deleted since the last one changes
    // the text without any edit of the books.
    return SetupPrompt::text(store.workspace(), filesFolder(store), &SetupPrompt::existsOnDisk);
}

QString shownPrompt(const AppStore& store) {
    return SetupPrompt::text(store.workspace(), filesFolder(store), &SetupPrompt::existsOnDisk, true);
}

std::filesystem::path filesFolder(const AppStore& store) {
    // Stays empty while the books have no file yet, and the folder then comes from the documents
    // folder.
    std::optional<std::filesystem::path> file;
    if (store.file()) file = store.file()->path();
    return SetupFilesFolder::folder(file, documentsFolder(), store.workspace().name);
}

void addFiles(AppStore& store, const std::vector<std::filesystem::path>& items) {
    const std::filesystem::path folder = filesFolder(store);
    // Holds only the copies that worked: of three items with one failing, two are listed, in the
    // order given.
    std::vector<std::string> copies;
    for (const std::filesystem::path& item : items)
        if (std::optional<std::string> copy = SetupFilesFolder::copyInto(folder, item)) copies.push_back(*copy);
    // Without this return a run of failed copies would still make an edit, and so an undo step
    // that changes nothing.
    if (copies.empty()) return;
    store.perform(kelvo::tr(addTitle), [&copies](Workspace& books) {
        books.setup.files = SetupFilesFolder::added(books.setup.files, copies);
    });
}

void relocateFile(AppStore& store, const std::string& old, const std::filesystem::path& picked) {
    const std::optional<std::string> copy = SetupFilesFolder::copyInto(filesFolder(store), picked);
    // A failed copy leaves the list as it was, with the old path still on it.
    if (!copy) return;
    store.perform(kelvo::tr(addTitle), [&](Workspace& books) {
        books.setup.files = SetupFilesFolder::relocated(books.setup.files, old, *copy);
    });
}

void removeFile(AppStore& store, const std::string& path) {
    store.perform(kelvo::tr(saveTitle), [&path](Workspace& books) {
        books.setup.files = SetupFilesFolder::removed(books.setup.files, path);
    });
}

void startOver(AppStore& store) {
    // Only the start time goes: the listed files and the choice between chat and agent app stay,
    // so the user can hand over again at once.
    store.editState<SetupState>([](SetupState& state) { state.setupStartedAt.reset(); });
    // The notes are agents' bookkeeping, not a tracked part of the books: the edit path publishes
    // and saves them without recording a change set or an undo step.
    store.update([](Workspace& books) { books.setupNotes.clear(); });
}

void skip(AppStore& store) {
    store.perform(kelvo::tr(saveTitle), [](Workspace& books) { books.setup.isSkipped = true; });
}

void setUpByHand(AppStore& store) {
    store.perform(kelvo::tr(saveTitle), [](Workspace& books) { books.setup.byHand = true; });
}

void useBuiltInChat(AppStore& store) {
    // Both flags change in one edit, so no reader sees the chat chosen while the agent choice is
    // still open.
    store.editState<SetupState>([](SetupState& state) {
        state.setupUsesChat = true;
        state.setupChoosingAgent = false;
    });
    store.setChatOpen(true);
}

void useAnotherAgent(AppStore& store) {
    store.editState<SetupState>([](SetupState& state) {
        state.setupUsesChat = false;
        state.setupChoosingAgent = true;
    });
}

void startInChat(AppStore& store, AgentChat& chat) {
    // A chat still answering takes no prompt: the start waits for it (its button is off).
    if (chat.isRunning()) return;
    store.editState<SetupState>([](SetupState& state) { state.setupUsesChat = true; });
    store.setChatOpen(true);
    // The check after this call relies on `isRunning` already being true when `send` returns from
    // a prompt it accepted.
    chat.send(prompt(store), store);
    // Stamped only once the chat took the prompt and runs it; a refusal (no file, no model, a
    // program not found) stays on the files stage with the chat's own message.
    if (chat.isRunning()) store.editState<SetupState>([](SetupState& state) { state.setupStartedAt = now(); });
}

void copyPrompt(AppStore& store, const Copy& copy) {
    copy(prompt(store));
    // Stamped without a check, unlike startInChat: `Copy` returns nothing, so there is no result
    // to wait for.
    store.editState<SetupState>([](SetupState& state) { state.setupStartedAt = now(); });
}

void dismissReady(AppStore& store) {
    // `readyShown` is part of the books and lasts with them, while `setupReadyPending` lives only
    // in memory; both have to change.
    store.perform(kelvo::tr(saveTitle), [](Workspace& books) { books.setup.readyShown = true; });
    store.editState<SetupState>([](SetupState& state) { state.setupReadyPending = false; });
}

void askAgent(AppStore& store, AgentChat& chat, const QString& request, const Copy& copy) {
    if (chat.isAvailable()) {
        store.setChatOpen(true);
        chat.send(request, store);
        return;
    }
    // No chat can run, so the request isn't sent anywhere: the user has to paste it, and the toast
    // says where.
    copy(request);
    Toast toast;
    toast.symbol = QStringLiteral("doc.on.doc");
    toast.text = kelvo::tr("Copied: paste it in %@", agentName(store));
    store.setToast(std::move(toast));
}

bool canAsk(const AppStore& store, const AgentChat& chat) { return connectedAgent(store) || chat.isAvailable(); }

void markDone(AppStore& store, SetupStep step) {
    // The inner call is the books' own function of the same name; the qualifier keeps the two
    // apart. With no name given, the checklist chip reads "Done" and not "By …".
    store.perform(kelvo::tr(saveTitle), [step](Workspace& books) { kelvo::markDone(books, step); });
}

void markNotNeeded(AppStore& store, SetupStep step) {
    store.perform(kelvo::tr(saveTitle), [step](Workspace& books) { kelvo::markNotNeeded(books, step); });
}

void reopen(AppStore& store, SetupStep step) {
    store.perform(kelvo::tr(saveTitle), [step](Workspace& books) { kelvo::reopen(books, step); });
}

void setStartingPoint(AppStore& store, StartingPoint point) {
    store.perform(kelvo::tr(saveTitle), [point](Workspace& books) { kelvo::setStartingPoint(books, point); });
}

void enterOpeningBalances(AppStore& store) {
    store.perform(kelvo::tr(saveTitle),
                  [](Workspace& books) { books.setup.startingPoint = StartingPoint::openingBalances; });
    // The opening entry is dated on the opening date, the day before the books start; books
    // without one get today's date, as the ask button's request says.
    const std::optional<LocalDate> opening = store.workspace().profile.openingDate;
    // Assigned even when empty, so that a date left from an earlier entry can't carry over into
    // this one.
    store.editState<EntryState>([&](EntryState& entry) { entry.newEntryDate = opening; });
    // Comes after the date, which is then already in the state when the editor opens.
    store.setSheet(EditorSheet(sheets::NewEntry{TransactionKind::journal, std::nullopt}));
}

} // namespace kelvo::SetupStore
