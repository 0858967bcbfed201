#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// A short message at the foot of the window, with an optional way back.
struct Toast {
    Uuid id = Uuid::random();
    QString symbol;
    /// Already in the interface language.
    QString text;
    std::optional<QString> actionTitle;
    /// Runs on the main thread when the user presses the action; holds the store weakly.
    std::function<void()> action;
    /// Stays until the store takes it away or another toast replaces it, instead of leaving
    /// after its few seconds: the words of a state that lasts (a save that keeps failing).
    bool lasting = false;
    /// Tells the user what another writer did to their own work (the number an invoice was
    /// given in place of the one they saw): a toast set while it shows waits until it leaves,
    /// rather than take its place before it is read (`AppStore::setToast`).
    bool firm = false;
};

} // namespace kelvo
