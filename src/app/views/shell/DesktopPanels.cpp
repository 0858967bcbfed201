/*
 * Implements the store's file panels with Qt file dialogs. Each request sets up its own dialog
 * with the mode, the filters and the starting folder from PanelFolder, then passes it to chosen(),
 * which runs it and blocks until the user answers. A cancelled dialog gives an empty optional,
 * which callers must tell apart from a path.
 */
#include "app/views/shell/DesktopPanels.h"

#include <QFileDialog>
#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/PanelFolder.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {
namespace {

// "Kelvo books (*.kelvo)": one filter naming every books extension.
QString booksFilter() {
    return kelvo::tr("Kelvo books (%@)", AppStore::ledgerTypes().join(QLatin1Char(' ')));
}

class DesktopPanels final : public FilePanels {
public:
    explicit DesktopPanels(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> saveBooks(const QString& title, const QString& fileName) override {
        QFileDialog dialog(parent_, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(booksFilter());
        // Built from pointer and length, so the extension need not end in a null character. The
        // dialog adds it when the typed name has no suffix.
        dialog.setDefaultSuffix(QString::fromUtf8(WorkspaceFile::fileExtension.data(),
                                                  static_cast<qsizetype>(WorkspaceFile::fileExtension.size())));
        dialog.setDirectory(PanelFolder::start());
        dialog.selectFile(fileName);
        return chosen(dialog);
    }

    std::optional<std::filesystem::path> openBooks(const QString& title) override {
        QFileDialog dialog(parent_, title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(booksFilter());
        dialog.setDirectory(PanelFolder::start());
        return chosen(dialog);
    }

    std::optional<std::filesystem::path> openTrades(const QString& message) override {
        QFileDialog dialog(parent_, message);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Trades come from table files, so the books filter does not apply here.
        dialog.setNameFilters(tableFileFilters());
        dialog.setDirectory(PanelFolder::start());
        return chosen(dialog);
    }

private:
    // Shared end of the three requests. Modality has to be set before exec() shows the dialog:
    // with a parent it blocks that window, without one the whole application.
    std::optional<std::filesystem::path> chosen(QFileDialog& dialog) {
        dialog.setWindowModality(parent_ ? Qt::WindowModal : Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // Reached only after a choice, so a cancelled dialog leaves the remembered folder alone.
        return std::filesystem::path(PanelFolder::remember(dialog.selectedFiles().constFirst()).toStdString());
    }

    QWidget* parent_;
};

} // namespace

std::shared_ptr<FilePanels> desktopPanels(QWidget* parent) { return std::make_shared<DesktopPanels>(parent); }

} // namespace kelvo
