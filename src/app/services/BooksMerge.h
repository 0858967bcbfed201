#pragma once

#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/history/Renumbering.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// The books that a three-way merge made, and the records both sides changed.
struct BooksMergeResult {
    /// The merged books.
    Workspace books;
    /// The record changes of this program's side that met another change of the same record on
    /// disk; the merged books hold this side's version of each.
    std::vector<RecordChange> conflicts;
    /// The parts of the books that are not records (the reporting currency, agent settings, a
    /// remembered statement layout...) both sides changed differently, by the field's name in
    /// `Workspace` ("reporting", "agentSettings", "statementMappings"); the merged books hold
    /// this side's value of each.
    std::vector<std::string> partConflicts;
    /// The entries and documents of this side that took the next free number because a record
    /// on disk carries theirs (`renumberClashes`), for the user to be told.
    std::vector<Renumbering> renumbered;
};

/// Merges the books this program holds (`mine`) with the books another program wrote to the
/// same file (`theirs`), both grown from `base`, the books as this program last read or wrote
/// them. Nothing that either side did is lost without a word:
/// - tracked records go record by record: a record this side changed gets this side's image,
///   every other record stays as on disk; a record both sides changed differently keeps this
///   side's image and is named in `conflicts`;
/// - the change history, the pending agent changes, the proposals and their outcomes are joined
///   by id: what this side added, changed (declined, reviewed, undo links) or removed is carried
///   over, and what only the disk holds stays; the history is then ordered by date;
/// - the setup notes are joined note by note, the remembered statement and trade-file layouts
///   key by key;
/// - the other parts (the reporting currency, agent settings, forecast settings, valuation)
///   take this side's value when this side changed them, else the disk's; a part both sides
///   changed differently keeps this side's value and is named in `partConflicts`;
/// - numbers stay unique: an entry or document of this side whose number a record on disk
///   carries takes the next free one, named in `renumbered`.
/// Every part of the books takes part except `id` and `version`: books of another id are not a
/// later state of these books, and callers never merge them.
///
/// Costs what this side touched: lists still sharing storage with `base` are skipped at once,
/// and each list written to is indexed once. Throws `HistoryError::unreadable` only for an
/// image of this side that no longer reads, which the history never makes.
[[nodiscard]] BooksMergeResult mergeBooks(const Workspace& base, const Workspace& mine, const Workspace& theirs);

} // namespace kelvo
