#pragma once

#include <optional>

#include <QString>

#include "core/records/ChangeSet.h"

namespace kelvo {

/// The answer to a step started from a chat card: the change set recorded when it worked, or
/// why it did not (in the interface language), with the tool's English sentence as `detail`
/// when the window has no wording of its own for it.
struct CardOutcome {
    std::optional<ChangeSet> change;
    std::optional<QString> problem;
    std::optional<QString> detail;
};

} // namespace kelvo
