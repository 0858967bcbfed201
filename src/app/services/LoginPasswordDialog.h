#pragma once

#include <QDialog>

#include "app/services/AppLock.h"

class QLineEdit;

namespace kelvo {

class StyledButton;
class TextLabel;
class TextField;

/// The app lock's own request for the login password, for switching the lock on: a small card
/// saying what Kelvo is trying to do, a password field, Cancel and OK. Each typed password goes
/// to the check and leaves the field at once; a wrong one says so and the request stays;
/// Cancel or Escape gives up. Finishes accepted only once a password was accepted.
class LoginPasswordDialog : public QDialog {
    Q_OBJECT
public:
    /// `reason` completes "Kelvo is trying to …" (translated).
    LoginPasswordDialog(const QString& reason, AppLock::PasswordCheck check, QWidget* parent = nullptr);

    /// Shows the request over the active window, window-modal, and gives `done` whether a
    /// password was accepted once it closes; the shape of `AppLock::AskPassword`.
    static void ask(const QString& reason, AppLock::PasswordCheck check, std::function<void(bool)> done);

    /// The password field (for tests).
    [[nodiscard]] QLineEdit* field() const;
    /// What the request says under the field: the last answer's sentence, or nothing.
    [[nodiscard]] QString message() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void submit();
    AppLock::PasswordCheck check_;
    TextField* password_;
    TextLabel* message_;
    StyledButton* ok_;
    bool checking_ = false;
};

} // namespace kelvo
