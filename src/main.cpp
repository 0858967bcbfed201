#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <filesystem>

#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/services/AgentNoticeBus.h"
#include "app/services/AppInstance.h"
#include "app/services/BooksLanguage.h"
#include "app/services/ProcessEntry.h"
#include "app/services/SaveOnQuit.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/store/AppLaunch.h"
#include "app/store/ProgramSetting.h"
#include "app/views/kit/StyleSheet.h"
#include "app/views/paper/AgentPDF.h"
#include "app/views/paper/DocumentPreview.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/ShellServices.h"
#include "app/views/banking/BankingScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/reconciliation/ReconciliationScreens.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"

namespace {

using namespace kelvo;

// Asked when the books could not be saved as the program ends: true quits all the same.
bool quitWithoutSaving(const AppStore& store) {
    const QMessageBox::StandardButton answer =
        QMessageBox::warning(nullptr, tr("Quit without saving?"), store.saveStatus().reason,
                             QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Discard;
}

} // namespace

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    // "--mcp" anywhere makes this process a headless MCP server: no display, no QApplication.
    const std::vector<std::string> arguments(argv, argv + argc);
    const ProcessEntry::Mode mode = ProcessEntry::mode(arguments);
    if (mode == ProcessEntry::Mode::mcpServer) {
        // The server keeps English as its interface language; names in the books follow the
        // books' own language through the hooks.
        BooksLanguage::install();
        // Agents export printed documents as PDF; pages are painted without a display.
        AgentPDF::install();
        return kelvo::MCPMode::run(arguments, KELVO_VERSION, kelvo::sessionBusNotices());
    }
    // "--snapshot" and a folder: render the screens off-screen into that folder, and end.
    Snapshot::setArguments(arguments);
    if (mode == ProcessEntry::Mode::snapshot) {
        if (const std::optional<std::filesystem::path> folder = Snapshot::outputDirectory())
            return Snapshot::runProcess(argc, argv, *folder);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));
    // The desktop entry the windows belong to (its icon, its name in the task switcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvo"));

    // One window app per user: a later start hands its files to the running one.
    const QStringList files = AppInstance::fileArguments(QCoreApplication::arguments());
    AppInstance instance(AppInstance::lockFolder());
    if (!instance.tryLock()) {
        if (AppInstance::handOver(files, QDBusConnection::sessionBus())) return 0;
        std::fputs("Kelvo is already running.\n", stderr);
        return 1;
    }

    StyleSheet::install();

    LaunchSetting setting = programSetting(Preferences::standard(), AppFolders::data());
    // "--language" (or "--stress") sets the interface language of any launch.
    if (const std::optional<AppLanguage> language = Snapshot::language())
        setting.store.snapshotLanguage = std::string(enumName(*language));
    setting.store.rendersSnapshots = Snapshot::arguments().rendersSnapshots();
    const std::unique_ptr<AppStore> store = AppLaunch::launch(std::move(setting));
    // Books with nothing left to write are not written again at each step of a quit.
    SaveOnQuit saveOnQuit([&store] { return store->saveStatus() == SaveStatus::saved() || store->saveNow(); },
                          [&store] { return quitWithoutSaving(*store); });

    // The screen areas register their pages and editors here as they are built; until then
    // the shell shows each screen's placeholder.
    ShellServices services;
    registerChartScreens(services.pages[Screen::chartOfAccounts], services.editors[EditorKind::account],
                         services.editors[EditorKind::renameGroup]);
    registerBankingScreens(services.pages[Screen::banking], services.editors[EditorKind::bankAccount],
                           services.editors[EditorKind::importStatement]);
    registerReconciliationScreens(services.pages[Screen::reconciliation]);
    // The parts of an entry's detail panel that the entry editor's area builds; kept for the
    // whole run, as the pages that show entries read them.
    EntryPanelParts entryParts;
    registerLedgerScreens(services.pages[Screen::generalLedger], services.pages[Screen::transactions],
                          services.pages[Screen::journal], entryParts);
    services.previewWindow = [](AppStore& books, const PreviewRequest& request) -> QWidget* {
        return new DocumentPreviewWindow(books, DocumentPreviewRequest{request.documentID, request.term});
    };
    MainWindow window(*store, services);
    saveOnQuit.watchWindow(&window);
    window.show();
    window.raise();
    window.activateWindow();
    // Once the windows of the launch exist, none stays narrower than the window's least width.
    QTimer::singleShot(0, &window, &MainWindow::fitWindowsToMinimum);
    const auto openFiles = [](const QStringList& paths) {
        std::vector<std::filesystem::path> books;
        for (const QString& path : paths) books.emplace_back(path.toStdString());
        AppLaunch::openFiles(books);
    };
    instance.serve(
        [&window, openFiles](const QStringList& paths) {
            openFiles(paths);
            window.raise();
            window.activateWindow();
        },
        QDBusConnection::sessionBus());
    openFiles(files);
    return QApplication::exec();
}
