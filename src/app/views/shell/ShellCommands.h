#pragma once

#include <functional>

#include <QString>

#include "app/views/shell/model/PaletteCommands.h"

namespace kelvo {

class AppStore;

/// Applies a palette row's action to the store, in order: the focused records, the screen, the
/// editor sheet, then the command. `askAgent` hands a question to the agent chat; without one
/// the chat panel opens and a toast says the question was not sent.
void runPaletteAction(const PaletteAction& action, AppStore& store,
                      const std::function<void(const QString&)>& askAgent);

} // namespace kelvo
