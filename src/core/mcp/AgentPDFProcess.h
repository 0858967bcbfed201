#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/agent/AgentToolbox.h"

namespace kelvo {

/// PDFs for the MCP server, made by the window program in a process of its own. The server
/// runs without the window toolkit, which painting pages needs; each "export_pdf" call starts
/// `kelvo-window --agent-pdf`, hands it the request on its standard input (a line of JSON with
/// the arguments and today, then the books as a books file's bytes) and reads the tool's
/// reply from its standard output. The books are sent, not named, so the PDF shows exactly
/// what the server's call saw. The child only reads the books and writes the PDF file.
namespace AgentPDFProcess {

/// The window program's argument for one request.
inline constexpr std::string_view flag = "--agent-pdf";

/// An exporter for `AgentToolbox::setPDFExporter` that has `program --agent-pdf` make each
/// PDF. A refusal of the arguments comes back as the same `ToolError`; a program that cannot
/// start, fails or answers nothing readable gives "Couldn’t make the PDF."
[[nodiscard]] AgentToolbox::PDFExporter exporter(std::filesystem::path program);

/// The bytes of one request.
[[nodiscard]] std::string request(const JSONValue& arguments, const Workspace& books, LocalDate today);

/// The window program's side: answers the request `input` with `make` and gives the bytes to
/// write back, the reply or the sentence of a `ToolError` (a request that cannot be read, or
/// any other failure of `make`, answers as "Couldn’t make the PDF.").
[[nodiscard]] std::string answer(std::string_view input, const AgentToolbox::PDFExporter& make);

/// The reply in the window program's answer `output`; throws `ToolError` with its sentence,
/// or "Couldn’t make the PDF." for an answer that is not one.
[[nodiscard]] JSONValue reply(std::string_view output);

/// Reads one request on standard input, answers it with `make` on standard output, gives the
/// exit status.
int serve(const AgentToolbox::PDFExporter& make);

} // namespace AgentPDFProcess

} // namespace kelvo
