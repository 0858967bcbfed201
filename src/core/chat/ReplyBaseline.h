#pragma once

#include <unordered_set>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/chat/ChatRecords.h"
#include "core/money/CurrencyCode.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"
#include "core/records/PendingChange.h"

namespace kelvo {

struct Workspace;

/// What a reply left in the books: the new drafts and pending changes, the entries posted and
/// documents issued by the chat's agent, and one snapshot per listed record. Each list follows
/// the order of the books' own list.
struct ReplyOutcome {
    std::vector<Uuid> draftEntryIDs;
    std::vector<Uuid> draftDocumentIDs;
    std::vector<Uuid> postedEntryIDs;
    std::vector<Uuid> issuedDocumentIDs;
    std::vector<Uuid> pendingChangeIDs;
    std::vector<ChatRecord> records;

    /// The same lists with `records` built from `books`: entries first, then documents, then
    /// pending changes, each in the books' order; an id no longer in the books gets none.
    [[nodiscard]] ReplyOutcome withRecords(const Workspace& books) const;

    bool operator==(const ReplyOutcome&) const = default;
};

/// The books before a reply: the states of their entry, document and pending-change lists,
/// kept as they were (a copy of a list shares its records, so taking it costs nothing).
///
/// The outcome is found without a walk of every entry: the records a reply can have touched are
/// the part of each list that is not the baseline's own stored records (found from the lists'
/// shared ends), and those the books' change history names since the reply started (with the
/// fold window before it), each looked up now and before through the lists' id indexes. A large
/// list read again from the file shares nothing with the baseline; its history alone names what
/// changed. Pending changes, few by nature, are compared whole.
struct ReplyBaseline {
    RecordList<JournalEntry> entries;
    RecordList<BusinessDocument> documents;
    RecordList<PendingChange> pending;

    ReplyBaseline() = default;
    explicit ReplyBaseline(const Workspace& books);

    /// What the reply that started at `since` (seconds since 2001) left in `books`: new drafts
    /// and pending changes whoever made them; postings and issues only where a change set of an
    /// agent through the chat since then shows the record in that state.
    [[nodiscard]] ReplyOutcome outcome(const Workspace& books, double since) const;
};

/// The snapshot of an entry, its amount the total debits in the reporting currency.
[[nodiscard]] ChatRecord chatRecord(const JournalEntry& entry, const CurrencyCode& reporting);
/// The snapshot of a document: its number ("Draft" without one), its contact, its total.
[[nodiscard]] ChatRecord chatRecord(const BusinessDocument& document, const Workspace& books);
/// The snapshot of a pending change: its summary and argument lines, and the amount its call
/// would move where that can be told from its arguments.
[[nodiscard]] ChatRecord chatRecord(const PendingChange& pending, const Workspace& books);

} // namespace kelvo
