#include <QApplication>

#include "app/views/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    kelvo::MainWindow window;
    window.show();
    return QApplication::exec();
}
