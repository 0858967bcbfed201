/*
 * Joins the tool families into one table of tool specs and holds the name lists that sort tools
 * into sets. Each family's specs pass through `withReason`, which gives some of them a `reason`
 * argument, and the finished table is built once and kept. `perform` walks the same family list to
 * run a call, `inputSchema` points into the finished table, and `run` asks `isQueueable` whether a
 * call may wait for the user. The lists match tools by exact name, so a tool renamed in its family
 * must be renamed here too.
 */
#include <algorithm>

#include "core/agent/AgentFamilies.h"
#include "core/agent/AgentToolbox.h"
#include "core/setup/SetupFamily.h"
#include "core/worktools/BrandTools.h"
#include "core/worktools/InvestmentTools.h"
#include "core/worktools/SetupFlowTools.h"
#include "core/worktools/WorkToolFamily.h"

namespace kelvo {

// `perform` stops at the first family that returns an outcome, so if two answered to one name the
// earlier would win. `specs()` lists the tools in this order as well.
const std::vector<ToolFamily>& AgentToolbox::families() {
    // Table order: base, setup, setup flow, work, sale invoice, brands, investments. A family
    // built later adds its line at its place; the dispatcher tries them in this order.
    static const std::vector<ToolFamily> families{
        baseToolFamily(),        setupToolFamily(), setupFlowToolFamily(),  workToolFamily(),
        saleInvoiceToolFamily(), brandToolFamily(), investmentToolFamily(),
    };
    return families;
}

// What `specs(ToolSet)` offers for a set other than `all`. The order here has no effect, since the
// filter walks the spec table, and a name without a spec is passed over silently.
const std::vector<std::string>& AgentToolbox::essential() {
    static const std::vector<std::string> names{"get_overview",        "list_accounts",
                                                "get_account_ledger",  "search_entries",
                                                "get_profit_and_loss", "get_balance_sheet",
                                                "get_report",          "list_documents",
                                                "list_contacts",       "get_tax_summary",
                                                "list_upcoming",       "get_business_metrics",
                                                "get_forecast",        "get_help",
                                                "list_activity",       "list_proposals",
                                                "draft_journal_entry", "update_quote",
                                                "attach_file",         "draft_document",
                                                "export_pdf",          "record_transactions",
                                                "import_statement",    "record_payment",
                                                "save_contact",        "credit_document",
                                                "reconcile_account",   "edit_draft_entry",
                                                "edit_draft_document", "propose_setup",
                                                "list_holdings",       "record_trade",
                                                "set_prices",          "get_setup",
                                                "update_setup"};
    return names;
}

// Under `AgentPermission::ask`, a listed tool that answers "needs_approval" is tried on a copy of
// the books and then stored as a pending change; for a tool not listed, `run` returns without
// queuing anything. Being listed also gives the tool its `reason` argument.
const std::vector<std::string>& AgentToolbox::queueable() {
    static const std::vector<std::string> names{"post_entry",           "void_entry",          "recategorize_entry",
                                                "issue_document",       "record_payment",      "save_contact",
                                                "void_document",        "set_exchange_rate",   "save_import_rule",
                                                "save_recurring",       "save_budget",         "save_goal",
                                                "save_scenario",        "record_refund",       "remove_payment",
                                                "file_tax_return",      "pay_tax_return",      "edit_draft_entry",
                                                "delete_draft_entry",   "edit_draft_document", "delete_draft_document",
                                                "update_quote",         "save_brand",          "delete_brand",
                                                "save_holding",         "record_trade",        "set_prices",
                                                "revalue_holdings",     "import_trades",       "rename_holding_name",
                                                "rename_account_group", "invoice_from_sale"};
    return names;
}

bool AgentToolbox::isQueueable(std::string_view name) {
    const std::vector<std::string>& names = queueable();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// `checkArgumentNames` refuses arguments a closed schema doesn't list, so a `reason` has to be in
// the schema before an agent can pass one. A schema without an object of "properties" is returned
// as it came.
ToolSpec AgentToolbox::withReason(ToolSpec spec) {
    if (!isQueueable(spec.name) && spec.name != "propose_setup") return spec;
    const JSONValue::Object* schema = spec.schema.object();
    if (schema == nullptr) return spec;
    const auto properties = schema->find("properties");
    if (properties == schema->end() || properties->second.object() == nullptr) return spec;

    // The schema is reached through const pointers, so both levels are copied, changed and put
    // back. `schema` and `properties` point into `spec.schema` and must not be used once it is
    // assigned. A `reason` the tool already describes is replaced.
    JSONValue::Object members = *schema;
    JSONValue::Object arguments = *properties->second.object();
    // One description for every tool, "void_entry" too, which also keeps the reason as the
    // entry's void note.
    arguments.insert_or_assign("reason",
                               text("Why, in a few words; shown to the user if they approve changes themselves"));
    members.insert_or_assign("properties", JSONValue(std::move(arguments)));
    spec.schema = JSONValue(std::move(members));
    return spec;
}

// `inputSchema` keeps views of these names and pointers to these schemas, so the table must stay
// unchanged once built.
const std::vector<ToolSpec>& AgentToolbox::specs() {
    static const std::vector<ToolSpec> table = [] {
        std::vector<ToolSpec> all;
        for (const ToolFamily& family : families()) {
            for (const ToolSpec& spec : family.specs()) all.push_back(withReason(spec));
        }
        return all;
    }();
    return table;
}

// Returns copies, in table order whichever set is asked for.
std::vector<ToolSpec> AgentToolbox::specs(ToolSet set) {
    if (set == ToolSet::all) return specs();
    const std::vector<std::string>& names = essential();
    std::vector<ToolSpec> chosen;
    for (const ToolSpec& spec : specs()) {
        if (std::find(names.begin(), names.end(), spec.name) != names.end()) chosen.push_back(spec);
    }
    return chosen;
}

} // namespace kelvo
