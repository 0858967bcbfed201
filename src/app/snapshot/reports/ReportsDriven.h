#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/ReportKind.h"

namespace kelvo::Snapshot {

/// The report screens worked by clicks in a live window over `books`: the toolbar popovers of
/// the profit and loss, balance sheet and realized gains screens ("popover-<report>-<control>"
/// or a "no popover for " line), a drill from the profit and loss, balance sheet and trial
/// balance into the general ledger with one "drill <name>: screen …" line each and, when the
/// ledger opened, its page ("drill-<name>-ledger.png"), then the profit and loss export sheet
/// switched to CSV and to password protection ("form-export-pnl-csv", "form-export-pnl-protect").
/// The same clicks and files whatever `stress` says.
void renderReportsDriven(const std::filesystem::path& folder, const Workspace& books, bool stress);

/// Where one drill led: the screen before and after, the code of the ledger's account (none
/// when it names none) and its range ("nil" or "Optional(<from>...<to>)").
struct DrillOutcome {
    std::string before;
    std::string after;
    std::optional<std::string> account;
    std::string range;
};

/// The "drill <name>: …" line of `outcome`.
[[nodiscard]] std::string drillLine(const std::string& name, const DrillOutcome& outcome);

} // namespace kelvo::Snapshot
