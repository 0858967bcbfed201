#pragma once

#include <filesystem>
#include <optional>

#include <QString>

namespace kelvo {

/// The modal panels in which the user picks a books file: a save panel for a new file and an
/// open panel for an existing one. The window app gives the desktop's dialogs; tests give
/// answers of their own. Main thread only.
class FilePanels {
public:
    virtual ~FilePanels() = default;
    /// Asks where to save, titled `title`, proposing `fileName` in the user's documents folder;
    /// only books files are offered. None when the user cancels.
    [[nodiscard]] virtual std::optional<std::filesystem::path> saveBooks(const QString& title,
                                                                         const QString& fileName) = 0;
    /// Asks for one books file to open, titled `title`. None when the user cancels.
    [[nodiscard]] virtual std::optional<std::filesystem::path> openBooks(const QString& title) = 0;
};

} // namespace kelvo
