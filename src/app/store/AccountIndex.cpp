/*
 * Maps ids to positions in the shared account list, so a lookup needs no search; the two entry
 * questions resolve their lines through it.
 */
#include "app/store/AccountIndex.h"

namespace kelvo {

AccountIndex::AccountIndex(RecordList<Account> accounts) : accounts_(std::move(accounts)) {
    positions_.reserve(accounts_.size());
    for (std::size_t i = 0; i < accounts_.size(); ++i) {
        positions_.emplace(accounts_[i].id, i); // the first of equal ids stays
    }
}

const Account* AccountIndex::account(const Uuid& id) const {
    const auto found = positions_.find(id);
    // Points into accounts_, so don't keep the result longer than the index.
    return found == positions_.end() ? nullptr : &accounts_[found->second];
}

std::optional<Decimal> AccountIndex::cashEffect(const JournalEntry& entry) const {
    std::optional<Decimal> sum;
    for (const JournalLine& line : entry.lines) {
        const Account* on = account(line.accountID);
        if (on == nullptr || !on->isBank || on->type != AccountType::asset) continue;
        // The first cash line turns none into a number: lines of 100 and -100 give 0, not none.
        sum = sum.value_or(Decimal()) + line.reportingAmount(2);
    }
    return sum;
}

const Account* AccountIndex::mainAccount(const JournalEntry& entry) const {
    if (entry.lines.empty()) return nullptr;
    for (const JournalLine& line : entry.lines) {
        const Account* on = account(line.accountID);
        // An unknown account also ends the search, giving null even if later lines would match.
        if (on == nullptr || !on->isBank) return on;
    }
    return account(entry.lines.front().accountID);
}

} // namespace kelvo
