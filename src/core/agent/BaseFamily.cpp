
#include "core/agent/AgentFamilies.h"
#include "core/agent/AgentToolbox.h"
#include "core/agent/BaseWritingTools.h"
#include "core/agent/DocumentListTool.h"
#include "core/agent/DraftDocumentTool.h"
#include "core/agent/DraftEntryTool.h"
#include "core/agent/EntrySearch.h"
#include "core/agent/LedgerReadingTools.h"
#include "core/agent/OverviewTool.h"
#include "core/agent/PlanningTools.h"
#include "core/agent/TaxSummaryTool.h"
#include "core/agent/UpcomingTool.h"

namespace kelvo {

namespace {

// The hooks are set once by the hosting process before the first call and only read after.
AgentToolbox::PDFExporter& pdfExporterHook() {
    static AgentToolbox::PDFExporter exporter;
    return exporter;
}

std::function<int()>& weekStartHook() {
    static std::function<int()> hook = [] { return 2; };
    return hook;
}

// Bound per call on the calling thread, so concurrent calls on different books each see their own.
thread_local std::optional<std::filesystem::path> boundBooksURL;

} // namespace

void AgentToolbox::setPDFExporter(PDFExporter exporter) { pdfExporterHook() = std::move(exporter); }

void AgentToolbox::setWeekStart(std::function<int()> weekStart) { weekStartHook() = std::move(weekStart); }

int AgentToolbox::weekStart() {
    const std::function<int()>& hook = weekStartHook();
    return hook ? hook() : 2;
}

const std::optional<std::filesystem::path>& AgentToolbox::booksURL() { return boundBooksURL; }

AgentToolbox::BooksURLBinding::BooksURLBinding(std::filesystem::path url) : previous_(std::move(boundBooksURL)) {
    boundBooksURL = std::move(url);
}

AgentToolbox::BooksURLBinding::~BooksURLBinding() { boundBooksURL = std::move(previous_); }

ToolOutcome AgentToolbox::needsApproval(std::string_view message) {
    return ToolOutcome{JSONValue::makeObject({{"status", "needs_approval"}, {"message", JSONValue(message)}}), false};
}

ToolOutcome AgentToolbox::unchanged(JSONValue answer, std::string_view message) {
    JSONValue::Object members = answer.object() != nullptr ? *answer.object() : JSONValue::Object{};
    members.insert_or_assign("status", JSONValue("unchanged"));
    members.insert_or_assign("message", JSONValue(message));
    return ToolOutcome{JSONValue(std::move(members)), false};
}

namespace {

/// The base family: the reading tools answered here, "export_pdf" through its hook and the six
/// base writing tools.
std::optional<ToolOutcome> runBaseFamily(const ToolCall& call) {
    if (call.name == "export_pdf") {
        const AgentToolbox::PDFExporter& exporter = pdfExporterHook();
        // Only the MCP server process paints pages and installs an exporter: say where PDFs
        // can be made, so the agent neither retries here nor sends the user looking for a setting.
        if (!exporter) throw ToolError("PDFs can only be made when the Kelvo app runs this server (Kelvo --mcp).");
        return ToolOutcome{exporter(call.input, call.books, call.today)};
    }
    if (call.name == "search_entries") return searchEntries(call);
    if (call.name == "draft_journal_entry") return draftEntry(call);
    if (call.name == "list_documents") return listDocuments(call);
    if (call.name == "draft_document") return draftDocument(call);
    if (call.name == "get_overview") return overview(call);
    if (call.name == "get_tax_summary") return taxSummary(call);
    if (call.name == "list_upcoming") return listUpcoming(call);
    if (call.name == "get_business_metrics") return businessMetrics(call);
    if (call.name == "get_forecast") return cashForecast(call);
    if (call.name == "get_goals_and_budgets") return goalsAndBudgets(call);
    if (std::optional<ToolOutcome> outcome = runLedgerReadingTool(call)) return outcome;
    if (isBaseWritingTool(call.name)) {
        if (call.permission != AgentPermission::allow) {
            return AgentToolbox::needsApproval(
                "The user asked to approve this kind of change themselves. Tell them what to do in Kelvo instead.");
        }
        return writeBaseTool(call);
    }
    return std::nullopt;
}

} // namespace

ToolFamily baseToolFamily() { return ToolFamily{&AgentToolbox::baseSpecs, &runBaseFamily}; }

} // namespace kelvo
