#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <filesystem>

#include <string>
#include <vector>

#include "app/chat/AgentChat.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/screens/ScreenList.h"
#include "app/services/AgentNoticeBus.h"
#include "app/services/AppInstance.h"
#include "app/services/AppNotifications.h"
#include "app/services/BooksLanguage.h"
#include "app/services/DiskEncryption.h"
#include "app/services/LauncherBadge.h"
#include "app/services/ProcessEntry.h"
#include "app/services/SaveOnQuit.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/store/AppLaunch.h"
#include "app/views/shell/ProgramSetting.h"
#include "app/views/shell/QuitQuestion.h"
#include "app/views/contacts/StatementPaper.h"
#include "app/views/kit/StyleSheet.h"
#include "app/views/paper/AgentPDF.h"
#include "app/views/reports/ReportsAgentPDF.h"
#include "app/views/shell/MainWindow.h"
#include "core/agent/AgentToolbox.h"
#include "core/mcp/AgentPDFProcess.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/AppFolders.h"
#include "core/money/Format.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/ProgramFiles.h"
#include "core/preferences/Preferences.h"

namespace {

using namespace kelvo;

// The interface language the preferences name; the desktop's choice without a home folder.
AppLanguage preferredLanguage() {
    try {
        return storedLanguage(Preferences::standard());
    } catch (const FileError&) {
        return AppLanguage::system;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    // "--mcp" anywhere makes this process a headless MCP server: no display, no QApplication.
    // (The `kelvo` command runs the server without this program; this one still answers.)
    const std::vector<std::string> arguments(argv, argv + argc);
    const ProcessEntry::Mode mode = ProcessEntry::mode(arguments);
    if (mode == ProcessEntry::Mode::mcpServer) {
        // As the `kelvo` command's server: it answers agents in English, and the names it writes
        // into books that name no language of their own are in the interface language the user
        // chose (as it was when the server started).
        L10n::use(preferredLanguage());
        BooksLanguage::install();
        // Each PDF is painted by a process of its own, as the command's are.
        AgentToolbox::setPDFExporter(AgentPDFProcess::exporter(ProgramFiles::running(argv[0])));
        return kelvo::MCPMode::run(arguments, KELVO_VERSION, kelvo::sessionBusNotices());
    }
    // "--agent-pdf": one PDF the server asked for, painted without a display as the window's
    // Export paints it: in the interface language and number style the user chose, the amounts
    // with the minor units of the books' reporting currency.
    if (mode == ProcessEntry::Mode::agentPDF) {
        BooksLanguage::install();
        try {
            applyInterfacePreferences(Preferences::standard());
        } catch (const FileError&) {
            // No home folder: the pages are written in English, as with no preferences.
        }
        AgentPDF::install({.report = ReportsAgentPDF::make, .statement = StatementPaper::pdfBytes});
        return AgentPDFProcess::serve([](const JSONValue& request, const Workspace& books, LocalDate today) {
            Format::setReportingCurrency(books.reporting);
            return AgentPDF::exportPDF(request, books, today);
        });
    }
    // "--snapshot" and a folder: render the screens off-screen into that folder, and end.
    Snapshot::setArguments(arguments);
    // A launch in a language that does not exist would run in English without a word of why.
    if (const std::optional<std::string> refusal = Snapshot::arguments().languageRefusal()) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return 1;
    }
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
        // Without a session bus the files are left in the lock's folder, which the app watches.
        if (AppInstance::handOverInFolder(files, AppInstance::lockFolder())) return 0;
        std::fputs("Kelvo is already running.\n", stderr);
        return 1;
    }

    StyleSheet::install();

    LaunchSetting setting = programSetting(Preferences::standard(), AppFolders::data());
    // "--language" (or "--stress") sets the interface language of any launch.
    if (const std::optional<AppLanguage> language = Snapshot::language())
        setting.store.snapshotLanguage = std::string(enumName(*language));
    setting.store.rendersSnapshots = Snapshot::arguments().rendersSnapshots();
    // Reminders of the open books and notices of agents' work, delivered while Kelvo runs.
    AppNotifications notifications(Preferences::standard(), QDBusConnection::sessionBus());
    setting.store.hooks.reschedule = [&notifications](const AppStore& books) {
        notifications.reschedule(books.workspace(), books.today(), books.isSampleBooks());
    };
    setting.store.hooks.notifyAgents = [&notifications](const std::string& key, const QString& title,
                                                        const QString& body) { notifications.now(key, title, body); };
    const std::unique_ptr<AppStore> store = AppLaunch::launch(std::move(setting));
    // Books with nothing left to write are not written again at each step of a quit.
    SaveOnQuit saveOnQuit([&store] { return store->saveStatus() == SaveStatus::saved() || store->saveNow(); },
                          [&store] { return askQuitWithoutSaving(*store); });

    // The bell in every screen's corner also puts its count on the launcher icon.
    LauncherBadge launcher(QDBusConnection::sessionBus());
    // The one chat session of the app, beside the store; it ends any agent program it runs
    // before the program quits.
    AgentChat chat;
    // The screens, kept for the whole run: the pages keep references to the parts it holds.
    // Screens that ask the agent open the chat panel and send the question to this session.
    const ScreenList screens(ScreenListInputs{
        .chat = [&chat]() -> AgentChat& { return chat; },
        .agentsPageChat = &chat,
        .askAgent =
            [&chat, &store](const QString& question) {
                store->setChatOpen(true);
                chat.send(question, *store);
            },
        .opensMail = true,
        .rescheduleReminders =
            [&notifications](const AppStore& books) {
                notifications.reschedule(books.workspace(), books.today(), books.isSampleBooks());
            },
        .diskEncryption = &DiskEncryption::isOnInBackground,
        .attentionCount = [&launcher](int count) { launcher.update(count); },
    });
    MainWindow window(*store, screens.services());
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
