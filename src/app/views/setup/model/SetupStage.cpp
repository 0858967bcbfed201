/*
 * Works out which stage of the guided setup applies and which agent it names. `booksFacts` first
 * reduces the books to a settled stage and a last note date; `stage` then weighs those facts
 * against the setup state and the clock, and the first rule that holds wins. Because the time
 * enters only in that second step, the same facts can be weighed again as the clock moves on.
 */
#include "app/views/setup/model/SetupStage.h"

#include "app/l10n/Tr.h"
#include "app/store/state/SetupState.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/mcp/AgentConnections.h"
#include "core/records/AgentProposal.h"

namespace kelvo {

std::optional<SetupStage> setupStageFromRaw(int raw) noexcept {
    // The bound 5 is the raw value of `ready`; a stage added after it reads as none until the
    // bound is raised.
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<SetupStage>(raw);
}

std::string_view setupAppRaw(SetupApp app) noexcept {
    switch (app) {
    case SetupApp::claudeCode: return "Claude Code";
    case SetupApp::codex: return "Codex";
    case SetupApp::claudeDesktop: return "Claude Desktop";
    case SetupApp::other: return textKey("Other MCP app");
    }
    return {};
}

std::optional<SetupApp> setupAppFromRaw(std::string_view raw) noexcept {
    for (SetupApp app : allSetupApps)
        if (setupAppRaw(app) == raw) return app;
    return std::nullopt;
}

namespace SetupRules {

SetupStage stage(const Workspace& books, const SetupState& state, bool agentConnected, double now) {
    return stage(booksFacts(books), state, agentConnected, now);
}

BooksFacts booksFacts(const Workspace& books) {
    BooksFacts facts;
    // The order matters: complete books are ready even with a proposal still open, and an open
    // proposal outranks setup by hand.
    if (isSetupComplete(books))
        facts.settled = SetupStage::ready;
    else if (!books.proposals.empty())
        facts.settled = SetupStage::review;
    else if (books.setup.byHand || agentHelpedSetUp(books))
        facts.settled = SetupStage::checklist;
    if (!books.setupNotes.empty()) facts.lastNote = books.setupNotes.back().date;
    return facts;
}

SetupStage stage(const BooksFacts& facts, const SetupState& state, bool agentConnected, double now) {
    if (facts.settled) return *facts.settled;
    // A note dated ahead of the clock counts as fresh too.
    if (facts.lastNote && now - *facts.lastNote < agentNoteLife) return SetupStage::working;
    if (state.setupStartedAt) return SetupStage::working;
    // Must come before the connected check, or a connected agent would lead straight to the files
    // stage and the user could not choose again.
    if (state.setupChoosingAgent) return SetupStage::connect;
    if (agentConnected) return SetupStage::files;
    if (state.setupUsesChat) return SetupStage::files;
    return SetupStage::connect;
}

std::optional<std::string> connectedAgent(const Workspace& books, const std::vector<AgentConnection>& decided) {
    const std::vector<AgentApp>& apps = books.agentSettings.apps;
    if (!apps.empty()) {
        const AgentApp* latest = &apps.front();
        for (const AgentApp& app : apps)
            if (app.lastSeen > latest->lastSeen) latest = &app;
        return latest->name;
    }
    const AgentConnection* latest = nullptr;
    for (const AgentConnection& connection : decided) {
        // Refused connections never count, however recently they were decided.
        if (!connection.allowed) continue;
        if (latest == nullptr || connection.decided > latest->decided) latest = &connection;
    }
    if (latest == nullptr) return std::nullopt;
    return latest->name;
}

QString chatBackendTitle(const std::optional<std::string>& stored) {
    return stored && *stored == "codex" ? QStringLiteral("Codex") : QStringLiteral("Claude Code");
}

QString agentName(bool usesChat, const QString& chatTitle, const std::optional<std::string>& connected) {
    if (usesChat) return chatTitle;
    if (connected) return QString::fromStdString(*connected);
    return kelvo::tr("your agent");
}

} // namespace SetupRules

} // namespace kelvo
