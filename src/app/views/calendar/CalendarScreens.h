#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/calendar/CalendarView.h"

namespace kelvo {

/// Registers the calendar's page, on the current month's grid.
inline void registerCalendarScreens(ScreenRegistry& screens) {
    screens.page(Screen::calendar, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new CalendarView(store, context);
    });
}

} // namespace kelvo
