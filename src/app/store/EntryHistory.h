#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// One step of a journal entry's history: the change set that made it and the entry as that
/// set found it and left it.
struct EntryEvent {
    /// What the step did to the entry.
    enum class Kind { recorded, changed, voided, restored, removed };

    /// The whole change set; lives as long as the books the history was read from.
    const ChangeSet* change = nullptr;
    /// The entry before the step; none when the step created it or its image does not read.
    std::optional<JournalEntry> before;
    /// The entry after the step; none when the step removed it or its image does not read.
    std::optional<JournalEntry> after;

    /// The change set's id.
    [[nodiscard]] const Uuid& id() const noexcept { return change->id; }
    /// Removed without an after image, recorded without a before image or from a draft,
    /// voided from posted to void, restored from void to posted, changed otherwise.
    [[nodiscard]] Kind kind() const;
};

/// One labelled difference between two versions of an entry, as display texts.
struct EditDiff {
    QString label;
    QString before;
    QString after;
    /// The amount difference, which views set in the amount font.
    bool isAmount = false;
    friend bool operator==(const EditDiff&, const EditDiff&) = default;
};

/// The steps of the journal entry `entryID` in the books' history, newest first; change sets
/// that undid another are no steps. Decodes only the entry's own record changes.
[[nodiscard]] std::vector<EntryEvent> entryHistory(const Workspace& books, const Uuid& entryID);

/// What differs from `before` to `after`, in a fixed order: the amount, the date, the
/// categories, the bank account, the contact and the description. Names come from `books`,
/// isolated (as the amounts are) in a right-to-left interface.
[[nodiscard]] std::vector<EditDiff> editDiffs(const Workspace& books, const JournalEntry& before,
                                              const JournalEntry& after);

/// The one-line summary of a recorded entry: its amount, its categories and where the money went
/// in or out ("$96.00 · 6100 · Software · out of 1010 · Checking"). Made for showing, never
/// stored: in a right-to-left interface each name and the amount are isolated, so a Latin
/// account label keeps its order inside the Arabic words around it.
[[nodiscard]] QString recordedSummary(const Workspace& books, const JournalEntry& entry);

/// Who made a change, as every text of the program names its author: the agent's name as its
/// badge shows it ("Claude Code" reads "Claude"), or "You" in the interface language. The whole
/// name is left to the badge's help and to the agents' own lists.
[[nodiscard]] QString authorName(const ChangeAuthor& author);

/// The newest change set of the books' history that touches the record `id` (with `undoOnly`,
/// the newest that undoes a change of it); none when no set does. Walks the history from its
/// end.
[[nodiscard]] std::optional<ChangeSet> newestChangeTouching(const Workspace& books, const Uuid& id, bool undoOnly);

} // namespace kelvo
