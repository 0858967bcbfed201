#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"

namespace kelvo {
class AppStore;
}

namespace kelvo::Snapshot {

/// The calendar states: the page in thirteen states over the demo books (months before and
/// after, the list, an empty month, the chat panel open and the sidebar folded, a day with
/// more events than chips), the new transaction and a bill's payment at their own size, the
/// alert that making the recurring items due raises, and a sweep of the events of the 24
/// months either side of today: the first event of each kind and every day of four or more.
void renderCalendarStates(const std::filesystem::path& folder);

/// The demo books with five sales of prints posted on 15 December 2026 (450, 1200, 380, 2100
/// and 640 dollars into the checking account); an entry the books refuse is left out.
[[nodiscard]] Workspace calendarOverflowBooks();

/// The lines of the event sweep over the months `from` through `through` around today: for each
/// month's 42-day window, a "first …" line for each kind not seen yet, then an "overflow: …"
/// line for each day of four or more events.
[[nodiscard]] std::vector<std::string> calendarSweep(const AppStore& store, int from, int through);

} // namespace kelvo::Snapshot
