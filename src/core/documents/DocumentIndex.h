#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/RecordList.h"
#include "core/records/BusinessDocument.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// The documents that share a number series: each document belongs to exactly one.
enum class NumberGroup : std::uint8_t { invoices, bills, quotes, invoiceCredits, billCredits };

/// The group whose numbers `document`'s number counts among: quotes of both kinds, credit notes
/// by kind, else invoices or bills.
[[nodiscard]] NumberGroup numberGroup(const BusinessDocument& document) noexcept;

/// Look-ups into the books' documents that stay cheap over a run of edits: where a document id
/// is first stored, the highest number used after a prefix in a number group, and which
/// documents are still open.
///
/// What a look-up learns is attached to the state of the list it read (see
/// `RecordList::attachment`): it answers for exactly that state and goes with it, so a stale
/// answer is impossible and nothing keeps closed books alive. `append` and `replace` carry it
/// over to the changed list even while other copies of the books hold the state before, and so
/// does `removeAll`: the id index and the count of numbers in use are derived from the old ones
/// by the one document (see `IdIndex`), the highest numbers raised by it. The first look-up of an id in a state without
/// an index scans; a second builds the id index, after which look-ups are O(1) and each edit
/// O(sqrt n) at most; the highest number of a group and prefix is found in one walk and then
/// kept up to date: numbering and issuing m documents costs O(n + m sqrt n) at most.
class DocumentIndex {
public:
    DocumentIndex() = delete;

    /// The position of the first document with id `id`; none when no document has it.
    [[nodiscard]] static std::optional<std::size_t> firstPosition(const RecordList<BusinessDocument>& documents,
                                                                  const Uuid& id);

    /// The largest whole number following `prefix` in the numbers of the documents of `group`
    /// (as `NumberingSettings::highest`); 0 when none does.
    [[nodiscard]] static std::int64_t highestNumber(const RecordList<BusinessDocument>& documents, NumberGroup group,
                                                    std::string_view prefix);

    /// Whether a document of `kind` other than `excluding` carries `number` in any letter case
    /// (as `UnicodeText::equalIgnoringCase`). Found through a count of the folded numbers kept
    /// with the list's state like its other look-ups: a number no document carries costs a
    /// hash probe; only a number in use is confirmed by a walk.
    [[nodiscard]] static bool numberTaken(const RecordList<BusinessDocument>& documents, DocumentKind kind,
                                          std::string_view number, const std::optional<Uuid>& excluding);

    /// The positions, in list order, of the documents the unpaid lists show under the tax codes
    /// `codes` (`listedAsUnpaid`): drafts, and issued invoices and bills with money still to pay
    /// or to refund. Kept with the list's state like its other look-ups, together with the codes
    /// it was judged under: the first question on a state walks the documents, and `append` and
    /// `replace` carry the answer over by judging the one document, so a run of edits and
    /// questions costs in proportion to the open documents. Asking under other codes (a tax
    /// rate changed) walks again.
    [[nodiscard]] static std::vector<std::size_t> openPositions(const RecordList<BusinessDocument>& documents,
                                                                std::span<const TaxCode> codes);

    /// Appends `document`, keeping the look-ups of that list.
    static void append(RecordList<BusinessDocument>& documents, BusinessDocument document);

    /// Replaces the document at `at` by `document`, which must keep its id.
    static void replace(RecordList<BusinessDocument>& documents, std::size_t at, BusinessDocument document);

    /// Removes the document at `first`, the first stored with its id, and every later document
    /// with that id, keeping the look-ups of that list when the id is stored once (books merged
    /// or edited by hand start the changed list without them).
    static void removeAll(RecordList<BusinessDocument>& documents, std::size_t first);

    /// Removes the document at `first`, the first stored with its id, alone: a later document
    /// with that id stays and becomes the first. Keeps the look-ups as `removeAll` does when the
    /// id is stored once; with more, the changed list starts without them.
    static void removeFirst(RecordList<BusinessDocument>& documents, std::size_t first);
};

} // namespace kelvo
