#pragma once

#include <memory>

namespace kelvo {

class AppStore;
struct Workspace;

namespace Snapshot {

/// A store over `books` kept in memory, as every shot makes it: no file (nothing is ever
/// saved), marked as a snapshot run (no app lock, no update check, no preference written for
/// the accent, the chat width or the folded sections), in the language of "--language" when
/// given, with today pinned to 2026-12-31 for the demo and stress books and 2026-10-31 for
/// other books, and the sidebar open.
[[nodiscard]] std::unique_ptr<AppStore> store(Workspace books);

} // namespace Snapshot

} // namespace kelvo
