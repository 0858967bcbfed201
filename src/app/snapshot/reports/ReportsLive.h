#pragma once

#include <filesystem>

namespace kelvo::Snapshot {

/// The "reports-live" keyword of "--states": what leaves the report screens, over the demo
/// books. The export sheet in its main states (PDF, CSV, a password, the month-end pack at its
/// own height and against a tall window, the general ledger, a tax return, the analytics and
/// forecast insights), the taxes and general ledger pages they are opened from, and the printed
/// pages of reports and of the month-end pack as they go into a PDF, one picture per page
/// ("live-pdf-<name>-<page>.png"). Every file is "live-" and the shot's name; no PDF or CSV
/// file is written.
void renderReportsLive(const std::filesystem::path& folder);

/// The same shots over the stress books: the export sheet of a noted profit and loss and of
/// the month-end pack against a tall window, and the printed pages of the noted profit and loss.
void renderReportsLiveStress(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
