#pragma once

#include "app/store/AgentPDFParts.h"

namespace kelvo {

/// The agents' PDFs of the financial reports, the month-end pack and the analytics and
/// forecast insights: the same pages the export sheet writes, on the regional paper, portrait,
/// with the letterhead and the commentary. The program hands `make` to the agents' PDF export
/// (`AgentPDFParts::report`).
namespace ReportsAgentPDF {

/// The PDF of `request` on `books`, in memory. A report covers the request's period (a
/// position report stands at its end) and compares with the period before; the pack is the
/// working month's with its default parts; the insights stand alone, analytics over twelve
/// months with every card the books can print. Throws `std::runtime_error` "Couldn’t make the
/// PDF." when the pages cannot be written. Main thread only (fonts); changes nothing.
[[nodiscard]] AgentPrintedPDF make(const Workspace& books, const AgentReportRequest& request);

} // namespace ReportsAgentPDF

} // namespace kelvo
