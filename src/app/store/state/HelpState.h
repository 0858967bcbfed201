#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// What the help pages remember, and what the settings hand them.
struct HelpState {
    static constexpr std::string_view area = "help";

    /// The help topic shown.
    std::optional<std::string> helpTopicID;

    friend bool operator==(const HelpState&, const HelpState&) = default;
};

} // namespace kelvo
