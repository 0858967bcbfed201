#include "app/views/kit/PanelFolder.h"

#include <QDir>
#include <QStandardPaths>

#include <system_error>

namespace kelvo::PanelFolder {

namespace {

// The folder last chosen in a panel while the program runs; the main thread's alone.
std::optional<std::filesystem::path>& lastUsed() {
    static std::optional<std::filesystem::path> last;
    return last;
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

std::filesystem::path asPath(const QString& text) { return std::filesystem::path(text.toStdString()); }

} // namespace

std::filesystem::path startIn(const std::optional<std::filesystem::path>& last, const std::filesystem::path& documents,
                              const std::filesystem::path& home) {
    if (last && isFolder(*last)) return *last;
    if (isFolder(documents)) return documents;
    return home;
}

QString start() {
    // The Documents location is named even where no such folder exists: a panel given a missing
    // folder opens the working folder instead, so it is checked.
    const std::filesystem::path folder =
        startIn(lastUsed(), asPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
                asPath(QDir::homePath()));
    return QString::fromStdString(folder.string());
}

QString remember(const QString& chosen) {
    if (!chosen.isEmpty()) lastUsed() = asPath(chosen).parent_path();
    return chosen;
}

QStringList remember(const QStringList& chosen) {
    if (!chosen.isEmpty()) (void)remember(chosen.constFirst());
    return chosen;
}

} // namespace kelvo::PanelFolder
