#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"

namespace kelvo {

struct EntryChanges;

/// Which accounts the control lines of the books' documents name: for each kind, every list of
/// `controlLineAccounts` an unvoided document of that kind has, with how many documents have
/// it. The control accounts in use follow from it and the chart (`ControlAccountLookup::
/// firstOfType` of each list) without reading a document or an entry, however many there are.
///
/// One table is made per state of the documents and of the journal, and shared by the readers
/// of those states (`of`, through `FollowedTable`); the table of a journal a few edits on, the
/// documents unchanged, is derived from the one before by the documents whose postings those
/// edits touched. A change to the documents makes it afresh. Holds neither list: only a mark
/// of the documents' state (`RecordList::stateMark`), so it may outlive the books. Immutable
/// once made.
///
/// Costs, d documents: making it looks up each document's postings in the journal's id index,
/// O(d); deriving it across an edit of the journal costs the changed entries and the documents
/// that post them.
class DocumentControlLines {
public:
    /// By list of control-line accounts, how many documents have it.
    using Uses = std::map<std::vector<Uuid>, std::size_t>;

    /// Works out the lists of every unvoided document of `documents` from `entries`.
    DocumentControlLines(const RecordList<BusinessDocument>& documents, const RecordList<JournalEntry>& entries);

    /// The table of `documents` and `entries`: the one another reader of these states holds,
    /// else one derived from the table asked for last, else a new one.
    [[nodiscard]] static std::shared_ptr<const DocumentControlLines> of(const RecordList<BusinessDocument>& documents,
                                                                        const RecordList<JournalEntry>& entries);

    /// The lists of the unvoided documents of `kind`.
    [[nodiscard]] const Uses& uses(DocumentKind kind) const { return uses_[kindIndex(kind)]; }

    /// Equal when both give the same lists the same number of times, whatever states they were made from.
    friend bool operator==(const DocumentControlLines& a, const DocumentControlLines& b) { return a.uses_ == b.uses_; }

private:
    // By entry id, the positions of the unvoided documents that post it.
    using Posters = std::unordered_map<Uuid, std::vector<std::size_t>>;

    // The table of `entries`, which `changes` lead to from the journal `before` was made from,
    // the documents unchanged.
    [[nodiscard]] static std::shared_ptr<const DocumentControlLines>
    following(const DocumentControlLines& before, const RecordList<BusinessDocument>& documents,
              const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes,
              const RecordList<JournalEntry>& entries);
    static std::size_t kindIndex(DocumentKind kind) noexcept { return kind == DocumentKind::invoice ? 0 : 1; }
    // Counts `document`'s list in `entries` once more (`add`) or once less.
    void count(const BusinessDocument& document, const RecordList<JournalEntry>& entries, bool add);

    std::shared_ptr<const void> documentsMark_;
    std::shared_ptr<const Posters> posters_;
    std::array<Uses, 2> uses_;
};

} // namespace kelvo
