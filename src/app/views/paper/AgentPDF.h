#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/store/AgentPDFParts.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// The agents' "export_pdf" tool: the printed pages of an invoice, quote or bill (or a payment
/// request of one plan term), a customer statement, a financial report, the month-end pack or
/// an insight as a PDF file in the export folder, optionally locked with a password. The tool
/// table lives in the core; the process that paints the MCP server's PDFs ("--agent-pdf")
/// installs this exporter.
namespace AgentPDF {

/// Installs the exporter in the toolbox, with the makers of the statements, reports, pack and
/// insights (`parts`, kept for the life of the process). Pages are painted with a
/// `QGuiApplication` on the offscreen platform, made on the first export when the process has
/// none (that process runs without a display) and kept for the life of the process. Main
/// thread only.
void install(AgentPDFParts parts = {});

/// The export folder: `KELVO_EXPORT_DIR` when set and not empty, else "Kelvo Exports" and the
/// books' name (made safe) in the user's documents folder.
[[nodiscard]] std::filesystem::path folder(const Workspace& books);

/// The folder an export writes into, made when missing: `to` or `KELVO_EXPORT_DIR` as given
/// (made 0700 where missing); else the two folders the program keeps in the documents folder,
/// each the user's alone and reached through no link: a link, a file or another user's folder at
/// one of their names is left as it is and the next free name taken ("Kelvo Exports 2"), as the
/// files are. Throws `ToolError` with the file system's sentence.
[[nodiscard]] std::filesystem::path madeFolder(const Workspace& books,
                                               const std::optional<std::filesystem::path>& to = std::nullopt);

/// `text` as one file-name component: slash, colon, backslash, question mark, percent sign,
/// asterisk, vertical bar, double quote, angle brackets and control characters become "-",
/// then blanks and line breaks are trimmed from both ends.
[[nodiscard]] std::string safe(std::string_view text);

/// The tool's body: arguments, books, today and a folder (none: `madeFolder(books)`); the reply
/// object with "path", "title", "pages", "password_protected" and "note". The period of a
/// statement or report is "period" or "from"/"to", else the working month ("month", else
/// today's) up to today. Throws `ToolError`; nothing is written when the arguments are refused.
/// Never changes the books. Statements, reports, the pack and insights need the parts given
/// to `install`.
[[nodiscard]] JSONValue exportPDF(const JSONValue& arguments, const Workspace& books, LocalDate today,
                                  const std::optional<std::filesystem::path>& to = std::nullopt);

} // namespace AgentPDF

} // namespace kelvo
