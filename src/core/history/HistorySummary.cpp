#include "core/history/HistorySummary.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "core/dates/LocalDate.h"
#include "core/history/RecordImage.h"
#include "core/history/TrackedCollection.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"

namespace kelvo {
namespace {

using Action = ChangeSummary::Action;

// The target of a set with this one change: the record's label, else its id text.
std::string labelTarget(const RecordChange& change) {
    const TrackedCollection* collection = trackedCollection(change);
    const std::optional<std::string>& image = change.after ? change.after : change.before;
    if (collection == nullptr || !image) {
        return change.id;
    }
    return collection->label(*image).value_or(change.id);
}

// The key of the value whose parts all of `changes` are (see ValueParts.h); none when they
// touch anything else.
std::optional<std::string> partsOfOneValue(const std::vector<RecordChange>& changes) {
    const TrackedCollection* value = trackedCollection(changes.front());
    if (value == nullptr || !value->inParts) {
        return std::nullopt;
    }
    for (const RecordChange& change : changes) {
        if (change.collection != "settings" || trackedCollection(change) != value) {
            return std::nullopt;
        }
    }
    return value->label("");
}

// The closed-through date an image holds; no image, an unreadable one or "null" stand for a
// date before any books.
LocalDate closedThroughOf(const std::optional<std::string>& image) {
    const LocalDate none(1900, 1, 1);
    const auto value = readRecordSide<std::optional<LocalDate>>(image);
    return value && *value ? **value : none;
}

Action entryAction(const RecordChange& change, Action fallback) {
    const auto older = readRecordSide<JournalEntry>(change.before);
    const auto newer = readRecordSide<JournalEntry>(change.after);
    if (!newer) {
        return fallback;
    }
    switch (newer->status) {
    case EntryStatus::posted:
        if (!older || older->status == EntryStatus::draft) return Action::posted;
        return older->status == EntryStatus::posted ? Action::edited : Action::restored;
    case EntryStatus::void_: return older && older->status == EntryStatus::void_ ? fallback : Action::voided;
    case EntryStatus::draft: break;
    }
    return fallback;
}

Action documentAction(const RecordChange& change, Action fallback) {
    const auto older = readRecordSide<BusinessDocument>(change.before);
    const auto newer = readRecordSide<BusinessDocument>(change.after);
    if (!newer) {
        return fallback;
    }
    if (older && older->status == DocumentStatus::draft && newer->status == DocumentStatus::issued) {
        return Action::issued;
    }
    if (newer->status == DocumentStatus::voided && (!older || older->status != DocumentStatus::voided)) {
        return Action::voided;
    }
    return fallback;
}

// One document changed together with journal entries only: the summary names the document.
std::optional<ChangeSummary> documentSummary(const std::vector<RecordChange>& changes) {
    const RecordChange* document = nullptr;
    for (const RecordChange& change : changes) {
        if (change.collection == "documents") {
            if (document != nullptr) {
                return std::nullopt;
            }
            document = &change;
        } else if (change.collection != "entries") {
            return std::nullopt;
        }
    }
    if (document == nullptr) {
        return std::nullopt;
    }
    const auto newer = readRecordSide<BusinessDocument>(document->after);
    if (!newer) {
        return std::nullopt;
    }
    const auto older = readRecordSide<BusinessDocument>(document->before);
    Action action = Action::changed;
    if (newer->status == DocumentStatus::voided && (!older || older->status != DocumentStatus::voided)) {
        action = Action::voided;
    } else if (newer->status == DocumentStatus::issued && (!older || older->status == DocumentStatus::draft)) {
        action = Action::issued;
    } else if (newer->payments.size() > (older ? older->payments.size() : 0)) {
        action = Action::paid;
    }
    return ChangeSummary{action, newer->number.empty() ? std::string(draftDocumentTarget) : newer->number,
                         static_cast<std::int64_t>(changes.size()), "documents"};
}

// What booking a trade or a revaluation makes on the way: an account made for it, the result
// accounts the investment settings remember.
bool madeOnTheWay(const RecordChange& change) {
    return (change.collection == "accounts" && change.kind() == RecordChange::Kind::added) ||
           (change.collection == "settings" && change.id == "investmentSettings");
}

// One trade or revaluation changed together with journal entries only (the entry that books
// it) and what booking it makes on the way, or one holding added with the account made for it:
// the summary names that record, by the kind of its change, as it names it alone.
std::optional<ChangeSummary> bookedRecordSummary(const std::vector<RecordChange>& changes) {
    const RecordChange* record = nullptr;
    bool entries = false;
    for (const RecordChange& change : changes) {
        if (change.collection == "entries") entries = true;
        if (change.collection == "entries" || madeOnTheWay(change)) continue;
        const bool booked = change.collection == "trades" || change.collection == "revaluations" ||
                            (change.collection == "holdings" && change.kind() == RecordChange::Kind::added);
        if (record != nullptr || !booked) return std::nullopt;
        record = &change;
    }
    if (record == nullptr || (record->collection == "holdings" && entries)) return std::nullopt;
    Action action = Action::changed;
    if (record->kind() == RecordChange::Kind::added) action = Action::added;
    if (record->kind() == RecordChange::Kind::removed) action = Action::removed;
    return ChangeSummary{action, labelTarget(*record), static_cast<std::int64_t>(changes.size()), record->collection};
}

} // namespace

namespace {

// The layouts an import remembers ride along with what it imported: they are recorded so that
// its undo puts them back, but a set is named by the rest of what it did.
bool ridesAlong(const RecordChange& change) {
    return change.collection == "settings" && (change.id == "statementMappings" || change.id == "tradeMappings");
}

} // namespace

ChangeSummary summarize(const std::vector<RecordChange>& changes, std::optional<Action> action) {
    if (std::any_of(changes.begin(), changes.end(), ridesAlong) && !std::all_of(changes.begin(), changes.end(), ridesAlong)) {
        std::vector<RecordChange> named;
        std::copy_if(changes.begin(), changes.end(), std::back_inserter(named),
                     [](const RecordChange& change) { return !ridesAlong(change); });
        return summarize(named, action);
    }
    const auto count = static_cast<std::int64_t>(changes.size());
    std::string collection(mixedCollection);
    if (!changes.empty()) {
        collection = changes.front().collection;
        for (const RecordChange& change : changes) {
            if (change.collection != collection) {
                collection = mixedCollection;
                break;
            }
        }
    }

    if (action) {
        return ChangeSummary{*action, count == 1 ? labelTarget(changes.front()) : std::string(), count, collection};
    }

    bool anyAdded = false;
    bool anyRemoved = false;
    bool anyChanged = false;
    for (const RecordChange& change : changes) {
        switch (change.kind()) {
        case RecordChange::Kind::added: anyAdded = true; break;
        case RecordChange::Kind::removed: anyRemoved = true; break;
        case RecordChange::Kind::changed: anyChanged = true; break;
        }
    }
    Action fallback = Action::changed;
    if (anyAdded && !anyRemoved && !anyChanged) {
        fallback = Action::added;
    } else if (anyRemoved && !anyAdded && !anyChanged) {
        fallback = Action::removed;
    }

    if (count == 0) {
        return ChangeSummary{fallback, "", 0, collection};
    }
    if (count > 1) {
        if (auto summary = documentSummary(changes)) {
            return *summary;
        }
        if (auto summary = bookedRecordSummary(changes)) {
            return *summary;
        }
        // Several parts of one value (fields of the profile edited together) name that value,
        // as the one change of the whole value did.
        if (auto key = partsOfOneValue(changes)) {
            return ChangeSummary{fallback, std::move(*key), count, collection};
        }
        return ChangeSummary{fallback, "", count, collection};
    }

    const RecordChange& change = changes.front();
    Action chosen = fallback;
    if (change.collection == "settings" && change.id == "closedThrough") {
        chosen = closedThroughOf(change.before) < closedThroughOf(change.after) ? Action::closedBooks
                                                                                : Action::reopenedBooks;
    } else if (change.collection == "entries") {
        chosen = entryAction(change, fallback);
    } else if (change.collection == "documents") {
        chosen = documentAction(change, fallback);
    }
    return ChangeSummary{chosen, labelTarget(change), 1, collection};
}

} // namespace kelvo
