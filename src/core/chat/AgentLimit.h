#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JSONValue.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// One usage window of the user's plan with an outside agent program, as the program reports it.
struct AgentLimit {
    /// The window's key ("five_hour", "seven_day", "primary").
    std::string id;
    std::string title;
    /// The share of the window used, 0 to 1.
    double used = 0;
    /// When the window starts again (seconds since 2001-01-01 00:00 UTC).
    std::optional<double> resets;

    bool operator==(const AgentLimit&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The limits last reported by each program, keyed by its back end's raw value.
using AgentLimits = std::map<std::string, std::vector<AgentLimit>>;

namespace AgentLimitCoding {

/// The table as the preference "agentLimits" keeps it: one object of back end to limits.
[[nodiscard]] JSONValue encode(const AgentLimits& limits);
/// The table in a stored value; empty when it is not an object of arrays of limits.
[[nodiscard]] AgentLimits decode(const JSONValue& stored);

} // namespace AgentLimitCoding

/// Seconds between 1970-01-01 and 2001-01-01 00:00 UTC, for the programs' Unix times.
inline constexpr double unixToReference = 978'307'200;

} // namespace kelvo
