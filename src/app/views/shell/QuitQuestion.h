#pragma once

class QWidget;

namespace kelvo {

class AppStore;

/// Asks whether to quit although the books could not be saved: "Quit without saving?" with the
/// save's reason, Discard (quit, the edits unsaved), Export a Copy… (write the books as they are
/// elsewhere, then quit; asked again when no copy was written) or Cancel (keep the program, the
/// default).
/// The store keeps retrying the save while the question waits (the save may have failed on
/// another program's lock): once a save lands, the question closes by itself and answers
/// true, as nothing is left unsaved and the quit goes on. Gives true when the program may quit.
/// Main thread; `store` outlives the call.
[[nodiscard]] bool askQuitWithoutSaving(AppStore& store, QWidget* parent = nullptr);

} // namespace kelvo
