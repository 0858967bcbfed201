/*
 * Decides which buttons stand under a saved entry and makes the draft that duplicating it starts
 * from. The entry's status is looked at first; a posted entry then depends on whether something
 * locks it, and an unlocked one on whether it is reconciled. Neither function changes the books.
 */
#include "app/views/entry/model/EntryFooter.h"

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo::EntryFooter {

namespace {

// `title` is an English key, marked with `textKey` where it is written.
Button secondary(Action action, const char* title, const char* symbol, bool compact = false) {
    return Button{action, QString::fromStdString(L10n::text(title)), QString::fromLatin1(symbol), false, compact, true, {}};
}

// Takes a title already translated, unlike secondary(), so that a caller can fill in a value such
// as a document number first.
Button primary(Action action, const QString& title, const char* symbol) {
    return Button{action, title, QString::fromLatin1(symbol), true, false, true, {}};
}

} // namespace

Row row(const JournalEntry& entry, const Workspace& books) {
    Row row;
    switch (entry.status) {
    case EntryStatus::draft:
        row.leading = {secondary(Action::deleteDraft, textKey("Delete draft"), "trash")};
        row.trailing = {secondary(Action::edit, textKey("Edit"), "pencil"), primary(Action::post, kelvo::tr("Post entry"), "checkmark")};
        return row;
    case EntryStatus::void_:
        row.trailing = {secondary(Action::duplicate, textKey("Duplicate"), "doc.on.doc", true)};
        // Restore needs both a void note and no lock; a voided entry under a lock offers only
        // Duplicate.
        if (entry.voidNote && !entryLock(books, entry))
            row.trailing.push_back(primary(Action::restore, kelvo::tr("Restore"), "arrow.uturn.backward"));
        return row;
    case EntryStatus::posted: break;
    }
    const std::optional<EntryLock> lock = entryLock(books, entry);
    if (!lock) {
        Button voiding = secondary(Action::voidEntry, textKey("Void entry…"), "nosign");
        // A reconciled entry keeps the button in view but disabled, with the tooltip giving the
        // way out. This is done before the button is copied into the row.
        if (reconciledOn(books, entry)) {
            voiding.enabled = false;
            voiding.tooltip = kelvo::tr("Reopen the reconciliation that matched it before voiding.");
        }
        row.leading = {voiding};
        row.trailing = {secondary(Action::duplicate, textKey("Duplicate"), "doc.on.doc", true),
                        primary(Action::edit, kelvo::tr("Edit"), "pencil")};
        return row;
    }
    // A locked entry gets neither Void nor Edit; its main button leads to what holds the lock or,
    // for a closed period, to a correction.
    switch (lock->kind()) {
    case EntryLock::Kind::closed:
        row.leading = {secondary(Action::openOwner, textKey("Reopen period…"), "lock.open")};
        row.trailing = {primary(Action::recordCorrection, kelvo::tr("Record a correction"), "plus")};
        break;
    case EntryLock::Kind::document: {
        // Stays empty when the books hold no document with that id, and the label then shows no
        // number.
        std::string number;
        for (const BusinessDocument& document : books.documents)
            if (document.id == lock->documentID()) {
                number = document.number;
                break;
            }
        row.trailing = {primary(Action::openOwner, kelvo::tr("Open %@", number), "arrow.up.forward")};
        break;
    }
    case EntryLock::Kind::investment:
        row.trailing = {primary(Action::openOwner, kelvo::tr("Open Investments"), "arrow.up.forward")};
        break;
    case EntryLock::Kind::taxFiling:
        row.trailing = {primary(Action::openOwner, kelvo::tr("Open Taxes"), "arrow.up.forward")};
        break;
    }
    return row;
}

JournalEntry duplicate(const JournalEntry& entry, const Workspace& books, LocalDate today) {
    JournalEntry copy = entry;
    copy.id = Uuid::random();
    copy.date = today;
    // Numbered for today, like the new date, and not for the date of the entry copied.
    copy.number = nextEntryNumber(books, today);
    copy.status = EntryStatus::draft;
    copy.source = EntrySource::manual();
    // row() offers Restore on the strength of this note, so the copy must not carry it.
    copy.voidNote.reset();
    // The editor keeps line ids when it reads an entry, so without new ones the copy and its
    // source would share them.
    for (JournalLine& line : copy.lines) line.id = Uuid::random();
    return copy;
}

} // namespace kelvo::EntryFooter
