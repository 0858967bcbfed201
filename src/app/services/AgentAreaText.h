#pragma once

#include <span>

#include "core/records/AgentSettings.h"

namespace kelvo {

/// The words for the ten areas of the books agents work in, in their fixed order: a title and a
/// line saying what the area holds. Both are English source texts, translated where they are
/// shown (`trKit`, `tr`); the chat's cards, the pending changes and the agents' settings share
/// them.
class AgentAreaText {
public:
    AgentAreaText() = delete;

    struct Row {
        AgentArea area;
        const char* title;
        const char* detail;
    };

    /// The ten rows, in the order of `AgentArea`.
    [[nodiscard]] static std::span<const Row> rows();
    /// The area's title ("Accounts & settings" for `settings`); the area's case name for an area
    /// missing from the rows.
    [[nodiscard]] static const char* title(AgentArea area);
    /// What the area holds ("Chart of accounts, opening balances, tax codes, business details").
    [[nodiscard]] static const char* detail(AgentArea area);
};

} // namespace kelvo
