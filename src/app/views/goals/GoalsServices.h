#pragma once

#include <functional>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// What the goal screens reach outside their area: the agent chat that takes a question, and
/// the reminder message of one invoice. Given by the program when it registers the screens;
/// either may be empty (the buttons then do nothing).
struct GoalsServices {
    /// Opens the chat panel and sends it the question.
    std::function<void(const QString& question)> ask;
    /// Opens one reminder message addressed to the invoice's customer.
    std::function<void(const Uuid& documentID)> emailReminder;
};

} // namespace kelvo
