/*
 * Carries out one rename call on a shared name through the callbacks it is given. Both arguments
 * are checked before a callback changes anything, and then the new name decides between removing,
 * merging and renaming.
 */
#include "core/agent/SharedNameRename.h"

#include "core/agent/AgentToolbox.h"
#include "core/chart/AccountGroups.h"

namespace kelvo {

ToolOutcome renameName(const JSONValue& input, const SharedNameRename& rename) {
    const std::optional<std::string> old = rename.existing(AgentToolbox::requiredText(input, "name"));
    if (!old) {
        std::string names;
        for (const std::string& name : rename.names) names += (names.empty() ? "" : ", ") + name;
        throw ToolError("No such name. In use: " + (names.empty() ? std::string("none") : names) + ".");
    }
    const std::optional<std::string> given = AgentToolbox::string(input["new_name"]);
    // An absent argument must stop here, because an empty text further down means removal.
    if (!given) {
        throw ToolError(AgentToolbox::missing("new_name").message() +
                        ": the new name, or an empty text to remove the name.");
    }
    // Counted before the change. A name without a count reads as 0, and the noun gets a plain "s"
    // unless the count is 1: "1 place", "3 places".
    const auto counted = rename.counts.find(*old);
    const std::int64_t count = counted == rename.counts.end() ? 0 : counted->second;
    const std::string subject = count == 1 ? "1 " + rename.noun : std::to_string(count) + " " + rename.noun + "s";

    const std::string newName = cleanGroupName(*given);
    if (newName.empty()) {
        rename.remove(*old);
        const std::string verb = count == 1 ? " no longer has" : " no longer have";
        return ToolOutcome{
            JSONValue::makeObject({{"status", "removed"},
                                   {"name", JSONValue(*old)},
                                   {"message", JSONValue(subject + verb + " a name here; nothing else changed. The "
                                                                          "user can undo it in Activity.")}}),
            true};
    }
    // Looked up before the rename, since afterwards the new name would itself be in use and each
    // rename would look like a merge.
    const std::optional<std::string> target = rename.existing(newName);
    rename.rename(*old, newName);
    // When the match is the old name itself, as when "bank" becomes "Bank", only the spelling
    // changes and the answer says renamed.
    if (target && *target != *old) {
        return ToolOutcome{JSONValue::makeObject({{"status", "merged"},
                                                  {"name", JSONValue(*target)},
                                                  {"message", JSONValue(subject + " joined " + *target +
                                                                        ", which was already in use.")}}),
                           true};
    }
    return ToolOutcome{
        JSONValue::makeObject(
            {{"status", "renamed"}, {"name", JSONValue(newName)}, {"message", JSONValue(subject + " renamed.")}}),
        true};
}

} // namespace kelvo
