#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/ReportKind.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/store/state/ReportOptions.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The report screens in known states, mostly over the demo books: each kind once, then (in a
/// narrow window) four states whose layout changes most with the width, or (in a wide one) every
/// report under its periods, layouts, comparisons, scales and analysis states, over empty books,
/// the export sheet of each report and the driven stage, with one timing line per shot.
void renderReportsStates(const std::filesystem::path& folder);

/// The run's first line: "reports: ", the entries of every status and the accounts of `books`,
/// where they start and how far they are closed, each date "Optional(<date>)" or "nil".
[[nodiscard]] std::string reportsHeader(const Workspace& books);

/// `books` with one analyst note on the report of `kind` as a fresh store builds it with the
/// kind's options changed by `edit` (none: the defaults), to go into its exports and analysis
/// panel; with `unknown` the note also quotes a figure that no report holds, with `french` it
/// is written in French.
[[nodiscard]] Workspace withNote(const Workspace& books, ReportKind kind, bool unknown,
                                 const std::function<void(ReportOptions&)>& edit = {}, bool french = false);

/// A store over a copy of `books` on the screen of `kind` with no entry selected, with the
/// kind's options changed by `edit` (none: the options the store works out itself).
[[nodiscard]] std::unique_ptr<AppStore> reportStore(const Workspace& books, ReportKind kind,
                                                    const std::function<void(ReportOptions&)>& edit);

/// The export sheet of the report of `kind` over a copy of `books`, as Export on its screen
/// opens it (the month-end pack chosen with `pack`), with the kind's options changed by `edit`,
/// alone at its fitting size, to "form-<name>.png" in `folder`.
void exportSheet(const std::string& name, const Workspace& books, ReportKind kind, bool pack,
                 const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& folder);

/// The panels a report screen shot opens beside the report, and the account (by code) whose
/// ledger panel it drills into (none when empty or no account has the code).
struct ReportShotState {
    bool analysis = false;
    bool chat = false;
    std::string drill;
    /// Runs on the shot's store before the screen is built (the analyst's state, say).
    std::function<void(AppStore&)> prepare;
    /// The analyst fails on the shown report before drawing (the API with no model chosen);
    /// its back end and model are put back afterwards.
    bool failed = false;
    /// The window the shot is drawn in; none: the run's window size.
    std::optional<SnapshotSize> size;
};

/// One report screen of `kind` inside the window shell over a copy of `books`, with the kind's
/// options changed by `edit`, at the run's window size, written to `file`; then the timing
/// line of `name`.
void reportScreenShot(const Workspace& books, const std::filesystem::path& file, const std::string& name,
                      ReportKind kind, const std::function<void(ReportOptions&)>& edit,
                      const ReportShotState& state = {});

/// The report screen of `kind` in a live window with the toolbar control `control` clicked: the
/// popover that opens to `popoverFile` (or a "no popover for " line), then the whole window to
/// `windowFile` unless it is empty. With `chat` the chat panel is open beside the report.
void reportMenuShot(const Workspace& books, ReportKind kind, const char* control,
                    const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& popoverFile,
                    const std::filesystem::path& windowFile, bool chat = false);

} // namespace Snapshot

} // namespace kelvo
