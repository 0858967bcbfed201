#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

// Where the program's save and open panels start: the folder the user last chose a file in,
// else their Documents folder, else home; never the folder the program was started from.
namespace kelvo::PanelFolder {

/// `last` when it still is a folder, else `documents` when that is one, else `home`.
[[nodiscard]] std::filesystem::path startIn(const std::optional<std::filesystem::path>& last,
                                            const std::filesystem::path& documents, const std::filesystem::path& home);

/// The folder the next save or open panel starts in: the one last used in a panel while the
/// program runs, else the Documents folder, else home. Main thread only.
[[nodiscard]] QString start();

/// Remembers the folder of `chosen` (a file picked or named in a panel; empty when the panel
/// was cancelled, which remembers nothing) as the next panels' start. Returns `chosen`.
QString remember(const QString& chosen);
/// The same for the files of a panel that picks several: the first one's folder.
QStringList remember(const QStringList& chosen);

} // namespace kelvo::PanelFolder
