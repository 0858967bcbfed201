/*
 * Ties the setup tools' descriptions to the code that runs them, choosing the handler by the exact
 * tool name in the call. Each name tested here must match the one in its ToolSpec, or the
 * described tool would fall through to the empty result.
 */
#include "core/setup/SetupFamily.h"

#include "core/setup/SetupTools.h"

namespace kelvo {

namespace {

std::optional<ToolOutcome> runSetupFamily(const ToolCall& call) {
    using namespace SetupTools;
    // Both names share one handler, which gets the name to tell them apart.
    if (call.name == "propose_setup" || call.name == "save_account") {
        return setup(call.name, call.input, call.books, call.agent, call.permission);
    }
    if (call.name == "rename_account_group") return renameAccountGroup(call.input, call.books, call.permission);
    if (call.name == "record_transactions") {
        return recordTransactions(call.input, call.books, call.agent, call.permission);
    }
    if (call.name == "record_journal_entries") {
        return recordJournalEntries(call.input, call.books, call.agent, call.permission);
    }
    if (call.name == "import_statement") return importStatement(call.input, call.books, call.agent, call.permission);
    // No value means the name belongs to no setup tool, which differs from a tool that ran and
    // failed.
    return std::nullopt;
}

} // namespace

ToolFamily setupToolFamily() { return ToolFamily{&setupSpecs, &runSetupFamily}; }

} // namespace kelvo
