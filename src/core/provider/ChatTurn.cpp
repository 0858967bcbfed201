// One chat turn: user messages, sending the conversation, and tool results.
#include <span>

#include "core/base/Base64.h"
#include "core/provider/AIClient.h"
#include "core/provider/ProviderJSON.h"

namespace kelvo {

namespace {

// Used for either format when the reply lacks the array that format is built around: "content" or
// "choices".
const char* const wrongFormatSentence =
    "The reply wasn’t in the format Kelvo expected. The provider may use the other API format.";

std::string base64Of(const std::string& data) {
    return base64Encoded(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

JSONValue textBlock(std::string text) { return JSONValue::makeObject({{"type", "text"}, {"text", std::move(text)}}); }

// Puts the file's name above its text, since a plain text block has no field for a name.
std::string fileText(const AIAttachment& file) { return "File " + file.name + ":\n" + file.textContent(); }

} // namespace

// Checks the outer shape before handing the reply to the parser of the provider's format, so a
// server that speaks the other format ends in a clear sentence.
AIReply AIClient::readReply(const JSONValue& reply) const {
    if (provider_.apiFormat() == AIFormat::anthropic) {
        const JSONValue* content = reply["content"];
        if (content == nullptr || content->array() == nullptr) throw AIError(wrongFormatSentence, AIError::wrongFormat);
        return parseAnthropic(reply);
    }
    // An error inside a successful status wins over any choices next to it.
    if (const JSONValue* error = reply["error"]) {
        // Only an error with a message text stops here; one without it falls through to the check
        // of "choices". The text comes from the server, so it passes through `withoutKey` before
        // it goes into the exception.
        if (auto message = ProviderJSON::text(*error, "message")) throw AIError(withoutKey(*message));
    }
    const JSONValue* choices = reply["choices"];
    if (choices == nullptr || choices->array() == nullptr) throw AIError(wrongFormatSentence, AIError::wrongFormat);
    return parseOpenAI(reply);
}

// The format, which a provider can override, picks path and body; the kind only adjusts details
// within them. A custom provider set to the Anthropic format thus takes the first branch with the
// last argument false. `messages` must already have the shape of that format, as `userMessage` and
// `toolResults` build it.
HttpRequest AIClient::chatRequest(std::string_view model, std::string_view system, const std::vector<AITool>& tools,
                                  const std::vector<JSONValue>& messages, std::string_view effort, int maxTokens,
                                  std::optional<double> timeout) const {
    if (provider_.apiFormat() == AIFormat::anthropic) {
        const AnthropicBody body = anthropicBody(model, system, tools, messages, effort, maxTokens,
                                                 ProviderKinds::isAnthropic(provider_.kind));
        return request("/messages", body.body, body.headers, timeout);
    }
    return request("/chat/completions", openAIBody(provider_.kind, model, system, tools, messages, effort, maxTokens),
                   {}, timeout);
}

AIReply AIClient::send(const AIModel& model, std::string_view system, const std::vector<AITool>& tools,
                       const std::vector<JSONValue>& messages, std::string_view effort, int maxTokens,
                       std::optional<double> timeout, const CancelToken& cancel) const {
    // Building, sending and reading are nested, so an exception from any of them leaves `send`
    // with no reply.
    return readReply(call(chatRequest(model.id, system, tools, messages, effort, maxTokens, timeout), cancel));
}

JSONValue AIClient::userMessage(std::string_view text, const std::vector<AIAttachment>& files,
                                const AIProvider& provider) {
    // A local provider is taken as unable to read PDFs. `isLocal` also covers a local address
    // without priced models, not just the two local kinds.
    return userMessage(text, files, provider.apiFormat(), !provider.isLocal());
}

// Builds one user message with the files first and the question last. `readsPDF` matters for the
// OpenAI format only; the Anthropic branch sends a PDF as a document block either way.
JSONValue AIClient::userMessage(std::string_view text, const std::vector<AIAttachment>& files, AIFormat format,
                                bool readsPDF) {
    // Without files the content is a plain string instead of an array of blocks.
    if (files.empty()) return JSONValue::makeObject({{"role", "user"}, {"content", text}});
    JSONValue::Array blocks;
    std::vector<std::string> notes;
    for (const AIAttachment& file : files) {
        const bool image = file.mime.starts_with("image/");
        const bool pdf = file.mime == "application/pdf";
        if (format == AIFormat::anthropic) {
            if (image || pdf) {
                JSONValue::Object source;
                source["type"] = "base64";
                source["media_type"] = image ? file.mime : std::string("application/pdf");
                source["data"] = base64Of(file.data);
                JSONValue::Object block;
                block["type"] = image ? "image" : "document";
                block["source"] = JSONValue(std::move(source));
                // Only the document block gets the file's name; the image block is sent without
                // one.
                if (pdf) block["title"] = file.name;
                blocks.emplace_back(std::move(block));
            } else {
                blocks.push_back(textBlock(fileText(file)));
            }
            // The Anthropic blocks are complete here; everything below is in the OpenAI shape.
            continue;
        }
        if (image) {
            // The image travels inside the address itself: a PNG becomes "data:image/png;base64,"
            // followed by its bytes in Base64.
            blocks.push_back(JSONValue::makeObject(
                {{"type", "image_url"},
                 {"image_url",
                  JSONValue::makeObject({{"url", "data:" + file.mime + ";base64," + base64Of(file.data)}})}}));
        } else if (pdf && readsPDF) {
            blocks.push_back(JSONValue::makeObject(
                {{"type", "file"},
                 {"file",
                  JSONValue::makeObject({{"filename", file.name},
                                         {"file_data", "data:application/pdf;base64," + base64Of(file.data)}})}}));
        } else if (pdf) {
            // The PDF gets no block, but the note joins the question, so the model is told that a
            // file was left out.
            notes.push_back(file.name + " is a PDF, which this model can’t read.");
        } else {
            blocks.push_back(textBlock(fileText(file)));
        }
    }
    std::string question(text);
    // A blank line parts the question from the notes, and single line breaks part the notes from
    // each other. Two unread PDFs therefore add one blank line and two lines of text.
    if (!notes.empty()) {
        question += "\n\n";
        for (std::size_t i = 0; i < notes.size(); ++i) question += (i ? "\n" : "") + notes[i];
    }
    blocks.push_back(textBlock(std::move(question)));
    return JSONValue::makeObject({{"role", "user"}, {"content", std::move(blocks)}});
}

// Two results become one user message with two blocks in the Anthropic format, but two separate
// "tool" messages in the OpenAI format. Each id ties a result to the call it answers. An empty
// list gives one message without blocks in the first case and no message in the second.
std::vector<JSONValue> AIClient::toolResults(const std::vector<AIToolResult>& results, AIFormat format) {
    std::vector<JSONValue> messages;
    if (format == AIFormat::anthropic) {
        JSONValue::Array blocks;
        for (const AIToolResult& result : results) {
            blocks.push_back(JSONValue::makeObject({{"type", "tool_result"},
                                                    {"tool_use_id", result.id},
                                                    {"content", result.text},
                                                    {"is_error", result.isError}}));
        }
        messages.push_back(JSONValue::makeObject({{"role", "user"}, {"content", std::move(blocks)}}));
        return messages;
    }
    for (const AIToolResult& result : results) {
        // This shape carries no error flag, so a failed tool shows only through its text.
        messages.push_back(
            JSONValue::makeObject({{"role", "tool"}, {"tool_call_id", result.id}, {"content", result.text}}));
    }
    return messages;
}

} // namespace kelvo
