#pragma once

#include <QString>

#include <functional>

#include "app/store/AppStoreCore.h"

namespace kelvo {

/// What removing a planner record asks and does: the question, what it changes, the button, and
/// the edit that removes it (run through the store as one step, with "Couldn’t delete" as the
/// title of a refusal).
struct RemovalPrompt {
    QString title;
    QString message;
    QString button;
    AppStore::Body remove;
    /// Runs after the edit, whether the books took it or not (a sheet or panel closes).
    std::function<void()> then;
};

/// Asks `prompt`'s question through the store's confirmation; the removal runs only when the
/// user confirms. The store must outlive the prompt.
void askToRemove(AppStore& store, RemovalPrompt prompt);

} // namespace kelvo
