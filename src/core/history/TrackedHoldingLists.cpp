/*
 * Supplies the history's rows for six record lists, pairing each Workspace field with a function
 * that labels a record and, for trades and revaluations, one that gives its booking date.
 * buildTable appends these rows after the ledger and review lists and before the single values.
 */
#include "core/history/TrackedListOperations.h"
#include "core/records/Attachment.h"
#include "core/records/Brand.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"

// The lists of imports, files and investments: import rules, attachments, brands, holdings,
// trades and revaluations, as the history tracks them.

namespace kelvo::tracking {
namespace {

std::string ruleLabel(const ImportRule& r) { return r.text; }
std::string attachmentLabel(const Attachment& r) { return r.name; }
std::string brandLabel(const Brand& r) { return r.name; }
std::string holdingLabel(const Holding& r) { return r.name; }
// joinedLabel takes views; the temporary date text lives until the call has copied it into the
// returned string.
std::string tradeLabel(const InvestmentTrade& r) { return joinedLabel(tradeKindTitle(r.kind), r.date.toString()); }
std::optional<LocalDate> tradeDate(const InvestmentTrade& r) { return r.date; }
// Only the date tells revaluations apart here, so two on the same day get the same label.
std::string revaluationLabel(const InvestmentRevaluation& r) { return joinedLabel("Revaluation", r.date.toString()); }
std::optional<LocalDate> revaluationDate(const InvestmentRevaluation& r) { return r.date; }

} // namespace

std::vector<TrackedCollection> holdingLists() {
    using W = Workspace;
    // trackedCollection finds a row by comparing this name with the one stored in a change, so
    // after a renaming older changes would match no row.
    return {
        listCollection<ImportRule, &W::importRules, &ruleLabel>("importRules"),
        listCollection<Attachment, &W::attachments, &attachmentLabel>("attachments"),
        listCollection<Brand, &W::brands, &brandLabel>("brands"),
        listCollection<Holding, &W::holdings, &holdingLabel>("holdings"),
        listCollection<InvestmentTrade, &W::trades, &tradeLabel, &tradeDate>("trades"),
        listCollection<InvestmentRevaluation, &W::revaluations, &revaluationLabel, &revaluationDate>("revaluations"),
    };
}

} // namespace kelvo::tracking
