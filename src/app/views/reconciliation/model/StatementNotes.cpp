/*
 * Looks up the entry a note points at; the pointer returned leads into the status's items and is
 * valid only while they are.
 */
#include "app/views/reconciliation/model/StatementNotes.h"

namespace kelvo::StatementNotes {

const ReconciliationStatus::Item* nearMatch(const StatementLineNote& note, const ReconciliationStatus& status) {
    if (!note.nearMatch) return nullptr;
    for (const ReconciliationStatus::Item& item : status.items) {
        if (!item.isCleared && item.entry.number == *note.nearMatch) return &item;
    }
    return nullptr;
}

} // namespace kelvo::StatementNotes
