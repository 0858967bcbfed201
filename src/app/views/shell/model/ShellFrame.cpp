/*
 * Splits a window's width between the sidebar and the chat panel, and turns a drag of the panel's
 * handle into a new panel width, by arithmetic on the arguments alone.
 */
#include "app/views/shell/model/ShellFrame.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

ShellFrame shellFrame(double windowWidth, const ShellState& state) {
    ShellFrame frame;
    frame.layout = shellLayout(windowWidth, state);
    frame.sidebarWidth = frame.layout.rail ? shell::rail : shell::fullSidebar;
    if (!state.isChatOpen) {
        frame.handleMaxWidth = shell::greatestChat;
        return frame;
    }
    if (frame.layout.chatFits) {
        const double leastPage = state.pageRoom ? state.pageRoom->minWidth : shell::pageBesideChat;
        frame.chatBeside = true;
        frame.chatWidth = frame.layout.chatColumnWidth;
        frame.handleMaxWidth = std::min(shell::greatestChat, windowWidth - frame.sidebarWidth - leastPage);
    } else {
        // A window narrower than the reserved 120 points gives 0 here, not a negative width. At
        // 400 points the room is 280, so a panel the user set to 340 is drawn at 280.
        const double room = std::max(0.0, windowWidth - frame::floatingRoom);
        frame.chatFloats = true;
        frame.chatWidth = std::min(state.chatPanelWidth, room);
        frame.handleMaxWidth = std::min(room, shell::greatestChat);
    }
    return frame;
}

double draggedChatWidth(double startWidth, double dx, bool rightToLeft, double maxWidth) {
    const double proposed = rightToLeft ? startWidth + dx : startWidth - dx;
    // A limit under the least chat width is raised to it, which keeps the bounds in order. With a
    // start of 400, a `dx` of -50 and a limit of 420, left to right, 450 is proposed and 420 comes
    // back.
    const double upper = std::max(maxWidth, shell::leastChat);
    const double width = proposed <= shell::leastChat ? shell::leastChat : std::min(proposed, upper);
    return std::round(width); // std::round takes halves away from zero
}

} // namespace kelvo
