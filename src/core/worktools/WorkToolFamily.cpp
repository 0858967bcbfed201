/*
 * Routes a call for a bookkeeping tool to its handler by comparing the call's name with fixed
 * strings. Reading tools and those that weigh the permission themselves come first; the remaining
 * known names then pass one gate that lets them on only under `allow`. A name that belongs to none
 * of these comes back as none, which is different from an answer that refuses. The dispatcher
 * keeps no state, so everything a handler needs travels in the call, and the order of the checks
 * is what keeps the gate in force.
 */
#include "core/worktools/WorkToolFamily.h"

#include "core/agent/AgentToolbox.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

// The listing functions return bare JSON while the changing tools build a ToolOutcome themselves;
// this wraps the former so both leave the dispatcher as one type. The result is moved, since a
// report or history can be large.
ToolOutcome reading(JSONValue result) { return ToolOutcome{std::move(result), false}; }

/// The tools that run only under `allow` and otherwise answer without reading their arguments.
bool isAllowOnly(std::string_view name) {
    // Must name each tool handled below the gate: one left out is answered with none, even if it
    // has a branch there. reconcile_account, credit_document and the draft tools are absent on
    // purpose, because part of their work is open under other permissions and their handlers
    // decide step by step.
    return name == "file_tax_return" || name == "pay_tax_return" || name == "update_quote" || name == "record_refund" ||
           name == "remove_payment" || name == "void_document" || name == "set_exchange_rate" ||
           name == "save_import_rule" || name == "save_recurring" || name == "save_budget" || name == "save_goal" ||
           name == "save_scenario";
}

// Takes the first exact, case-sensitive match. None means the name isn't one of this family's,
// whatever the permission.
std::optional<ToolOutcome> runWorkTool(const ToolCall& call) {
    // The reading tools return before the permission is looked at, so they answer under any
    // setting. Those whose result depends on the current date get call.today rather than reading a
    // clock, which keeps one call on one day.
    if (call.name == "list_activity") return reading(activityList(call.input, call.books));
    if (call.name == "list_proposals") return reading(proposalList(call.books));
    if (call.name == "get_report") return reading(reportData(call.input, call.books, call.today));
    if (call.name == "get_tax_returns") return reading(taxReturnList(call.books, call.today));
    if (call.name == "list_recurring") return reading(recurringList(call.books, call.today));
    if (call.name == "list_import_rules") return reading(importRuleList(call.books));
    if (call.name == "get_reconciliation") return reading(reconciliationState(call.input, call.books, call.today));
    // From here the whole call is passed on, since these handlers need its permission as well as
    // its input: reconciling may go ahead without `allow`, but finishing may not.
    if (call.name == "reconcile_account") return reconcileAccount(call);
    if (call.name == "attach_file") return attachFile(call);
    if (call.name == "credit_document") return creditDocument(call);
    // Four names share one handler, which gets the call with its name and so can tell an edit from
    // a deletion and an entry from a document.
    if (call.name == "edit_draft_entry" || call.name == "delete_draft_entry" || call.name == "edit_draft_document" ||
        call.name == "delete_draft_document") {
        return fixDraft(call);
    }
    // Unknown names leave before the permission check; the other way round, a misspelt or foreign
    // name would be answered as a change waiting for approval.
    if (!isAllowOnly(call.name)) return std::nullopt;
    // The single check for all the handlers below. A branch moved above this line would run
    // without the user having allowed it.
    if (call.permission != AgentPermission::allow) return needsApproval();
    if (call.name == "update_quote") return updateQuote(call);
    if (call.name == "file_tax_return" || call.name == "pay_tax_return") return settleTax(call);
    if (call.name == "record_refund" || call.name == "remove_payment") return settleDocument(call);
    if (call.name == "save_recurring") return saveRecurring(call);
    if (call.name == "save_goal") return saveGoal(call);
    if (call.name == "save_scenario") return saveScenario(call);
    // Reached by void_document, set_exchange_rate, save_import_rule and save_budget. save_budget,
    // for instance, is in isAllowOnly, passes the gate under `allow`, matches none of the branches
    // above and arrives here. smallChange already returns an optional, so its answer goes back as
    // it is.
    return smallChange(call);
}

} // namespace

// Stores the addresses of the two functions without calling them, so making the family doesn't
// build the table; that waits for the first use of workToolSpecs.
ToolFamily workToolFamily() { return ToolFamily{&workToolSpecs, &runWorkTool}; }

} // namespace kelvo
