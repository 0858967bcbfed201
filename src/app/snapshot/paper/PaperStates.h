#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The "invoice-paper" states: the fixture's documents printed in each of the five templates,
/// the layout and colour options of the invoice style, a second brand and the bills, each laid
/// out into pages and written to an in-memory PDF exactly as the PDF export does, its first and
/// last pages saved as PNG at twice their size; the on-screen page in the run's appearance; and
/// "paper-index.txt" with one line per printed document.
void renderInvoicePaperStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
