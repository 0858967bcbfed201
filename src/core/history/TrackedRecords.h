#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// Reads and writes the tracked records of one books value by record id, for operations that
/// touch a few records of large books (undo): each list is looked up through an index by id
/// built on first need, so k look-ups in a list of n records cost O(n + k), never O(n * k).
///
/// Images are the history's record images (`recordImage`), so they compare as text with the
/// images of the change sets. Lists are named and matched as `tracked()` names them; single
/// values ("settings") go through their tracked collection directly.
///
/// Two modes. Over `const Workspace&`, only `current` may be called. Over `Workspace&`, `apply`
/// collects the edits in the accessor and `commit` writes them into the books at once; until
/// then the books are untouched, so an operation that fails half-way leaves them as they were.
/// The accessor refers to the books it was made for, which must outlive it.
class TrackedRecords {
public:
    /// An accessor that only reads `books`.
    explicit TrackedRecords(const Workspace& books);
    /// An accessor that reads `books` and, on `commit`, writes the applied images into it.
    explicit TrackedRecords(Workspace& books);
    ~TrackedRecords();
    TrackedRecords(const TrackedRecords&) = delete;
    TrackedRecords& operator=(const TrackedRecords&) = delete;

    /// The image of the record `change` names (its collection and id) as the books hold it now,
    /// applied images included; none when there is no such record, the id text is not an exact
    /// upper-case UUID, or no tracked collection matches.
    [[nodiscard]] std::optional<std::string> current(const RecordChange& change);

    /// Puts `image` in place of the record `change` names: replaces the first record with its
    /// id, removes it (no image) or appends it (no record with that id). A change of no tracked
    /// collection is ignored. Throws `HistoryError::unreadable` for an image that does not read
    /// as the record type, with nothing applied for that record. Only for a writable accessor.
    /// A record put back where none has its id goes at `place` when one is given and lies
    /// inside the list (where it stood before it was removed), else at the end.
    void apply(const RecordChange& change, const std::optional<std::string>& image,
               std::optional<std::size_t> place = std::nullopt);

    /// The position in its list of the record `change` names (the first with its id); none
    /// for a single value, an unknown collection or a record the list does not hold.
    [[nodiscard]] std::optional<std::size_t> position(const RecordChange& change);

    /// Writes every applied image into the books. Lists keep their order; records put back at
    /// a place stand there, appended records come last.
    void commit();

    /// The record list behind one collection; defined in the source file.
    class List;

private:
    [[nodiscard]] List* list(std::string_view collection);

    [[nodiscard]] const Workspace& books() const;

    Workspace* target_ = nullptr;
    const Workspace* reading_ = nullptr;
    /// Writable mode: a copy of the books (cheap: shared lists) that takes the single values at
    /// once and the lists on `commit`, then replaces the books.
    std::unique_ptr<Workspace> work_;
    std::map<std::string, std::unique_ptr<List>, std::less<>> lists_;
};

} // namespace kelvo
