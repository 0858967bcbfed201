/*
 * Leaves a kind filter or a selected item in the store's RecurringScreenState for the page to pick
 * up. Reading the focus leaves it in place, while reading the filter clears it.
 */
#include "app/views/recurring/RecurringHandover.h"

#include "app/store/AppStoreCore.h"
#include "app/store/state/RecurringScreenState.h"

namespace kelvo::RecurringHandover {

std::optional<std::string> takeKindFilter(AppStore& store) {
    std::optional<std::string> raw = store.state<RecurringScreenState>().recurringKindFilter;
    // The value is copied out first, and the state is edited only when there is a filter to clear.
    if (raw) store.editState<RecurringScreenState>([](RecurringScreenState& state) { state.recurringKindFilter.reset(); });
    return raw;
}

void handKindFilter(AppStore& store, std::string raw) {
    store.editState<RecurringScreenState>([&](RecurringScreenState& state) { state.recurringKindFilter = std::move(raw); });
}

void handFocus(AppStore& store, std::optional<Uuid> id) {
    store.editState<RecurringScreenState>([&](RecurringScreenState& state) { state.focusRecurringID = id; });
}

std::optional<Uuid> focus(const AppStore& store) { return store.state<RecurringScreenState>().focusRecurringID; }

} // namespace kelvo::RecurringHandover
