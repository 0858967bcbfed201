/*
 * Folds the JSON events of an agent's run, one at a time, into the reply message and the stream
 * state kept beside it. Events go by their type: streamed pieces grow the text, thinking and tool
 * arguments, whole assistant messages supply what was not streamed, user messages bring tool
 * results, and a result event adds tokens and cost. Steps are matched across events by call id,
 * and argument pieces by block index, so events must be handed over in the order they arrive. Two
 * helpers at the end stand apart: a key search through a JSON tree and the pacing of text still to
 * be shown.
 */
#include <algorithm>

#include "core/chat/AgentEvents.h"

namespace kelvo {

namespace {

using EventFields::number;
// Goes by another name because locals called `text` are initialised from it and would hide it in
// their own initialiser.
constexpr auto textAt = &EventFields::text;

std::optional<std::int64_t> indexOf(const JSONValue& inner) {
    const JSONValue* index = inner["index"];
    if (!index || index->kind() != JSONValue::Kind::number) return std::nullopt;
    return index->integer();
}

// Creates the list at the first tool call, so a reply without calls keeps `steps` absent. Adding a
// step can move the others: look a step up again by id instead of holding its pointer across a
// push_back.
std::vector<ChatStep>& stepsOf(ChatMessage& reply) {
    if (!reply.steps) reply.steps.emplace();
    return *reply.steps;
}

// A block without an id gets a random one, which no later tool result can name, so such a step is
// never marked done.
std::string idOr(const JSONValue* block) {
    if (const auto id = textAt(block, "id")) return std::string(*id);
    return Uuid::random().toString();
}

void streamEvent(const JSONValue& event, ChatMessage& reply, AgentStream& stream) {
    // Set before any check, so even a stream event that is otherwise ignored stops whole assistant
    // messages from adding their text and steps.
    stream.streamedThisRun = true;
    const JSONValue* inner = event["event"];
    const auto type = textAt(inner, "type");
    // A null `inner` also gives no type, so below this return it can be dereferenced.
    if (!type) return;
    if (*type == "content_block_start") {
        const JSONValue* block = (*inner)["content_block"];
        const auto blockType = textAt(block, "type");
        if (blockType == "text") {
            // Sets a new text block off from earlier text by a blank line, without doubling one
            // that is already there.
            if (!reply.text.empty() && !reply.text.ends_with("\n\n")) reply.text += "\n\n";
        } else if (blockType == "tool_use") {
            const auto name = textAt(block, "name");
            // Calls of tools without the prefix leave no step and no gathered input, so their
            // later deltas and results find nothing to attach to.
            if (!name || !name->starts_with(ClaudeEvents::toolPrefix)) return;
            const std::string id = idOr(block);
            stepsOf(reply).push_back(ChatStep{id, std::string(name->substr(ClaudeEvents::toolPrefix.size()))});
            // Assigning, rather than inserting, drops whatever an earlier block left under the
            // same index, so gathering starts empty.
            if (const auto index = indexOf(*inner)) stream.toolInputs[*index] = {id, ""};
        }
    } else if (*type == "content_block_delta") {
        const JSONValue* delta = (*inner)["delta"];
        const auto deltaType = textAt(delta, "type");
        if (deltaType == "text_delta") {
            reply.text += textAt(delta, "text").value_or("");
        } else if (deltaType == "thinking_delta") {
            reply.thinking = reply.thinking.value_or("") + std::string(textAt(delta, "thinking").value_or(""));
        } else if (deltaType == "input_json_delta") {
            const auto index = indexOf(*inner);
            if (!index) return;
            const auto found = stream.toolInputs.find(*index);
            // The pieces are not valid JSON on their own, such as `{"a":` and then `1}`, so they
            // are only joined here and read when the block stops.
            if (found != stream.toolInputs.end()) found->second.json += textAt(delta, "partial_json").value_or("");
        }
    } else if (*type == "content_block_stop") {
        const auto index = indexOf(*inner);
        if (!index) return;
        const auto found = stream.toolInputs.find(*index);
        if (found == stream.toolInputs.end()) return;
        // Moved out first, because the erase destroys the entry that `found` points to.
        const AgentStream::ToolInput input = std::move(found->second);
        stream.toolInputs.erase(found);
        // An input the step already has is kept.
        if (ChatStep* step = reply.step(input.id); step && !step->input) {
            const JSONValue gathered(input.json);
            step->input = ChatStep::inputText(&gathered);
        }
    }
}

void assistantEvent(const JSONValue& event, ChatMessage& reply, const AgentStream& stream) {
    const JSONValue* message = event["message"];
    const JSONValue* content = message ? (*message)["content"] : nullptr;
    const JSONValue::Array* blocks = content ? content->array() : nullptr;
    if (!blocks) return;
    for (const JSONValue& block : *blocks) {
        const auto type = textAt(&block, "type");
        if (type == "text") {
            // The streamed deltas have already put this text into the reply; adding it again would
            // show it twice.
            if (stream.streamedThisRun) continue;
            const auto text = textAt(&block, "text");
            if (!text || text->empty()) continue;
            if (!reply.text.empty()) reply.text += "\n\n";
            reply.text += *text;
        } else if (type == "tool_use") {
            const auto name = textAt(&block, "name");
            if (!name || !name->starts_with(ClaudeEvents::toolPrefix)) continue;
            const std::string id = idOr(&block);
            // When the run is streamed, the step was added at its block start and is only looked
            // up below; otherwise it is made here under the same `id`.
            if (!stream.streamedThisRun)
                stepsOf(reply).push_back(ChatStep{id, std::string(name->substr(ClaudeEvents::toolPrefix.size()))});
            ChatStep* step = reply.step(id);
            if (!step) continue;
            const std::optional<std::string> input = ChatStep::inputText(block["input"]);
            // An empty input never replaces one gathered from the streamed deltas.
            if (input && !(*input == "{}" && step->input)) step->input = input;
        }
    }
}

void userEvent(const JSONValue& event, ChatMessage& reply) {
    const JSONValue* message = event["message"];
    const JSONValue* content = message ? (*message)["content"] : nullptr;
    const JSONValue::Array* blocks = content ? content->array() : nullptr;
    if (!blocks) return;
    for (const JSONValue& block : *blocks) {
        if (textAt(&block, "type") != "tool_result") continue;
        const auto id = textAt(&block, "tool_use_id");
        if (!id) continue;
        ChatStep* step = reply.step(*id);
        if (!step) continue;
        // Done means answered, so a failed call is done too.
        step->done = true;
        const std::optional<std::string> text = ChatStep::resultText(block["content"]);
        const JSONValue* isError = block["is_error"];
        // A missing flag, or one that is not true, counts as success, and the text goes to
        // `result` instead of `error`.
        if (isError && isError->flag() == std::optional<bool>(true)) {
            step->failed = true;
            step->error = text;
        } else {
            step->result = text;
        }
    }
}

// Returns nothing when the event has no object of windows, but an empty list when there is one
// without a usable window.
std::optional<std::vector<AgentLimit>> rateLimits(const JSONValue& event) {
    const JSONValue* info = event["rate_limit_info"];
    const JSONValue* windows = info ? (*info)["unifiedWindows"] : nullptr;
    const JSONValue::Object* members = windows ? windows->object() : nullptr;
    if (!members) return std::nullopt;
    std::vector<AgentLimit> limits;
    for (const auto& [key, window] : *members) {
        const JSONValue* utilization = window["utilization"];
        if (!utilization || utilization->kind() != JSONValue::Kind::number) continue;
        AgentLimit limit;
        limit.id = key;
        if (key == "five_hour") {
            limit.title = "5-hour limit";
        } else if (key == "seven_day") {
            limit.title = "Weekly limit";
        } else {
            limit.title = key;
            // A window with no title of its own shows its key with spaces: "seven_day_x" becomes
            // "seven day x".
            std::replace(limit.title.begin(), limit.title.end(), '_', ' ');
        }
        limit.used = *utilization->number();
        if (const JSONValue* resets = window["resetsAt"]; resets && resets->kind() == JSONValue::Kind::number)
            limit.resets = *resets->number() - unixToReference;
        limits.push_back(std::move(limit));
    }
    // Orders by id, so the list does not depend on the order of the object's members; "five_hour"
    // comes before "seven_day".
    std::stable_sort(limits.begin(), limits.end(), [](const AgentLimit& a, const AgentLimit& b) { return a.id < b.id; });
    return limits;
}

void resultEvent(const JSONValue& event, ChatMessage& reply, AgentStream& stream) {
    if (const JSONValue* usage = event["usage"]) {
        // Cached input counts as well: 10 in, 20 out and 300 read from the cache add 330. A
        // missing count adds 0.
        const double total = number(usage, "input_tokens") + number(usage, "output_tokens") +
                             number(usage, "cache_creation_input_tokens") +
                             number(usage, "cache_read_input_tokens");
        stream.tokens += static_cast<std::int64_t>(total);
    }
    // Costs add up over results, and `cost` stays absent until one of them reports a number.
    if (const JSONValue* cost = event["total_cost_usd"]; cost && cost->kind() == JSONValue::Kind::number)
        stream.cost = stream.cost.value_or(0) + *cost->number();
    const JSONValue* isError = event["is_error"];
    const auto result = textAt(&event, "result");
    // Only a reply with no text turns into an error message; text that already arrived is kept,
    // and so is the role.
    if (isError && isError->flag() == std::optional<bool>(true) && reply.text.empty()) {
        reply.role = ChatMessage::Role::error;
        reply.text = result ? std::string(*result) : "The agent stopped with an error.";
        return;
    }
    // The result's text is a fallback for a reply that got none from earlier events.
    if (reply.text.empty() && result) reply.text = std::string(*result);
}

} // namespace

namespace ClaudeEvents {

StreamEffects handle(const JSONValue& event, ChatMessage& reply, AgentStream& stream) {
    StreamEffects effects;
    // Read before the type check, so an event of any type can set the session id, and the latest
    // one wins.
    if (const auto session = textAt(&event, "session_id")) stream.sessionID = std::string(*session);
    const auto type = textAt(&event, "type");
    if (!type) return effects;
    if (*type == "stream_event") {
        streamEvent(event, reply, stream);
    } else if (*type == "assistant") {
        assistantEvent(event, reply, stream);
    } else if (*type == "user") {
        userEvent(event, reply);
    } else if (*type == "rate_limit_event") {
        effects.limits = rateLimits(event);
    } else if (*type == "result") {
        resultEvent(event, reply, stream);
    }
    return effects;
}

} // namespace ClaudeEvents

namespace EventFields {

// Accepts a null object, so a lookup can follow another without a check between. The view points
// into the JSON value; copy it to keep it longer than the event.
std::optional<std::string_view> text(const JSONValue* object, std::string_view key) {
    const JSONValue* value = object ? (*object)[key] : nullptr;
    return value ? value->stringView() : std::nullopt;
}

double number(const JSONValue* object, std::string_view key) {
    const JSONValue* value = object ? (*object)[key] : nullptr;
    return value && value->kind() == JSONValue::Kind::number ? *value->number() : 0;
}

} // namespace EventFields

const JSONValue* findKey(std::string_view key, const JSONValue& tree) {
    if (const JSONValue::Array* elements = tree.array()) {
        for (const JSONValue& element : *elements)
            if (const JSONValue* found = findKey(key, element)) return found;
        return nullptr;
    }
    const JSONValue::Object* members = tree.object();
    if (!members) return nullptr;
    // A member at this level wins over deeper ones: in {"a":{"k":1},"k":2} the key "k" gives 2. A
    // null member does not count, and the search goes on into the other members.
    if (const JSONValue* own = tree[key]; own && !own->isNull()) return own;
    for (const auto& [name, value] : *members)
        if (const JSONValue* found = findKey(key, value)) return found;
    return nullptr;
}

std::size_t revealStep(std::string_view queue) {
    std::size_t characters = 0;
    // Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx.
    for (unsigned char byte : queue) characters += (byte & 0xC0) != 0x80;
    // Short queues go out three characters at a time, longer ones a fortieth at a time, so a large
    // backlog drains faster: 400 waiting gives 10. At 120 both rules give 3, so the pace does not
    // jump.
    const std::size_t take = std::min(characters, characters < 120 ? std::size_t{3} : characters / 40);
    // The byte length of the first `take` code points.
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < queue.size(); ++bytes) {
        if ((static_cast<unsigned char>(queue[bytes]) & 0xC0) != 0x80) {
            // Stops at the first byte of the next character, so none is split: for "aébc" three
            // characters take 4 bytes.
            if (seen == take) break;
            ++seen;
        }
    }
    return bytes;
}

} // namespace kelvo
