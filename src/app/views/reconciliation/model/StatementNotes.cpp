#include "app/views/reconciliation/model/StatementNotes.h"

namespace kelvo::StatementNotes {

std::vector<StatementLineNote> linesLeft(const Reconciliation& reconciliation, const ReconciliationStatus& status) {
    std::vector<StatementLineNote> left;
    if (!reconciliation.unmatched) return left;
    for (const StatementLineNote& note : *reconciliation.unmatched) {
        bool accounted = false;
        for (const ReconciliationStatus::Item& item : status.items) {
            if (!item.isCleared || item.amount != note.amount) continue;
            const std::int64_t days = note.date.daysUntil(item.entry.date);
            if ((days < 0 ? -days : days) < 5 || (note.nearMatch && *note.nearMatch == item.entry.number)) {
                accounted = true;
                break;
            }
        }
        if (!accounted) left.push_back(note);
    }
    return left;
}

const ReconciliationStatus::Item* nearMatch(const StatementLineNote& note, const ReconciliationStatus& status) {
    if (!note.nearMatch) return nullptr;
    for (const ReconciliationStatus::Item& item : status.items) {
        if (!item.isCleared && item.entry.number == *note.nearMatch) return &item;
    }
    return nullptr;
}

} // namespace kelvo::StatementNotes
