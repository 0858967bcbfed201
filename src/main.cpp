#include <QApplication>

#include "app/views/MainWindow.h"
#include "core/platform/FileIO.h"

int main(int argc, char* argv[]) {
    // A save past the file-size limit then fails with a sentence instead of ending the program.
    kelvo::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    kelvo::MainWindow window;
    window.show();
    return QApplication::exec();
}
