/*
 * Sums up what a run of recurring items made, words it as a sentence and later narrows it to what
 * the books still hold. of() copies ids and a few document fields out of the run, text() words
 * them, and keptIn() looks the ids up again and returns a smaller notice or none.
 */
#include "app/views/recurring/model/RecurringRunNotice.h"

#include "app/l10n/Tr.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "core/books/Workspace.h"
#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace kelvo {

// Any status other than draft counts as posted. A document's number and issued state are copied as
// they are at this moment, and keptIn() passes them on without reading them again from the books.
RecurringRunNotice RecurringRunNotice::of(const RecurringRun& run) {
    RecurringRunNotice notice;
    for (const JournalEntry& entry : run.entries)
        (entry.status == EntryStatus::draft ? notice.draftEntries : notice.postedEntries).push_back(entry.id);
    for (const BusinessDocument& document : run.invoices)
        notice.documents.push_back({document.id, document.number, document.kind, document.status == DocumentStatus::issued});
    return notice;
}

// Entries are grouped into one count for drafts and one for posted, while each document gets a
// part of its own.
QString RecurringRunNotice::text() const {
    std::vector<QString> parts;
    const auto drafts = static_cast<std::int64_t>(draftEntries.size());
    if (drafts >= 1) parts.push_back(trn("%ld draft entries to confirm", "1 draft entry to confirm", drafts));
    const auto posted = static_cast<std::int64_t>(postedEntries.size());
    if (posted >= 1) parts.push_back(trn("%ld entries recorded", "1 entry recorded", posted));
    for (const Document& document : documents) {
        const QString number = QString::fromStdString(document.number);
        // A draft has no number until it is issued: it is named as a draft.
        if (document.kind == DocumentKind::bill)
            parts.push_back(document.issued ? tr("bill %@, entered", number)
                            : number.isEmpty() ? trn("%ld draft bills", "1 draft bill", 1)
                                               : tr("bill %@, draft", number));
        else if (document.issued)
            parts.push_back(tr("invoice %@, issued", number));
        else
            parts.push_back(number.isEmpty() ? trn("%ld draft invoices", "1 draft invoice", 1) : tr("invoice %@, draft", number));
    }
    const auto total = static_cast<std::int64_t>(made());
    if (total == 0) return tr("Nothing was made: every date is in a closed period.");
    return tr("Made %ld: %@.", total, RecurringWording::joinedList(parts));
}

std::optional<RecurringRunNotice> RecurringRunNotice::keptIn(const Workspace& books) const {
    // A notice that made nothing is returned whole. Without this it would end as nullopt below,
    // and the message about closed periods would be lost.
    if (made() == 0) return *this;
    RecurringRunNotice kept;
    const auto inJournal = [&books](const Uuid& id) { return JournalIndex::firstPosition(books.entries, id).has_value(); };
    std::copy_if(draftEntries.begin(), draftEntries.end(), std::back_inserter(kept.draftEntries), inJournal);
    std::copy_if(postedEntries.begin(), postedEntries.end(), std::back_inserter(kept.postedEntries), inJournal);
    if (!documents.empty()) {
        // The books' documents are walked once against a set of wanted ids, not once for each
        // document. The last loop goes over the notice's own list to keep its order: A, B, C with
        // B deleted gives A, C.
        std::unordered_set<Uuid> wanted;
        for (const Document& document : documents) wanted.insert(document.id);
        std::unordered_set<Uuid> present;
        for (const BusinessDocument& document : books.documents)
            if (wanted.contains(document.id)) present.insert(document.id);
        for (const Document& document : documents)
            if (present.contains(document.id)) kept.documents.push_back(document);
    }
    // No value means that everything the run made is gone, unlike an empty notice, which never had
    // anything.
    if (kept.made() == 0) return std::nullopt;
    return kept;
}

// Documents are compared by id and position only, so a different number or issued state does not
// count. As keptIn() keeps the order, its result equals the notice it came from exactly when
// nothing was dropped.
bool operator==(const RecurringRunNotice& a, const RecurringRunNotice& b) {
    if (a.draftEntries != b.draftEntries || a.postedEntries != b.postedEntries) return false;
    if (a.documents.size() != b.documents.size()) return false;
    for (std::size_t i = 0; i < a.documents.size(); ++i)
        if (a.documents[i].id != b.documents[i].id) return false;
    return true;
}

} // namespace kelvo
