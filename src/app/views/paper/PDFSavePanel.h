#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>

class QFileDialog;
class QLabel;

namespace kelvo {

class TextField;
class Toggle;

/// The save panel of a PDF: the file browser with the password controls below it. A ticked
/// password of fewer than six characters (spaces and tabs at the ends not counted) keeps the
/// panel open with its sentence; the password is used exactly as typed and kept nowhere.
class PDFSavePanel : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        std::filesystem::path path;
        /// The password when protection was ticked.
        std::optional<std::string> password;
    };

    /// Runs the panel modally with `name` proposed; none when the user cancels.
    [[nodiscard]] static std::optional<Choice> run(QWidget* parent, const std::string& name);

    PDFSavePanel(QWidget* parent, const std::string& name);

private:
    void updateControls();
    void tryAccept();

    QFileDialog* files_;
    Toggle* toggle_;
    QLabel* note_;
    QWidget* passwordRow_;
    TextField* password_;
    QLabel* warning_;
    bool on_ = false;
    QString typed_;
    std::optional<Choice> choice_;
};

} // namespace kelvo
