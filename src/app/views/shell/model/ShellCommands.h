#pragma once

#include <functional>
#include <string_view>

#include <QString>

#include "app/views/shell/model/PaletteCommands.h"

namespace kelvo {

class AppStore;

/// Says in a toast that the command `title` (English) has no store operation in this build
/// yet, rather than doing nothing or pretending it ran.
void showNotAvailable(AppStore& store, std::string_view title);

/// Applies a palette row's action to the store, in order: the focused records, the screen, the
/// editor sheet, then the command. `askAgent` hands a question to the agent chat; without one
/// the chat panel opens and a toast says the question was not sent.
void runPaletteAction(const PaletteAction& action, AppStore& store,
                      const std::function<void(const QString&)>& askAgent);

} // namespace kelvo
