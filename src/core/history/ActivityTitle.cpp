#include "core/history/ActivityTitle.h"

#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using Action = ChangeSummary::Action;

std::string accountName(const Workspace& books, const Uuid& id) {
    for (const Account& account : books.accounts)
        if (account.id == id) return account.name;
    return "a bank account";
}

std::string counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string closedThroughTitle(const ChangeSet& set) {
    if (set.summary.action == Action::closedBooks && !set.changes.empty()) {
        if (const auto date = readRecordSide<std::optional<LocalDate>>(set.changes.front().after); date && *date)
            return "Closed the books through " + (*date)->toString();
    }
    return "Reopened the books";
}

std::string reconciledTitle(const Workspace& books, const ActivityFacts::Reconciled& facts) {
    const std::string of =
        accountName(books, facts.reconciliation.accountID) + " to " + facts.reconciliation.statementDate.toString();
    switch (facts.kind) {
    case RecordChange::Kind::added:
        return facts.reconciliation.completedOn ? "Reconciled " + of : "Started reconciling " + of;
    case RecordChange::Kind::removed: return "Removed the reconciliation of " + of;
    case RecordChange::Kind::changed: break;
    }
    if (facts.finished) return "Reconciled " + of;
    if (facts.reopened) return "Reopened the reconciliation of " + of;
    if (facts.ticked > 0) return "Ticked lines in the reconciliation of " + of;
    if (facts.ticked < 0) return "Unticked lines in the reconciliation of " + of;
    return "Changed the reconciliation of " + of;
}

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

std::string filedTitle(const Workspace& books, const ActivityFacts::Filed& facts) {
    const std::string period = facts.filing.period.start.toString() + "\u2013" + facts.filing.period.end.toString();
    const auto money = [&] { return Format::csv(facts.paid.magnitude(), books.reporting.minorUnits()) + " " +
                                    books.reporting.rawValue(); };
    switch (facts.step) {
    case ActivityFacts::Filed::Step::filed: return "Filed the tax return for " + period;
    case ActivityFacts::Filed::Step::paid:
        return "Recorded a payment of " + money() + " on the tax return for " + period;
    case ActivityFacts::Filed::Step::refunded:
        return "Recorded a refund of " + money() + " on the tax return for " + period;
    case ActivityFacts::Filed::Step::removed: return "Removed the filing of the tax return for " + period;
    case ActivityFacts::Filed::Step::changed: break;
    }
    return "Changed the tax return for " + period;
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
    facts.credited = creditedOf(set);
    facts.filed = filedOf(set);
    if (voiding && entryChanges == 1 && onlyReconciliations && facts.reconciled)
        if (std::optional<JournalEntry> entry = readRecordSide<JournalEntry>(voiding->after))
            facts.voided = ActivityFacts::Voided{std::move(*entry), recordLabel(*voiding).value_or(voiding->id)};
    return facts;
}

std::string activityTitle(const Workspace& books, const ChangeSet& set,
                          const std::function<const ChangeSet*(const Uuid&)>& find) {
    const ChangeSummary& s = set.summary;
    if (s.action == Action::closedBooks || s.action == Action::reopenedBooks) return closedThroughTitle(set);
    if (s.action == Action::undid && set.undoes) {
        if (const ChangeSet* undone = find(*set.undoes)) {
            // An undo of an undo brings the change back: it is named as that change.
            if (undone->summary.action == Action::undid && undone->undoes)
                if (const ChangeSet* original = find(*undone->undoes)) return activityTitle(books, *original, find);
            return "Undid: " + activityTitle(books, *undone, find);
        }
        return "Undid a change";
    }
    const ActivityFacts facts = activityFacts(set);
    if (facts.import && s.action != Action::undid)
        return "Imported " + counted(facts.import->entries, "entry", "entries") + " from " + facts.import->source;
    if (facts.voided) return "Voided " + facts.voided->label;
    if (facts.credited) {
        const std::string note = "Issued credit note " + facts.credited->note.number;
        return facts.credited->creditedNumber.empty() ? note : note + " on " + facts.credited->creditedNumber;
    }
    if (facts.reconciled) return reconciledTitle(books, *facts.reconciled);
    if (facts.filed) return filedTitle(books, *facts.filed);

    if (s.count >= 2 && s.target.empty()) {
        const bool entries = s.collection == "entries";
        const std::string what = entries ? counted(s.count, "entry", "entries") : counted(s.count, "record", "records");
        switch (s.action) {
        case Action::added: return (entries ? "Recorded " : "Added ") + what;
        case Action::removed: return "Removed " + what;
        case Action::posted: return "Recorded " + what;
        default: return "Changed " + what;
        }
    }
    const std::string& name = s.target;
    switch (s.action) {
    case Action::added: return "Added " + name;
    case Action::removed: return "Removed " + name;
    case Action::posted: return "Recorded " + name;
    case Action::issued: return "Issued " + name;
    case Action::voided: return "Voided " + name;
    case Action::paid: return "Recorded a payment on " + name;
    case Action::imported: return "Imported " + name;
    case Action::edited: return "Edited " + name;
    case Action::restored: return "Restored " + name;
    default: return "Changed " + name;
    }
}

} // namespace kelvo
