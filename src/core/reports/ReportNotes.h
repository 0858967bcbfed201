#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/ReportNote.h"
#include "core/reports/Report.h"

namespace kelvo {

/// The four sections of a note, titles as English source texts: "Summary" (the summary as one
/// line, none when empty), "What changed", "Watch", "Next steps".
[[nodiscard]] std::vector<std::pair<std::string, std::vector<std::string>>> noteSections(const ReportNote& note);

/// The summary (also when empty), then every point of the three lists, joined by line feeds:
/// the text searched for figures the report does not show.
[[nodiscard]] std::string noteAllText(const ReportNote& note);

/// The latest stored note whose key is the report's key; none when there is none.
[[nodiscard]] std::optional<ReportNote> reportNote(const Workspace& books, const Report& report);

/// Stores `note`: removes every other note with its key, replaces a note with its id where it
/// stands, else appends it. The books then hold one note for that key.
void saveReportNote(Workspace& books, ReportNote note);

} // namespace kelvo
