#pragma once

#include <QWidget>

#include <optional>

#include "app/services/LoginPassword.h"

namespace kelvo {

class AppStore;
class TextField;
class TextLabel;
class StyledButton;

/// What covers the main window while the app lock is on: the window's blurred content shows
/// through a veil, and a card names the locked books and asks for this user's login password.
/// The password goes to the app lock's check (off the main thread) and is never kept: the
/// field is cleared after every try. A wrong password says so; a program without a password
/// check says it cannot unlock. The field takes the keyboard when the card is shown, except in
/// a snapshot run.
class LockScreen : public QWidget {
    Q_OBJECT
public:
    explicit LockScreen(AppStore& store, QWidget* parent = nullptr);
    /// Fills the card from the store and, outside a snapshot run, puts the keyboard in the field.
    void present();
    /// The card (for placing and for tests).
    [[nodiscard]] QWidget* card() const { return card_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every fixed text of the card, in the interface language now.
    void sayTexts();
    // The line under the button: the last check's answer, else what to type.
    void sayMessage();
    void submit();
    void say(const QString& text, bool problem);
    AppStore& store_;
    QWidget* card_;
    class LogoImage* logo_;
    TextLabel* title_;
    TextLabel* name_;
    TextField* password_;
    StyledButton* unlock_;
    TextLabel* message_;
    TextLabel* note_;
    // The last check's refusal, said until the card is shown again.
    std::optional<PasswordAnswer> answer_;
    bool checking_ = false;
};

} // namespace kelvo
