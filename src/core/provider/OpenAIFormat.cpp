// The OpenAI wire format: the body of POST "/chat/completions" and the reading of its reply.
#include "core/provider/AIClient.h"
#include "core/provider/ProviderJSON.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

JSONValue AIClient::openAIBody(AIProviderKind kind, std::string_view model, std::string_view system,
                               const std::vector<AITool>& tools, const std::vector<JSONValue>& messages,
                               std::string_view effort, int maxTokens) {
    JSONValue::Object body;
    body["model"] = model;
    JSONValue::Array conversation;
    conversation.reserve(messages.size() + 1);
    conversation.push_back(JSONValue::makeObject({{"role", "system"}, {"content", system}}));
    conversation.insert(conversation.end(), messages.begin(), messages.end());
    body["messages"] = std::move(conversation);
    if (!tools.empty()) {
        JSONValue::Array list;
        list.reserve(tools.size());
        for (const AITool& tool : tools) {
            list.push_back(JSONValue::makeObject({{"type", "function"},
                                                  {"function", JSONValue::makeObject({{"name", tool.name},
                                                                                      {"description", tool.description},
                                                                                      {"parameters", tool.schema}})}}));
        }
        body["tools"] = std::move(list);
        body["tool_choice"] = "auto";
    }
    const bool level = ProviderJSON::isEffortLevel(effort);
    if (kind == AIProviderKind::openrouter) {
        body["max_tokens"] = maxTokens;
        body["usage"] = JSONValue::makeObject({{"include", true}});
        if (level) body["reasoning"] = JSONValue::makeObject({{"effort", effort}});
    } else if (kind == AIProviderKind::openai) {
        body["max_completion_tokens"] = maxTokens;
        const bool reasons = model.starts_with("gpt-5") || model.starts_with("gpt-6") || model.starts_with("o");
        if (level && reasons) body["reasoning_effort"] = effort;
    } else {
        body["max_tokens"] = maxTokens;
    }
    return JSONValue(std::move(body));
}

namespace {

AIToolCall toolCall(const JSONValue& element) {
    AIToolCall call;
    const JSONValue* function = element["function"];
    std::string arguments = "{}";
    if (function != nullptr) {
        if (auto text = ProviderJSON::text(*function, "arguments")) arguments = std::move(*text);
        call.name = ProviderJSON::text(*function, "name").value_or("");
    }
    if (trimmedSpacesAndTabs(arguments).empty()) {
        call.arguments = JSONValue::Object{};
    } else {
        try {
            call.arguments = ProviderJSON::parseReply(arguments);
        } catch (const Error&) {
            call.arguments = JSONValue::Object{};
            call.badArguments = true;
        }
    }
    call.id = ProviderJSON::callID(ProviderJSON::text(element, "id"));
    return call;
}

} // namespace

AIReply AIClient::parseOpenAI(const JSONValue& reply) {
    AIReply parsed;
    const JSONValue::Array& choices = ProviderJSON::array(reply, "choices");
    const JSONValue* choice = choices.empty() ? nullptr : &choices.front();
    static const JSONValue emptyObject{JSONValue::Object{}};
    const JSONValue* found = choice ? (*choice)["message"] : nullptr;
    const JSONValue& message = found ? *found : emptyObject;

    const JSONValue::Array& toolCalls = ProviderJSON::array(message, "tool_calls");
    for (const JSONValue& element : toolCalls) parsed.calls.push_back(toolCall(element));

    if (const JSONValue* usage = reply["usage"]) {
        const std::int64_t prompt = ProviderJSON::count(usage, "prompt_tokens");
        const std::int64_t cached = ProviderJSON::count((*usage)["prompt_tokens_details"], "cached_tokens");
        parsed.tokens.input = std::max<std::int64_t>(prompt - cached, 0);
        parsed.tokens.cacheRead = cached;
        parsed.tokens.output = ProviderJSON::count(usage, "completion_tokens");
        const JSONValue* cost = (*usage)["cost"];
        // A cost of "nan", "inf" or below zero would spoil the month's spending: read as none.
        if (cost != nullptr) parsed.tokens.reportedCost = usablePrice(cost->number());
    }

    auto reasoning = ProviderJSON::text(message, "reasoning");
    if (!reasoning) reasoning = ProviderJSON::text(message, "reasoning_content");
    if (reasoning && !reasoning->empty()) parsed.thinking = std::move(reasoning);

    parsed.text = ProviderJSON::text(message, "content").value_or("");
    parsed.servedModel = ProviderJSON::text(reply, "model");
    if (choice != nullptr) {
        const auto finish = ProviderJSON::text(*choice, "finish_reason");
        parsed.refused = finish == "content_filter";
        parsed.truncated = finish == "length";
    }

    const JSONValue* content = message["content"];
    JSONValue::Object assistant{{"role", "assistant"}, {"content", content ? *content : JSONValue()}};
    if (!toolCalls.empty()) assistant["tool_calls"] = JSONValue::Array(toolCalls);
    parsed.assistant = JSONValue(std::move(assistant));
    return parsed;
}

} // namespace kelvo
