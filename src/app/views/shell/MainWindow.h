#pragma once

#include <QMainWindow>

namespace kelvo {

/// The program's one main window. For now it is an empty frame titled "Kelvo"; the sidebar,
/// screens and sheet host are laid into it as they are built.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace kelvo
