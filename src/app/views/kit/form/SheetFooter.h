#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "core/base/TextKey.h"

class QLabel;

namespace kelvo {

class StyledButton;
class TextLabel;

/// The foot of every editor sheet: buttons on the leading side (a delete), a status line that
/// says why saving is not possible yet or what saving will do, and the buttons on the trailing
/// side (cancel, then the save buttons). Its buttons are made once, from the actions it is made
/// with, and never again: their titles, looks and states follow the form through `setProps`, so
/// a button the user is about to press is never replaced under the pointer.
class SheetFooter : public QWidget {
    Q_OBJECT
public:
    enum class Side { leading, trailing };
    /// One button: its object name (what tests and the accessibility tree find it by), its side
    /// and what it does. `run` may close the sheet, and so delete the footer.
    struct Action {
        QString name;
        Side side = Side::trailing;
        std::function<void()> run;
    };
    /// `link`: borderless small text, for a way elsewhere (the settings) rather than an answer.
    enum class Look { plain, primary, destructive, link };
    /// What one button shows now.
    struct Button {
        TextKey title{""};
        Look look = Look::plain;
        bool enabled = true;
        bool shown = true;
        std::optional<QString> symbol;
        /// Shown in place of `title` where the title holds a figure or a name ("Create 3"),
        /// already translated.
        std::optional<QString> shownTitle;
        friend bool operator==(const Button&, const Button&) = default;

        /// A button whose title is shown as it is (already translated: it holds a figure or a
        /// name), with no key of its own.
        [[nodiscard]] static Button showing(QString title, Look look = Look::plain, bool enabled = true,
                                            std::optional<QString> symbol = std::nullopt) {
            Button button;
            button.look = look;
            button.enabled = enabled;
            button.symbol = std::move(symbol);
            button.shownTitle = std::move(title);
            return button;
        }
    };
    /// The status's colour: secondary text, the warning orange (something still to choose), the
    /// negative red (what was typed cannot be recorded), or the positive green.
    enum class Tone { quiet, warning, negative, positive };
    struct Props {
        /// One per action, in the order of the actions.
        std::vector<Button> buttons;
        /// Shown as it is, between the two sides; empty shows nothing.
        QString status;
        Tone tone = Tone::quiet;
        /// A symbol before the status, in its tone.
        std::optional<QString> statusSymbol;
        friend bool operator==(const Props&, const Props&) = default;
    };
    SheetFooter(std::vector<Action> actions, QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// The button of the action named `name`.
    [[nodiscard]] StyledButton* button(const QString& name) const;
    /// Runs the action named `name` when its button is shown and enabled, as a click would;
    /// true when it ran. The sheet's Return key goes through here, so the key follows the
    /// button's own rules.
    bool press(const QString& name);

private:
    std::vector<Action> actions_;
    std::vector<StyledButton*> buttons_;
    QLabel* statusSymbol_;
    TextLabel* status_;
    Props props_;
};

} // namespace kelvo
