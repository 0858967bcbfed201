#pragma once

#include <QObject>

#include <algorithm>
#include <vector>

class QAbstractButton;
class QWidget;

namespace kelvo {

/// What the arrows do in a group of like choices.
enum class ChoiceArrows {
    /// Choose the one they reach, as a click does, as the arrows of a group of radio buttons do:
    /// a group of which one is chosen at a time.
    choose,
    /// Only move the keys, Space or Return choosing: a group of which several may be on (the days
    /// of a reminder), or whose choosing closes what it stands in (the rows of a menu).
    move,
};

/// Makes like buttons that each stand for one choice of a kind (the swatches of a palette, the
/// symbols of an icon, the sections of a column) one Tab stop, as a radio group is: Tab comes to
/// the chosen one (the first while none is), the arrows move the keys among them (Left and Right
/// in the reading direction, Up and Down to the nearest one in the row above or below, or along
/// a single row or column; Home and End to the ends), choosing the one they reach as a click
/// does (`ChoiceArrows`), and Space or Return picks the one the keys are on. Each is heard as a
/// radio button, checked while it is the chosen one.
///
/// Owned by `owner` (a QObject child); a button that goes before it leaves the group, which
/// goes with its last button. The owner says which one is chosen through `setChosen` whenever
/// its props change.
class ChoiceGroup : public QObject {
    Q_OBJECT
public:
    ChoiceGroup(QWidget* owner, std::vector<QAbstractButton*> choices, ChoiceArrows arrows = ChoiceArrows::choose);
    template <typename Button>
    ChoiceGroup(QWidget* owner, const std::vector<Button*>& choices, ChoiceArrows arrows = ChoiceArrows::choose)
        : ChoiceGroup(owner, std::vector<QAbstractButton*>(choices.begin(), choices.end()), arrows) {}
    /// The chosen button, one of the group's, or none. The Tab stop moves to it unless the keys
    /// are in the group now (they stay where the user took them).
    void setChosen(const QAbstractButton* chosen);
    /// Chooses the first of `buttons` (the group's) that `isChosen` holds for, or none.
    template <typename Button, typename IsChosen>
    void chooseWhere(const std::vector<Button*>& buttons, IsChosen isChosen) {
        const auto at = std::find_if(buttons.begin(), buttons.end(), isChosen);
        setChosen(at == buttons.end() ? nullptr : *at);
    }
    [[nodiscard]] const std::vector<QAbstractButton*>& choices() const { return choices_; }
    [[nodiscard]] ChoiceArrows arrows() const { return arrows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeStop(QAbstractButton* stop);
    [[nodiscard]] QAbstractButton* target(QAbstractButton* from, int key) const;
    std::vector<QAbstractButton*> choices_;
    ChoiceArrows arrows_;
    const QAbstractButton* chosen_ = nullptr;
};

/// Whether `widget` is one of a `ChoiceGroup`'s buttons, and so reached by the keys through its
/// group's stop.
[[nodiscard]] bool isGroupedChoice(const QWidget* widget);
/// Whether `widget` is the chosen button of its `ChoiceGroup`.
[[nodiscard]] bool isChosenChoice(const QWidget* widget);
/// Whether `widget` is one of a `ChoiceGroup` of which one is chosen at a time (`ChoiceArrows::choose`).
[[nodiscard]] bool isOneOfChoices(const QWidget* widget);

} // namespace kelvo
