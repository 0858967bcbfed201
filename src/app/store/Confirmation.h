#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// A question asked before a step.
struct Confirmation {
    struct Secondary {
        QString title;
        std::function<void()> action;
    };
    Uuid id = Uuid::random();
    QString title;
    QString message;
    QString button;
    bool destructive = false;
    std::function<void()> action;
    std::optional<Secondary> secondary;
    /// The title of the button that leaves the question unanswered; empty: "Cancel". A notice
    /// that asks nothing (what to copy, say) names it by what it does, "Close".
    QString dismiss;
};

} // namespace kelvo
