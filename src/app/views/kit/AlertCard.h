#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace kelvo {

class TextLabel;

/// An alert inside the window (on its overlay layer, so a grab shows it): a title, a message
/// that wraps, and a row of buttons. Escape presses the cancel button; Return presses the
/// default button only where one is marked. Every press closes the card first (through
/// `onClose`), then runs the button's action.
class AlertCard : public QWidget {
    Q_OBJECT
public:
    enum class Role { plain, cancel, defaultAction, destructive };
    struct Button {
        QString title; ///< translated
        Role role = Role::plain;
        std::function<void()> action;
    };
    /// `title` and `message` are shown as plain text.
    AlertCard(const QString& title, const QString& message, std::vector<Button> buttons, QWidget* parent = nullptr);
    /// Runs when any button is pressed, before its action: the presenter takes the card away.
    std::function<void()> onClose;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(std::size_t index);
    std::vector<Button> buttons_;
};

} // namespace kelvo
