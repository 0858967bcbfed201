#pragma once

#include <string_view>

#include <QString>

namespace kelvo {

/// An agent's name as every text of the program writes it: the name its app gives, with every
/// " Code" (a blank, then the word) taken out, so "Claude Code" reads "Claude" in the badge, the
/// activity rows, the History rows, the notes and the attention centre alike; a name without
/// that word stands as given. The whole name stays for the badge's help, for the agents' own
/// lists in the settings and for the agents' tools.
[[nodiscard]] QString agentName(const QString& name);
[[nodiscard]] QString agentName(std::string_view name);

} // namespace kelvo
