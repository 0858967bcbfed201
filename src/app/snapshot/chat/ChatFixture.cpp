/*
 * Plays a scripted assistant reply by running its tool calls through an in-process server whose
 * callbacks read and replace `workspace`. Each answer is turned into a finished step, and the
 * change between the books before and after the calls is recorded on the returned message. The
 * books stay in the fixture, so a later reply starts from what the earlier ones left.
 */
#include "app/snapshot/chat/ChatFixture.h"

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/chat/ChatShots.h"
#include "core/chat/ReplyBaseline.h"
#include "core/mcp/MCPServer.h"
#include "core/platform/Clock.h"

namespace kelvo::Snapshot {

ChatFixture::ChatFixture(Workspace books, LocalDate day) : workspace(std::move(books)), today(day) {}

ChatMessage ChatFixture::reply(const std::string& text, ChatMode mode, const std::string& agent,
                               const std::vector<Call>& calls, std::vector<ChatStep> extra, const std::string& model,
                               double seconds) {
    using ChatShots::object;
    const double since = Clock::now() - 1;
    // Must be taken before the first call: outcome() at the end sets it against the books as the
    // calls left them.
    const ReplyBaseline baseline(workspace);
    const LocalDate day = today;
    // The callbacks hand out a copy of the books and store the new ones whole. They capture this
    // fixture, so the server must not outlive it; as a local it ends with the reply.
    MCPServer server = MCPServer::forFile([this] { return workspace; },
                                          [this](const Workspace& books) { workspace = books; }, std::nullopt,
                                          [day](const Workspace&) { return day; }, std::string("chat"));
    server.mode = mode;
    (void)server.handle(object({{"jsonrpc", JSONValue(std::string("2.0"))},
                                {"id", JSONValue(1.0)},
                                {"method", JSONValue(std::string("initialize"))},
                                {"params", object({{"clientInfo", object({{"name", JSONValue(std::string("claude-code"))}})}})}}));
    std::vector<ChatStep> steps;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& [tool, arguments] = calls[i];
        // Request ids go on from the 1 used by initialize: the first call is sent as 2, the second
        // as 3.
        const std::optional<JSONValue> answer =
            server.handle(object({{"jsonrpc", JSONValue(std::string("2.0"))},
                                  {"id", JSONValue(static_cast<double>(i + 2))},
                                  {"method", JSONValue(std::string("tools/call"))},
                                  {"params", object({{"name", JSONValue(tool)}, {"arguments", arguments}})}}));
        // Each lookup stays null when the level above is absent, so a step counts as failed only
        // when isError is present and true.
        const JSONValue* result = answer ? (*answer)["result"] : nullptr;
        const JSONValue* isError = result ? (*result)["isError"] : nullptr;
        const bool failed = isError && isError->flag() == std::optional<bool>(true);
        const std::optional<std::string> shown = ChatStep::resultText(result);
        if (failed) say("  " + tool + " failed: " + shown.value_or(""));
        ChatStep step;
        step.id = "s" + std::to_string(i);
        step.tool = tool;
        step.done = true;
        if (failed) step.failed = true;
        step.input = ChatStep::inputText(&arguments);
        if (failed)
            step.error = shown;
        else
            step.result = shown;
        steps.push_back(std::move(step));
    }
    // Steps given by the caller come after those of the calls and keep their own ids; two calls
    // have already taken s0 and s1.
    for (ChatStep& step : extra) steps.push_back(std::move(step));
    ChatMessage message = ChatMessage::make(ChatMessage::Role::assistant, text);
    message.steps = std::move(steps);
    message.seconds = seconds;
    message.model = model;
    message.mode = mode;
    message.agent = agent;
    message.record(baseline.outcome(workspace, since));
    return message;
}

} // namespace kelvo::Snapshot
