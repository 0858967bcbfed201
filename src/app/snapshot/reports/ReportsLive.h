#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

/// The "reports-live" keyword of "--states": the report screens as they look in the live
/// window shell over the demo books, every file "live-" and the shot's name. A wide run takes
/// each report, its periods, layouts, comparisons, bases, drill-downs and panels, the toolbar
/// menus as a click opens them ("live-menu-<name>.png" and "-window"), then what leaves the
/// screens: the export sheet in its main states, the taxes and general ledger pages exports
/// are opened from, and the printed pages of reports, of the month-end pack and of a ledger,
/// one picture per page ("live-pdf-<name>-<page>.png"); then "done in". A window narrower
/// than 1200 points takes eight screens of its own ("narrow-") and no closing line.
/// "--only" and a text keeps the screens whose names hold it and the menus when it holds
/// "menu"; the exports then run only when it begins with "pdf" or "export", else the run ends
/// with "done (only <text>)". No PDF or CSV file is written.
void renderReportsLive(const std::filesystem::path& folder);

/// The same over the stress books: ten screens, the export sheets of a noted profit and loss
/// and of the month-end pack against a tall window, the printed pages of the noted profit and
/// loss, then "done in"; a narrow window takes four screens ("stress-narrow-") and nothing
/// more. "--only" narrows the screens and never the exports.
void renderReportsLiveStress(const std::filesystem::path& folder);

/// The demo books with the first issued, unpaid invoice after October paid in full on
/// 2026-12-20 into the bank account (1010) and credited 600 that day, so the aging report
/// has a credit to show. The demo books unchanged when no such invoice or account exists; a
/// refused step prints "couldn't seed the credit: " and the books stay as the last step left
/// them.
[[nodiscard]] Workspace reportsCreditBooks();

} // namespace kelvo::Snapshot
