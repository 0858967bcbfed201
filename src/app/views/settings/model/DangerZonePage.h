#pragma once

#include <optional>

#include <QString>

#include "app/store/RecentWorkspace.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

struct Workspace;

// What the danger zone of the business settings shows and asks for: its two rows, the header
// naming the books, and the entry of the open books whose move to the trash awaits the user's
// confirmation. Plain values; English source texts unless said otherwise.
namespace DangerZonePage {

/// One action row: its texts, the symbol of its button and whether the button is red.
struct Row {
    const char* title;
    const char* hint;
    const char* button;
    const char* symbol;
    bool red;
};
/// "Remove from list", then "Move to Trash".
[[nodiscard]] const Row& removeRow();
[[nodiscard]] const Row& trashRow();

/// "For these books: %@" with the books' name as it is in memory, in the interface language.
[[nodiscard]] QString header(const Workspace& books);
/// The recent-list entry of the open books: the file's location with the name and profile the
/// books have in memory (the file is not read); none for books kept only in memory, which show
/// no danger zone.
[[nodiscard]] std::optional<RecentWorkspace> openEntry(const std::optional<WorkspaceFile>& file,
                                                       const Workspace& books);

} // namespace DangerZonePage

} // namespace kelvo
