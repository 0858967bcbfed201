#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// A number that this program gave a record while another program, writing the same books
/// file, gave it to another record, and the number the record took instead.
struct Renumbering {
    /// What the record is.
    enum class Kind : std::uint8_t { entry, document };
    Kind kind = Kind::entry;
    /// The record's id.
    Uuid id;
    /// The number it had here, which the other record on disk carries.
    std::string from;
    /// The next free number it took.
    std::string to;

    bool operator==(const Renumbering&) const = default;
};

/// Keeps the numbers of entries and documents unique in `merged`, the books a three-way merge
/// made of `mine` (this program's books, grown from `base`) and the file on disk. `ours` are
/// the record changes of this side since `base` (`changes(base, mine)`). An entry or document
/// this side added or renumbered is not on disk yet, so when another record of `merged` carries
/// its number (ignoring letter case, as tools pick records by number) it takes the next free
/// number of its series: `nextEntryNumber` for an entry, `nextNumber` for a document, in the
/// order of `ours`. Records already on disk never change number.
///
/// A renumbered document's number is also replaced where its issue and payments wrote it into
/// the memos of their entries when those are this side's too, and this side's change sets that
/// are not on disk get images and titles with the new numbers, so they undo and read as what
/// the books now hold. Costs what this side touched, plus one walk over the entries when an
/// entry of this side needs checking. Gives what it renumbered, in order.
[[nodiscard]] std::vector<Renumbering> renumberClashes(Workspace& merged, const Workspace& base,
                                                       const Workspace& mine, std::span<const RecordChange> ours);

} // namespace kelvo
