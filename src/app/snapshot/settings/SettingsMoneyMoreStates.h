#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QTemporaryDir>

#include "app/store/state/SettingsSection.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo::Snapshot {

/// One money-settings shot: a store of its own over `books` (kept in `file` when given), the
/// settings screen on `section` in the window shell, at the window size, to `prefix` + `name` +
/// ".png", then its timing line with the name alone.
void settingsMoneyShot(const std::filesystem::path& folder, const std::string& prefix, const std::string& name,
                       const Workspace& books, SettingsSection section, bool folded = false, bool chat = false,
                       std::optional<WorkspaceFile> file = std::nullopt);

/// A scratch folder for shots of books kept in a file: private, of this run's own in the
/// temporary directory, so that two runs at once never empty each other's books; removed with
/// the object.
class BackupScratch {
public:
    BackupScratch();
    /// `books` kept in a books file in the folder (emptied first) with `count` backups beside
    /// it, the file named after the books as a file name safe to use; none, with a line, when
    /// it cannot be written.
    [[nodiscard]] std::optional<WorkspaceFile> file(const Workspace& books, int count) const;

private:
    QTemporaryDir folder_;
};

/// `books` with two draft entries of November 2026 (80 USD of hosting from "1010" to "6100");
/// unchanged when either account is missing; an entry the books refuse prints "couldn't add ".
[[nodiscard]] Workspace withDraftEntries(const Workspace& books);

/// The language section rendered in the system language and in Indonesian from one store, with
/// no timing lines; the store's language and the stored language preference (none, in a run of
/// the program) are put back after.
void settingsMoneyLanguagePair(const std::filesystem::path& folder, const Workspace& books);

} // namespace kelvo::Snapshot
