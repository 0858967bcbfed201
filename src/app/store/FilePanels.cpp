#include "app/store/FilePanels.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/PanelFolder.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/AppFolders.h"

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
        dialog.setNameFilters(tableFileFilters());
        dialog.setDirectory(PanelFolder::start());
        return chosen(dialog);
    }

private:
    std::optional<std::filesystem::path> chosen(QFileDialog& dialog) {
        dialog.setWindowModality(parent_ ? Qt::WindowModal : Qt::ApplicationModal);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(PanelFolder::remember(dialog.selectedFiles().constFirst()).toStdString());
    }

    QWidget* parent_;
};

} // namespace

QStringList tableFileFilters() {
    return {kelvo::tr("CSV and Excel files") + QStringLiteral(" (*.csv *.tsv *.txt *.xlsx *.xlsm)"),
            kelvo::tr("All files") + QStringLiteral(" (*)")};
}

namespace {

class DesktopFileManager final : public FileManager {
public:
    void reveal(const std::filesystem::path& file) override {
        const QString url = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
            call << QStringList{url} << QString();
            if (bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage) return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.parent_path().string())));
    }

    void showTrash() override {
        if (QDesktopServices::openUrl(QUrl(QStringLiteral("trash:///")))) return;
        try {
            const std::filesystem::path trash = AppFolders::data().parent_path() / "Trash" / "files";
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(trash.string())));
        } catch (const std::exception&) {
            // No home folder: there is no trash to show.
        }
    }
};

} // namespace

std::shared_ptr<FilePanels> desktopPanels(QWidget* parent) { return std::make_shared<DesktopPanels>(parent); }

std::shared_ptr<FileManager> desktopFileManager() { return std::make_shared<DesktopFileManager>(); }

} // namespace kelvo
