#include "core/history/TrackedListOperations.h"
#include "core/records/Budget.h"
#include "core/records/Goal.h"
#include "core/records/Reconciliation.h"
#include "core/records/ReportNote.h"
#include "core/records/Scenario.h"
#include "core/records/TaxFiling.h"

// The lists of review and planning: reconciliations, tax filings, report notes, scenarios,
// budgets and goals, as the history tracks them.

namespace kelvo::tracking {
namespace {

std::string reconciliationLabel(const Reconciliation& r) { return r.statementDate.toString(); }
std::optional<LocalDate> reconciliationDate(const Reconciliation& r) { return r.statementDate; }
// En dash, no spaces; a filing holds dates but is booked on none of them.
std::string filingLabel(const TaxFiling& r) { return r.period.start.toString() + "\u2013" + r.period.end.toString(); }
std::string noteLabel(const ReportNote& r) { return std::string(reportTitle(r.kind)); }
std::string scenarioLabel(const Scenario& r) { return r.name; }
std::string budgetLabel(const Budget&) { return "Budget"; }
std::string goalLabel(const Goal& r) { return r.name; }

} // namespace

std::vector<TrackedCollection> reviewLists() {
    using W = Workspace;
    return {
        listCollection<Reconciliation, &W::reconciliations, &reconciliationLabel, &reconciliationDate>(
            "reconciliations"),
        listCollection<TaxFiling, &W::taxFilings, &filingLabel>("taxFilings"),
        listCollection<ReportNote, &W::reportNotes, &noteLabel>("reportNotes"),
        listCollection<Scenario, &W::scenarios, &scenarioLabel>("scenarios"),
        listCollection<Budget, &W::budgets, &budgetLabel>("budgets"),
        listCollection<Goal, &W::goals, &goalLabel>("goals"),
    };
}

} // namespace kelvo::tracking
