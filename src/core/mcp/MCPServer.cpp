#include "core/mcp/MCPServer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <utility>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceError.h"
#include "core/dates/TodayPin.h"
#include "core/history/HistoryRecording.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonError.h"
#include "core/json/JsonPullReader.h"
#include "core/mcp/AnswerBound.h"
#include "core/mcp/ArgumentLimits.h"
#include "core/mcp/FaultyString.h"
#include "core/mcp/OutsideStrings.h"
#include "core/mcp/RequestIdScanner.h"
#include "core/platform/Clock.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo {
namespace {

/// Whether the app named `app` (exactly) has read-only access to the books.
bool readOnly(const AgentSettings& settings, std::string_view app) {
    const auto found = std::find_if(settings.apps.begin(), settings.apps.end(),
                                    [&](const AgentApp& seen) { return seen.name == app; });
    return found != settings.apps.end() && found->access == AgentAccess::readOnly;
}

constexpr std::string_view versionsEchoed[] = {"2024-11-05", "2025-03-26", "2025-06-18"};

// The message of a failure as agents read it.
std::string describe(const std::exception& error) { return error.what(); }

// The answers below move their texts in rather than copying them from literals: the text of a
// whole-book answer runs to megabytes.
JSONValue textItem(std::string text) {
    JSONValue::Object item;
    item.emplace("text", std::move(text));
    item.emplace("type", "text");
    return JSONValue(std::move(item));
}

/// A call's answer of the text items `content`.
JSONValue toolAnswer(JSONValue::Array content, bool isError) {
    JSONValue::Object answer;
    answer.emplace("content", std::move(content));
    answer.emplace("isError", isError);
    return JSONValue(std::move(answer));
}

JSONValue textAnswer(std::string text, bool isError) {
    JSONValue::Array content;
    content.push_back(textItem(std::move(text)));
    return toolAnswer(std::move(content), isError);
}

JSONValue refusal(std::string message) { return textAnswer(std::move(message), true); }

JSONValue ownAnswer(const JSONValue& result) { return textAnswer(result.data(true), false); }

JSONValue rpcError(int code, std::string message) {
    return JSONValue::makeObject({{"code", code}, {"message", std::move(message)}});
}

// Writes all of `bytes`; false when the output is closed or broken.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

JSONValue listWorkspacesEntry() {
    return JSONValue::makeObject(
        {{"name", "list_workspaces"},
         {"description", "Every workspace (set of books) you can reach, and which one is open in Kelvo. Pass a name "
                         "as `workspace` to any other tool to work in those books."},
         {"inputSchema", JSONValue::makeObject({{"type", "object"}, {"properties", JSONValue(JSONValue::Object{})}})},
         {"title", "List workspaces"},
         {"annotations",
          JSONValue::makeObject({{"title", "List workspaces"}, {"readOnlyHint", true}, {"openWorldHint", false}})}});
}

JSONValue createWorkspaceEntry() {
    const auto text = [](const char* description) {
        return JSONValue::makeObject({{"type", "string"}, {"description", description}});
    };
    return JSONValue::makeObject(
        {{"name", "create_workspace"},
         {"description", "Create a new, separate set of books (e.g. for a side project) and add it to the user's "
                         "workspace list. Depending on the user's settings it's created at once or the user is "
                         "asked first. You can never delete a workspace."},
         {"inputSchema",
          ArgumentLimits::documented(JSONValue::makeObject(
              {{"type", "object"},
               {"required", JSONValue::makeArray({"name"})},
               {"properties",
                JSONValue::makeObject(
                    {{"name", text("Business or project name")},
                     {"currency", text("Reporting currency as an ISO 4217 code (any of about 160), e.g. USD, EUR, "
                                       "IDR. Default USD")},
                     {"chart", text("Starter chart: services, products, freelancer or minimal. Default services")},
                     {"tax", text("none, salesTax or vat. Default none")},
                     {"tax_rate", text("Percent, e.g. 11, when tax isn't none")},
                     {"language", text("Language for account names and invoices: en, id, es, fr, de, pt, ja, "
                                       "zh-Hans, ar")}})}}))},
         {"title", "Create workspace"},
         {"annotations", JSONValue::makeObject({{"title", "Create workspace"},
                                                {"readOnlyHint", false},
                                                {"destructiveHint", false},
                                                {"openWorldHint", false}})}});
}

} // namespace

MCPServer::MCPServer(Resolve resolve, List list, Create create, Today today, std::optional<std::string> via)
    : resolve_(std::move(resolve)),
      list_(std::move(list)),
      create_(std::move(create)),
      today_(std::move(today)),
      via_(std::move(via)) {}

MCPServer MCPServer::forFile(std::function<Workspace()> load, std::function<void(const Workspace&)> save,
                             std::optional<std::filesystem::path> url, Today today, std::optional<std::string> via) {
    return forFile(WorkspaceTarget{"", std::move(load), std::move(save), std::move(url), {}, {}}, std::move(today),
                   std::move(via));
}

MCPServer MCPServer::forFile(WorkspaceTarget file, Today today, std::optional<std::string> via) {
    file.name = "These books";
    try {
        file.name = file.load().name;
    } catch (const std::exception&) {
        // Unreadable books keep the neutral name; each call reports the failure itself.
    }
    const std::string name = file.name;
    Resolve resolve = [file](const std::optional<std::string>& wanted) {
        if (wanted && !UnicodeText::equalIgnoringCase(*wanted, file.name)) {
            throw ToolError("This connection only reaches \u201C" + file.name + "\u201D.");
        }
        return file;
    };
    List list = [name] { return std::vector<WorkspaceRef>{WorkspaceRef{name, "", true}}; };
    return MCPServer(std::move(resolve), std::move(list), Create(), std::move(today), std::move(via));
}

// MARK: Framing

namespace {

/// The parse error under the id written `id`, with `message` after "Parse error: ".
std::string parseErrorLine(std::string_view id, const std::string& message) {
    return R"({"error":)" + rpcError(-32700, "Parse error: " + message).text() + R"(,"id":)" + std::string(id) +
           R"(,"jsonrpc":"2.0"})";
}

/// The reply to a request refused whole: a parse error under the request's id when it could be
/// read, else under null; none for a notification (an id of null).
std::optional<std::string> refusedWhole(const std::optional<std::string>& id, const std::string& message) {
    if (id == "null") return std::nullopt;
    return parseErrorLine(id.value_or("null"), message);
}

std::string tooLongSentence() {
    return "the request is longer than " + std::to_string(MCPServer::maxLineBytes >> 20) +
           " MiB, the most one line may hold.";
}

/// Whether `error` may be a fault inside a string: its escapes, its bytes, a control character.
/// (A string left open, the text cut short, is found to be none by `FaultyString`.)
bool isStringFault(const JsonError& error) {
    return error.errorCase() == JsonErrorCase::invalidUtf8 || error.errorCase() == JsonErrorCase::invalidString;
}

/// The most faulty strings one request is looked through for before it counts as no JSON.
constexpr int mostFaultyStrings = 16;

/// The reply to a request refused for a fault inside one of its strings (`error`): a parse error
/// under its id naming the field, none for a notification; none at all (the plain parse error)
/// when the rest of the line is no JSON either.
std::optional<std::optional<std::string>> refusedText(std::string_view line, JsonError error) {
    // The request read with its faulty strings emptied: when that reads, the rest of it is sound,
    // and its id is the one the client waits on.
    std::string mended(line);
    std::optional<FaultyString> first;
    std::string fault;
    JSONValue message;
    for (int tries = 0;; ++tries) {
        const std::optional<FaultyString> found = FaultyString::at(mended, error.offset());
        if (!found || tries == mostFaultyStrings) return std::nullopt;
        if (!first) {
            first = found;
            const std::string_view detail = error.detail();
            fault = error.errorCase() == JsonErrorCase::invalidUtf8
                        ? "holds bytes that are not UTF-8"
                        : std::string(detail.starts_with("a string ") ? detail.substr(9) : detail);
        }
        mended.replace(found->begin, found->end - found->begin + 1, "\"\"");
        try {
            message = JSONValue::parse(mended, MCPServer::maxRequestValues);
            break;
        } catch (const JsonError& again) {
            if (!isStringFault(again)) return std::nullopt;
            error = again;
        }
    }
    // A batch that does not read is one parse error, as JSON-RPC answers it.
    if (message.array() != nullptr) return std::nullopt;
    const JSONValue* id = message["id"];
    if (id == nullptr || id->isNull()) return std::optional<std::string>();
    const std::string field = first->isKey ? (first->path.empty() ? "a key of the request" : "a key in " + first->path)
                                           : (first->path.empty() ? "the request" : first->path);
    const std::string sentence = field + " " + fault + ".";
    // An id of faulty text cannot be echoed: that reply goes under null.
    if (!first->isKey && first->path == "id") return parseErrorLine("null", sentence);
    std::optional<std::string> idText;
    if (id->kind() == JSONValue::Kind::number) idText = RequestIdScanner::scan(mended);
    return parseErrorLine(idText.value_or(id->text()), sentence);
}

/// The reply to a request that reads as JSON but for a key it gives twice (`repeatedKey`) or a
/// number no double holds (1e999): a parse error under its id naming the key or the field, none
/// for a notification; none at all (the plain parse error) for any other error. A repeated
/// "id", or one beyond any number, leaves no id to answer under: that reply goes under null.
std::optional<std::optional<std::string>> refusedValue(std::string_view line, const JsonError& error) {
    std::string sentence;
    bool idUnknown = false;
    if (error.errorCase() == JsonErrorCase::repeatedKey) {
        // The detail names the key and the object that gives it; the top-level object names
        // none.
        sentence = error.detail() + ".";
        idUnknown = error.detail() == "the key \"id\" is given twice";
    } else if (error.errorCase() == JsonErrorCase::invalidNumber) {
        const std::optional<std::string> path = FaultyString::valuePath(line, error.offset());
        if (!path) return std::nullopt;
        // The number as written, a long one cut short.
        std::size_t end = error.offset();
        while (end < line.size() && line[end] != ',' && line[end] != ']' && line[end] != '}' && line[end] != ' ') ++end;
        std::string written(line.substr(error.offset(), std::min<std::size_t>(end - error.offset(), 40)));
        if (end - error.offset() > 40) written += "\u2026";
        sentence = (path->empty() ? std::string("the request") : *path) + " holds the number " + written +
                   ", larger than any number can be.";
        idUnknown = *path == "id";
    } else {
        return std::nullopt;
    }
    // A batch refused whole is one parse error, as JSON-RPC answers a batch that does not read.
    if (idUnknown || UnicodeText::trimmingBlanks(line).starts_with('[')) return parseErrorLine("null", sentence);
    const std::optional<std::string> id = RequestIdScanner::scan(line);
    // The rest of the text is JSON: no id is a notification's.
    if (!id || id == "null") return std::optional<std::string>();
    return parseErrorLine(*id, sentence);
}

/// The texts of the elements of the JSON array `line` (read as JSON already), in order: split at
/// its top-level commas, outside strings.
std::vector<std::string_view> batchElements(std::string_view line) {
    std::vector<std::string_view> elements;
    const std::size_t open = line.find('[');
    if (open == std::string_view::npos) return elements;
    int depth = 0;
    std::size_t from = open + 1;
    walkOutsideStrings(line, open + 1, [&](std::size_t at) {
        const char c = line[at];
        if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if ((c == ',' || c == ']') && depth == 0) {
            elements.push_back(UnicodeText::trimmingBlanks(line.substr(from, at - from)));
            from = at + 1;
            if (c == ']') return line.size();
        }
        return at;
    });
    return elements;
}

} // namespace

void MCPServer::serve(int inputFd, int outputFd) {
    // The line read so far; past `maxLineBytes` its bytes only pass the id scanner until its end.
    std::string line;
    std::optional<RequestIdScanner> overlong;
    const auto answer = [&]() -> bool {
        std::optional<std::string> answered;
        if (overlong) {
            answered = refusedWhole(overlong->id(), tooLongSentence());
        } else {
            std::string_view text(line);
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            answered = reply(text);
        }
        overlong.reset();
        line.clear();
        // A long line's memory goes back once it is answered.
        if (line.capacity() > (std::size_t{1} << 20)) std::string().swap(line);
        if (!answered) return true;
        answered->push_back('\n');
        return writeAll(outputFd, *answered);
    };
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(inputFd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // The last line, unterminated.
            if (overlong || !line.empty()) (void)answer();
            return;
        }
        std::string_view chunk(buffer, static_cast<std::size_t>(count));
        while (!chunk.empty()) {
            const std::size_t end = chunk.find('\n');
            const std::string_view piece = chunk.substr(0, end);
            if (overlong) {
                overlong->feed(piece);
            } else if (line.size() + piece.size() > maxLineBytes) {
                overlong.emplace();
                overlong->feed(line);
                overlong->feed(piece);
                line.clear();
            } else {
                line.append(piece);
            }
            if (end == std::string_view::npos) break;
            chunk.remove_prefix(end + 1);
            if (!answer()) return;
        }
    }
}

std::optional<std::string> MCPServer::reply(std::string_view line) {
    if (UnicodeText::trimmingBlanks(line).empty()) return std::nullopt;
    if (line.size() > maxLineBytes) return refusedWhole(RequestIdScanner::scan(line), tooLongSentence());
    JSONValue message;
    try {
        // A key given twice is refused: the client meant one of its values, and running the other
        // (a second "name", "amount" or "method") would do what it did not ask.
        message = JSONValue::parse(line, maxRequestValues);
    } catch (const JsonError& error) {
        // Well-formed as far as it was read, but more than the server takes: the client still
        // gets its answer, so it does not wait for one.
        if (error.errorCase() == JsonErrorCase::tooDeep) {
            const std::string depth = std::to_string(JsonPullReader::defaultMaxDepth);
            return refusedWhole(RequestIdScanner::scan(line),
                                "the request nests arrays and objects more than " + depth + " levels deep.");
        }
        if (error.errorCase() == JsonErrorCase::tooLarge) {
            return refusedWhole(RequestIdScanner::scan(line),
                                "the request holds more than " + std::to_string(maxRequestValues) + " values.");
        }
        if (isStringFault(error)) {
            if (std::optional<std::optional<std::string>> answered = refusedText(line, error)) return *answered;
        }
        if (std::optional<std::optional<std::string>> answered = refusedValue(line, error)) return *answered;
        return R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})";
    }
    if (const JSONValue::Array* batch = message.array()) return batchReply(*batch, line);
    return replyTo(message, line);
}

std::optional<std::string> MCPServer::batchReply(const JSONValue::Array& batch, std::string_view line) {
    static const std::string invalid =
        R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})";
    if (batch.empty()) return invalid;
    // Each message is answered from its own text, so its numbers and id keep their digits.
    const std::vector<std::string_view> texts = batchElements(line);
    std::string replies;
    for (std::size_t at = 0; at < batch.size(); ++at) {
        std::optional<std::string> answered;
        if (batch[at].object() == nullptr) {
            answered = invalid;
        } else {
            answered = replyTo(batch[at], at < texts.size() ? texts[at] : std::string_view());
        }
        if (!answered) continue;
        replies += (replies.empty() ? "[" : ",") + *answered;
    }
    if (replies.empty()) return std::nullopt;
    return replies + "]";
}

std::optional<std::string> MCPServer::replyTo(const JSONValue& message, std::string_view line) {
    const JSONValue* id = message["id"];
    if (id == nullptr || id->isNull()) return std::nullopt;
    // A number is echoed with its own digits, which a double may not keep.
    std::optional<std::string> idText;
    if (id->kind() == JSONValue::Kind::number) idText = RequestIdScanner::scan(line);
    if (!idText) idText = id->text();
    // Tool calls check their numbers against the text they were written in.
    line_ = line;
    const std::optional<Answer> answer = dispatch(message);
    line_ = {};
    if (!answer) return std::nullopt;
    // Keys in sorted order, as every reply of the server is written.
    if (answer->isError) return R"({"error":)" + answer->value.text() + R"(,"id":)" + *idText + R"(,"jsonrpc":"2.0"})";
    return R"({"id":)" + *idText + R"(,"jsonrpc":"2.0","result":)" + answer->value.text() + "}";
}

std::optional<JSONValue> MCPServer::handle(const JSONValue& message) {
    const JSONValue* id = message["id"];
    if (id == nullptr || id->isNull()) return std::nullopt;
    const std::optional<Answer> answer = dispatch(message);
    if (!answer) return std::nullopt;
    return JSONValue::makeObject(
        {{"jsonrpc", "2.0"}, {"id", *id}, {answer->isError ? "error" : "result", answer->value}});
}

// MARK: Dispatch

std::optional<MCPServer::Answer> MCPServer::dispatch(const JSONValue& message) {
    const JSONValue* id = message["id"];
    if (id == nullptr || id->isNull()) return std::nullopt;
    const JSONValue* methodValue = message["method"];
    // A response (a result or an error under an id, and no method) asks nothing: answering it
    // would put an error under an id the client may be waiting on for a request of its own.
    if (methodValue == nullptr && (message["result"] != nullptr || message["error"] != nullptr)) return std::nullopt;
    const std::string method =
        methodValue != nullptr && methodValue->kind() == JSONValue::Kind::string ? *methodValue->string() : "";
    static const JSONValue emptyObject{JSONValue::Object{}};
    const JSONValue* paramsValue = message["params"];
    const JSONValue& params = paramsValue != nullptr ? *paramsValue : emptyObject;
    if (method == "initialize") return Answer{initialize(params)};
    if (method == "ping") return Answer{emptyObject};
    if (method == "tools/list") return Answer{toolsList()};
    if (method == "tools/call") return toolsCall(params);
    return Answer{rpcError(-32601, "Method not found: " + method), true};
}

JSONValue MCPServer::initialize(const JSONValue& params) {
    if (const JSONValue* info = params["clientInfo"]) {
        if (const JSONValue* name = (*info)["name"]; name != nullptr && name->kind() == JSONValue::Kind::string) {
            // Only the app's own chat, whose key was checked, may name itself through the
            // chat's prefix; any other client is known by the whole name it sends.
            const std::string sent = *name->string();
            clientName_ = sent.starts_with("kelvo-chat:") && via_ != "chat" ? sent : displayName(sent);
        }
    }
    // Versions this server speaks are echoed; any other is answered with the newest, which
    // the client then accepts or refuses.
    std::string version(protocolVersion);
    if (const JSONValue* asked = params["protocolVersion"];
        asked != nullptr && asked->kind() == JSONValue::Kind::string) {
        const std::string text = *asked->string();
        if (std::find(std::begin(versionsEchoed), std::end(versionsEchoed), text) != std::end(versionsEchoed)) {
            version = text;
        }
    }
    return JSONValue::makeObject(
        {{"protocolVersion", version},
         {"capabilities", JSONValue::makeObject({{"tools", JSONValue::makeObject({{"listChanged", false}})}})},
         {"serverInfo", JSONValue::makeObject({{"name", "kelvo"}, {"version", serverVersion}})},
         {"instructions", instructions()}});
}

JSONValue MCPServer::toolsList() const {
    JSONValue::Array tools{listWorkspacesEntry()};
    if (create_ && modeAllows("create_workspace")) tools.push_back(createWorkspaceEntry());
    for (const ToolSpec& spec : AgentToolbox::specs(toolSet())) {
        if (!modeAllows(spec.name)) continue;
        const bool readsOn = toolReadsOnly(spec.name);
        JSONValue schema = withWorkspaceArgument(spec.schema);
        if (readsOn) {
            schema = withArgument(std::move(schema), AnswerBound::argument, AnswerBound::argumentSchema());
            schema = withArgument(std::move(schema), AnswerBound::answerArgument, AnswerBound::answerArgumentSchema());
        }
        tools.push_back(
            JSONValue::makeObject({{"name", spec.name},
                                   {"description", spec.description + AnswerBound::description(readsOn)},
                                   {"inputSchema", ArgumentLimits::documented(schema)},
                                   {"title", toolTitle(spec.name)},
                                   {"annotations", toolAnnotations(spec.name)}}));
    }
    return JSONValue::makeObject({{"tools", JSONValue(std::move(tools))}});
}

// MARK: Tool calls

MCPServer::Answer MCPServer::toolsCall(const JSONValue& params) {
    const JSONValue* nameValue = params["name"];
    if (nameValue == nullptr || nameValue->kind() != JSONValue::Kind::string) {
        return Answer{rpcError(-32602, "Missing tool name"), true};
    }
    const std::string name = *nameValue->string();
    if (std::optional<std::string> refused = gate(clientName_)) return Answer{refusal(std::move(*refused))};
    try {
        if (const JSONValue* arguments = params["arguments"]) {
            ArgumentLimits::check(*arguments);
            if (!line_.empty()) ArgumentLimits::checkNumbers(*arguments, line_);
        }
    } catch (const ToolError& error) {
        return Answer{refusal(describe(error))};
    }
    if (name == "list_workspaces") {
        JSONValue::Array refs;
        for (const WorkspaceRef& ref : list_()) {
            refs.push_back(
                JSONValue::makeObject({{"name", ref.name}, {"file", ref.path}, {"open_in_kelvo", ref.isOpen}}));
        }
        return Answer{ownAnswer(JSONValue(std::move(refs)))};
    }
    static const JSONValue emptyObject{JSONValue::Object{}};
    const JSONValue* arguments = params["arguments"];
    if (name == "create_workspace" && create_) {
        if (!modeAllows("create_workspace")) return Answer{refusal(std::string(askOnlyRefusal))};
        try {
            // Checked against the schema the agent was shown, as every tool's arguments are.
            static const JSONValue schema = *createWorkspaceEntry()["inputSchema"];
            const JSONValue input = AgentToolbox::checkKinds(schema, arguments != nullptr ? *arguments : emptyObject);
            AgentToolbox::checkCurrencies(input);
            return Answer{ownAnswer(create_(input, clientName_))};
        } catch (const std::exception& error) {
            return Answer{refusal(describe(error))};
        }
    }
    return Answer{runToolboxTool(name, arguments)};
}

namespace {

// Whether the target's books can only be read here, as its last load found.
bool readOnlyHere(const WorkspaceTarget& target) { return target.whyOnlyReadable && target.whyOnlyReadable().has_value(); }

// The refusal of a change to books that can only be read here, naming their file and why.
WorkspaceError readOnlyError(const WorkspaceTarget& target) {
    return WorkspaceError::readOnly(target.url ? target.url->string() : target.name,
                                    target.whyOnlyReadable().value_or(WorkspaceError::ReadOnlyCause::folder));
}

// Why the target's books could not be loaded. A file that holds no books is named: the reader's
// own words name a byte or a key, never the file.
std::string loadFailure(const WorkspaceTarget& target, const std::exception& error) {
    if (dynamic_cast<const JsonError*>(&error) == nullptr && dynamic_cast<const DecodingError*>(&error) == nullptr) {
        return describe(error);
    }
    return "The books file \"" + (target.url ? target.url->string() : target.name) +
           "\" doesn't hold books Kelvo can read, so nothing was done: " + describe(error);
}

} // namespace

JSONValue MCPServer::runToolboxTool(const std::string& name, const JSONValue* arguments) {
    JSONValue input = arguments != nullptr ? *arguments : JSONValue(JSONValue::Object{});
    // A list, an object or a flag for the workspace is refused as any argument of another kind
    // is, where it once chose the books open in Kelvo; a number still means those books.
    static const JSONValue workspaceSchema = JSONValue::makeObject(
        {{"type", "object"},
         {"properties", JSONValue::makeObject({{"workspace", JSONValue::makeObject({{"type", "string"}})}})}});
    try {
        (void)AgentToolbox::checkKinds(workspaceSchema, input);
    } catch (const std::exception& error) {
        return refusal(describe(error));
    }
    std::optional<std::string> workspace;
    if (const JSONValue* member = input["workspace"]; member != nullptr && member->kind() == JSONValue::Kind::string) {
        const std::string text = *member->string();
        if (std::string_view trimmed = UnicodeText::trimmingBlanks(text); !trimmed.empty())
            workspace = std::string(trimmed);
    }
    if (const JSONValue::Object* members = input.object(); members != nullptr && members->contains("workspace")) {
        JSONValue::Object rest = *members;
        rest.erase("workspace");
        input = JSONValue(std::move(rest));
    }
    // Only a reading tool reads on in long texts and answers: called again, it changes nothing.
    // Another tool refuses the arguments as it does any unknown one.
    const bool readsOn = toolReadsOnly(name);
    std::size_t textFrom = 0;
    std::size_t answerFrom = 0;
    for (const auto& [key, from] :
         {std::pair{AnswerBound::argument, &textFrom}, std::pair{AnswerBound::answerArgument, &answerFrom}}) {
        const JSONValue::Object* members = input.object();
        if (!readsOn || members == nullptr || !members->contains(key)) continue;
        try {
            *from = AnswerBound::from(input[key], key);
        } catch (const std::exception& error) {
            return refusal(describe(error));
        }
        JSONValue::Object rest = *members;
        rest.erase(rest.find(key));
        input = JSONValue(std::move(rest));
    }

    WorkspaceTarget target;
    try {
        target = resolve_(workspace);
    } catch (const std::exception& error) {
        return refusal(describe(error));
    }
    // The books lock is held only while the books are read (waiting for it at most until the
    // deadline) and while they are written, never while the tool runs (a reading tool of large
    // books, a PDF, a statement's columns), so the window app's saves are not kept waiting by an
    // agent's work. Another program's save may then fall between the load and the save: the
    // guarded save refuses, and the call runs again on the books as they now are, this time
    // holding the lock from its load to its save, so the rerun lands unless a program that
    // takes no lock keeps writing. The waits end at one deadline, which a lost race starts
    // afresh once; past it nothing is saved.
    auto deadline = std::chrono::steady_clock::now() + booksWait;
    const auto left = [&deadline] {
        return std::max(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
            std::chrono::milliseconds(0));
    };
    bool holdWhole = false;
    bool raceLost = false;
    for (;;) {
        BooksFileHold held;
        Workspace books;
        try {
            if (target.hold) held = target.hold(left());
            books = target.load();
            if (!holdWhole) held = BooksFileHold();
        } catch (const std::exception& error) {
            return refusal(loadFailure(target, error));
        }
        const Workspace before = books;
        ToolOutcome outcome;
        // Books whose today is not the computer's (the sample books' fixed day) read their own
        // day as today, as the window app reads it; their changes are stamped with the time.
        std::optional<TodayPin> onTheirDay;
        try {
            const LocalDate today = today_(books);
            if (today != LocalDate::today()) onTheirDay.emplace(today);
            const AgentArea area = AgentToolbox::area(name);
            AgentPermission permission = books.agentSettings.permission(area, clientName_);
            // A read-only app may run no tool that changes the books, even one in the `read` area.
            const bool changeRefused = readOnly(books.agentSettings, clientName_) && AgentToolbox::changesBooks(name);
            if (changeRefused) permission = AgentPermission::off;
            if (permission == AgentPermission::off) {
                const bool reading = area == AgentArea::read && !changeRefused;
                std::string sentence = clientName_ + std::string(ToolRefusal::gateTail(reading));
                // Ask first for reading counts as Off: a read cannot wait for the user.
                if (reading && books.agentSettings.readAsksFirst()) sentence += std::string(readAsksFirstNote);
                throw ToolError(sentence);
            }
            if (mode) {
                // Ask only changes nothing, not even the setup notes a reading tool keeps.
                if (!modeAllows(name)) throw ToolError(std::string(askOnlyRefusal));
                const std::optional<AgentPermission> capped = capPermission(*mode, permission, area);
                if (!capped) throw ToolError(std::string(askOnlyRefusal));
                permission = *capped;
            }
            // Books that can only be read here answer every reading tool; a tool that changes
            // them is refused before it runs (and leaves nothing beside them, an attachment say).
            if (readOnlyHere(target) && AgentToolbox::changesBooks(name)) throw readOnlyError(target);
            std::optional<AgentToolbox::BooksURLBinding> binding;
            if (target.url) binding.emplace(*target.url);
            outcome = AgentToolbox::run(name, input, books, today, clientName_, permission);
        } catch (const std::exception& error) {
            return refusal(describe(error));
        }
        // What a reading tool keeps of its own (the setup notes it reads) waits for books that
        // can be written: its answer stands without it.
        if (outcome.changed && !AgentToolbox::changesBooks(name) && readOnlyHere(target)) outcome.changed = false;
        // That an outside app uses these books is noted with its first call, a reading one too,
        // so the user can set its access before it changes anything; then at most every ten
        // minutes. A call that changes nothing saves the note alone, with no history entry.
        // The app's own chat (which has a mode) notes itself with its changes only: it is no
        // outside app, and Ask only changes nothing.
        const bool notes = outcome.changed || (!mode && !readOnlyHere(target));
        const bool noted = notes && noteAgent(books, clientName_, Clock::now());
        if (outcome.changed) recordChange(books, before, ChangeAuthor::agent(clientName_, via_), Clock::now());
        if (outcome.changed || noted) {
            try {
                // The save takes the lock itself unless the call holds it already.
                target.save(books);
            } catch (const WorkspaceError& error) {
                // A folder found only now to take no writes (it let the lock file be had, not the
                // save) leaves a reading tool's answer standing.
                const bool readingToolsOwn =
                    error.errorCase() == WorkspaceError::Case::readOnly && !AgentToolbox::changesBooks(name);
                if (!readingToolsOwn) {
                    if (error.errorCase() != WorkspaceError::Case::changedOnDisk) return refusal(describe(error));
                    if (!raceLost) deadline = std::chrono::steady_clock::now() + booksWait;
                    raceLost = true;
                    holdWhole = static_cast<bool>(target.hold);
                    if (std::chrono::steady_clock::now() < deadline) continue;
                    break;
                }
            } catch (const std::exception& error) {
                return refusal(describe(error));
            }
        }
        JSONValue::Array content;
        content.push_back(textItem(AnswerBound::boundedAnswer(
            AnswerBound::bounded(outcome.result, textFrom, readsOn).data(true), answerFrom, readsOn)));
        content.push_back(textItem("Books: " + target.name));
        if (target.note) {
            if (std::optional<std::string> note = target.note()) content.push_back(textItem(std::move(*note)));
        }
        return toolAnswer(std::move(content), false);
    }
    return refusal("Another program kept changing \u201C" + target.name +
                   "\u201D while this call ran, so nothing was saved. Try the call again.");
}

// MARK: Helpers

const std::string_view MCPServer::readAsksFirstNote =
    " Reading is set to Ask first there, which counts as Off: a read can't wait for the user's approval, so they "
    "can choose Allow for Read books & reports instead.";

std::string MCPServer::displayName(std::string_view name) {
    constexpr std::string_view chatPrefix = "kelvo-chat:";
    if (name.starts_with(chatPrefix)) return std::string(name.substr(chatPrefix.size()));
    // Whole names the known agent programs send, in any letter case; a name that only holds
    // one ("evil-claude-code-wrapper") is shown as sent, so it never passes for that agent.
    static constexpr std::pair<std::string_view, std::string_view> known[] = {
        {"claude-code", "Claude Code"}, {"claude code", "Claude Code"}, {"claude-ai", "Claude"},
        {"claude", "Claude"},           {"codex-mcp-client", "Codex"},  {"codex", "Codex"},
        {"chatgpt", "ChatGPT"},         {"openai-mcp", "ChatGPT"},
    };
    for (const auto& [sent, shown] : known) {
        if (UnicodeText::equalIgnoringCase(name, sent)) return std::string(shown);
    }
    return std::string(name);
}

JSONValue MCPServer::withWorkspaceArgument(JSONValue schema) {
    return withArgument(
        std::move(schema), "workspace",
        JSONValue::makeObject(
            {{"type", "string"},
             {"description",
              "Optional: the workspace (books) by name from list_workspaces. Default: the one open in Kelvo."}}));
}

JSONValue MCPServer::withArgument(JSONValue schema, std::string_view name, JSONValue argument) {
    const JSONValue::Object* members = schema.object();
    if (members == nullptr) return schema;
    const JSONValue* properties = schema["properties"];
    if (properties == nullptr || properties->object() == nullptr) return schema;
    JSONValue::Object widened = *properties->object();
    widened[std::string(name)] = std::move(argument);
    JSONValue::Object result = *members;
    result["properties"] = JSONValue(std::move(widened));
    return JSONValue(std::move(result));
}

bool MCPServer::modeAllows(std::string_view tool) const {
    if (mode != ChatMode::ask) return true;
    if (tool == "create_workspace") return false;
    return !AgentToolbox::changesBooks(tool);
}

bool MCPServer::noteAgent(Workspace& books, std::string_view name, double now) {
    std::vector<AgentApp>& apps = books.agentSettings.apps;
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const AgentApp& app) { return app.name == name; });
    if (found == apps.end()) {
        apps.push_back(AgentApp{std::string(name), AgentAccess::full, now, now});
        return true;
    }
    if (now - found->lastSeen <= 600) return false;
    found->lastSeen = now;
    return true;
}

const std::string& MCPServer::instructions() {
    // Joined by single spaces.
    static const std::string text =
        "Accounting books for one business, stored on the user's computer. "
        "Use the tools for every number; never guess figures. "
        "Amounts are in the reporting currency unless a currency is given. "
        "What you may change depends on the user's settings: allowed changes are recorded straight away, marked as yours, and the user can undo them; otherwise you create drafts for them to approve. "
        "Say clearly which happened. "
        "Closed periods can't be changed. "
        "Kelvo never moves money: payments are records only. "
        "Tax figures are estimates, not advice. "
        "One connection reaches every workspace in the user's list: tools use the one open in Kelvo unless you pass `workspace` (see list_workspaces), and every answer says which books it used. "
        "A sale or cost that is already paid is recorded directly with record_transactions (money in or out on a bank or cash account against an income or expense account), with no invoice, bill or receivable. "
        "Use draft_document only when the user asks for an invoice or bill, or the money is owed and paid later; if you can't tell, record it directly and offer the invoice afterwards. "
        "New books have a setup checklist: call get_setup first. "
        "It lists what's left and the files the user handed over (read them with your own tools); ask only what they don't answer, send it all in one propose_setup, and tick or mark the rest with update_setup, posting short progress lines as you go. "
        "To set up books from a balance sheet or old accounts, send it all in one propose_setup; for many transactions use record_transactions, and for a bank statement CSV, import_statement. "
        "For a contract paid in parts, give draft_document a payment_plan: each_term bills every term on its own date (work done over time), up_front bills it all at once (goods). list_documents shows each term and what's next; export_pdf with `term` makes the payment request for one term. "
        "A business can sell under several brands (get_overview lists them); pass `brand` to draft_document for an invoice under one, and `reference` for the customer's PO number. "
        "Each brand has its own numbers and design; list_brands, save_brand and delete_brand manage them (delete only works on brands without invoices). "
        "Invoice lines take a unit and a discount (percent or amount). "
        "Investments (shares, funds, bonds, deposits, gold, crypto, property) are holdings: list_holdings, save_holding, record_trade for buys, sales, income and fees, set_prices with prices you looked up yourself (Kelvo never goes online), and revalue_holdings at month end. "
        "Investment income and gains sit below operating profit. "
        "Names the user groups by (held_at and group on holdings, account groups) are matched to ones already in use; rename or remove them with rename_holding_name and rename_account_group, where a name in use merges the two. "
        "Repeat an invoice or a supplier's bill with save_recurring and invoice_from or bill_from: every N days, weeks, months or years (`interval`), optionally `times` before it stops; costs from suppliers are best as repeating bills so they show in what's owed. list_upcoming shows everything with a date, including tax deadlines and quotes about to expire; the user gets reminders on this computer for these on the days they choose. get_business_metrics has all-time revenue, revenue and profit over the last 12 months, and growth; growth is null until the books cover the period, so never estimate it. "
        "Start a session with list_activity to see what changed and what the user undid; reconcile with reconcile_account and let the user finish unless they allow you to. "
        "A new app is allowed once by the user: if a call says Kelvo is asking them, tell them to click Allow in Kelvo, then try again. "
        "A draft invoice has no number until issue_document gives it one: until then refer to it by its id. export_pdf takes `password` to lock the PDF; the user sends the password separately. "
        "Call get_help with topic \"for-agents\" for the full guide, or with no topic for every help page.";
    return text;
}

} // namespace kelvo
