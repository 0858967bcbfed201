/*
 * Carries one PDF call across a process boundary and back. In the calling process, the exporter's
 * function encodes the call, runs the program and decodes what it printed; in the started one,
 * serve passes its whole input through answer. Both directions share one format: a header line
 * followed by the books, then a JSON object holding either "reply" or "refused". Failures cross as
 * sentences and become a ToolError again in the caller.
 */
#include "core/mcp/AgentPDFProcess.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <system_error>
#include <utility>

#include "core/agent/AgentTool.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/ChildProcess.h"

namespace kelvo::AgentPDFProcess {

namespace {

constexpr const char* couldNotMake = "Couldn\u2019t make the PDF.";

std::string refusal(const std::string& sentence) { return JSONValue::makeObject({{"refused", sentence}}).text(); }

} // namespace

std::string request(const JSONValue& arguments, const Workspace& books, LocalDate today) {
    // The compact header holds no line break (JSON escapes them inside strings).
    std::string bytes = JSONValue::makeObject({{"arguments", arguments}, {"today", today.toString()}}).text();
    bytes += '\n';
    bytes += books.encoded();
    return bytes;
}

std::string answer(std::string_view input, const AgentToolbox::PDFExporter& make) {
    try {
        // Only the first line break separates; later ones belong to the books, so their bytes may
        // hold line breaks freely.
        const std::size_t lineEnd = input.find('\n');
        if (lineEnd == std::string_view::npos) return refusal(couldNotMake);
        const JSONValue header = JSONValue::parse(input.substr(0, lineEnd));
        const JSONValue* arguments = header["arguments"];
        const JSONValue* day = header["today"];
        const std::optional<LocalDate> today = day ? LocalDate::parse(day->stringView().value_or("")) : std::nullopt;
        if (arguments == nullptr || !today) return refusal(couldNotMake);
        const Workspace books = Workspace::decode(input.substr(lineEnd + 1));
        return JSONValue::makeObject({{"reply", make(*arguments, books, *today)}}).text();
    } catch (const ToolError& error) {
        return refusal(error.message());
    } catch (const std::exception&) {
        // The exception's own text is dropped here; only a ToolError's sentence reaches the agent.
        return refusal(couldNotMake);
    }
}

JSONValue reply(std::string_view output) {
    std::optional<JSONValue> answered;
    try {
        answered = JSONValue::parse(output);
    } catch (const std::exception&) {
        throw ToolError(couldNotMake);
    }
    if (const JSONValue* made = (*answered)["reply"]) return *made;
    if (const JSONValue* refused = (*answered)["refused"]) {
        // A "refused" that is not a string falls through to the general sentence below.
        if (const std::optional<std::string_view> sentence = refused->stringView())
            throw ToolError(std::string(*sentence));
    }
    throw ToolError(couldNotMake);
}

AgentToolbox::PDFExporter exporter(std::filesystem::path program) {
    return [program = std::move(program)](const JSONValue& arguments, const Workspace& books, LocalDate today) {
        ProgramRun run;
        try {
            run = runProgram(program, {std::string(flag)}, request(arguments, books, today));
        } catch (const std::system_error&) {
            throw ToolError(couldNotMake);
        }
        // A refusal still exits with 0, so another status means the output may be cut short and is
        // not parsed.
        if (run.exitStatus != 0) throw ToolError(couldNotMake);
        return reply(run.output);
    };
}

int serve(const AgentToolbox::PDFExporter& make) {
    // Reads until end of input, so the answer starts only once the caller has closed its end.
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    const std::string output = answer(input, make);
    std::fwrite(output.data(), 1, output.size(), stdout);
    // Buffered bytes may fail to be written only here; the 1 then makes the exporter discard the
    // output.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace kelvo::AgentPDFProcess
