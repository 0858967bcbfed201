#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

namespace kelvo {

/// The modal panels in which the user picks a books file: a save panel for a new file and an
/// open panel for an existing one. The window app gives the desktop's own dialogs; tests give
/// answers of their own. Main thread only.
class FilePanels {
public:
    virtual ~FilePanels() = default;
    /// Asks where to save, titled `title`, proposing `fileName` in the user's documents folder;
    /// only books files are offered, and the books extension is added when the user leaves it
    /// out. None when the user cancels.
    [[nodiscard]] virtual std::optional<std::filesystem::path> saveBooks(const QString& title,
                                                                         const QString& fileName) = 0;
    /// Asks for one existing books file, titled `title`. None when the user cancels.
    [[nodiscard]] virtual std::optional<std::filesystem::path> openBooks(const QString& title) = 0;
    /// Asks for one broker trades file (CSV, tab-separated or plain text, or an Excel workbook),
    /// with `message` saying what to pick. None when the user cancels, and by default: panels
    /// that answer only for books files give no trades file.
    [[nodiscard]] virtual std::optional<std::filesystem::path> openTrades(const QString& message) {
        (void)message;
        return std::nullopt;
    }
};

/// What the store asks of the desktop's file manager. The window app gives the desktop's own;
/// tests record the requests.
class FileManager {
public:
    virtual ~FileManager() = default;
    /// Shows the file selected in the file manager, else opens its folder.
    virtual void reveal(const std::filesystem::path& file) = 0;
    /// Opens the user's trash.
    virtual void showTrash() = 0;
};

/// The file types of an open panel for a table of lines (a bank statement, a broker's trades):
/// CSV, tab-separated and plain text files and Excel workbooks, then all files. Each names the
/// type it keeps ("CSV and Excel files (*.csv …)"); what to pick is the panel's title.
[[nodiscard]] QStringList tableFileFilters();

/// Panels that ask nothing: each answers as a cancel. A store made without panels of its own
/// has these; the window app gives the desktop's (DesktopPanels).
[[nodiscard]] std::shared_ptr<FilePanels> noPanels();

/// The desktop's file manager: asked over the session bus (`org.freedesktop.FileManager1`
/// `ShowItems`) to show a file, or the folder opened as a location; the trash opened as
/// "trash:///", else as the trash's folder.
[[nodiscard]] std::shared_ptr<FileManager> desktopFileManager();

} // namespace kelvo
