// The store's commands on books files as files, and the welcome that the first of them ends.

#include <QUndoStack>

#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/HelpState.h"
#include "app/store/FilePanels.h"
#include "app/store/NewWorkspace.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/platform/RecentPaths.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

// Whether two paths name the same file as the store compares files: standardized, symbolic
// links not resolved.
bool samePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    return RecentPaths::standardized(a.string()) == RecentPaths::standardized(b.string());
}

} // namespace

void AppStore::newWorkspace() { setCreatingWorkspace(true); }

void AppStore::finishWelcome() {
    setWelcomeOpen(false);
    writePreference("welcomed", JSONValue(true), true);
}

void AppStore::openHelp(std::optional<std::string> topic) {
    editState<HelpState>([&topic](HelpState& help) { help.helpTopicID = std::move(topic); });
    openSettings(SettingsSection::help);
}

std::vector<RecentWorkspace> AppStore::recentWorkspaces() const {
    std::vector<std::string> standardized;
    standardized.reserve(recentPaths_.size());
    for (const std::string& path : recentPaths_) standardized.push_back(RecentPaths::standardized(path));
    std::vector<RecentWorkspace> recent;
    for (const std::string& path : RecentPaths::existing(standardized)) {
        RecentWorkspace row;
        row.url = path;
        if (file_ && samePath(file_->path(), path)) {
            // The open books as they are in memory, unsaved changes included.
            row.summary = WorkspaceSummary{workspace_.name, workspace_.profile};
        } else if (std::optional<WorkspaceSummary> read = WorkspaceSummary::read(path)) {
            row.summary = std::move(*read);
        } else {
            row.summary.name = std::filesystem::path(path).stem().string();
        }
        recent.push_back(std::move(row));
    }
    return recent;
}

void AppStore::switchToRecent(int index) {
    std::vector<std::string> standardized;
    for (const std::string& path : recentPaths_) standardized.push_back(RecentPaths::standardized(path));
    const std::vector<std::string> existing = RecentPaths::existing(standardized);
    if (index < 0 || static_cast<std::size_t>(index) >= existing.size()) return;
    setSwitcherOpen(false);
    open(existing[static_cast<std::size_t>(index)]);
}

void AppStore::open(const std::filesystem::path& path) {
    if (file_ && samePath(file_->path(), path)) return;
    WorkspaceFile file(path);
    Workspace books;
    try {
        books = file.load();
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t open “%@”", file.name()), describe(error)});
        return;
    }
    if (!switchTo(std::move(books), std::move(file))) return;
    remember(*file_);
}

bool AppStore::createWorkspace(FilePanels& panels, const NewWorkspace& choice) {
    const std::optional<std::filesystem::path> chosen =
        panels.saveBooks(kelvo::tr("Create Workspace"), QString::fromStdString(choice.name));
    if (!chosen) return false;
    const Workspace books = newWorkspaceBooks(choice, L10n::language());
    const bool replacesOpenFile = file_ && samePath(file_->path(), *chosen);
    WorkspaceFile file = replacesOpenFile ? *file_ : WorkspaceFile(*chosen);
    try {
        // The panel asked the user before a file there is replaced.
        file.save(books, WorkspaceFile::SaveMode::overwrite);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t create the workspace"), describe(error)});
        return true;
    }
    if (replacesOpenFile) {
        // The new books took the open file's place: the switch's save of the books being left
        // must write the new books, not the old ones over them, and the old books' undo steps
        // no longer apply.
        workspace_ = books;
        base_ = books;
        *file_ = file;
        if (auto stack = stacks_.find(stackKey()); stack != stacks_.end()) stack->second->clear();
    }
    if (switchTo(books, file)) remember(*file_);
    return true;
}

} // namespace kelvo
