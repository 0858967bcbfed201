#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/dates/LocalDate.h"

namespace kelvo {

struct CustomerStatement;
struct Workspace;

/// A printed report, the month-end pack or an insight, as an agent asks for it by kind.
enum class AgentReport : std::uint8_t {
    profitAndLoss,
    balanceSheet,
    cashFlow,
    trialBalance,
    aging,
    monthEndPack,
    analytics,
    forecast,
};

/// What an agent's export asks of the report pages: the kind, the day the export runs, the
/// working month (its first day) and the period it covers, already ordered.
struct AgentReportRequest {
    AgentReport kind = AgentReport::profitAndLoss;
    LocalDate today;
    LocalDate month;
    LocalDate from;
    LocalDate to;
};

/// A PDF made in memory for an agent: the title its reply names, the file name before ".pdf"
/// (not yet made safe), the number of pages and the file's bytes.
struct AgentPrintedPDF {
    std::string title;
    std::string name;
    int pages = 0;
    std::string bytes;
};

/// The pages the agents' PDF export prints from areas the paper area does not include: the
/// reports area's reports, pack and insights, and the contacts area's customer statements.
/// The program fills this once when it starts as an MCP server. An empty function leaves its
/// kinds unmade (the export then says it couldn't make the PDF). Both run on the main thread,
/// read the books they are given and change nothing; both throw with a sentence when no PDF
/// can be made.
struct AgentPDFParts {
    std::function<AgentPrintedPDF(const Workspace& books, const AgentReportRequest& request)> report;
    /// The one-page PDF of a customer statement of `books`.
    std::function<std::string(const Workspace& books, const CustomerStatement& statement)> statement;
};

} // namespace kelvo
