/*
 * Turns the save status, the recent workspaces and the switcher's fixed commands into plain values
 * for a view to draw. The status texts are translated here, while the command titles stay in
 * English. File paths are shortened for display only; the check mark is decided on the full,
 * standardized paths.
 */
#include "app/views/shell/model/SwitcherModel.h"

#include "app/l10n/Tr.h"
#include "app/store/RecentWorkspace.h"
#include "app/views/shell/model/PathText.h"
#include "core/platform/RecentPaths.h"

namespace kelvo {

SaveStatusFace saveStatusFace(const SaveStatus& status, const std::optional<std::filesystem::path>& file) {
    SaveStatusFace face;
    face.tooltip = file ? QString::fromStdString(file->string()) : tr("Not saved to disk");
    switch (status.kind) {
    case SaveStatus::Kind::saved:
        face.dot = ColorRole::positive;
        // `stem` drops the folder and the last extension: "/home/ana/Books.kelvo" reads "Books".
        // Without a file the name is left empty.
        face.label = tr("Saved · %@", file ? file->stem().string() : std::string());
        break;
    case SaveStatus::Kind::saving:
        face.dot = ColorRole::warning;
        face.label = tr("Saving…");
        break;
    case SaveStatus::Kind::notSaved:
        face.dot = ColorRole::textTertiary;
        face.label = tr("Not saved · sample");
        break;
    case SaveStatus::Kind::failed:
        face.dot = ColorRole::negative;
        face.label = tr("Save failed · %@", status.reason);
        break;
    }
    // Failure is tested before the file, so a failed save of an open file offers Retry, not
    // Reveal. With neither a failure nor a file the button stays `none`.
    if (status.isFailed()) {
        face.button = SaveStatusFace::Button::retry;
    } else if (file) {
        face.button = SaveStatusFace::Button::reveal;
    }
    return face;
}

std::vector<RecentRowFace> recentRows(const std::vector<RecentWorkspace>& recent,
                                      const std::optional<std::filesystem::path>& openFile, std::string_view home) {
    // Standardized once before the loop, as it is the same for each row. Without an open file it
    // is empty and no row is checked.
    const std::optional<std::string> open =
        openFile ? std::optional(RecentPaths::standardized(openFile->string())) : std::nullopt;
    std::vector<RecentRowFace> rows;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const RecentWorkspace& workspace = recent[i];
        RecentRowFace row;
        row.name = QString::fromStdString(workspace.shownName());
        row.path = QString::fromStdString(abbreviatedPath(workspace.url.string(), home));
        // The index counts from 0, so the first row reads "Ctrl+1". The number is not capped here:
        // the hints end at "Ctrl+9" only if the caller passes at most nine workspaces.
        row.keyHint = QStringLiteral("Ctrl+%1").arg(i + 1);
        row.checked = open && RecentPaths::standardized(workspace.url.string()) == *open;
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<SwitcherCommandFace>& switcherCommands() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The string views point at literals, which live as long.
    static const std::vector<SwitcherCommandFace> commands{
        {SwitcherCommand::newWorkspace, "New workspace…", "plus", "Ctrl+N"},
        {SwitcherCommand::open, "Open…", "folder", "Ctrl+O"},
        {SwitcherCommand::openSample, "Open sample books", "book", ""},
        {SwitcherCommand::businessProfile, "Business profile…", "building.2", ""},
    };
    return commands;
}

} // namespace kelvo
