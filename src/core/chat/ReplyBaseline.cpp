/*
 * Works out what a reply changed by comparing the books with list copies taken before it, then
 * builds the snapshots shown for those records. `outcome` first narrows each list to the ids that
 * may have changed, then keeps those whose state really differs, and checks postings and issues
 * against the chat agent's own change sets. It ends in `withRecords`, which looks the ids up again
 * and passes each record to the matching `chatRecord`.
 */
#include "core/chat/ReplyBaseline.h"

#include <algorithm>
#include <unordered_set>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/history/HistoryRecording.h"
#include "core/history/RecordImage.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"

namespace kelvo {

namespace {

// The ids of the records of one collection that the given change sets show with an after image
// in which `has` holds.
template <typename Record, typename Has>
std::unordered_set<std::string> shownIn(const std::vector<const ChangeSet*>& sets, std::string_view collection,
                                        Has has) {
    // Changes without an after image, or with one that cannot be read as a `Record`, are skipped.
    // One matching image is enough, even if a later change set shows the record in another state.
    std::unordered_set<std::string> ids;
    for (const ChangeSet* set : sets) {
        for (const RecordChange& change : set->changes) {
            if (change.collection != collection || !change.after) continue;
            const std::optional<Record> record = readRecordImage<Record>(*change.after);
            if (record && has(*record)) ids.insert(change.id);
        }
    }
    return ids;
}

// A missing key and a value that gives no decimal look the same to the caller: no value.
std::optional<Decimal> decimalOf(const JSONValue& input, std::string_view key) {
    const JSONValue* value = input[key];
    return value ? value->decimal() : std::nullopt;
}

// A "holding" argument as text: a string as it stands, a number as its digits.
std::string holdingText(const JSONValue& input) {
    const JSONValue* value = input["holding"];
    if (!value) return {};
    if (const auto text = value->stringView()) return std::string(*text);
    if (value->kind() == JSONValue::Kind::number) return value->string().value_or("");
    return {};
}

Decimal sum(const auto& items) {
    Decimal total;
    for (const auto& item : items) total += item.amount;
    return total;
}

} // namespace

ReplyBaseline::ReplyBaseline(const Workspace& books)
    : entries(books.entries), documents(books.documents), pending(books.pending) {}

namespace {

// Lists longer than this that share no stored record with the baseline (books read again
// from their file) are not walked: their change history names what changed.
constexpr std::size_t walkedWhenReread = 1000;

// The ids of the records of `now` the reply may have touched, each once: those of the part of
// `now` that is not the baseline's own stored records at the same places (found by the lists'
// shared ends, no walk), and those that the change sets of `books` dated from `since` on (less
// the fold window, whose sets keep the date of their first edit) name for `collection`.
template <typename Record>
std::vector<Uuid> touchedSince(const Workspace& books, const RecordList<Record>& now, const RecordList<Record>& before,
                               std::string_view collection, double since) {
    std::vector<Uuid> ids;
    std::unordered_set<Uuid> seen;
    // `front` and `back` count the stored records both lists share at their ends, so only the
    // middle can differ. With 10 records, 6 shared in front and 3 at the back, just index 6 is
    // visited; a record appended to 10 shared ones is index 10.
    const auto [front, back] = now.sharedEnds(before);
    if (front + back > 0 || now.size() <= walkedWhenReread) {
        // When the shared ends cover the whole list, or overlap in it, the range becomes empty.
        // Taking `size() - back` then could land before `front`.
        const std::size_t end = front + back >= now.size() ? front : now.size() - back;
        for (std::size_t i = front; i < end; ++i)
            if (seen.insert(now[i].id).second) ids.push_back(now[i].id);
    }
    for (const ChangeSet& set : books.history) {
        // The wider window can bring in ids the reply never touched. That does no harm, because
        // `turned` compares the states before and now.
        if (set.date < since - historyFoldWindow) continue;
        for (const RecordChange& change : set.changes) {
            if (change.collection != collection) continue;
            if (const std::optional<Uuid> id = Uuid::parse(change.id); id && seen.insert(*id).second) ids.push_back(*id);
        }
    }
    return ids;
}

// The ids among `touched` that `now` holds in the state `has` describes and `before` did not
// hold in the state `had` describes, in the order of `now`; `at` finds a record by id.
template <typename Record, typename At, typename Has, typename Had>
std::vector<Uuid> turned(const std::vector<Uuid>& touched, const RecordList<Record>& now,
                         const RecordList<Record>& before, At at, Has has, Had had) {
    // The place is kept beside the id because `touched` mixes list order with history order;
    // sorting on it restores the books' order.
    std::vector<std::pair<std::size_t, Uuid>> found;
    for (const Uuid& id : touched) {
        // A record deleted since has no place in `now` and drops out here.
        const std::optional<std::size_t> place = at(now, id);
        if (!place || !has(now[*place])) continue;
        const std::optional<std::size_t> earlier = at(before, id);
        // Only a change of state counts: a draft that was already a draft is left out, while a
        // posted entry that was a draft, or did not exist, is kept.
        if (earlier && had(before[*earlier])) continue;
        found.emplace_back(*place, id);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Uuid> ids;
    ids.reserve(found.size());
    for (const auto& [place, id] : found) ids.push_back(id);
    return ids;
}

// A plain function with the same shape as `documentAt`, so `turned` and `withRecords` can take
// either as their lookup.
std::optional<std::size_t> entryAt(const RecordList<JournalEntry>& list, const Uuid& id) {
    return JournalIndex::firstPosition(list, id);
}

std::optional<std::size_t> documentAt(const RecordList<BusinessDocument>& list, const Uuid& id) {
    return DocumentIndex::firstPosition(list, id);
}

} // namespace

ReplyOutcome ReplyBaseline::outcome(const Workspace& books, double since) const {
    ReplyOutcome result;
    // Sets written by the chat's agent, dated strictly from `since` on without the fold window
    // that `touchedSince` allows. The pointers refer into `books.history` and must not outlive it.
    std::vector<const ChangeSet*> chatSets;
    for (const ChangeSet& set : books.history) {
        if (set.author.kind == ChangeAuthor::Kind::agent && set.author.via == std::optional<std::string>("chat") &&
            set.date >= since)
            chatSets.push_back(&set);
    }

    // A list that still shares its storage with the baseline has not changed, which spares all the
    // work below.
    if (!books.entries.sharesStorageWith(entries)) {
        const std::vector<Uuid> touched = touchedSince(books, books.entries, entries, "entries", since);
        const auto isDraft = [](const JournalEntry& entry) { return entry.status == EntryStatus::draft; };
        const auto isPosted = [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; };
        result.draftEntryIDs = turned(touched, books.entries, entries, entryAt, isDraft, isDraft);
        const auto postedInChat = shownIn<JournalEntry>(chatSets, "entries", isPosted);
        // Without a posting by the chat there is nothing to list, so the second comparison is
        // skipped.
        if (!postedInChat.empty()) {
            for (const Uuid& id : turned(touched, books.entries, entries, entryAt, isPosted, isPosted))
                if (postedInChat.contains(id.toString())) result.postedEntryIDs.push_back(id);
        }
    }
    // Documents follow the same steps as entries. One that the chat both created and issued is
    // issued now and absent before, so it is listed as issued and not as a draft.
    if (!books.documents.sharesStorageWith(documents)) {
        const std::vector<Uuid> touched = touchedSince(books, books.documents, documents, "documents", since);
        const auto isDraft = [](const BusinessDocument& document) { return document.status == DocumentStatus::draft; };
        const auto isIssued = [](const BusinessDocument& document) { return document.status == DocumentStatus::issued; };
        result.draftDocumentIDs = turned(touched, books.documents, documents, documentAt, isDraft, isDraft);
        const auto issuedInChat = shownIn<BusinessDocument>(chatSets, "documents", isIssued);
        if (!issuedInChat.empty()) {
            for (const Uuid& id : turned(touched, books.documents, documents, documentAt, isIssued, isIssued))
                if (issuedInChat.contains(id.toString())) result.issuedDocumentIDs.push_back(id);
        }
    }
    if (!books.pending.sharesStorageWith(pending)) {
        // Compared by id alone: a pending change that was already there is not reported, even if
        // its contents differ now.
        std::unordered_set<Uuid> before;
        for (const PendingChange& change : pending) before.insert(change.id);
        for (const PendingChange& change : books.pending)
            if (!before.contains(change.id)) result.pendingChangeIDs.push_back(change.id);
    }
    return result.withRecords(books);
}

ReplyOutcome ReplyOutcome::withRecords(const Workspace& books) const {
    ReplyOutcome result = *this;
    // Old snapshots are dropped first, so calling this again with later books refreshes them
    // instead of adding duplicates.
    result.records.clear();
    // Each list's records in the books' order, found through the lists' id indexes.
    const auto inOrder = [](const auto& list, const auto& at, const std::vector<Uuid>& first,
                            const std::vector<Uuid>& second) {
        // Both id lists merge into one run of places, each id once: drafts at 5 and 2 with a
        // posting at 3 come out as 2, 3, 5.
        std::vector<std::size_t> places;
        std::unordered_set<Uuid> seen;
        for (const std::vector<Uuid>* ids : {&first, &second})
            for (const Uuid& id : *ids)
                if (seen.insert(id).second)
                    if (const std::optional<std::size_t> place = at(list, id)) places.push_back(*place);
        std::sort(places.begin(), places.end());
        return places;
    };
    for (const std::size_t place : inOrder(books.entries, entryAt, draftEntryIDs, postedEntryIDs))
        result.records.push_back(chatRecord(books.entries[place], books.reporting));
    for (const std::size_t place : inOrder(books.documents, documentAt, draftDocumentIDs, issuedDocumentIDs))
        result.records.push_back(chatRecord(books.documents[place], books));
    if (!pendingChangeIDs.empty()) {
        const std::unordered_set<Uuid> pendingIDs(pendingChangeIDs.begin(), pendingChangeIDs.end());
        for (const PendingChange& change : books.pending)
            if (pendingIDs.contains(change.id)) result.records.push_back(chatRecord(change, books));
    }
    return result;
}

ChatRecord chatRecord(const JournalEntry& entry, const CurrencyCode& reporting) {
    ChatRecord record;
    record.id = entry.id;
    record.kind = ChatRecord::Kind::entry;
    record.number = entry.number;
    record.title = entry.memo;
    // The total is taken at the reporting currency's minor units, so amount and currency must come
    // from the same `reporting`.
    record.amount = entry.totalDebits(reporting.minorUnits());
    record.currency = reporting.rawValue();
    record.date = entry.date;
    return record;
}

ChatRecord chatRecord(const BusinessDocument& document, const Workspace& books) {
    ChatRecord record;
    record.id = document.id;
    record.kind = ChatRecord::Kind::document;
    record.number = document.number.empty() ? "Draft" : document.number;
    if (document.contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id == *document.contactID) {
                record.title = contact.name;
                break;
            }
        }
    }
    // This amount is in the document's own currency, unlike an entry's, and is not converted.
    record.amount = document.subtotal() + document.tax(books.taxCodes.toVector());
    record.currency = document.currency.rawValue();
    record.date = document.issueDate;
    return record;
}

// Fills in the descriptive fields first, then tries to work out an amount from the call's input.
// Each early return below hands back a usable snapshot whose amount and currency were not set.
ChatRecord chatRecord(const PendingChange& pending, const Workspace& books) {
    ChatRecord record;
    record.id = pending.id;
    record.kind = ChatRecord::Kind::pending;
    record.number = pending.summary;
    for (std::size_t i = 0; i < pending.arguments.size(); ++i) {
        if (i) record.title += ' ';
        record.title += pending.arguments[i];
    }
    record.arguments = pending.arguments;
    record.reason = pending.reason;
    record.tool = pending.tool;

    // Input that does not parse leaves this empty object in place, so the lookups below find
    // nothing and the snapshot simply goes without an amount.
    JSONValue input = JSONValue(JSONValue::Object{});
    try {
        input = JSONValue::parse(pending.input);
    } catch (const std::exception&) {
    }
    std::optional<std::string> reference;
    // "number" wins over "entry_number", but only as a string; a numeric "number" falls through to
    // the second key.
    if (const JSONValue* number = input["number"]; number && number->stringView())
        reference = std::string(*number->stringView());
    else if (const JSONValue* entryNumber = input["entry_number"]; entryNumber && entryNumber->stringView())
        reference = std::string(*entryNumber->stringView());
    const BusinessDocument* document = nullptr;
    const JournalEntry* entry = nullptr;
    if (reference) {
        // The reference may name a document or an entry, so both lists are searched, ignoring
        // case, and the first match in each is kept.
        for (const BusinessDocument& candidate : books.documents) {
            if (UnicodeText::equalIgnoringCase(candidate.number, *reference)) {
                document = &candidate;
                break;
            }
        }
        for (const JournalEntry& candidate : books.entries) {
            if (UnicodeText::equalIgnoringCase(candidate.number, *reference)) {
                entry = &candidate;
                break;
            }
        }
    }
    const std::vector<TaxCode> codes = books.taxCodes.toVector();
    const JSONValue* kind = input["kind"];
    const std::optional<std::string_view> kindText = kind ? kind->stringView() : std::nullopt;
    // A trade with another kind, or none, skips this branch and is treated like any other call
    // below.
    if (pending.tool == "record_trade" && (kindText == "buy" || kindText == "sell")) {
        const std::optional<Decimal> quantity = decimalOf(input, "quantity");
        const std::optional<Decimal> price = decimalOf(input, "price");
        // Both factors are needed for an amount, while missing fees count as zero.
        if (!quantity || !price) return record;
        const Decimal fees = decimalOf(input, "fees").value_or(Decimal());
        const std::string holdingName = holdingText(input);
        const Holding* holding = nullptr;
        for (const Holding& candidate : books.holdings) {
            if (UnicodeText::equalIgnoringCase(candidate.name, holdingName)) {
                holding = &candidate;
                break;
            }
        }
        // Symbols are tried only after every name has failed, so a holding's name wins over
        // another holding's symbol.
        if (!holding) {
            for (const Holding& candidate : books.holdings) {
                if (candidate.symbol && UnicodeText::equalIgnoringCase(*candidate.symbol, holdingName)) {
                    holding = &candidate;
                    break;
                }
            }
        }
        // Fees raise what a purchase costs and lower what a sale brings: 10 at 5 with fees of 1
        // gives 51 for a buy and 49 for a sell.
        record.amount = *kindText == "buy" ? *quantity * *price + fees : *quantity * *price - fees;
        // A holding not found in the books falls back to the reporting currency.
        record.currency = holding ? holding->currency.rawValue() : books.reporting.rawValue();
        return record;
    }
    if (pending.tool == "record_payment" || pending.tool == "record_refund") {
        if (!document) return record;
        // An amount stated in the call comes first; the branches after it supply what is due on
        // the document when none is given.
        if (const std::optional<Decimal> amount = decimalOf(input, "amount")) {
            record.amount = *amount;
        } else if (pending.tool == "record_refund") {
            record.amount = refundDue(*document, codes);
        } else if (document->isCreditNote()) {
            record.amount = Decimal();
        } else {
            // What is still open: a billed total of 100 with payments of 30 and credits of 20
            // leaves 50.
            record.amount = document->billedTotal(codes) - sum(document->payments) - sum(document->credits);
        }
        record.currency = document->currency.rawValue();
        return record;
    }
    // Other calls show the full total of the record they name. The document wins when the
    // reference matches both a document and an entry; with neither, the amount stays unset.
    if (document) {
        record.amount = document->subtotal() + document->tax(codes);
        record.currency = document->currency.rawValue();
    } else if (entry) {
        record.amount = entry->totalDebits(books.reporting.minorUnits());
        record.currency = books.reporting.rawValue();
    }
    return record;
}

} // namespace kelvo
