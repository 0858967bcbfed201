/*
 * Supplies file panels that answer every request as a cancel, the name filters for table files,
 * and a file manager that reaches the desktop. Revealing a file and showing the trash each try the
 * desktop's own way first and fall back to opening a folder. Neither tells its caller whether
 * anything was shown.
 */
#include "app/store/FilePanels.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

#include "app/l10n/Tr.h"
#include "core/platform/AppFolders.h"

namespace kelvo {
namespace {

// The panels of a store made without any: nothing is asked, each answers as a cancel.
class NoPanels final : public FilePanels {
public:
    std::optional<std::filesystem::path> saveBooks(const QString&, const QString&) override { return std::nullopt; }
    std::optional<std::filesystem::path> openBooks(const QString&) override { return std::nullopt; }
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
            // The call blocks for at most 3000 milliseconds. Only a reply ends the method here; an
            // error or a timeout goes on to open the folder, as does a session without a bus.
            if (bus.call(call, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage) return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.parent_path().string())));
    }

    void showTrash() override {
        if (QDesktopServices::openUrl(QUrl(QStringLiteral("trash:///")))) return;
        try {
            // The trash is looked for beside the program's data folder: if that were
            // /home/u/.local/share/app, this gives /home/u/.local/share/Trash/files.
            const std::filesystem::path trash = AppFolders::data().parent_path() / "Trash" / "files";
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(trash.string())));
        } catch (const std::exception&) {
            // No home folder: there is no trash to show.
        }
    }
};

} // namespace

std::shared_ptr<FilePanels> noPanels() { return std::make_shared<NoPanels>(); }

std::shared_ptr<FileManager> desktopFileManager() { return std::make_shared<DesktopFileManager>(); }

} // namespace kelvo
