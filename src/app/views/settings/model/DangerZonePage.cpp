/*
 * Holds the texts of the two danger zone actions and describes the open books for them; nothing is
 * removed or moved here. The rows keep English keys, while the header is translated on each call.
 */
#include "app/views/settings/model/DangerZonePage.h"

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::DangerZonePage {

const Row& removeRow() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const Row row{textKey("Remove from list"),
                         textKey("Forget these books in the workspace switcher. The file stays where it is; open it "
                                 "again any time."),
                         textKey("Remove from list"), "list.bullet.indent", false};
    return row;
}

const Row& trashRow() {
    static const Row row{textKey("Move to Trash"),
                         textKey("Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it "
                                 "back from the file manager until you empty the Trash."),
                         textKey("Move to Trash…"), "trash", true};
    return row;
}

QString header(const Workspace& books) { return tr("For these books: %@", QString::fromStdString(books.name)); }

std::optional<RecentWorkspace> openEntry(const std::optional<WorkspaceFile>& file, const Workspace& books) {
    if (!file) return std::nullopt;
    // Name and profile come from the books in memory, so edits the file does not have yet are
    // included.
    return RecentWorkspace{file->path(), WorkspaceSummary{books.name, books.profile}};
}

} // namespace kelvo::DangerZonePage
