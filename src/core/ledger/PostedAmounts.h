#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The posted lines of one state of the journal, each valued once in the reporting currency
/// (`JournalLine::reportingAmount` at one scale) and laid out in one vector in stored order:
/// entry by entry, each entry's lines in order. The walks that add reporting amounts by account
/// and date read it front to back instead of visiting every entry record, and find an account
/// by a small number rather than by hashing its id on every line.
///
/// One table is made per state of the journal and scale, and shared by every reader of that
/// state while one of them holds it (`of`). The state keeps only a weak reference and the
/// program keeps the one table asked for last, so the next reader of the current books finds
/// it while closed books and the states kept for undo hold none. The table copies values
/// only: it keeps no books alive. Immutable once made; safe to read from several threads.
class PostedAmounts {
public:
    /// One posted line: its entry's date, the number of its account in `accounts()`, and its
    /// reporting amount, debit positive.
    struct Row {
        LocalDate date;
        std::uint32_t account = 0;
        Decimal amount;
    };

    /// A position that names no account.
    static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    /// Values every posted line of `entries` at `scale` decimals.
    PostedAmounts(const RecordList<JournalEntry>& entries, int scale);

    /// The table of `entries` at `scale`: the one another reader of this state holds, else a
    /// new one.
    [[nodiscard]] static std::shared_ptr<const PostedAmounts> of(const RecordList<JournalEntry>& entries, int scale);

    [[nodiscard]] int scale() const noexcept { return scale_; }
    /// The account ids the rows name, each once, in the order they first appear.
    [[nodiscard]] const std::vector<Uuid>& accounts() const noexcept { return accounts_; }
    [[nodiscard]] const std::vector<Row>& rows() const noexcept { return rows_; }

    /// For each account of `accounts()`, `positionOf(id)`: a reader's own numbering of the
    /// accounts (`none` for an account it leaves out), to be indexed by `Row::account`.
    template <typename PositionOf>
    [[nodiscard]] std::vector<std::size_t> positions(PositionOf&& positionOf) const {
        std::vector<std::size_t> result;
        result.reserve(accounts_.size());
        for (const Uuid& id : accounts_) result.push_back(positionOf(id));
        return result;
    }

    /// Calls `visit(const Row&)` for the rows dated from `from` (when given) through `through`
    /// (when given), both included, in order.
    template <typename Visit>
    void forEach(const std::optional<LocalDate>& from, const std::optional<LocalDate>& through, Visit&& visit) const {
        for (const Row& row : rows_) {
            if ((from && row.date < *from) || (through && row.date > *through)) continue;
            visit(row);
        }
    }

private:
    int scale_;
    std::vector<Uuid> accounts_;
    std::vector<Row> rows_;
};

} // namespace kelvo
