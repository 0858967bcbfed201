#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QSizeF>

#include "core/chat/ChatRecords.h"
#include "core/json/JSONValue.h"

namespace kelvo {

class AgentChat;
class AppStore;
class ChatPanel;
struct Workspace;

/// The pieces the chat's shots share: fresh chats that keep their settings and history in a
/// scratch folder of the run (never in the user's own), the chat the window's panel shows in
/// the shot being taken, and the shot kinds of the chat area. Main thread only.
namespace Snapshot::ChatShots {

/// A new chat that reads and writes its settings and history in the run's scratch folder,
/// with the back end Claude Code, the chat mode `mode` and both agent programs found.
[[nodiscard]] std::unique_ptr<AgentChat> freshChat(const std::string& mode = "approve");

/// The chat the main window's panel shows: the one set with `show`, else the run's own chat of
/// the settings screens (which keeps nothing in a scratch folder).
[[nodiscard]] AgentChat& shown();
/// Makes `chat` the one the main window's panel shows (none: the run's own); the caller keeps
/// it alive while it is shown.
void show(AgentChat* chat);

/// A question of the user: a new id and the text, nothing else.
[[nodiscard]] ChatMessage question(std::string text);

/// A JSON object of string members and the members given as values.
[[nodiscard]] JSONValue object(std::vector<std::pair<std::string, JSONValue>> members);
[[nodiscard]] JSONValue text(const std::string& value);

/// A panel shot: the chat panel `width` points wide and as tall as its content, over a store of
/// `books` dated `today` on the transactions screen, with `messages`.
void panel(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
           const std::filesystem::path& folder, double width = 380, bool openSteps = false,
           const std::string& mode = "approve");

/// A window shot: the main window at `size` with the chat panel open.
void window(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
            QSizeF size, const std::filesystem::path& folder, const std::string& mode = "approve");

/// The result cards of `messages` stacked 348 points wide (or `width`), over a store of
/// `books` dated `today`.
void cardSheet(const std::string& name, const Workspace& books, LocalDate today, std::vector<ChatMessage> messages,
               const std::filesystem::path& folder, const std::string& mode = "approve", double width = 348);

} // namespace Snapshot::ChatShots

/// The chat the window's panel shows in the shot being taken (the shell's entry calls it).
[[nodiscard]] AgentChat& shotChat();

} // namespace kelvo
