#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AgentNoticeBus.h"
#include "app/views/MainWindow.h"
#include "app/views/kit/StyleSheet.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/FileIO.h"

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    // "--mcp" anywhere makes this process a headless MCP server: no display, no QApplication.
    const std::vector<std::string> arguments(argv, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--mcp") != arguments.end()) {
        return kelvo::MCPMode::run(arguments, KELVO_VERSION, kelvo::sessionBusNotices());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    kelvo::StyleSheet::install();

    kelvo::MainWindow window;
    window.show();
    return QApplication::exec();
}
