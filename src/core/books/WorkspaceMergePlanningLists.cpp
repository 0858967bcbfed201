/*
 * Merges the five planning and file lists of other books into these through the shared list merge.
 */
#include "core/books/WorkspaceMergeList.h"
#include "core/books/WorkspaceMergeSteps.h"
#include "core/records/Attachment.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/ImportRule.h"
#include "core/records/Scenario.h"

namespace kelvo::merging {

void mergePlanningLists(Workspace& books, const Workspace& other, MergeReport& report) {
    using W = Workspace;
    // Reordering these arguments would reorder the conflicts in the report.
    mergeLists<&W::scenarios, &W::budgets, &W::goals, &W::importRules, &W::attachments>(books, other, report);
}

} // namespace kelvo::merging
