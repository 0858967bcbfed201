#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/services/AgentNoticeBus.h"
#include "app/services/BooksLanguage.h"
#include "app/services/SaveOnQuit.h"
#include "app/store/AppLaunch.h"
#include "app/store/ProgramSetting.h"
#include "app/views/kit/StyleSheet.h"
#include "app/views/shell/MainWindow.h"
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
    if (std::find(arguments.begin(), arguments.end(), "--mcp") != arguments.end()) {
        // The server keeps English as its interface language; names in the books follow the
        // books' own language through the hooks.
        BooksLanguage::install();
        return kelvo::MCPMode::run(arguments, KELVO_VERSION, kelvo::sessionBusNotices());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    StyleSheet::install();

    const std::unique_ptr<AppStore> store =
        AppLaunch::launch(programSetting(Preferences::standard(), AppFolders::data()));
    const SaveOnQuit saveOnQuit([&store] { return store->saveNow(); }, [&store] { return quitWithoutSaving(*store); });

    MainWindow window;
    window.show();
    return QApplication::exec();
}
