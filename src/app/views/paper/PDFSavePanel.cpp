/*
 * Asks where to save a PDF and, if ticked, which password to lock it with, and hands both back as
 * one Choice. The constructor embeds a file browser above the password controls; the controls
 * write to on_ or typed_ and then call updateControls, which redraws them from those two members.
 * Accepting in the browser leads to tryAccept, which either refuses a short password and keeps the
 * panel open or fills choice_ and ends the dialog. run reads choice_ once exec has returned.
 */
#include "app/views/paper/PDFSavePanel.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/paper/PDFPassword.h"
#include "app/views/kit/PanelFolder.h"

namespace kelvo {

PDFSavePanel::PDFSavePanel(QWidget* parent, const std::string& name) : QDialog(parent) {
    setWindowTitle(kelvo::tr("Export PDF"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    files_ = new QFileDialog(this);
    // As a plain widget the file dialog can sit in the layout; a native dialog could not be
    // embedded, so the option on the next line belongs with this one.
    files_->setWindowFlags(Qt::Widget);
    files_->setOption(QFileDialog::DontUseNativeDialog);
    files_->setAcceptMode(QFileDialog::AcceptSave);
    files_->setFileMode(QFileDialog::AnyFile);
    files_->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    files_->setDefaultSuffix(QStringLiteral("pdf"));
    files_->setDirectory(PanelFolder::start());
    files_->selectFile(QString::fromStdString(name));
    files_->setObjectName(QStringLiteral("pdfSaveFiles"));
    column->addWidget(files_, 1);

    auto* accessory = new QWidget(this);
    auto* controls = new QVBoxLayout(accessory);
    controls->setContentsMargins(12, 5, 12, 5);
    controls->setSpacing(6);
    toggle_ = new Toggle(Toggle::Style::checkbox, accessory);
    toggle_->setObjectName(QStringLiteral("pdfPasswordToggle"));
    // updateControls touches the note, the row, the field and the warning, which are made further
    // down, so this handler must not run before the constructor has finished them.
    toggle_->onToggle = [this](bool on) {
        on_ = on;
        // Ticking with nothing typed offers a suggestion; a typed password stays.
        if (on_ && typed_.isEmpty()) typed_ = QString::fromStdString(PDFPassword::suggest());
        updateControls();
    };
    controls->addWidget(toggle_);
    note_ = new QLabel(kelvo::tr("It opens only with the password. Send the password separately, by message or a call."),
                       accessory);
    note_->setWordWrap(true);
    note_->setFont(Theme::system(11));
    note_->setContentsMargins(22, 0, 0, 0);
    controls->addWidget(note_);
    passwordRow_ = new QWidget(accessory);
    auto* row = new QHBoxLayout(passwordRow_);
    row->setContentsMargins(22, 0, 0, 0);
    row->setSpacing(8);
    password_ = new TextField(passwordRow_);
    password_->setObjectName(QStringLiteral("pdfPassword"));
    password_->editor()->setFont(Theme::amount(12));
    password_->onEdited = [this](const QString& text) {
        typed_ = text;
        updateControls();
    };
    row->addWidget(password_, 1);
    auto* suggest = new StyledButton(passwordRow_);
    suggest->setProps(StyledButton::Props{QStringLiteral("Suggest")});
    suggest->onClick = [this] {
        typed_ = QString::fromStdString(PDFPassword::suggest());
        updateControls();
    };
    row->addWidget(suggest);
    controls->addWidget(passwordRow_);
    warning_ = new QLabel(kelvo::tr("Use at least 6 characters."), accessory);
    warning_->setFont(Theme::system(11));
    warning_->setContentsMargins(22, 0, 0, 0);
    controls->addWidget(warning_);
    column->addWidget(accessory);

    // The browser's accepted signal goes to tryAccept rather than to accept, so the password is
    // checked before the panel closes.
    connect(files_, &QFileDialog::accepted, this, &PDFSavePanel::tryAccept);
    connect(files_, &QFileDialog::rejected, this, &QDialog::reject);
    updateControls();
}

// Redraws from on_ and typed_ alone. The row and the warning are hidden while the box is unticked,
// yet typed_ keeps its text, so ticking again brings the same password back.
void PDFSavePanel::updateControls() {
    toggle_->setProps(Toggle::Props{QStringLiteral("Password-protect the PDF"), on_});
    QPalette tertiary = note_->palette();
    tertiary.setColor(QPalette::WindowText, Theme::color(ColorRole::textTertiary));
    note_->setPalette(tertiary);
    passwordRow_->setVisible(on_);
    password_->setProps(TextField::Props{typed_, QStringLiteral("Password")});
    QPalette warning = warning_->palette();
    warning.setColor(QPalette::WindowText, Theme::color(ColorRole::warning));
    warning_->setPalette(warning);
    warning_->setVisible(on_ && !PDFPassword::isLongEnough(typed_.toStdString()));
}

void PDFSavePanel::tryAccept() {
    const QStringList chosen = files_->selectedFiles();
    if (chosen.isEmpty()) return;
    // Only the check ignores spaces and tabs at the ends: " abcde " counts five characters and is
    // refused, " abcdef " counts six and is passed on with its blanks.
    if (on_ && !PDFPassword::isLongEnough(typed_.toStdString())) {
        QMessageBox::warning(this, kelvo::tr("Export PDF"),
                             kelvo::tr("Use at least 6 characters for the password, or untick Password-protect the PDF."));
        // The browser closed itself on accepting: show it again with the choices as they were.
        files_->setVisible(true);
        return;
    }
    // Set before accept, because run returns choice_ as soon as exec ends. An unticked box gives
    // no password even when typed_ still holds one. The folder is remembered only here, so a
    // refused attempt does not reach PanelFolder::remember.
    choice_ = Choice{std::filesystem::path(PanelFolder::remember(chosen.front()).toStdString()),
                     on_ ? std::optional<std::string>(typed_.toStdString()) : std::nullopt};
    accept();
}

std::optional<PDFSavePanel::Choice> PDFSavePanel::run(QWidget* parent, const std::string& name) {
    PDFSavePanel panel(parent, name);
    panel.resize(720, 560);
    if (panel.exec() != QDialog::Accepted) return std::nullopt;
    return panel.choice_;
}

} // namespace kelvo

#include "moc_PDFSavePanel.cpp"
