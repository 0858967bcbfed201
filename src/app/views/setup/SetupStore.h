#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/setup/model/SetupStage.h"
#include "core/records/Setup.h"

namespace kelvo {

class AgentChat;
class AppStore;

/// The guided setup's operations on the store: the stage and the agent's name from the books and
/// the store's setup fields, the prompt and the setup files folder, and every change the setup's
/// screens make. Books edits go through the store's edit path (one undo step each); the setup
/// fields change only in memory. Main thread only.
namespace SetupStore {

/// Puts a text on the desktop's clipboard as plain text; the screens give the real clipboard.
using Copy = std::function<void(const QString& text)>;

/// The stage the flow shows now.
[[nodiscard]] SetupStage stage(const AppStore& store);
/// The agent app that works on these books (the apps the books saw, else the connections the
/// user allowed, read afresh); none.
[[nodiscard]] std::optional<std::string> connectedAgent(const AppStore& store);
/// The built-in chat's back end as stored under "agentBackend".
[[nodiscard]] QString chatBackendTitle(const AppStore& store);
/// The name the setup gives its agent.
[[nodiscard]] QString agentName(const AppStore& store);

/// The setup prompt for the books as they are, reading which listed files still exist.
[[nodiscard]] QString prompt(const AppStore& store);
/// The prompt as the files stage shows it (see `SetupPrompt::text`'s `onScreen`).
[[nodiscard]] QString shownPrompt(const AppStore& store);
/// The setup files folder of the open books (beside their file, else in the documents folder).
[[nodiscard]] std::filesystem::path filesFolder(const AppStore& store);
/// Copies each item into the folder and lists the copies that succeeded, in one edit titled
/// "Couldn’t add the files"; nothing when none did.
void addFiles(AppStore& store, const std::vector<std::filesystem::path>& items);
/// Copies `picked` into the folder and puts the copy in the place of the listed `old` path.
void relocateFile(AppStore& store, const std::string& old, const std::filesystem::path& picked);
/// Takes the path off the list (its copy stays on disk).
void removeFile(AppStore& store, const std::string& path);

/// Forgets the hand-over: the start time and the agents' notes; no change set, no undo step.
void startOver(AppStore& store);
/// Sets the setup aside; the overview shows its dashboard.
void skip(AppStore& store);
/// The user sets up by hand: the checklist follows.
void setUpByHand(AppStore& store);
/// The setup runs in the built-in chat, which opens.
void useBuiltInChat(AppStore& store);
/// Back to the choice of agent app.
void useAnotherAgent(AppStore& store);
/// Starts the setup in the chat: the chat is chosen and opened, the prompt sent, and the time
/// stamped once the chat runs it. Nothing while the chat still runs.
void startInChat(AppStore& store, AgentChat& chat);
/// Copies the prompt for an outside agent app and stamps the time.
void copyPrompt(AppStore& store, const Copy& copy);
/// Closes the ready stage for good ("readyShown"), then lets the overview show its dashboard,
/// whether or not the edit went through.
void dismissReady(AppStore& store);

/// Hands a request to the agent: into the built-in chat when it can run (the panel opens), else
/// onto the clipboard with a toast naming the agent to paste it into.
void askAgent(AppStore& store, AgentChat& chat, const QString& request, const Copy& copy);
/// Whether anything can take a request: a connected agent app or a chat that can run.
[[nodiscard]] bool canAsk(const AppStore& store, const AgentChat& chat);

/// Settles a step from the checklist, without a name.
void markDone(AppStore& store, SetupStep step);
void markNotNeeded(AppStore& store, SetupStep step);
/// Puts a done or not-needed step back on the list.
void reopen(AppStore& store, SetupStep step);
/// Confirms how the books begin, without a name.
void setStartingPoint(AppStore& store, StartingPoint point);
/// Chooses opening balances, then opens the entry editor on a new journal entry dated on the
/// business profile's opening date (today without one), whether or not that edit went through.
void enterOpeningBalances(AppStore& store);

/// The time the setup stamps: seconds since 2001-01-01 UTC by the core's clock.
[[nodiscard]] double now();

} // namespace SetupStore

} // namespace kelvo
