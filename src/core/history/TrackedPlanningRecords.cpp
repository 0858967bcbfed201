/*
 * Maps nine collection names to functions that each build an editable list over one field of the
 * books. Nothing is built up front: the accessor scans the table by name and calls the matching
 * factory on first use.
 */
#include "core/history/TrackedRecordList.h"

#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Scenario.h"

// The record lists of planning, imports and investments.

namespace kelvo::tracking {
namespace {

// Each lambda captures nothing, so it converts to the plain function pointer `ListFactory`, and
// `makeList` takes the record type from the member pointer. The array has static storage, so the
// span handed out stays valid.
constexpr std::array<ListEntry, 9> lists{{
    {"scenarios", [](const Workspace& b) { return makeList(b, &Workspace::scenarios); }},
    {"budgets", [](const Workspace& b) { return makeList(b, &Workspace::budgets); }},
    {"goals", [](const Workspace& b) { return makeList(b, &Workspace::goals); }},
    {"importRules", [](const Workspace& b) { return makeList(b, &Workspace::importRules); }},
    {"attachments", [](const Workspace& b) { return makeList(b, &Workspace::attachments); }},
    {"brands", [](const Workspace& b) { return makeList(b, &Workspace::brands); }},
    {"holdings", [](const Workspace& b) { return makeList(b, &Workspace::holdings); }},
    {"trades", [](const Workspace& b) { return makeList(b, &Workspace::trades); }},
    {"revaluations", [](const Workspace& b) { return makeList(b, &Workspace::revaluations); }},
}};

} // namespace

std::span<const ListEntry> planningRecordLists() { return lists; }

} // namespace kelvo::tracking
