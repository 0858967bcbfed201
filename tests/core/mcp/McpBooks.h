#pragma once

// A books file in a temporary folder and an MCP server of that one file, for the MCP tests.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JSONValue.h"
#include "core/mcp/CachedBooksFile.h"
#include "core/mcp/MCPServer.h"
#include "support/TempFolder.h"

namespace kelvo::test {

/// "Shop" books (US dollars, the starter chart) saved as Shop.kelvo in a temporary folder, and a
/// fixed-file server on it whose client is "Tester".
struct McpFixture {
    TempFolder folder;
    std::filesystem::path path = folder / "Shop.kelvo";
    std::shared_ptr<CachedBooksFile> file;
    MCPServer server;

    McpFixture() : file(saved(path)), server(make(file, path)) {
        (void)server.reply(
            R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    }

    static std::shared_ptr<CachedBooksFile> saved(const std::filesystem::path& path) {
        WorkspaceFile(path).save(emptyBooks("Shop", CurrencyCode::usd()));
        return std::make_shared<CachedBooksFile>(path);
    }
    /// A server over `file` as the "--file" mode makes it: the books lock held for each call, the
    /// file's notes passed on.
    static MCPServer make(const std::shared_ptr<CachedBooksFile>& file, const std::filesystem::path&) {
        return MCPServer::forFile(booksFileTarget("", file), [](const Workspace&) { return LocalDate(2026, 3, 10); },
                                  std::nullopt);
    }

    /// The books as on disk now.
    [[nodiscard]] Workspace onDisk() const { return readBooksFile(path); }

    /// The result of calling `tool` with `arguments` (JSON text).
    JSONValue call(const std::string& tool, const std::string& arguments = "{}") {
        const auto line = server.reply(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + tool +
                                       R"(","arguments":)" + arguments + "}}");
        return line ? *JSONValue::parse(*line)["result"] : JSONValue();
    }
    /// The first text of a tool answer.
    static std::string text(const JSONValue& result) {
        return (*(*result["content"]->array())[0]["text"]).string().value_or("");
    }
    static bool isError(const JSONValue& result) { return result["isError"]->flag().value_or(false); }
};

/// A balanced draft_journal_entry of 100 from the bank (1010) to sales (4000), posted.
inline const std::string postedSale =
    R"({"date":"2026-03-05","memo":"Consulting","post":true,"lines":[{"account_code":"1010","debit":"100"},)"
    R"({"account_code":"4000","credit":"100"}]})";

} // namespace kelvo::test
