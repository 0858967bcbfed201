#pragma once

#include <optional>
#include <string>

#include "core/base/Uuid.h"

namespace kelvo {

class AppStore;

/// What other screens hand the recurring page through the store. Kept in a file of its own:
/// the store's record of it shares its name with the engine's state of an item, so no file
/// reads both.
namespace RecurringHandover {

/// The kind filter another screen left for the page, taken: the store's copy is cleared, so
/// the hand-over acts once. None when nothing was left.
[[nodiscard]] std::optional<std::string> takeKindFilter(AppStore& store);
/// Leaves a kind filter for the page, as the Bills list's link does.
void handKindFilter(AppStore& store, std::string raw);
/// Asks the page to open with the item selected (none: nothing selected).
void handFocus(AppStore& store, std::optional<Uuid> id);
/// The item the page is to open with selected.
[[nodiscard]] std::optional<Uuid> focus(const AppStore& store);

} // namespace RecurringHandover

} // namespace kelvo
