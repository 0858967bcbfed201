#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/mcp/AgentConnections.h"

namespace kelvo {

// What the privacy and security settings show: the idle times of the lock, the hint of its
// switch, the disk-encryption status and the rows of the programs already allowed or refused.
// Plain functions; the texts are English keys unless said otherwise.
namespace PrivacyPage {

/// One choice of "Lock after": its minutes (0: never while open) and its text in the interface
/// language.
struct LockOption {
    int minutes = 0;
    QString label;
};
/// 5, 15 and 30 minutes, 1 hour and "Never while open", in that order.
[[nodiscard]] std::vector<LockOption> lockOptions();
/// The hint under the lock switch: how the lock asks, or why it cannot be switched on.
[[nodiscard]] const char* lockHint(bool canCheckPasswords) noexcept;

/// What the disk row shows: nothing known yet (the check runs), or a badge.
struct DiskStatus {
    bool checking = false;
    const char* text = "";   ///< English key of the badge
    const char* symbol = ""; ///< symbol name
    ColorRole role = ColorRole::textTertiary;
    /// Whether the warning strip follows: only for encryption known to be off.
    bool warns = false;
};
/// The status for the answer of the check: none yet; none inside (it could not be told); on
/// or off.
[[nodiscard]] DiskStatus diskStatus(const std::optional<std::optional<bool>>& answer) noexcept;

/// One decided program.
struct ConnectionRow {
    AgentConnection connection;
    /// The program's path with the home folder written "~", then " · " and the signer when
    /// there is one; shown as it is.
    QString detail;
    const char* state = ""; ///< "Allowed", "Not allowed", or "Can’t be recognised" for an allowed record without a program
    const char* action = ""; ///< "Block" or "Allow"; empty for a record without a program, which can only be forgotten
};
/// The rows of `decided`, in its order (newest decision first), with paths under `home`
/// abbreviated.
[[nodiscard]] std::vector<ConnectionRow> connectionRows(const std::vector<AgentConnection>& decided,
                                                        const std::filesystem::path& home);

} // namespace PrivacyPage

} // namespace kelvo
