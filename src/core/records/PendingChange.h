#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// One agent tool call waiting for the user's approval, kept in the books oldest first. The
/// call is stored as its tool name and argument text so that approving it later runs it again
/// against the books as they are then.
struct PendingChange {
    /// Identity of the waiting change; the agent is told it.
    Uuid id;
    /// Name of the agent that made the call, as the caller passed it.
    std::string agent;
    /// When the change was queued (seconds since 2001-01-01 00:00 UTC).
    double created = 0;
    /// The tool's name ("post_entry").
    std::string tool;
    /// The call's arguments as compact JSON text with sorted keys.
    std::string input;
    /// English summary with one "%@" placeholder per entry of `arguments`; translated as a key,
    /// never a text with values already filled in.
    std::string summary;
    /// The values for the placeholders of `summary`, in order.
    std::vector<std::string> arguments;
    /// The agent's stated reason; none when not given or empty.
    std::optional<std::string> reason;

    bool operator==(const PendingChange&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<PendingChange>;

} // namespace kelvo
