/*
 * Describes the automatic backups for the settings page: where they go, which files can be
 * offered, how large they are and which day they are from. Sizes are read from the disk on each
 * call to `rows`, while the day comes from the file name alone.
 */
#include "app/views/settings/model/BackupPage.h"

#include <QLocale>

#include <system_error>

#include "app/l10n/Tr.h"
#include "core/money/Format.h"

namespace kelvo::BackupPage {

QString backupsHint(const std::optional<std::filesystem::path>& backupFolder) {
    if (!backupFolder) return tr("These books aren’t saved to disk.");
    return tr("One a day, in “%@”. The newest 30 are kept.", backupFolder->filename().string());
}

QString sizeText(std::uint64_t bytes) {
    // Uses the app's formatting locale and not Qt's default one, so sizes match the other figures;
    // units are decimal, with one decimal place.
    const QLocale locale(QString::fromStdString(Format::state().locale.identifier()));
    return locale.formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

std::optional<LocalDate> backupDay(const std::filesystem::path& backup) {
    const std::string stem = backup.stem().string();
    const std::size_t space = stem.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    // Takes ten characters after the last space: "Acme 2025-03-31T14-05-09Z" gives "2025-03-31",
    // and the time is ignored. Spaces earlier in the books' name do no harm.
    return LocalDate::parse(std::string_view(stem).substr(space + 1, 10));
}

std::vector<Row> rows(const std::vector<std::filesystem::path>& backups) {
    std::vector<Row> made;
    made.reserve(backups.size());
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        std::error_code error;
        // With an error code the call doesn't throw, so a file deleted since the listing is
        // skipped and the other rows still appear.
        const std::uintmax_t size = std::filesystem::file_size(*it, error);
        // An empty file holds no books to restore, and one that went away none either.
        if (error || size == 0) continue;
        made.push_back({*it, QString::fromStdString(it->stem().string()), sizeText(size)});
    }
    return made;
}

} // namespace kelvo::BackupPage
