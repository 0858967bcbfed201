#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/agent/AgentTool.h"
#include "core/mcp/AgentPDFProcess.h"
#include "support/FullBooks.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

constexpr const char* couldNotMake = "Couldn\u2019t make the PDF.";

// The sentence of the ToolError `reply` throws on `output`, none when it gives a reply.
std::optional<std::string> refusalOf(const std::string& output) {
    try {
        (void)AgentPDFProcess::reply(output);
        return std::nullopt;
    } catch (const ToolError& error) {
        return error.message();
    }
}

// The request reaches the window program's side whole: the same arguments, day and books; its
// reply or refusal comes back as the server's exporter would give it.
TEST(AgentPDFProcessTest, ARequestCarriesTheArgumentsTheDayAndTheBooksAndTheReplyComesBack) {
    const Workspace books = test::fullBooks();
    const JSONValue arguments = JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042\nsecond line"}});
    const LocalDate today(2026, 3, 14);
    const std::string request = AgentPDFProcess::request(arguments, books, today);

    bool sawAll = false;
    const std::string made = AgentPDFProcess::answer(request, [&](const JSONValue& a, const Workspace& b, LocalDate d) {
        sawAll = a == arguments && b == books && d == today;
        return JSONValue::makeObject({{"path", "/tmp/INV-0042.pdf"}, {"pages", 2}});
    });
    EXPECT_TRUE(sawAll);
    EXPECT_EQ(AgentPDFProcess::reply(made), JSONValue::makeObject({{"path", "/tmp/INV-0042.pdf"}, {"pages", 2}}));

    struct Row {
        const char* what;
        std::string input;
        std::function<JSONValue()> make;
        std::string sentence;
    };
    const Row rows[] = {
        {"a refusal keeps its sentence", request, [] () -> JSONValue { throw ToolError("No invoice numbered INV-9."); },
         "No invoice numbered INV-9."},
        {"any other failure", request, [] () -> JSONValue { throw std::runtime_error("painter gone"); }, couldNotMake},
        {"no books after the line", "{\"arguments\":{},\"today\":\"2026-03-14\"}", [] { return JSONValue(); },
         couldNotMake},
        {"books that do not read", "{\"arguments\":{},\"today\":\"2026-03-14\"}\n{", [] { return JSONValue(); },
         couldNotMake},
        {"no day", "{\"arguments\":{}}\n{}", [] { return JSONValue(); }, couldNotMake},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string output =
            AgentPDFProcess::answer(row.input, [&](const JSONValue&, const Workspace&, LocalDate) { return row.make(); });
        EXPECT_EQ(refusalOf(output), row.sentence);
    }
    // What is not an answer at all.
    for (const char* output : {"", "{}", "not json", "{\"refused\":3}"}) EXPECT_EQ(refusalOf(output), couldNotMake) << output;
}

// The exporter runs the program it was given; a program that is missing, fails or answers
// nothing readable makes no PDF, and the agent is told so.
TEST(AgentPDFProcessTest, TheExporterReportsAProgramThatGivesNoAnswer) {
    test::TempFolder folder;
    const auto script = [&](const std::string& name, const std::string& body) {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    };
    const Workspace books = test::fullBooks();
    const JSONValue arguments = JSONValue::makeObject({{"kind", "invoice"}});
    const std::filesystem::path answers =
        script("answers", "[ \"$1\" = --agent-pdf ] || exit 9\ncat >/dev/null\nprintf '{\"reply\":{\"pages\":1}}'");
    EXPECT_EQ(AgentPDFProcess::exporter(answers)(arguments, books, LocalDate(2026, 3, 14)),
              JSONValue::makeObject({{"pages", 1}}));
    for (const std::filesystem::path& program :
         {folder / "missing", script("fails", "printf '{\"reply\":{}}'; exit 1"), script("garbles", "echo '{\"rep'")}) {
        SCOPED_TRACE(program.filename().string());
        try {
            (void)AgentPDFProcess::exporter(program)(arguments, books, LocalDate(2026, 3, 14));
            ADD_FAILURE() << "no refusal";
        } catch (const ToolError& error) {
            EXPECT_EQ(error.message(), couldNotMake);
        }
    }
}

} // namespace
} // namespace kelvo
