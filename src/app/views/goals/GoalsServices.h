#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

class AppStore;

/// What the goal screens reach outside their area: the agent chat that takes a question, and
/// the reminder messages of invoices. Given by the program when it registers the screens;
/// either may be empty (the buttons then do nothing).
struct GoalsServices {
    /// Opens the chat panel and sends it the question.
    std::function<void(const QString& question)> ask;
    /// Opens the reminder message of each invoice of `store`'s books, addressed to its
    /// customer (what opens no mail program is told of once for all).
    std::function<void(AppStore& store, const std::vector<Uuid>& documentIDs)> emailReminders;
};

} // namespace kelvo
