#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// The latest day a posted entry names each contact on, by the entry or one of its lines, in
/// one state of the journal.
///
/// One is made per state of the journal and shared by the readers of that state while one
/// holds it (`of`, through `FollowedTable`); the one of the state after an edit is derived from
/// the one before by the entries that changed, unless the edit took away the last entry on a
/// contact's latest day. Holds no entry: it may outlive the books. Immutable once made.
///
/// Costs: making it walks the posted entries' lines once, O(L); deriving it copies one day per
/// contact and reads the changed entries' lines; `latest` is one look-up.
class ContactActivity {
public:
    /// Works out the days of every posted entry of `entries`.
    explicit ContactActivity(const RecordList<JournalEntry>& entries);

    /// The days of `entries`: those another reader of this state holds, else derived from those
    /// asked for last, else made anew.
    [[nodiscard]] static std::shared_ptr<const ContactActivity> of(const RecordList<JournalEntry>& entries);

    /// The latest day a posted entry names the contact `contactID` on; none when none does.
    [[nodiscard]] std::optional<LocalDate> latest(const Uuid& contactID) const;

private:
    // A contact's latest day and how many posted entries name it on that day.
    struct Latest {
        LocalDate date;
        std::size_t entries = 0;
    };

    ContactActivity() = default;
    // The days after `changes`; null when a removed entry was the last on a contact's latest day.
    [[nodiscard]] static std::shared_ptr<const ContactActivity> following(const ContactActivity& before,
                                                                          const EntryChanges& changes);
    // Counts `entry` in, when posted.
    void add(const JournalEntry& entry);
    // Counts `entry` out, when posted; false when that leaves a contact's latest day unknown.
    [[nodiscard]] bool remove(const JournalEntry& entry);

    std::unordered_map<Uuid, Latest> latest_;
};

} // namespace kelvo
