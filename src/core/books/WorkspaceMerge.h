#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/Uuid.h"
#include "core/books/Attachments.h"

namespace kelvo {

struct Workspace;

/// What one merge of other books into these books did.
struct MergeReport {
    /// Records of the other books whose id was not here, now appended.
    std::int64_t added = 0;
    /// Records whose id was here with content equal in every stored field.
    std::int64_t unchanged = 0;
    /// Ids in both books with different content, in the order met; the record here was kept.
    std::vector<Uuid> conflicts;
    /// Attachment files of the other books that could not be copied into this books' folder
    /// (only `mergeBooksFile` fills it); their records were merged all the same.
    std::vector<AttachmentCopyFailure> attachmentsNotCopied;

    friend bool operator==(const MergeReport&, const MergeReport&) = default;
};

/// Brings the records of `other` into `books` without ever overwriting one: a record joins when
/// its id is new to its list, counts as unchanged when the record here is equal, and is reported
/// as a conflict (the record here kept) otherwise. Records are matched by id only and come over
/// as they stand: no posting check, lock, numbering or re-linking applies.
///
/// Counted lists, in this order: accounts, contacts, tax codes, recurring items, entries,
/// documents, reconciliations, tax filings, report notes, scenarios, budgets, goals, import
/// rules, attachments, holdings, trades, revaluations. Not counted: the change history (sets
/// with a new id join, then the history is sorted by date, stably), the control accounts (taken
/// only when none are set here) and the exchange rates (a rate joins only when these books have
/// no usable rate of its currency on or before its date and no rate of its currency and date).
/// Every other part of `books` stays as it is. Costs time proportional to the sizes of both
/// books (one index by id per list). Never throws but for lack of memory.
MergeReport merge(Workspace& books, const Workspace& other);

/// The import-and-merge of another books file: copies the other books' attachment files from
/// `otherFolder` into `folder` (see `AttachmentFolder::copy`), then merges the records with
/// `merge`. A file that could not be copied is named in `attachmentsNotCopied`, and the copy
/// and the merge go on with the rest.
MergeReport mergeBooksFile(Workspace& books, const AttachmentFolder& folder, const Workspace& other,
                           const AttachmentFolder& otherFolder);

} // namespace kelvo

/// Hashes the counts, then the conflict ids and the failed files in order.
template <>
struct std::hash<kelvo::MergeReport> {
    [[nodiscard]] std::size_t operator()(const kelvo::MergeReport& report) const noexcept;
};
