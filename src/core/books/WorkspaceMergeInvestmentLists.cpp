/*
 * Merges the holdings, trades and revaluations of other books into these, running the shared list
 * merge once per list, all counting into one report.
 */
#include "core/books/WorkspaceMergeList.h"
#include "core/books/WorkspaceMergeSteps.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo::merging {

void mergeInvestmentLists(Workspace& books, const Workspace& other, MergeReport& report) {
    using W = Workspace;
    mergeLists<&W::holdings, &W::trades, &W::revaluations>(books, other, report);
}

} // namespace kelvo::merging
