#pragma once

#include <vector>

class QWidget;

namespace kelvo::TabOrder {

/// Whether Tab stops on `widget`, as Qt's own walk of the chain does: shown, enabled, taking the
/// Tab key, not standing in for another (its proxy is reached itself).
[[nodiscard]] bool isShownStop(const QWidget* widget);

/// Chains the controls Tab stops on under `root` (itself included) in the order its layouts lay
/// them out, then any child no layout holds, whatever order they were made or put in: a part
/// built late (a list's panel, the help beside a title) is reached where it shows, not after the
/// rest of the window. Hidden parts keep their place in the chain. Costs a look at each shown
/// widget under `root`; a chain already in order is left as it is.
void chainAsLaidOut(QWidget* root);

/// Puts `control` after the controls it holds in the chain: a chart whose picker stands above
/// the months it draws is reached after the picker, as it is read.
void afterItsChildren(QWidget* control);

/// The shown, enabled controls Tab stops on under `root` (itself included), in the order its
/// layouts lay them out, as `chainAsLaidOut` chains them: for a part that moves the keys through
/// its own pieces (a list whose rows are made as they come near).
[[nodiscard]] std::vector<QWidget*> shownStops(QWidget* root);

/// The shown, enabled control Tab stops on that is laid out next after `from` under `root`
/// (`from` may be hidden: where it stands counts), else the first such control of `root`; none
/// when `root` has none.
[[nodiscard]] QWidget* nextShownStop(QWidget* root, const QWidget* from);

} // namespace kelvo::TabOrder
