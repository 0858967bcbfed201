#pragma once

#include <string_view>

namespace kelvo {

/// Whether the text typed in the trash sheet confirms moving the workspace named `name` to the
/// Trash: the typed text without spaces and tabs at either end (line breaks stay) equals the
/// name, letter case included, as Unicode text: both are compared in their composed normal
/// form (NFC), so "é" typed as one character or as "e" and an accent match. The name itself is
/// used as it stands.
[[nodiscard]] bool trashConfirmed(std::string_view typed, std::string_view name);

} // namespace kelvo
