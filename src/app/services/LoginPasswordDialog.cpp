/*
 * Builds the request as a column of labels, a field and two buttons, and runs one check at a time.
 * Return in the field and the OK button both lead to submit(), which hands the typed text to
 * check_ and takes the answer in a callback: an accepted one closes the dialog, another shows its
 * sentence and leaves the field ready. checking_ marks the time between the two. ask() wraps this
 * for callers that only need a yes or no.
 */
#include "app/services/LoginPasswordDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

LoginPasswordDialog::LoginPasswordDialog(const QString& reason, AppLock::PasswordCheck check, QWidget* parent)
    : QDialog(parent), check_(std::move(check)) {
    setObjectName(QStringLiteral("loginPasswordDialog"));
    setWindowTitle(QStringLiteral("Kelvo"));
    setFixedWidth(380);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(10);
    auto* title = new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setWraps(true);
    // Qualified, because inside a QObject class a bare tr means the class's own static function.
    title->setText(kelvo::tr("Kelvo is trying to %@.", reason));
    column->addWidget(title);
    auto* hint = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    hint->setWraps(true);
    hint->setText(kelvo::tr("Type your login password to allow this."));
    column->addWidget(hint);
    column->addSpacing(4);
    password_ = new TextField(this);
    password_->editor()->setEchoMode(QLineEdit::Password);
    password_->setProps({QString(), QStringLiteral("Login password")});
    connect(password_->editor(), &QLineEdit::returnPressed, this, &LoginPasswordDialog::submit);
    column->addWidget(password_);
    message_ = new TextLabel(Theme::uiSmall(), ColorRole::negative, this);
    message_->setObjectName(QStringLiteral("passwordMessage"));
    message_->setWraps(true);
    message_->hide();
    column->addWidget(message_);
    column->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    auto* cancel = new StyledButton(this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProps({QStringLiteral("Cancel")});
    cancel->onClick = [this] { reject(); };
    buttons->addWidget(cancel);
    ok_ = new StyledButton(this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setProps({QStringLiteral("OK"), true});
    ok_->onClick = [this] { submit(); };
    buttons->addWidget(ok_);
    column->addLayout(buttons);
    Painting::followTheme(this);
    password_->editor()->setFocus(Qt::OtherFocusReason);
}

void LoginPasswordDialog::ask(const QString& reason, AppLock::PasswordCheck check, std::function<void(bool)> done) {
    auto* dialog = new LoginPasswordDialog(reason, std::move(check), QApplication::activeWindow());
    // No pointer to the dialog is kept here, so it deletes itself on closing. The finished signal
    // comes for Cancel and Escape too, and done then gets false.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, dialog, [done = std::move(done)](int result) {
        if (done) done(result == QDialog::Accepted);
    });
    dialog->open();
}

QLineEdit* LoginPasswordDialog::field() const { return password_->editor(); }

// isHidden() asks only whether the label itself was hidden, so the text is found even while the
// dialog is not on screen, where isVisible() would be false.
QString LoginPasswordDialog::message() const { return message_->isHidden() ? QString() : message_->text(); }

void LoginPasswordDialog::submit() {
    // Return in the field leads here without the button, so this flag is what keeps a second check
    // from starting; text typed meanwhile stays in the field.
    if (checking_ || !check_) return;
    QString typed = password_->editor()->text();
    // The password leaves the field at once; only the check sees it.
    password_->editor()->clear();
    if (typed.isEmpty()) return;
    // Set before the call, so a check that answers at once, inside check_, still ends with the
    // flag cleared.
    checking_ = true;
    ok_->setProps({QStringLiteral("OK"), true, false, false});
    // The dialog can be cancelled and deleted while the check runs; the guarded pointer is then
    // null and the late answer is dropped.
    check_(TypedPassword(std::move(typed)), [self = QPointer<LoginPasswordDialog>(this)](const PasswordAnswer& answer) {
        if (!self) return;
        self->checking_ = false;
        self->ok_->setProps({QStringLiteral("OK"), true});
        if (answer.isAccepted()) {
            self->accept();
            return;
        }
        self->message_->setText(answer.message());
        self->message_->show();
        self->password_->editor()->setFocus(Qt::OtherFocusReason);
    });
}

void LoginPasswordDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
}

} // namespace kelvo

#include "moc_LoginPasswordDialog.cpp"
