#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent/AgentTool.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// What renaming a free name shared by several records needs (held-at places, holding groups,
/// account groups): the names in use, how many records carry each, what one record is called,
/// the spelling in use a typed name stands for, and the two changes. The functions are called
/// only during `renameName` and may hold references to the books it changes.
struct SharedNameRename {
    std::vector<std::string> names;
    std::map<std::string, std::int64_t> counts;
    std::string noun;
    std::function<std::optional<std::string>(std::string_view)> existing;
    std::function<void(const std::string& oldName, const std::string& newName)> rename;
    std::function<void(const std::string& name)> remove;
};

/// Renames, merges or removes the name "name" of `input` by its "new_name": an empty or blank
/// text removes the name, any other text renames it (merging it into a name in use that it
/// matches). Throws `ToolError` "No such name. In use: …" when no name in use matches, and names
/// "new_name" when the call leaves it out, since a removal is asked for with an empty text, never
/// by forgetting the argument.
[[nodiscard]] ToolOutcome renameName(const JSONValue& input, const SharedNameRename& rename);

} // namespace kelvo
