/*
 * Splits the window's width in a fixed order: first the sidebar or rail, then the chat column, and
 * the page takes what is left. It has one path for screens that state their page's room and a
 * simpler one for those that don't.
 */
#include "app/store/ShellLayout.h"

#include <algorithm>

namespace kelvo {

ShellLayout shellLayout(double windowWidth, const ShellState& state) {
    ShellLayout layout;
    if (!state.pageRoom) {
        // The user's sidebar choice alone decides.
        layout.rail = state.isSidebarCollapsed;
        const double sidebar = layout.rail ? shell::rail : shell::fullSidebar;
        // At 1400 points with the full sidebar, 350 are spare: a 400-point chat shrinks to 350 and
        // the page keeps 810.
        const double spare = windowWidth - sidebar - shell::pageBesideChat;
        layout.chatFits = spare >= shell::leastChat;
        layout.chatColumnWidth = layout.chatFits && state.isChatOpen ? std::min(state.chatPanelWidth, spare) : 0;
        layout.pageWidth = windowWidth - sidebar - layout.chatColumnWidth;
        return layout;
    }
    const double least = state.pageRoom->minWidth;
    const double wanted = state.pageRoom->wants;
    const double besideFullSidebar = windowWidth - shell::fullSidebar;
    bool fullSidebarFits = false;
    if (state.isChatOpen) {
        const double spare = besideFullSidebar - least;
        fullSidebarFits =
            spare >= shell::leastChat && besideFullSidebar - std::min(state.chatPanelWidth, spare) >= wanted;
    } else {
        fullSidebarFits = wanted <= besideFullSidebar;
    }
    if (state.isSidebarCollapsed) {
        layout.rail = true;
    } else {
        layout.rail = !fullSidebarFits && !state.keepsSidebarOpen;
    }
    layout.autoRail = layout.rail && !state.isSidebarCollapsed;
    const double rest = windowWidth - (layout.rail ? shell::rail : shell::fullSidebar);
    if (state.isChatOpen && rest - least >= shell::leastChat) {
        layout.chatFits = true;
        layout.chatColumnWidth = std::min(rest - least, state.chatPanelWidth);
    } else {
        // A closed chat counts as fitting; an open one without room gets no column and lies over
        // the page.
        layout.chatFits = !state.isChatOpen;
        layout.chatColumnWidth = 0;
    }
    layout.pageWidth = rest - layout.chatColumnWidth;
    return layout;
}

} // namespace kelvo
