#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"

namespace kelvo {

// What the backup and sharing settings show: the hint of the automatic backups, the rows of the
// backups newest first, and a file's size. Plain functions; texts in the interface language.
namespace BackupPage {

/// "These books aren’t saved to disk." without a books file; else the folder the backups go to.
[[nodiscard]] QString backupsHint(const std::optional<std::filesystem::path>& backupFolder);

/// One backup: its file, its name without extension and its size.
struct Row {
    std::filesystem::path file;
    QString name;
    QString size;
};
/// The backups (as the books file lists them, oldest first by name) newest first, each with its
/// size read from the disk; an empty file, or one whose size cannot be read, is left out.
[[nodiscard]] std::vector<Row> rows(const std::vector<std::filesystem::path>& backups);
/// The day a backup was made, as its file name says ("Acme 2025-03-31.kelvo", "Acme
/// 2025-03-31T14-05-09Z.kelvo"); none for a name without one.
[[nodiscard]] std::optional<LocalDate> backupDay(const std::filesystem::path& backup);
/// A byte count as this computer writes file sizes in the interface language ("1.2 MB").
[[nodiscard]] QString sizeText(std::uint64_t bytes);

} // namespace BackupPage

} // namespace kelvo
