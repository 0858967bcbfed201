#pragma once

#include <filesystem>

#include "app/store/FilePanels.h"

namespace kelvo {

/// The desktop's file dialogs as the store's file panels: books files only ("*.kelvo"), the save
/// panel starting in the user's documents folder and adding the extension.
class FileDialogs : public FilePanels {
public:
    std::optional<std::filesystem::path> saveBooks(const QString& title, const QString& fileName) override;
    std::optional<std::filesystem::path> openBooks(const QString& title) override;
};

/// The panels the main window uses: those installed with `useFilePanels`, else the desktop's.
[[nodiscard]] FilePanels& filePanels();
/// Installs `panels` (not owned; none: the desktop's dialogs again).
void useFilePanels(FilePanels* panels);

/// Shows `path` in the file manager: selected, where the file manager can be asked over the
/// session bus, else its folder opened.
void revealInFileManager(const std::filesystem::path& path);

} // namespace kelvo
