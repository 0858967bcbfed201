#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent/AgentTool.h"
#include "core/books/Workspace.h"

namespace kelvo {

/// What the agent tools share: argument schemas, look-ups of the books by what a model
/// types, and the runners of the tools built so far. A namespace without instances; the tool
/// tables are built once, on first use.
class AgentToolbox {
public:
    AgentToolbox() = delete;

    /// The schema of a text argument: "type" "string" and `description`.
    [[nodiscard]] static JSONValue text(std::string_view description);
    /// The schema of an object argument with `properties` and the `required` names.
    [[nodiscard]] static JSONValue object(const std::map<std::string, JSONValue>& properties,
                                          const std::vector<std::string>& required);

    /// The first entry (any status, stored order) whose number equals `number` ignoring case.
    /// Throws `ToolError` "No entry <number> — use search_entries to find its number."
    [[nodiscard]] static const JournalEntry& entry(const std::optional<std::string>& number, const Workspace& books);

    /// The tool that turns a sale recorded as money in into a paid invoice.
    [[nodiscard]] static const std::vector<ToolSpec>& saleInvoiceSpecs();

    /// Runs "invoice_from_sale" (none for any other name). Without `allow` permission nothing
    /// changes and the answer asks for the user's approval. Throws `ToolError` for the model;
    /// `books` changes only on success.
    [[nodiscard]] static std::optional<ToolOutcome> runSaleInvoice(std::string_view name, const JSONValue& input,
                                                                  Workspace& books, AgentPermission permission);
};

} // namespace kelvo
