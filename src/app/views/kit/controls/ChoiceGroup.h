#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace kelvo {

/// Makes like buttons that each stand for one choice of a kind (the swatches of a palette, the
/// symbols of an icon, the sections of a column) one Tab stop, as a radio group is: Tab comes to
/// the chosen one (the first while none is), the arrows move the keys among them (Left and Right
/// in the reading direction, Up and Down to the nearest one in the row above or below, or along
/// a single row or column; Home and End to the ends), and Space or Return picks the one the keys
/// are on, as a click does (an arrow too, with `arrowsChoose`). Each is heard as a radio button,
/// checked while it is the chosen one.
///
/// Owned by `owner` (a QObject child); the buttons are the owner's and must live as long as it.
/// The owner says which one is chosen through `setChosen` whenever its props change.
class ChoiceGroup : public QObject {
    Q_OBJECT
public:
    ChoiceGroup(QWidget* owner, std::vector<QAbstractButton*> choices);
    template <typename Button>
    ChoiceGroup(QWidget* owner, const std::vector<Button*>& choices)
        : ChoiceGroup(owner, std::vector<QAbstractButton*>(choices.begin(), choices.end())) {}
    /// The chosen button, one of the group's, or none. The Tab stop moves to it unless the keys
    /// are in the group now (they stay where the user took them).
    void setChosen(const QAbstractButton* chosen);
    /// Chooses the first of `buttons` (the group's) that `isChosen` holds for, or none.
    template <typename Button, typename IsChosen>
    void chooseWhere(const std::vector<Button*>& buttons, IsChosen isChosen) {
        const auto at = std::find_if(buttons.begin(), buttons.end(), isChosen);
        setChosen(at == buttons.end() ? nullptr : *at);
    }
    /// Runs with the button an arrow took the keys to, for a group whose choices open as they are
    /// reached (a column of sections); unset, an arrow only moves the keys.
    std::function<void(QAbstractButton*)> onMove;
    /// Set for a group of which one is chosen at a time and choosing costs nothing (the kinds of
    /// a form, the symbols of an icon): an arrow also chooses the button it takes the keys to,
    /// as a click does, as the arrows do in a group of radio buttons. Unset, an arrow only moves
    /// the keys and Space chooses (a group of which several may be on).
    bool arrowsChoose = false;
    [[nodiscard]] const std::vector<QAbstractButton*>& choices() const { return choices_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeStop(QAbstractButton* stop);
    [[nodiscard]] QAbstractButton* target(QAbstractButton* from, int key) const;
    std::vector<QAbstractButton*> choices_;
    const QAbstractButton* chosen_ = nullptr;
};

/// Whether `widget` is one of a `ChoiceGroup`'s buttons, and so reached by the keys through its
/// group's stop.
[[nodiscard]] bool isGroupedChoice(const QWidget* widget);
/// Whether `widget` is the chosen button of its `ChoiceGroup`.
[[nodiscard]] bool isChosenChoice(const QWidget* widget);

} // namespace kelvo
