#include "core/history/ActivityTitle.h"

#include <unordered_set>

#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

// The sum of the payments of `filing` from the `from`-th on.
Decimal paymentsFrom(const TaxFiling& filing, std::size_t from) {
    Decimal sum;
    const std::vector<TaxPayment> payments = filing.payments();
    for (std::size_t i = from; i < payments.size(); ++i) sum += payments[i].amount;
    return sum;
}

// The tax filing a set changed and what it did to the return: a filing date given is the
// filing, else one payment more is a payment (a second payment extends the stored filing in
// place, which the record's kind alone would call a change), or a refund when what it added
// came back from the authority. A filing stored in place of another of the same return (filed
// again as not paid) is read against the one it replaced; a filing only taken away is the
// removal, with the money its payments had moved.
std::optional<ActivityFacts::Filed> filedOf(const ChangeSet& set) {
    using Step = ActivityFacts::Filed::Step;
    std::optional<TaxFiling> before;
    std::optional<TaxFiling> after;
    std::optional<TaxFiling> removed;
    for (const RecordChange& change : set.changes) {
        if (change.collection != "taxFilings") continue;
        std::optional<TaxFiling> was = readRecordSide<TaxFiling>(change.before);
        std::optional<TaxFiling> is = readRecordSide<TaxFiling>(change.after);
        if (!is) {
            if (!removed) removed = std::move(was);
        } else if (!after) {
            before = std::move(was);
            after = std::move(is);
        }
    }
    if (!after) {
        if (!removed) return std::nullopt;
        const Decimal paid = paymentsFrom(*removed, 0);
        return ActivityFacts::Filed{std::move(*removed), Step::removed, paid};
    }
    if (!before && removed && removed->accountID == after->accountID && removed->period.start == after->period.start)
        before = std::move(removed);
    const std::size_t paidBefore = before ? before->payments().size() : 0;
    const Decimal paid = paymentsFrom(*after, paidBefore);
    Step step = Step::changed;
    if (after->filedOn && (!before || before->filedOn != after->filedOn))
        step = Step::filed;
    else if (!before || after->payments().size() > paidBefore)
        step = paid.signum() < 0 ? Step::refunded : Step::paid;
    return ActivityFacts::Filed{std::move(*after), step, paid};
}

// A credit note that the set issued (added as issued, or issued from its draft), with besides it
// only entries and the document it credits.
std::optional<ActivityFacts::Credited> creditedOf(const ChangeSet& set) {
    std::optional<ActivityFacts::Credited> found;
    for (const RecordChange& change : set.changes) {
        if (change.collection != "documents") continue;
        std::optional<BusinessDocument> after = readRecordSide<BusinessDocument>(change.after);
        if (!after || !after->isCreditNote() || after->status != DocumentStatus::issued) continue;
        const std::optional<BusinessDocument> before = readRecordSide<BusinessDocument>(change.before);
        if (before && before->status != DocumentStatus::draft) continue;
        if (found) return std::nullopt; // two credit notes: no one credit names the set
        found = ActivityFacts::Credited{std::move(*after), {}};
    }
    if (!found) return std::nullopt;
    const std::string creditedID = found->note.creditFor->toString();
    const std::string noteID = found->note.id.toString();
    for (const RecordChange& change : set.changes) {
        if (change.collection == "entries" || change.id == noteID) continue;
        if (change.collection != "documents" || change.id != creditedID) return std::nullopt;
        std::optional<BusinessDocument> credited = readRecordSide<BusinessDocument>(change.after);
        if (!credited) credited = readRecordSide<BusinessDocument>(change.before);
        if (credited) found->creditedNumber = credited->number;
    }
    return found;
}

// One trade changed, and besides it only what booking it touches: entries, accounts made, the
// result accounts the settings remember, the holding added with it.
std::optional<ActivityFacts::Traded> tradedOf(const ChangeSet& set) {
    const RecordChange* trade = nullptr;
    for (const RecordChange& change : set.changes) {
        const std::string& c = change.collection;
        if (c == "trades") {
            if (trade != nullptr) return std::nullopt;
            trade = &change;
        } else if (c != "entries" && !(c == "settings" && change.id == "investmentSettings") &&
                   !((c == "accounts" || c == "holdings") && change.kind() == RecordChange::Kind::added)) {
            return std::nullopt;
        }
    }
    if (trade == nullptr) return std::nullopt;
    std::optional<InvestmentTrade> read =
        trade->after ? readRecordSide<InvestmentTrade>(trade->after) : readRecordSide<InvestmentTrade>(trade->before);
    if (!read) return std::nullopt;
    return ActivityFacts::Traded{std::move(*read), trade->kind()};
}

// One holding added, and besides it only the accounts made for it.
std::optional<Holding> holdingAddedOf(const ChangeSet& set) {
    std::optional<Holding> added;
    for (const RecordChange& change : set.changes) {
        if (change.collection == "accounts" && change.kind() == RecordChange::Kind::added) continue;
        if (change.collection != "holdings" || change.kind() != RecordChange::Kind::added || added) return std::nullopt;
        added = readRecordSide<Holding>(change.after);
        if (!added) return std::nullopt;
    }
    return added;
}

// Recurring items moved on, and besides them only the entries and documents they made.
std::optional<ActivityFacts::Ran> ranOf(const ChangeSet& set) {
    ActivityFacts::Ran ran;
    std::vector<const RecordChange*> entries;
    for (const RecordChange& change : set.changes) {
        const bool added = change.kind() == RecordChange::Kind::added;
        if (change.collection == "recurring" && change.kind() == RecordChange::Kind::changed) {
            if (const std::optional<RecurringItem> item = readRecordSide<RecurringItem>(change.after))
                ran.items.push_back(item->name);
        } else if (change.collection == "entries" && added) {
            entries.push_back(&change);
        } else if (change.collection == "documents" && added) {
            if (std::optional<BusinessDocument> document = readRecordSide<BusinessDocument>(change.after))
                ran.documents.push_back(std::move(*document));
        } else {
            return std::nullopt;
        }
    }
    if (ran.items.empty() || (entries.empty() && ran.documents.empty())) return std::nullopt;
    // A document's own entries are told by the document.
    std::unordered_set<std::string> posted;
    for (const BusinessDocument& document : ran.documents)
        for (const Uuid& id : document.postedEntryIDs()) posted.insert(id.toString());
    for (const RecordChange* entry : entries)
        if (!posted.contains(entry->id)) ran.entries.push_back(recordLabel(*entry).value_or(entry->id));
    return ran;
}

} // namespace

ActivityFacts activityFacts(const ChangeSet& set) {
    ActivityFacts facts;
    // An import adds entries of one imported source; what it remembers (layouts, rules) and
    // contacts it names ride along. Any other entry changed makes it no import.
    std::optional<std::string> source;
    std::int64_t imported = 0;
    bool otherEntries = false;
    // A void: one entry going void, and besides it only reconciliations.
    std::size_t entryChanges = 0;
    bool onlyReconciliations = true;
    const RecordChange* voiding = nullptr;
    for (const RecordChange& change : set.changes) {
        if (change.collection == "entries") {
            ++entryChanges;
            if (change.kind() == RecordChange::Kind::changed) {
                const std::optional<JournalEntry> before = readRecordSide<JournalEntry>(change.before);
                const std::optional<JournalEntry> after = readRecordSide<JournalEntry>(change.after);
                if (before && after && before->status != EntryStatus::void_ && after->status == EntryStatus::void_)
                    voiding = &change;
            }
        } else if (change.collection != "reconciliations") {
            onlyReconciliations = false;
        }
        if (change.collection == "entries") {
            const std::optional<JournalEntry> added =
                change.kind() == RecordChange::Kind::added ? readRecordSide<JournalEntry>(change.after) : std::nullopt;
            if (added && added->source.kind() == EntrySource::Kind::imported &&
                (!source || *source == added->source.text())) {
                source = added->source.text();
                ++imported;
            } else {
                otherEntries = true;
            }
        } else if (change.collection == "reconciliations" && !facts.reconciled) {
            const std::optional<Reconciliation> before = readRecordSide<Reconciliation>(change.before);
            const std::optional<Reconciliation> after = readRecordSide<Reconciliation>(change.after);
            if (!before && !after) continue;
            ActivityFacts::Reconciled reconciled{after ? *after : *before, change.kind()};
            if (before && after) {
                reconciled.finished = after->completedOn && !before->completedOn;
                reconciled.reopened = before->completedOn && !after->completedOn;
                reconciled.ticked = static_cast<std::int64_t>(after->clearedLineIDs.size()) -
                                    static_cast<std::int64_t>(before->clearedLineIDs.size());
            }
            facts.reconciled = std::move(reconciled);
        }
    }
    if (source && !otherEntries) facts.import = ActivityFacts::Import{*source, imported};
    if (facts.reconciled)
        for (const RecordChange& change : set.changes)
            if (change.collection == "entries" && change.kind() == RecordChange::Kind::added)
                facts.reconciled->recorded.push_back(recordLabel(change).value_or(change.id));
    facts.credited = creditedOf(set);
    facts.traded = tradedOf(set);
    facts.holdingAdded = holdingAddedOf(set);
    facts.ran = ranOf(set);
    facts.filed = filedOf(set);
    if (voiding && entryChanges == 1 && onlyReconciliations && facts.reconciled)
        if (std::optional<JournalEntry> entry = readRecordSide<JournalEntry>(voiding->after))
            facts.voided = ActivityFacts::Voided{std::move(*entry), recordLabel(*voiding).value_or(voiding->id)};
    return facts;
}

} // namespace kelvo
