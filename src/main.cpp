#include <QApplication>

#include "app/views/MainWindow.h"
#include "app/views/kit/StyleSheet.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));

    kelvo::StyleSheet::install();

    kelvo::MainWindow window;
    window.show();
    return QApplication::exec();
}
