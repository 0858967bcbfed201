#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// A window-level presentation the program opens by itself, not from anything the user did:
/// a program's request to connect, an agent's request to create books, an alert of the disk
/// watch or of the day's turn.
enum class UnaskedAsk : std::uint8_t { connection, agentRequest, alert };

/// An unasked presentation the window held back because it came while the user was typing in
/// something (a field, the command palette, a sheet): it does not take their keys, and waits,
/// announced, until they open it from its toast (F6 reaches it) or the attention centre.
struct HeldAsk {
    UnaskedAsk kind = UnaskedAsk::alert;
    /// What the presentation is about, in the interface language as it stands when read (the
    /// attention centre's row, the toast).
    std::function<QString()> title;
    /// The toast that announced it, taken away once the ask is opened or gone.
    std::optional<Uuid> toast;
};

} // namespace kelvo
