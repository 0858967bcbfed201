// libFuzzer target for the MCP server's request lines: any bytes, cut into lines as the server
// reads them, are answered without a crash against small books kept in memory; every answer is
// one line of JSON with "jsonrpc" and an "id" (a batch's, an array of such replies), and a
// request whose id is a number or a string gets that id back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/books/StarterBooks.h"
#include "core/json/JSONValue.h"
#include "core/mcp/MCPServer.h"

namespace {

using namespace kelvo;

void checkReply(const JSONValue& reply) {
    if (reply["jsonrpc"] == nullptr || reply["id"] == nullptr) std::abort();
    if (reply["result"] == nullptr && reply["error"] == nullptr) std::abort();
}

void checkAnswer(std::string_view line, const std::string& answer) {
    if (answer.find('\n') != std::string::npos) std::abort();
    const JSONValue reply = JSONValue::parse(answer); // a reply that is not JSON throws: a crash
    // A batch is answered with the replies of its requests, at least one.
    if (const JSONValue::Array* replies = reply.array()) {
        if (replies->empty()) std::abort();
        for (const JSONValue& each : *replies) checkReply(each);
        return;
    }
    checkReply(reply);
    // A request read whole under a number or string id is answered under it.
    try {
        const JSONValue request = JSONValue::parse(line);
        const JSONValue* id = request["id"];
        if (id != nullptr && (id->kind() == JSONValue::Kind::number || id->kind() == JSONValue::Kind::string) &&
            !(*reply["id"] == *id)) {
            std::abort();
        }
    } catch (const Error&) {
        // Refused as a parse error: its id is null or the one that could be read.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workspace start = emptyBooks("Fuzz", CurrencyCode::usd());
    // Books in memory, back at the start for every input, so every run repeats.
    Workspace books = start;
    MCPServer server =
        MCPServer::forFile([&books] { return books; }, [&books](const Workspace& w) { books = w; }, std::nullopt,
                           [](const Workspace&) { return LocalDate(2026, 3, 10); }, std::nullopt);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::optional<std::string> answer = server.reply(line)) checkAnswer(line, *answer);
    }
    return 0;
}
