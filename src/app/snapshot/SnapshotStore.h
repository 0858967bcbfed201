#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "core/books/WorkspaceFile.h"

namespace kelvo {

class AppStore;
class Preferences;
class Updater;

namespace Snapshot {

/// A store over `books` kept in memory, as every shot makes it: no file (nothing is ever
/// saved), marked as a snapshot run (no app lock, no update check, no preference written for
/// the accent, the chat width or the folded sections), in the language of "--language" when
/// given, with today pinned to 2026-12-31 for the demo and stress books and 2026-10-31 for
/// other books, and the sidebar open.
/// With a file, the store is over that books file (saved only when asked to).
[[nodiscard]] std::unique_ptr<AppStore> store(Workspace books, std::optional<WorkspaceFile> file = std::nullopt);
/// The same without a file, its update check made by `makeUpdater` (a fixture's feed, never the
/// network) in place of the build's.
[[nodiscard]] std::unique_ptr<AppStore> store(Workspace books,
                                              std::function<Updater*(Preferences&, bool, QObject*)> makeUpdater);

} // namespace Snapshot

} // namespace kelvo
