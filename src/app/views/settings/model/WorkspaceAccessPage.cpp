/*
 * Defines the settings for what agents may reach, create and see, and matches them with the stored
 * preferences. `options` holds each setting's key, fallback and choices; `chosen` finds the choice
 * the stored value stands for, and `label` gives a choice its text. The tool counts are worked out
 * when a label is made, so the shared list holds none.
 */
#include "app/views/settings/model/WorkspaceAccessPage.h"

#include "app/l10n/Tr.h"
#include "core/agent/AgentToolbox.h"
#include "core/base/TextKey.h"
#include "core/preferences/Preferences.h"

namespace kelvo::WorkspaceAccessPage {

namespace {

// The workspace tools the server lists before the toolbox's: list_workspaces, create_workspace.
constexpr std::size_t workspaceTools = 2;

// These two constants also act as marks: `options` puts them in its choices and `label` compares
// against them to know which count to fill in.
const char* const allTools = "All · %ld";
const char* const essentialTools = "Essential · %ld";

} // namespace

const std::vector<Option>& options() {
    static const std::vector<Option> made{
        {"agentReachAllWorkspaces", JSONValue(true), textKey("Reach other workspaces"),
         textKey("Agents can read and work in any workspace in your list by name, not only the open one."), 250,
         {{JSONValue(false), textKey("Only the open one")}, {JSONValue(true), textKey("All in my list")}}},
        {"agentCreateWorkspaces", JSONValue("ask"), textKey("Create workspaces"),
         textKey("Lets an agent set up new books, e.g. for a side project. It can never delete one."), 220,
         {{JSONValue("off"), textKey("Off")}, {JSONValue("ask"), textKey("Ask first")},
          {JSONValue("allow"), textKey("Allow")}}},
        {"agentToolSet", JSONValue("all"), textKey("Tools agents see"),
         textKey("Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work "
                 "when asked for by name."),
         220, {{JSONValue("all"), allTools}, {JSONValue("essential"), essentialTools}}},
    };
    return made;
}

std::optional<std::size_t> chosen(const Option& option, const Preferences& preferences) {
    JSONValue stored = preferences.value(option.key);
    // A missing value or one of another kind gives way to the fallback: a text stored under
    // "agentReachAllWorkspaces" is read as true.
    if (stored.kind() != option.fallback.kind()) stored = option.fallback;
    for (std::size_t at = 0; at < option.choices.size(); ++at)
        if (option.choices[at].value == stored) return at;
    // Reached when the kind fits but no choice has the value, such as "later" for
    // "agentCreateWorkspaces"; the fallback is not used then.
    return std::nullopt;
}

QString label(const Choice& choice) {
    if (choice.label == allTools) return tr("All · %ld", static_cast<std::int64_t>(allToolCount()));
    if (choice.label == essentialTools)
        return tr("Essential · %ld", static_cast<std::int64_t>(essentialToolCount()));
    return tr(choice.label);
}

// Adds the workspace tools, which the toolbox's own list does not hold: 40 specs would be shown as
// 42.
std::size_t allToolCount() { return AgentToolbox::specs().size() + workspaceTools; }

std::size_t essentialToolCount() {
    return AgentToolbox::specs(AgentToolbox::ToolSet::essential).size() + workspaceTools;
}

} // namespace kelvo::WorkspaceAccessPage
