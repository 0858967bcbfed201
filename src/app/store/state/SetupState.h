#pragma once

#include <optional>
#include <string_view>

namespace kelvo {

/// Where the guided setup stands.
struct SetupState {
    static constexpr std::string_view area = "setup";

    /// When the guided setup started (seconds since 2001-01-01 UTC).
    std::optional<double> setupStartedAt;
    /// The guided setup runs through the chat panel.
    bool setupUsesChat = false;
    /// The guided setup shows the choice of agent program.
    bool setupChoosingAgent = false;
    /// The guided setup's ready step waits to be shown.
    bool setupReadyPending = false;

    friend bool operator==(const SetupState&, const SetupState&) = default;
};

} // namespace kelvo
