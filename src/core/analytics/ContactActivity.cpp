/*
 * Walks the posted entries to find the latest day each contact is named on, and carries the result
 * from one journal state to the next by counting changed entries in and out. The count kept beside
 * each day tells whether a removal leaves the day standing. When the count runs out, the day
 * before it is not known here, so the derivation gives up and the table is made anew from the
 * whole journal.
 */
#include "core/analytics/ContactActivity.h"

#include <algorithm>
#include <vector>

#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

// The contacts a posted entry names, each once; none for an entry not posted.
std::vector<Uuid> named(const JournalEntry& entry) {
    std::vector<Uuid> ids;
    if (entry.status != EntryStatus::posted) return ids;
    if (entry.contactID) ids.push_back(*entry.contactID);
    for (const JournalLine& l : entry.lines) {
        // Listing a contact once keeps the counts true: an entry naming it in its header and on
        // two lines adds 1, and its removal takes away 1.
        if (l.contactID && std::ranges::find(ids, *l.contactID) == ids.end()) ids.push_back(*l.contactID);
    }
    return ids;
}

} // namespace

ContactActivity::ContactActivity(const RecordList<JournalEntry>& entries) {
    for (const JournalEntry& entry : entries) add(entry);
}

void ContactActivity::add(const JournalEntry& entry) {
    for (const Uuid& id : named(entry)) {
        const auto [found, first] = latest_.try_emplace(id, Latest{entry.date, 1});
        if (first) continue;
        Latest& latest = found->second;
        // A later day restarts the count at 1, the same day raises it, and an earlier day changes
        // nothing, so entries may be added in any order.
        if (latest.date < entry.date)
            latest = Latest{entry.date, 1};
        else if (latest.date == entry.date)
            ++latest.entries;
    }
}

// On false the table may be partly counted down, so it must be thrown away, as following does.
bool ContactActivity::remove(const JournalEntry& entry) {
    for (const Uuid& id : named(entry)) {
        const auto found = latest_.find(id);
        if (found == latest_.end()) return false;
        Latest& latest = found->second;
        // Only an entry on the latest day matters; one dated earlier was not in the count.
        if (latest.date == entry.date && --latest.entries == 0) return false;
    }
    return true;
}

std::optional<LocalDate> ContactActivity::latest(const Uuid& contactID) const {
    const auto found = latest_.find(contactID);
    if (found == latest_.end()) return std::nullopt;
    return found->second.date;
}

std::shared_ptr<const ContactActivity> ContactActivity::following(const ContactActivity& before,
                                                                  const EntryChanges& changes) {
    // The default constructor is private, out of make_shared's reach. The days are copied because
    // other readers may still hold the table before.
    const auto made = std::shared_ptr<ContactActivity>(new ContactActivity());
    made->latest_ = before.latest_;
    // The added first, so that an entry changed within its day keeps the day's count.
    for (const auto& entry : changes.added) made->add(*entry);
    // With one entry on a contact's latest day, changing its memo takes the count from 1 to 2 and
    // back to 1; removing first would reach 0 and force a full walk.
    for (const auto& entry : changes.removed) {
        if (!made->remove(*entry)) return nullptr;
    }
    return made;
}

std::shared_ptr<const ContactActivity> ContactActivity::of(const RecordList<JournalEntry>& entries) {
    return FollowedTable<ContactActivity>::of(
        entries, [](const ContactActivity&) { return true; },
        [](const ContactActivity& last, const RecordList<JournalEntry>&, const EntryChanges& changes) {
            return following(last, changes);
        },
        [&] { return std::make_shared<const ContactActivity>(entries); });
}

} // namespace kelvo
