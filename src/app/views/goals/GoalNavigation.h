#pragma once

#include "app/views/goals/model/GoalDestination.h"

namespace kelvo {

class AppStore;

namespace GoalNavigation {
/// Sets the store's navigation state for `destination` and shows its screen.
void go(AppStore& store, const GoalDestination& destination);
} // namespace GoalNavigation

} // namespace kelvo
