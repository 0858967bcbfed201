#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/base/Uuid.h"

namespace kelvo {

/// Where each id first stands in one state of a list of records, and how many records hold it.
///
/// An index is an immutable value. The index of the next state of a list is derived from this
/// one by what an edit did (`appending`, `removing`) and shares the bulk of it: a table built
/// once over all ids, under a small sorted record of the edits since. When that record grows
/// past about eight times the square root of the list's size, the derived index is laid out
/// afresh, so an edit costs O(sqrt n) amortised and a look-up O(log edits) after a hash probe,
/// however long a run of edits on copies of the books goes on. Every state keeps its own index, so an
/// index never answers for records it was not derived for.
///
/// Lists carry it as an attachment of their state (see `RecordList::attachment`); the owners
/// of the edit path (`JournalIndex`, `DocumentIndex`) keep it up to date.
class IdIndex {
public:
    /// The index of a list whose records hold `ids`, in order.
    [[nodiscard]] static std::shared_ptr<IdIndex> build(std::span<const Uuid> ids);

    /// The number of records of the indexed list.
    [[nodiscard]] std::size_t size() const noexcept;
    /// The position of the first record holding `id`; none when no record does.
    [[nodiscard]] std::optional<std::size_t> first(const Uuid& id) const;
    /// How many records hold `id`.
    [[nodiscard]] std::size_t count(const Uuid& id) const;

    /// The index of this list after a record holding `id` was appended.
    [[nodiscard]] std::shared_ptr<IdIndex> appending(const Uuid& id) const;
    /// The index of this list after its one record holding `id` was removed; null when `id` is
    /// held by no record or by more than one (the caller then drops the index).
    [[nodiscard]] std::shared_ptr<IdIndex> removing(const Uuid& id) const;

    /// Changes this index, which its caller alone holds, as `appending` would: appends to a
    /// list no other state shares cost O(1).
    void append(const Uuid& id);

    struct Table;

private:
    // An id the edits since the table touched: its change of count, and the append number of
    // its first appended record still in the list (`none` when there is none).
    struct Delta {
        Uuid id;
        std::int64_t count = 0;
        std::uint32_t firstAppended = none;
    };
    static constexpr std::uint32_t none = UINT32_MAX;

    IdIndex() = default;
    [[nodiscard]] const Delta* deltaOf(const Uuid& id) const;
    [[nodiscard]] Delta& deltaFor(const Uuid& id);
    [[nodiscard]] std::size_t editCount() const noexcept;
    [[nodiscard]] std::shared_ptr<Table> laidOut() const;
    void settle();

    // The table built over an earlier state of the list, shared by every index derived from it;
    // changed only by an index that alone holds it.
    std::shared_ptr<Table> table_;
    // The list is the table's records without `tableRemoved_` (table positions), followed by
    // `appended_` records appended since, without `appendedRemoved_` (append numbers). Both
    // sorted. `deltas_` is sorted by id.
    std::vector<std::uint32_t> tableRemoved_;
    std::vector<std::uint32_t> appendedRemoved_;
    std::vector<Delta> deltas_;
    std::uint32_t appended_ = 0;
};

} // namespace kelvo
