/*
 * Keeps a tally of control-line account lists current across journal edits without rereading every
 * document. The constructor counts all unvoided documents and records which positions post each
 * entry id; `following` uses that record to find the few documents an edit touches, takes their
 * old lists out and puts the new ones in. `of` chooses between reuse, derivation and a fresh build
 * through `FollowedTable`, and the documents' mark guards the recorded positions, which hold only
 * for the same state of the documents.
 */
#include "core/ledger/DocumentControlLines.h"

#include <set>

#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

DocumentControlLines::DocumentControlLines(const RecordList<BusinessDocument>& documents,
                                           const RecordList<JournalEntry>& entries)
    : documentsMark_(documents.stateMark()) {
    auto posters = std::make_shared<Posters>();
    for (std::size_t at = 0; at < documents.size(); ++at) {
        const BusinessDocument& document = documents[at];
        // Voided documents get no poster record either, so `following` never subtracts a list that
        // was not counted.
        if (document.status == DocumentStatus::voided) continue;
        count(document, entries, true);
        for (const Uuid& id : document.postedEntryIDs()) (*posters)[id].push_back(at);
    }
    posters_ = std::move(posters);
}

void DocumentControlLines::count(const BusinessDocument& document, const RecordList<JournalEntry>& entries, bool add) {
    Uses& uses = uses_[kindIndex(document.kind)];
    std::vector<Uuid> accounts = controlLineAccounts(entries, document);
    if (add) {
        ++uses[std::move(accounts)];
        return;
    }
    const auto found = uses.find(accounts);
    // Dropping a list at zero keeps `==` true between a derived table and one made afresh, where
    // an unused list has no key.
    if (found != uses.end() && --found->second == 0) uses.erase(found);
}

std::shared_ptr<const DocumentControlLines>
DocumentControlLines::following(const DocumentControlLines& before, const RecordList<BusinessDocument>& documents,
                                const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes,
                                const RecordList<JournalEntry>& entries) {
    // A document's lists change only when the first entry of one of its postings' ids does,
    // so only when an entry of such an id left or came.
    std::set<std::size_t> touched;
    // Both sides are needed, as an entry leaving or arriving can change which one is first under
    // its id. The set keeps a document met several times from being recounted more than once.
    for (const auto* side : {&changes.removed, &changes.added}) {
        for (const auto& entry : *side) {
            const auto found = before.posters_->find(entry->id);
            if (found != before.posters_->end()) touched.insert(found->second.begin(), found->second.end());
        }
    }
    // The copy shares the poster record, which depends on the documents alone, and gets its own
    // counts to change.
    auto made = std::make_shared<DocumentControlLines>(before);
    for (const std::size_t at : touched) {
        // The old list must be worked out from the journal `before` was made from; with the new
        // entries, the wrong count would go down.
        made->count(documents[at], lastEntries, false);
        made->count(documents[at], entries, true);
    }
    return made;
}

std::shared_ptr<const DocumentControlLines> DocumentControlLines::of(const RecordList<BusinessDocument>& documents,
                                                                     const RecordList<JournalEntry>& entries) {
    const std::shared_ptr<const void> mark = documents.stateMark();
    return FollowedTable<DocumentControlLines>::of(
        entries, [&](const DocumentControlLines& table) { return table.documentsMark_ == mark; },
        [&](const DocumentControlLines& last, const RecordList<JournalEntry>& lastEntries,
            const EntryChanges& changes) { return following(last, documents, lastEntries, changes, entries); },
        [&] { return std::make_shared<const DocumentControlLines>(documents, entries); });
}

} // namespace kelvo
