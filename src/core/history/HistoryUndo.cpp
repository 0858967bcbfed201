#include "core/history/HistoryUndo.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentClosedPart.h"
#include "core/history/ChangeTitle.h"
#include "core/history/HistoryRecording.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/history/TrackedRecords.h"
#include "core/history/UndoStates.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"
#include "core/investments/TradeRecording.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Reconciliation.h"

namespace kelvo {

namespace {

/// The first tracked collection named `name`, matched by name alone (for "settings", the first
/// single value, which is enough for the rules that use this: they skip "settings").
const TrackedCollection* collectionNamed(std::string_view name) {
    for (const TrackedCollection& collection : tracked()) {
        if (collection.name == name) return &collection;
    }
    return nullptr;
}

/// Position of the set `id` in the history; searched from the newest, where undo mostly looks.
std::optional<std::size_t> findSet(const RecordList<ChangeSet>& history, const Uuid& id) {
    for (std::size_t i = history.size(); i-- > 0;) {
        if (history[i].id == id) return i;
    }
    return std::nullopt;
}

bool isUndoneAlone(const ChangeSet& set, std::string_view recordID) {
    return set.undoneRecords &&
           std::find(set.undoneRecords->begin(), set.undoneRecords->end(), recordID) != set.undoneRecords->end();
}

bool contains(const std::optional<std::string>& image, std::string_view text) {
    return image && image->find(text) != std::string::npos;
}

} // namespace

// The record tests of one books value, sharing one indexed accessor and the reconciled lines
// (computed on first need) over every record of every set asked about.
class UndoChecks::Tests {
public:
    explicit Tests(const Workspace& books) : books_(books), records_(books) {}

    /// The undo state of each set, read through the undos and redos after it.
    const UndoStates& states() {
        if (!states_) states_ = undoStates(books_.history);
        return *states_;
    }

    std::optional<HistoryError> reconciled(const RecordChange& change) {
        // Without finished reconciliations (the usual case) no entry image needs reading.
        if (change.collection != "entries" || reconciledLines().empty()) return std::nullopt;
        const auto image = records_.current(change);
        const auto current = image ? readRecordImage<JournalEntry>(*image) : std::nullopt;
        if (!current) return std::nullopt;
        std::vector<Uuid> matched;
        for (const JournalLine& line : current->lines) {
            if (reconciledLines().contains(line.id)) matched.push_back(line.id);
        }
        if (matched.empty()) return std::nullopt;
        const auto before = change.before ? readRecordImage<JournalEntry>(*change.before) : std::nullopt;
        if (before && before->status == EntryStatus::posted && before->date == current->date &&
            std::all_of(matched.begin(), matched.end(),
                        [&](const Uuid& id) { return sameLine(*before, *current, id); })) {
            return std::nullopt; // undoing leaves every matched line as it is
        }
        return HistoryError::reconciled(current->number);
    }

    /// The closed-period test of `change`, a record of `set`: refused when putting back its other
    /// image changes what the closed period holds. That is the record's booking date for most
    /// records; for a document only what of it posted in the closed period (a payment of
    /// December on an invoice of September leaves it as it was); for a reconciliation only a
    /// finished one; never for an opening trade on the opening day the books are closed through
    /// nor its entry, which that day takes; never in the undo of a restored backup, which put
    /// the whole books back and whose undo puts back the books it replaced.
    std::optional<HistoryError> closedPeriod(const RecordChange& change, const ChangeSet& set) {
        if (!books_.closedThrough || change.collection == "settings") return std::nullopt;
        const TrackedCollection* collection = collectionNamed(change.collection);
        if (!collection) return std::nullopt;
        if (restoresBackup(set)) return std::nullopt;
        const LocalDate closed = *books_.closedThrough;
        if (change.collection == "documents") {
            const auto before = readRecordSide<BusinessDocument>(change.before);
            const auto after = readRecordSide<BusinessDocument>(change.after);
            if ((!change.before || before) && (!change.after || after)) return documentProblem(before, after, closed);
        } else if (change.collection == "reconciliations") {
            const auto before = readRecordSide<Reconciliation>(change.before);
            const auto after = readRecordSide<Reconciliation>(change.after);
            const auto unfinished = [](const std::optional<std::string>& image, const std::optional<Reconciliation>& r) {
                return !image || (r && !r->completedOn);
            };
            if (unfinished(change.before, before) && unfinished(change.after, after)) return std::nullopt;
        } else if (change.collection == "trades" || change.collection == "entries") {
            if (onOpeningDay(change, set)) return std::nullopt;
        }
        for (const auto* image : {&change.before, &change.after}) {
            if (!*image) continue;
            const auto date = collection->bookedOn(**image);
            if (date && *date <= closed) return HistoryError::closedPeriod(*date);
        }
        return std::nullopt;
    }

    bool changedSince(const RecordChange& change) { return records_.current(change) != change.after; }

    const Workspace& books() const { return books_; }

    /// The image of the record `change` names as the books hold it now.
    std::optional<std::string> current(const RecordChange& change) { return records_.current(change); }

private:
    const std::unordered_set<Uuid>& reconciledLines() {
        if (!reconciledLines_) {
            reconciledLines_.emplace();
            for (const Reconciliation& reconciliation : books_.reconciliations) {
                if (reconciliation.completedOn) {
                    reconciledLines_->insert(reconciliation.clearedLineIDs.begin(),
                                             reconciliation.clearedLineIDs.end());
                }
            }
        }
        return *reconciledLines_;
    }

    /// The line `id` is missing from both entries, or present in both and equal in every field.
    static bool sameLine(const JournalEntry& a, const JournalEntry& b, const Uuid& id) {
        const auto find = [&](const JournalEntry& entry) {
            const auto found = std::find_if(entry.lines.begin(), entry.lines.end(),
                                            [&](const JournalLine& line) { return line.id == id; });
            return found == entry.lines.end() ? nullptr : &*found;
        };
        const JournalLine* x = find(a);
        const JournalLine* y = find(b);
        return (!x && !y) || (x && y && *x == *y);
    }

    /// `closedPeriod` with the first date of what the closed period holds of the document that
    /// the two images leave different; none when they leave it the same.
    static std::optional<HistoryError> documentProblem(const std::optional<BusinessDocument>& before,
                                                       const std::optional<BusinessDocument>& after, LocalDate closed) {
        const std::optional<BusinessDocument> then = before ? closedPart(*before, closed) : std::nullopt;
        const std::optional<BusinessDocument> now = after ? closedPart(*after, closed) : std::nullopt;
        if (then == now) return std::nullopt;
        for (const auto* part : {&then, &now})
            if (*part && !(closed < (*part)->issueDate)) return HistoryError::closedPeriod((*part)->issueDate);
        // Issued after the closing: a payment, credit or billed term dated in it differs.
        std::optional<LocalDate> first;
        const auto take = [&](LocalDate day) {
            if (!first || day < *first) first = day;
        };
        for (const auto* part : {&then, &now}) {
            if (!*part) continue;
            for (const Payment& payment : (*part)->payments) take(payment.date);
            for (const DocumentCredit& credit : (*part)->credits) take(credit.date);
            if ((*part)->plan)
                for (const PaymentTerm& term : (*part)->plan->terms)
                    if (term.billedOn) take(*term.billedOn);
        }
        return HistoryError::closedPeriod(first.value_or(closed));
    }

    /// Whether `change` is of an opening trade that the closed period does not hold (dated on
    /// the opening day the books are closed through), or of the entry such a trade of `set` posts.
    bool onOpeningDay(const RecordChange& change, const ChangeSet& set) const {
        const auto exempt = [&](const RecordChange& trade) {
            if (trade.collection != "trades") return false;
            for (const auto* image : {&trade.before, &trade.after}) {
                const auto read = readRecordSide<InvestmentTrade>(*image);
                if (!read) {
                    if (*image) return false;
                    continue;
                }
                if (inClosedPeriod(books_, *read)) return false;
                if (change.collection == "entries" && (!read->entryID || read->entryID->toString() != change.id))
                    return false;
            }
            return true;
        };
        if (change.collection == "trades") return exempt(change);
        return std::any_of(set.changes.begin(), set.changes.end(), exempt);
    }

    /// Whether `set` restores a backup, or is an undo in a chain of undos that starts at one.
    bool restoresBackup(const ChangeSet& set) const {
        const ChangeSet* at = &set;
        // Each undo names an earlier set: the chain ends within the history.
        for (std::size_t steps = 0; at && at->undoes && steps <= books_.history.size(); ++steps) {
            const auto found = findSet(books_.history, *at->undoes);
            at = found ? &books_.history[*found] : nullptr;
        }
        return at && at->summary.action == ChangeSummary::Action::restored &&
               at->summary.collection == backupCollection;
    }

    const Workspace& books_;
    TrackedRecords records_;
    std::optional<std::unordered_set<Uuid>> reconciledLines_;
    std::shared_ptr<const UndoStates> states_;
};

namespace {

/// The records of `set` that do not stand undone alone.
std::vector<const RecordChange*> liveRecords(UndoChecks::Tests& tests, const ChangeSet& set) {
    std::vector<const RecordChange*> live;
    for (const RecordChange& change : set.changes)
        if (!tests.states().isUndoneAlone(set, change.id)) live.push_back(&change);
    return live;
}

std::optional<HistoryError> setProblem(UndoChecks::Tests& tests, const ChangeSet& set) {
    if (tests.states().isUndone(set)) return HistoryError::alreadyUndone();
    const std::vector<const RecordChange*> live = liveRecords(tests, set);
    for (const RecordChange* change : live) {
        if (auto problem = tests.reconciled(*change)) return problem;
    }
    for (const RecordChange* change : live) {
        if (auto problem = tests.closedPeriod(*change, set)) return problem;
    }
    const auto changed = std::count_if(live.begin(), live.end(),
                                       [&](const RecordChange* change) { return tests.changedSince(*change); });
    if (changed > 0) return HistoryError::changedSince(changed);
    return std::nullopt;
}

const RecordChange* findChange(const ChangeSet& set, std::string_view recordID) {
    const auto found = std::find_if(set.changes.begin(), set.changes.end(),
                                    [&](const RecordChange& change) { return change.id == recordID; });
    return found == set.changes.end() ? nullptr : &*found;
}

/// The label a record is shown by, its id when it has none.
std::string labelOf(const RecordChange& change) { return recordLabel(change).value_or(change.id); }

/// `dependedOn` when undoing the records `undone` of the set at `at` would remove a record that
/// a later change left another record referring to, none otherwise. The records of `set` itself
/// go back with it and do not count. Reads the history after the set only: it is there that
/// another record, or a setting (the accounts invoices post to), came to refer to one the set
/// added. A setting is named by its key.
std::optional<HistoryError> dependentProblem(const Workspace& books, std::size_t at, const ChangeSet& set,
                                             const std::vector<const RecordChange*>& undone) {
    std::vector<const RecordChange*> removed;
    for (const RecordChange* change : undone)
        if (change->kind() == RecordChange::Kind::added && change->collection != "settings") removed.push_back(change);
    if (removed.empty()) return std::nullopt;
    std::unordered_set<std::string_view> own;
    for (const RecordChange& change : set.changes) own.insert(change.id);
    // The last image the later history left of each record, by collection and id.
    std::map<std::pair<std::string_view, std::string_view>, const RecordChange*> latest;
    for (std::size_t i = at + 1; i < books.history.size(); ++i)
        for (const RecordChange& change : books.history[i].changes)
            if (!own.contains(change.id)) latest[{change.collection, change.id}] = &change;
    for (const auto& [key, change] : latest)
        for (const RecordChange* gone : removed)
            if (contains(change->after, gone->id)) return HistoryError::dependedOn(labelOf(*gone), labelOf(*change));
    return std::nullopt;
}

/// Whether one of the images of `a` holds the id of `b`, or one of `b`'s the id of `a`: the two
/// records refer to each other, like an invoice and its payment's entry.
bool refersEither(const RecordChange& a, const RecordChange& b) {
    return contains(a.before, b.id) || contains(a.after, b.id) || contains(b.before, a.id) || contains(b.after, a.id);
}

/// `splitsLater` when forcing the undo of the records `undone` of the set at `at` would take back
/// half of a later change: a later set changed one of those records together with a record
/// outside them that refers to it or that it refers to, and that record still shows what the
/// later history did to it (its image now is not the one it had when the set was made).
/// Overwriting the set's records with their before images would then part the two: a later
/// payment's invoice put back without it while its bank entry stays posted, receiving money on
/// no invoice. A record the later history left as it found it (a later payment undone since)
/// splits nothing, nor does one the later change touched beside these without a tie to them.
/// Reads the history after the set once, and looks up each record it names once.
std::optional<HistoryError> splitProblem(UndoChecks::Tests& tests, const Workspace& books, std::size_t at,
                                         const std::vector<const RecordChange*>& undone) {
    using Key = std::pair<std::string_view, std::string_view>;
    std::set<Key> own;
    for (const RecordChange* change : undone) own.insert({change->collection, change->id});
    // Each record the later history changed: its first change after the set (whose before image
    // is the record as the set left it, or as it stood then), and its last.
    std::map<Key, std::pair<const RecordChange*, const RecordChange*>> later;
    std::set<Key> tied;
    for (std::size_t i = at + 1; i < books.history.size(); ++i) {
        const std::vector<RecordChange>& changes = books.history[i].changes;
        std::vector<const RecordChange*> ownHere;
        for (const RecordChange& change : changes)
            if (own.contains({change.collection, change.id})) ownHere.push_back(&change);
        for (const RecordChange& change : changes) {
            const Key key{change.collection, change.id};
            auto [found, added] = later.try_emplace(key, &change, &change);
            if (!added) found->second.second = &change;
            if (!own.contains(key) && std::any_of(ownHere.begin(), ownHere.end(), [&](const RecordChange* mine) {
                    return refersEither(change, *mine);
                }))
                tied.insert(key);
        }
    }
    for (const Key& key : tied) {
        const auto& [first, last] = later.at(key);
        if (tests.current(*first) != first->before) return HistoryError::splitsLater(labelOf(*last));
    }
    return std::nullopt;
}

/// The number a put-back image gives its entry or document, with the document's kind; none for
/// other records, no image, an image that does not read and an empty number.
struct Numbered {
    std::string number;
    std::optional<DocumentKind> kind; // a document's; none for an entry
    Uuid id;
};

std::optional<Numbered> numbered(const RecordChange& change, const std::optional<std::string>& image) {
    if (!image) return std::nullopt;
    if (change.collection == "entries") {
        const auto entry = readRecordImage<JournalEntry>(*image);
        if (entry && !entry->number.empty()) return Numbered{entry->number, std::nullopt, entry->id};
    } else if (change.collection == "documents") {
        const auto document = readRecordImage<BusinessDocument>(*image);
        if (document && !document->number.empty()) return Numbered{document->number, document->kind, document->id};
    }
    return std::nullopt;
}

/// `numberTaken` when putting back the before images of `undone` would give an entry or a
/// document a number that another one carries in `books` now (in any letter case, as records are
/// found by number): a redo of an entry whose number the next entry took after the undo. A
/// record of `undone` that gives the number up as the undo puts it back does not count, nor a
/// record that carries its number now already (numbers some books hold twice stay as they are).
/// Reads the images of `undone` only; each look-up goes through the lists' indexes.
std::optional<HistoryError> numberProblem(const Workspace& books, const std::vector<const RecordChange*>& undone) {
    for (const RecordChange* change : undone) {
        const std::optional<Numbered> back = numbered(*change, change->before);
        if (!back) continue;
        // A record that keeps its number through the undo gives no other one its number.
        bool taken = false;
        if (!back->kind) {
            const JournalEntry* now = JournalIndex::firstWithID(books.entries, back->id);
            if (now && UnicodeText::equalIgnoringCase(now->number, back->number)) continue;
            const auto at = JournalIndex::firstNumbered(books.entries, back->number);
            taken = at && books.entries[*at].id != back->id;
        } else {
            const auto at = DocumentIndex::firstPosition(books.documents, back->id);
            if (at && UnicodeText::equalIgnoringCase(books.documents[*at].number, back->number)) continue;
            taken = DocumentIndex::numberTaken(books.documents, *back->kind, back->number, back->id);
        }
        if (!taken) continue;
        const auto givesUp = [&](const RecordChange* other) {
            if (other == change || other->collection != change->collection) return false;
            const std::optional<Numbered> now = numbered(*other, other->after);
            if (!now || now->kind != back->kind || !UnicodeText::equalIgnoringCase(now->number, back->number))
                return false;
            const std::optional<Numbered> then = numbered(*other, other->before);
            return !then || !UnicodeText::equalIgnoringCase(then->number, back->number);
        };
        if (std::none_of(undone.begin(), undone.end(), givesUp)) return HistoryError::numberTaken(back->number);
    }
    return std::nullopt;
}

/// Records the put-backs held in `work` (the books `earlier` after them) as the undo of
/// `undone`, and returns the new set as `recordChange` appended it.
ChangeSet recordUndo(Workspace& work, const Workspace& earlier, const ChangeSet& undone, const ChangeAuthor& author,
                     double now) {
    auto made = recordChange(work, earlier, author, now,
                             ChangeRecording{std::nullopt, ChangeSummary::Action::undid, undone.id});
    if (!made) throw HistoryError::alreadyUndone();
    return std::move(*made);
}

/// The places an undo puts removed records back at, by collection and record id: read once, so
/// an undo of many removals finds each in O(log n), not by a walk of them all. The first place
/// of a record counts. Refers to `places`, which must outlive it.
class Places {
public:
    explicit Places(std::span<const RecordPlace> places) {
        for (const RecordPlace& place : places) byRecord_.try_emplace({place.collection, place.id}, place.position);
    }

    /// Where the record `change` removed stood, when the places know it.
    [[nodiscard]] std::optional<std::size_t> of(const RecordChange& change) const {
        if (change.kind() != RecordChange::Kind::removed) return std::nullopt;
        const auto found = byRecord_.find({change.collection, change.id});
        return found == byRecord_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

private:
    std::map<std::pair<std::string_view, std::string_view>, std::size_t> byRecord_;
};

/// Writes the completed undo set over the last set of the history, where recording put it.
void replaceLast(Workspace& work, const ChangeSet& set) { work.history.replace(work.history.size() - 1, set); }

} // namespace

UndoChecks::UndoChecks(const Workspace& books) : tests_(std::make_unique<Tests>(books)) {}

UndoChecks::~UndoChecks() = default;

std::optional<HistoryError> UndoChecks::problem(const ChangeSet& set) { return setProblem(*tests_, set); }

std::optional<HistoryError> UndoChecks::forcedProblem(const ChangeSet& set) {
    std::optional<HistoryError> problem = setProblem(*tests_, set);
    if (!problem || problem->errorCase() != HistoryError::Case::changedSince) return problem;
    const auto at = findSet(tests_->books().history, set.id);
    if (!at) return HistoryError::unreadable();
    return splitProblem(*tests_, tests_->books(), *at, liveRecords(*tests_, set));
}

const UndoStates& UndoChecks::states() { return tests_->states(); }

std::optional<HistoryError> UndoChecks::problem(const ChangeSet& set, std::string_view recordID) {
    if (tests_->states().isUndone(set) || tests_->states().isUndoneAlone(set, recordID))
        return HistoryError::alreadyUndone();
    if (set.undoes) return HistoryError::unreadable();
    const RecordChange* change = findChange(set, recordID);
    if (!change) return HistoryError::unreadable();
    if (isLinked(*change, set)) return HistoryError::linked();
    if (auto problem = tests_->reconciled(*change)) return problem;
    if (auto problem = tests_->closedPeriod(*change, set)) return problem;
    if (tests_->changedSince(*change)) return HistoryError::changedSince(1);
    return std::nullopt;
}

std::optional<HistoryError> undoProblem(const Workspace& books, const ChangeSet& set) {
    return UndoChecks(books).problem(set);
}

std::optional<HistoryError> undoProblem(const Workspace& books, const ChangeSet& set, std::string_view recordID) {
    return UndoChecks(books).problem(set, recordID);
}

std::optional<HistoryError> reconciledProblem(const Workspace& books, const RecordChange& change) {
    UndoChecks::Tests tests(books);
    return tests.reconciled(change);
}

bool isLinked(const RecordChange& change, const ChangeSet& set) {
    if (change.collection == "settings") return false;
    for (const RecordChange& other : set.changes) {
        if (other.id == change.id || other.collection == "settings" || isUndoneAlone(set, other.id)) continue;
        if (refersEither(other, change)) return true;
    }
    return false;
}

ChangeSet undo(Workspace& books, const Uuid& setID, const ChangeAuthor& author, bool force, double now,
               std::span<const RecordPlace> places) {
    const auto at = findSet(books.history, setID);
    if (!at) throw HistoryError::unreadable();
    const ChangeSet set = books.history[*at];
    std::vector<const RecordChange*> live;
    {
        // The tests read `books`, which the undo replaces at its end: they go first.
        UndoChecks::Tests tests(books);
        live = liveRecords(tests, set);
        if (auto problem = setProblem(tests, set)) {
            if (!force || problem->errorCase() != HistoryError::Case::changedSince) throw *problem;
            if (auto split = splitProblem(tests, books, *at, live)) throw *split;
        }
    }
    if (auto problem = dependentProblem(books, *at, set, live)) throw *problem;
    if (auto problem = numberProblem(books, live)) throw *problem;

    // Everything happens on a copy that replaces the books only when the undo succeeds.
    Workspace work = books;
    TrackedRecords records(work);
    // Records going back to a place of their own go last, front to back, so each place counts
    // in the list as it stood before the set.
    std::vector<std::pair<std::size_t, const RecordChange*>> placed;
    const Places known(places);
    for (auto change = live.rbegin(); change != live.rend(); ++change) {
        if (const auto place = known.of(**change)) {
            placed.emplace_back(*place, *change);
            continue;
        }
        records.apply(**change, (*change)->before);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, change] : placed) records.apply(*change, change->before, place);
    records.commit();

    ChangeSet made = recordUndo(work, books, set, author, now);
    made.summary.target = describe(set.summary);
    made.reviewed = true;
    replaceLast(work, made);
    // The undone set, and down its chain each set an undo of an undo brings back or takes
    // back again, carries the state the books are now in.
    markUndoStates(work.history);
    books = std::move(work);
    return made;
}

ChangeSet undoRecord(Workspace& books, std::string_view recordID, const Uuid& setID, const ChangeAuthor& author,
                     double now, std::span<const RecordPlace> places) {
    const auto at = findSet(books.history, setID);
    if (!at) throw HistoryError::unreadable();
    const ChangeSet set = books.history[*at];
    if (auto problem = undoProblem(books, set, recordID)) throw *problem;
    const RecordChange* change = findChange(set, recordID);
    if (!change) throw HistoryError::unreadable();
    if (auto problem = dependentProblem(books, *at, set, {change})) throw *problem;
    if (auto problem = numberProblem(books, {change})) throw *problem;

    Workspace work = books;
    TrackedRecords records(work);
    records.apply(*change, change->before, Places(places).of(*change));
    records.commit();

    ChangeSet made = recordUndo(work, books, set, author, now);
    // A single value is named by its own key; a record by its label, else the set's description.
    std::optional<std::string> label;
    if (change->collection == "settings") {
        const TrackedCollection* value = trackedCollection(*change);
        label = value ? value->label("") : change->id;
    } else if (const TrackedCollection* collection = collectionNamed(change->collection)) {
        if (const auto& image = change->before ? change->before : change->after) label = collection->label(*image);
    }
    made.summary.target = label ? *label : describe(set.summary);
    made.undoesRecord = std::string(recordID);
    made.reviewed = true;
    replaceLast(work, made);
    markUndoStates(work.history);
    books = std::move(work);
    return made;
}

std::string describe(const ChangeSummary& summary) {
    std::string text(enumName(summary.action));
    text += ' ';
    if (summary.count == 1) {
        text += summary.target;
    } else {
        text += std::to_string(summary.count) + ' ' + summary.collection;
    }
    return text;
}

std::optional<std::string> recordLabel(const RecordChange& change) {
    if (change.collection == "settings") return std::nullopt;
    const TrackedCollection* collection = collectionNamed(change.collection);
    if (!collection) return std::nullopt;
    const auto& image = change.after ? change.after : change.before;
    if (!image) return std::nullopt;
    return collection->label(*image);
}

} // namespace kelvo
