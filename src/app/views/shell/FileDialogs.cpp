/*
 * Gives the application one current set of file panels and shows files in the desktop's file
 * manager. filePanels() returns the installed panels or, when there are none, a shared FileDialogs
 * made on first use. The dialogs block until answered and return an empty optional when cancelled.
 */
#include "app/views/shell/FileDialogs.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QUrl>

#include "app/store/AppStore.h"
#include "app/l10n/Tr.h"

namespace kelvo {

namespace {

// Not owned: whoever installs panels must call useFilePanels(nullptr) before destroying them, or
// filePanels() returns a dangling reference.
FilePanels* installed = nullptr;

QString filter() { return kelvo::tr("Kelvo books") + QStringLiteral(" (") + AppStore::ledgerTypes().join(' ') + ')'; }

} // namespace

std::optional<std::filesystem::path> FileDialogs::saveBooks(const QString& title, const QString& fileName) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty, in which case the home folder is used.
    QFileDialog dialog(nullptr, title, documents.isEmpty() ? QDir::homePath() : documents, filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf8(WorkspaceFile::fileExtension.data(),
                                              static_cast<qsizetype>(WorkspaceFile::fileExtension.size())));
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

std::optional<std::filesystem::path> FileDialogs::openBooks(const QString& title) {
    const QString chosen = QFileDialog::getOpenFileName(nullptr, title, QString(), filter());
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

FilePanels& filePanels() {
    static FileDialogs dialogs;
    return installed ? *installed : dialogs;
}

// Takes effect at the next filePanels() call; a reference fetched earlier still names the previous
// panels.
void useFilePanels(FilePanels* panels) { installed = panels; }

// Asks the file manager over the session bus first, because opening a folder by its URL cannot
// select a file in it. The call blocks the caller for up to 2000 ms.
void revealInFileManager(const std::filesystem::path& path) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id, which is left empty here.
    call << QStringList{url.toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage) return;
    // An error reply, which a missing service or a timeout also produces, ends up here: the folder
    // opens without a selection.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.parent_path().string())));
}

} // namespace kelvo
