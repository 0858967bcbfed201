#include <gtest/gtest.h>

#include "core/books/WorkspaceFile.h"
#include "core/mcp/ArgumentLimits.h"
#include "core/mcp/CachedBooksFile.h"
#include "core/mcp/MCPServer.h"
#include "core/platform/FileIO.h"
#include "support/EveryToolCalls.h"

namespace kelvo::test {
namespace {

// The characters no text of the books holds that do not show where they stand: controls (other
// than tab and line breaks) and the direction controls that turn or isolate what follows them.
struct Hidden {
    const char* utf8;
    const char* told;
};
const Hidden hiddenCharacters[] = {
    {"\\u0000", "a null character (U+0000)"},
    {"\\u0007", "a control character (U+0007)"},
    {"\\u007f", "a control character (U+007F)"},
    {"\\u0085", "a control character (U+0085)"},
    {"\\u202a", "a left-to-right embedding (U+202A)"},
    {"\\u202e", "a right-to-left override (U+202E)"},
    {"\\u2066", "a left-to-right isolate (U+2066)"},
    {"\\u2069", "a pop directional isolate (U+2069)"},
};

// The books of the table's calls saved to a file, and a server of that file.
struct HiddenShop {
    EveryToolBooks shop;
    std::shared_ptr<CachedBooksFile> file;
    MCPServer server;

    HiddenShop()
        : file(saved(shop)),
          server(MCPServer::forFile(booksFileTarget("", file), [](const Workspace&) { return LocalDate(2026, 3, 10); },
                                    std::nullopt)) {}

    static std::shared_ptr<CachedBooksFile> saved(const EveryToolBooks& shop) {
        WorkspaceFile(shop.booksFile).save(shop.books);
        return std::make_shared<CachedBooksFile>(shop.booksFile);
    }

    // The tool answer to `tool` with `arguments`.
    JSONValue call(const std::string& tool, const JSONValue& arguments) {
        const std::optional<std::string> line =
            server.reply(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + tool +
                         R"(","arguments":)" + arguments.text() + "}}");
        return line ? *JSONValue::parse(*line)["result"] : JSONValue();
    }
};

// `call` with `text` as its property `name`, or with `list` given, as that property of the first
// element of its list `list` (made when the call has none).
JSONValue::Object withText(JSONValue::Object call, const std::string& list, const std::string& name,
                           const JSONValue& text) {
    if (list.empty()) {
        call.insert_or_assign(name, text);
        return call;
    }
    JSONValue::Array elements;
    if (const auto given = call.find(list); given != call.end() && given->second.array() != nullptr) {
        elements = *given->second.array();
    }
    if (elements.empty() || elements.front().object() == nullptr) elements = {JSONValue(JSONValue::Object{})};
    JSONValue::Object first = *elements.front().object();
    first.insert_or_assign(name, text);
    elements.front() = JSONValue(std::move(first));
    call.insert_or_assign(list, JSONValue(std::move(elements)));
    return call;
}

// Every text argument of every tool, at the top of the call and in the elements of its lists,
// sent holding a character that does not show where it stands, in a call that otherwise succeeds:
// refused before the tool runs, in a sentence naming the argument and the character by its code,
// and the books file is left byte for byte as it was. A statement's own text is its reader's.
TEST(HiddenCharactersTest, EveryTextArgumentHoldingAHiddenCharacterIsRefusedNamingIt) {
    HiddenShop books;
    const std::map<std::string, JSONValue> calls = books.shop.calls();
    const std::string before = readFile(books.shop.booksFile);
    int walked = 0;
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (spec.name == "export_pdf") continue;
        // Each text property, with the list that holds it ("" for the call's own).
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [argument, schema] : *spec.schema["properties"]->object()) {
            if (schema["type"] != nullptr && schema["type"]->string() == "string") texts.emplace_back("", argument);
            const JSONValue* items = schema["items"];
            if (items == nullptr || items->object() == nullptr || (*items)["properties"] == nullptr) continue;
            for (const auto& [inner, innerSchema] : *(*items)["properties"]->object()) {
                if (innerSchema["type"] != nullptr && innerSchema["type"]->string() == "string")
                    texts.emplace_back(argument, inner);
            }
        }
        for (const auto& [list, name] : texts) {
            if (name == ArgumentLimits::statementText) continue;
            for (const Hidden& hidden : hiddenCharacters) {
                SCOPED_TRACE(spec.name + " " + list + "." + name + " with " + hidden.told);
                const JSONValue text = JSONValue::parse(std::string("\"A") + hidden.utf8 + "B\"");
                const JSONValue answer = books.call(
                    spec.name, JSONValue(withText(*calls.at(spec.name).object(), list, name, text)));
                ++walked;
                ASSERT_TRUE(answer["isError"]->flag().value_or(false)) << answer.text();
                EXPECT_EQ(*(*answer["content"]->array())[0]["text"]->string(),
                          "The " + name + " holds " + hidden.told +
                              ", which does not show where it stands, so the text would not read as it is written. "
                              "Write it without; nothing was changed.");
                ASSERT_EQ(readFile(books.shop.booksFile), before);
            }
        }
    }
    EXPECT_GT(walked, 1000);
}

// What right-to-left writing holds passes: its direction marks, and tabs and line breaks in a
// note; so does a statement's text, which its reader reads as its file.
TEST(HiddenCharactersTest, DirectionMarksTabsAndLineBreaksPass) {
    HiddenShop books;
    for (const char* memo : {"\\u0634\\u0631\\u0643\\u0629 \\u200fINV-1\\u200f", "Left\\u200eRight", "a\\tb\\nc\\r\\nd",
                             "\\u061cnote"}) {
        SCOPED_TRACE(memo);
        const JSONValue answer = books.call(
            "save_contact", JSONValue::makeObject({{"name", "Beta"}, {"address", JSONValue::parse(std::string("\"") + memo + "\"")}}));
        EXPECT_FALSE(answer["isError"]->flag().value_or(true)) << answer.text();
    }
    const JSONValue statement = books.call(
        "import_statement",
        JSONValue::parse(R"({"bank_account_code":"1010","csv":"Date,Description,Amount\n2026-03-08,Caf\u00e9\u0007,-4\n"})"));
    EXPECT_FALSE(statement["isError"]->flag().value_or(true)) << statement.text();
}

} // namespace
} // namespace kelvo::test
