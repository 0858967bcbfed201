#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/json/JSONValue.h"

namespace kelvo {

class Preferences;

// What the workspaces block of the AI agents page shows: the three agent options of this
// computer that the MCP server reads afresh on each request, each a key of the preferences with
// its choices. Plain values; English source texts unless said otherwise.
namespace WorkspaceAccessPage {

/// One choice of an option: the value stored under the option's key and its label (for the
/// tool sets, a format filled with the number of tools).
struct Choice {
    JSONValue value;
    const char* label;
};

/// One option: its preferences key, the stored value when the key is missing, its row's texts,
/// the width of its control and its choices in order.
struct Option {
    const char* key;
    JSONValue fallback;
    const char* title;
    const char* hint;
    double width;
    std::vector<Choice> choices;
};

/// "Reach other workspaces", "Create workspaces" and "Tools agents see", in that order.
[[nodiscard]] const std::vector<Option>& options();

/// The choice the stored value marks: the key's value (the fallback when it is missing or of
/// another kind than the choices), none when it is no choice's value.
[[nodiscard]] std::optional<std::size_t> chosen(const Option& option, const Preferences& preferences);
/// The label of `choice` in the interface language, the tool sets' with their counts.
[[nodiscard]] QString label(const Choice& choice);

/// The tools an outside app is listed in each set: the toolbox's, plus the two workspace tools
/// the server lists in front of them whichever set is chosen.
[[nodiscard]] std::size_t allToolCount();
[[nodiscard]] std::size_t essentialToolCount();

} // namespace WorkspaceAccessPage

} // namespace kelvo
