#pragma once

#include "app/views/calendar/CalendarView.h"

namespace kelvo {

/// Fills the window's entry for the calendar: its page on the current month's grid. `Page` is
/// the shell's factory type, taken as a template so this area needs nothing of the shell.
template <typename Page>
void registerCalendarScreens(Page& page) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* { return new CalendarView(store, context); };
}

} // namespace kelvo
