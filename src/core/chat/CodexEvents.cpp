/*
 * Folds an agent's JSON event stream into one chat reply and reads the usage limits left in the
 * agent's session files. Each event goes through `handle`, which changes the reply and the
 * stream's session id and token count in place; the returned effects carry finished message text
 * to show. Tool calls arrive as a started and a completed event, tied together by the item's id.
 * `limits` works apart from this: it finds a thread's file on disk and searches it backwards.
 */
#include <system_error>

#include "core/chat/AgentEvents.h"
#include "core/platform/FileIO.h"

namespace kelvo {

namespace {


// A null object, a missing key and a value that is no true flag all give false, so callers can
// pass an absent result.
bool isTrue(const JSONValue* object, std::string_view key) {
    const JSONValue* value = object ? (*object)[key] : nullptr;
    return value && value->flag() == std::optional<bool>(true);
}

// The item's id becomes the step's id because `toolFinished` looks the step up by it; an item
// without one gets a random id. Use the returned reference before adding another step, which may
// move the steps.
ChatStep& addStep(ChatMessage& reply, const JSONValue& item, std::string_view tool) {
    if (!reply.steps) reply.steps.emplace();
    const auto id = EventFields::text(&item, "id");
    reply.steps->push_back(ChatStep{id ? std::string(*id) : Uuid::random().toString(), std::string(tool)});
    return reply.steps->back();
}

// A completion whose start was not seen still gets a step, provided it names its tool; otherwise
// it is dropped.
void toolFinished(const JSONValue& item, ChatMessage& reply) {
    ChatStep* step = nullptr;
    if (const auto id = EventFields::text(&item, "id")) step = reply.step(*id);
    if (!step) {
        const auto tool = EventFields::text(&item, "tool");
        if (!tool) return;
        step = &addStep(reply, item, *tool);
    }
    step->done = true;
    // Arguments recorded at the start are kept; the completed event only fills them in when they
    // are missing.
    if (!step->input) step->input = ChatStep::inputText(item["arguments"]);
    std::optional<std::string> errorText;
    // The error may be an object with a message or a bare string. One that yields neither leaves
    // `errorText` unset and does not by itself fail the step.
    if (const JSONValue* error = item["error"]) {
        if (const auto message = EventFields::text(error, "message"))
            errorText = std::string(*message);
        else if (const auto text = error->stringView())
            errorText = std::string(*text);
    }
    const JSONValue* result = item["result"];
    // Any one of these signals is enough, since a call can complete and still carry an error flag
    // inside its result, under either spelling.
    const bool failed = EventFields::text(&item, "status") == "failed" || errorText || isTrue(result, "is_error") ||
                        isTrue(result, "isError");
    if (failed) {
        step->failed = true;
        step->error = errorText ? std::optional<std::string>(ChatStep::clip(*errorText)) : ChatStep::resultText(result);
    } else {
        step->result = ChatStep::resultText(result);
    }
}

} // namespace

namespace CodexEvents {

StreamEffects handle(const JSONValue& event, ChatMessage& reply, AgentStream& stream) {
    StreamEffects effects;
    // Ids are taken before the type check, so an event without a type still updates the session.
    if (const auto thread = EventFields::text(&event, "thread_id"))
        stream.sessionID = std::string(*thread);
    else if (const auto session = EventFields::text(&event, "session_id"))
        stream.sessionID = std::string(*session);
    const auto type = EventFields::text(&event, "type");
    if (!type) return effects;

    const JSONValue* item = event["item"];
    // Item events that match none of the pairs below fall through to the turn checks.
    if (const auto kind = EventFields::text(item, "type")) {
        if (*type == "item.completed" && *kind == "agent_message") {
            if (const auto text = EventFields::text(item, "text")) effects.reveal.emplace_back(*text);
            return effects;
        }
        if (*type == "item.completed" && *kind == "reasoning") {
            // Reasoning accumulates with a blank line between parts, so it must append and not
            // overwrite.
            if (const auto text = EventFields::text(item, "text"))
                reply.thinking = reply.thinking ? *reply.thinking + "\n\n" + std::string(*text) : std::string(*text);
            return effects;
        }
        if (*type == "item.started" && *kind == "mcp_tool_call") {
            if (const auto tool = EventFields::text(item, "tool")) addStep(reply, *item, *tool).input =
                ChatStep::inputText((*item)["arguments"]);
            return effects;
        }
        if (*type == "item.completed" && *kind == "mcp_tool_call") {
            toolFinished(*item, reply);
            return effects;
        }
    }

    // Tokens add up over turns: 1200 in and 300 out raise the count by 1500.
    if (*type == "turn.completed") {
        if (const JSONValue* usage = event["usage"])
            stream.tokens +=
                static_cast<std::int64_t>(EventFields::number(usage, "input_tokens") + EventFields::number(usage, "output_tokens"));
    } else if (*type == "turn.failed" || *type == "error") {
        // A failure turns the whole reply into an error message and replaces any text it had.
        reply.role = ChatMessage::Role::error;
        if (const auto message = EventFields::text(event["error"], "message"))
            reply.text = std::string(*message);
        else if (const auto text = EventFields::text(&event, "message"))
            reply.text = std::string(*text);
        else
            reply.text = "The agent stopped with an error.";
    }
    return effects;
}

std::optional<AgentLimit> window(std::string_view key, const JSONValue* rateLimits) {
    const JSONValue* value = rateLimits ? (*rateLimits)[key] : nullptr;
    if (!value) return std::nullopt;
    const JSONValue* used = (*value)["used_percent"];
    if (!used || used->kind() != JSONValue::Kind::number) return std::nullopt;
    AgentLimit limit;
    limit.id = std::string(key);
    const JSONValue* minutes = (*value)["window_minutes"];
    // A missing length counts as 0 and so gets the 5-hour title; 300 minutes is still 5-hour,
    // 10080 weekly, 10081 monthly.
    const double length = minutes && minutes->kind() == JSONValue::Kind::number ? *minutes->number() : 0;
    limit.title = length <= 300 ? "5-hour limit" : length <= 10080 ? "Weekly limit" : "Monthly limit";
    // Percent becomes a fraction: 42.5 is stored as 0.425.
    limit.used = *used->number() / 100;
    if (const JSONValue* resets = (*value)["resets_at"]; resets && resets->kind() == JSONValue::Kind::number)
        limit.resets = *resets->number() - unixToReference;
    return limit;
}

std::optional<std::vector<AgentLimit>> limits(const std::filesystem::path& folder, std::string_view thread) {
    // An empty thread would be found in every file name and pick an arbitrary session.
    if (thread.empty()) return std::nullopt;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(folder / "sessions", error);
    if (error) return std::nullopt;
    std::optional<std::filesystem::path> file;
    for (const auto end = std::filesystem::recursive_directory_iterator(); entries != end; entries.increment(error)) {
        if (error) return std::nullopt;
        if (entries->path().filename().string().find(thread) != std::string::npos) {
            file = entries->path();
            break;
        }
    }
    if (!file) return std::nullopt;
    std::string text;
    try {
        text = readFile(*file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Lines are cut from the end so the newest limits are met first. For "a\nbc" the first pass
    // takes "bc" and sets `end` to 1, the second takes "a" and sets it to 0, which stops the loop.
    std::size_t end = text.size();
    while (end > 0) {
        const std::size_t begin = text.rfind('\n', end - 1);
        const std::size_t start = begin == std::string::npos ? 0 : begin + 1;
        const std::string_view line = std::string_view(text).substr(start, end - start);
        end = begin == std::string::npos ? 0 : begin;
        if (line.empty() || line.find("\"rate_limits\"") == std::string_view::npos) continue;
        JSONValue parsed;
        try {
            parsed = JSONValue::parse(line);
        } catch (const std::exception&) {
            // A line that does not parse, such as one only partly written, is passed over for the
            // one before it.
            continue;
        }
        const JSONValue* rateLimits = findKey("rate_limits", parsed);
        std::vector<AgentLimit> found;
        for (std::string_view key : {"primary", "secondary"})
            if (auto limit = window(key, rateLimits)) found.push_back(std::move(*limit));
        // The newest line that parses decides alone; older lines are not consulted when it has no
        // usable window.
        if (found.empty()) return std::nullopt;
        return found;
    }
    return std::nullopt;
}

} // namespace CodexEvents

} // namespace kelvo
