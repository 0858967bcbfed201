#pragma once

#include <optional>
#include <unordered_map>

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

/// The books' accounts by id, for the questions lists ask once per row: the account with an
/// id, an entry's cash effect and the account that stands for an entry. Built once from one
/// state of the account list, which it shares (never copies); a store keeps one per state.
class AccountIndex {
public:
    explicit AccountIndex(RecordList<Account> accounts);

    /// Whether this index was built from exactly this state of the list.
    [[nodiscard]] bool indexes(const RecordList<Account>& accounts) const noexcept {
        return accounts_.sharesStorageWith(accounts);
    }

    /// The first account with `id`, none when no account has it.
    [[nodiscard]] const Account* account(const Uuid& id) const;

    /// The sum, rounded per line to 2 places in the reporting currency, of the entry's lines on
    /// cash accounts (money accounts of type asset; cards, which are liabilities, are not):
    /// positive for money in, negative for money out. None when no line is on a cash account.
    /// The entry's status is not looked at.
    [[nodiscard]] std::optional<Decimal> cashEffect(const JournalEntry& entry) const;

    /// The account that stands for the entry in a list: the account of its first line not on a
    /// money account (cards included); when every line is, the first line's; none for an entry
    /// without lines or an unknown account.
    [[nodiscard]] const Account* mainAccount(const JournalEntry& entry) const;

private:
    RecordList<Account> accounts_;
    std::unordered_map<Uuid, std::size_t> positions_;
};

} // namespace kelvo
