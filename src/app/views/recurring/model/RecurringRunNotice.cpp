#include "app/views/recurring/model/RecurringRunNotice.h"

#include "app/l10n/Tr.h"
#include "app/views/recurring/model/RecurringWording.h"

namespace kelvo {

RecurringRunNotice RecurringRunNotice::of(const RecurringRun& run) {
    RecurringRunNotice notice;
    for (const JournalEntry& entry : run.entries)
        if (entry.status == EntryStatus::draft) notice.draftEntries.push_back(entry.id);
    notice.postedEntries = static_cast<std::int64_t>(run.entries.size() - notice.draftEntries.size());
    for (const BusinessDocument& document : run.invoices)
        notice.documents.push_back({document.id, document.number, document.kind, document.status == DocumentStatus::issued});
    return notice;
}

QString RecurringRunNotice::text() const {
    std::vector<QString> parts;
    const auto drafts = static_cast<std::int64_t>(draftEntries.size());
    if (drafts >= 1) parts.push_back(trn("%ld draft entries to confirm", "1 draft entry to confirm", drafts));
    if (postedEntries >= 1) parts.push_back(trn("%ld entries recorded", "1 entry recorded", postedEntries));
    for (const Document& document : documents) {
        const QString number = QString::fromStdString(document.number);
        if (document.kind == DocumentKind::bill)
            parts.push_back(document.issued ? tr("bill %@, entered", number) : tr("bill %@, draft", number));
        else if (document.issued)
            parts.push_back(tr("invoice %@, issued", number));
        else
            parts.push_back(tr("invoice %@, draft", number.isEmpty() ? tr("Draft") : number));
    }
    const auto total = drafts + postedEntries + static_cast<std::int64_t>(documents.size());
    if (total == 0) return tr("Nothing was made: every date is in a closed period.");
    return tr("Made %ld: %@.", total, RecurringWording::joinedList(parts));
}

bool operator==(const RecurringRunNotice& a, const RecurringRunNotice& b) {
    if (a.draftEntries != b.draftEntries || a.postedEntries != b.postedEntries) return false;
    if (a.documents.size() != b.documents.size()) return false;
    for (std::size_t i = 0; i < a.documents.size(); ++i)
        if (a.documents[i].id != b.documents[i].id) return false;
    return true;
}

} // namespace kelvo
