#pragma once

#include <optional>

#include <QString>

#include "core/records/ChangeSet.h"

namespace kelvo {

/// The answer to a step started from a chat card: the change set recorded when it worked, or
/// why it did not.
struct CardOutcome {
    std::optional<ChangeSet> change;
    std::optional<QString> problem;
};

} // namespace kelvo
