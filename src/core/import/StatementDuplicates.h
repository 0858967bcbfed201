#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The statement import's duplicate rule for one bank account: a statement line repeats the
/// first entry on the account, in the order the entries were added and not yet taken, dated
/// within 3 days of the line with the same net amount on the account. The caller adds the
/// entries that count; each `match` then costs a look-up by amount, not a walk of the journal.
class StatementDuplicates {
public:
    explicit StatementDuplicates(const Uuid& bankAccountID) : bankAccountID_(bankAccountID) {}

    /// Indexes `entry`, found at `place` in the caller's list, when it has lines on the account.
    void add(const JournalEntry& entry, std::size_t place);

    /// The place of the entry that a line of `amount` on `date` repeats, now taken; none when
    /// it repeats none.
    [[nodiscard]] std::optional<std::size_t> match(const Decimal& amount, LocalDate date);

    /// The place of the first entry (taken or not) that a line of `amount` on `date` repeats,
    /// taking nothing: for callers that check each line on its own, so any number of lines may
    /// repeat one entry.
    [[nodiscard]] std::optional<std::size_t> find(const Decimal& amount, LocalDate date) const;

private:
    struct Candidate {
        std::size_t place;
        LocalDate date;
        bool taken;
    };
    Uuid bankAccountID_;
    std::unordered_map<Decimal, std::vector<Candidate>> byAmount_;
};

} // namespace kelvo
