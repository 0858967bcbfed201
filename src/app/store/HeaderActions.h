#pragma once

namespace kelvo {

class AppStore;
class ScreenHeader;

/// Wires the buttons every screen's header shares to the store: the sidebar toggle, back and
/// forward through the screen history, and the button that opens or closes the AI panel. The
/// store outlives every screen and its header, so the callbacks hold it by reference.
void connectHeaderActions(ScreenHeader& header, AppStore& store);

} // namespace kelvo
