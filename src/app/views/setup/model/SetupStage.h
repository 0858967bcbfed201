#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/services/McpSnippets.h"

namespace kelvo {

struct AgentConnection;
struct SetupState;
struct Workspace;

/// The stages of the guided setup, in the order a setup usually passes them; the raw value is
/// the stage's number.
enum class SetupStage : std::uint8_t { connect = 0, files = 1, working = 2, review = 3, checklist = 4, ready = 5 };

/// The stage of a raw value 0 to 5; none for any other number.
[[nodiscard]] std::optional<SetupStage> setupStageFromRaw(int raw) noexcept;

/// The agent apps the connect stage offers, in the order it lists them: the apps the MCP
/// snippets are written for.
using SetupApp = McpSnippets::Client;

inline constexpr std::array<SetupApp, 4> allSetupApps{SetupApp::claudeCode, SetupApp::codex, SetupApp::claudeDesktop,
                                                      SetupApp::other};

/// The app's raw value, which is also the English source text of its title.
[[nodiscard]] std::string_view setupAppRaw(SetupApp app) noexcept;
/// The app whose raw value is exactly `raw`; none for any other text.
[[nodiscard]] std::optional<SetupApp> setupAppFromRaw(std::string_view raw) noexcept;

/// How long after an agent's last note the setup still counts as being worked on, in seconds.
inline constexpr double agentNoteLife = 900;

/// The rules that decide what the guided setup shows. Plain functions of their inputs; the
/// store-facing forms are in `SetupStore`.
namespace SetupRules {

/// The stage the flow shows for `books` and the store's setup fields at `now` (seconds since
/// 2001), with an agent app connected or not. The first rule that holds decides: complete
/// books, an open proposal, setup by hand or helped by an agent, an agent note younger than
/// 900 s (the last note of the list; one dated after `now` counts), a hand-over time, choosing
/// the agent again, a connected agent, the built-in chat chosen; else the connect stage.
[[nodiscard]] SetupStage stage(const Workspace& books, const SetupState& state, bool agentConnected, double now);

/// What the stage reads of the books, found in one pass per state of the books: the stage the
/// books settle by themselves (ready, review or checklist; none while the hand-over decides)
/// and the date of the last note of the list.
struct BooksFacts {
    std::optional<SetupStage> settled;
    std::optional<double> lastNote;
    friend bool operator==(const BooksFacts&, const BooksFacts&) = default;
};
[[nodiscard]] BooksFacts booksFacts(const Workspace& books);
/// The stage from the books' facts, the store's setup fields and the time, as `stage` above.
[[nodiscard]] SetupStage stage(const BooksFacts& facts, const SetupState& state, bool agentConnected, double now);

/// The agent app that works on the books: the app of the books seen last (the first of apps
/// seen at the same moment), else the allowed connection decided last (the first on a tie);
/// none when neither gives one.
[[nodiscard]] std::optional<std::string> connectedAgent(const Workspace& books,
                                                        const std::vector<AgentConnection>& decided);

/// The built-in chat's back end by the stored "agentBackend" text: "Codex" for "codex", "Claude
/// Code" for anything else or nothing. Product names, not translated.
[[nodiscard]] QString chatBackendTitle(const std::optional<std::string>& stored);

/// The name under which the setup speaks of its agent: the chat's back end when the setup runs
/// in the chat, else the connected app, else "your agent" in the interface language.
[[nodiscard]] QString agentName(bool usesChat, const QString& chatTitle, const std::optional<std::string>& connected);

} // namespace SetupRules

} // namespace kelvo
