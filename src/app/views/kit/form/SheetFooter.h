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
class TextField;
class TextLabel;

/// The foot of every editor sheet: buttons on the leading side (a delete), a status line that
/// says why saving is not possible yet or what saving will do, and the buttons on the trailing
/// side (cancel, then the save buttons). Its buttons are made once, from the actions it is made
/// with, and never again: their titles, looks and states follow the form through `setProps`, so
/// a button the user is about to press is never replaced under the pointer.
///
/// While a field of its sheet refuses its text (a number the reader does not read,
/// `TextField::refuses`), every action that takes the form is off and the status says how to
/// type the number; a field the keys are still in is settled, as leaving it settles it, before
/// an action runs.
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
        /// False for an action that takes nothing the form holds (Cancel, Delete, Back): it
        /// stays on while a field refuses its text.
        bool takesForm = true;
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the props, with the actions that take the form off while a field refuses its text.
    void apply();
    // The sheet the footer stands in: the widget the overlay layer holds, else the window.
    [[nodiscard]] QWidget* sheet() const;
    // The first shown field of the sheet that refuses its text, one that says why first; each
    // field found is watched, so a change of what it refuses shows at once.
    [[nodiscard]] const TextField* refusingField();
    // Settles the field the keys are in, then runs action `i` where its button is on.
    bool run(std::size_t i);
    std::vector<Action> actions_;
    std::vector<StyledButton*> buttons_;
    QLabel* statusSymbol_;
    TextLabel* status_;
    Props props_;
};

} // namespace kelvo
