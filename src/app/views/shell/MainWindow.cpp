#include "app/views/shell/MainWindow.h"

namespace kelvo {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kelvo"));
    setCentralWidget(new QWidget(this));
    resize(1100, 720);
}

} // namespace kelvo

#include "moc_MainWindow.cpp"
