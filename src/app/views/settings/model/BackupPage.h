#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <QString>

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
/// size read from the disk (0 bytes when it cannot be read).
[[nodiscard]] std::vector<Row> rows(const std::vector<std::filesystem::path>& backups);
/// A byte count as this computer writes file sizes in the interface language ("1.2 MB").
[[nodiscard]] QString sizeText(std::uint64_t bytes);

} // namespace BackupPage

} // namespace kelvo
