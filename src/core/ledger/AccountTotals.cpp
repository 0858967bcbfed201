#include "core/ledger/AccountTotals.h"

#include <algorithm>
#include <vector>

#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

// The accounts `entry` has a line on, each once, in the order of its lines.
std::vector<Uuid> accountsOf(const JournalEntry& entry) {
    std::vector<Uuid> accounts;
    for (const JournalLine& line : entry.lines) {
        if (std::find(accounts.begin(), accounts.end(), line.accountID) == accounts.end())
            accounts.push_back(line.accountID);
    }
    return accounts;
}

// Puts `entry`'s figures on the account's (`sign` 1) or takes them off (-1, after the entry was
// put on); false when taking them off leaves the latest posted date unknown, or finds figures
// that were never put on.
bool count(AccountTotals::Totals& totals, const JournalEntry& entry, const Uuid& accountID, int scale, int sign) {
    if (entry.status != EntryStatus::void_) {
        if (sign > 0) {
            ++totals.liveEntries;
        } else if (totals.liveEntries-- == 0) {
            return false;
        }
    }
    if (entry.status != EntryStatus::posted) return true;
    for (const JournalLine& line : entry.lines) {
        if (line.accountID != accountID) continue;
        const Decimal native = line.debit - line.credit;
        const Decimal booked = line.reportingAmount(scale);
        if (sign > 0) {
            AccountTotals::InCurrency& in = totals.byCurrency[line.currency];
            in.native += native;
            in.booked += booked;
            ++in.lines;
            continue;
        }
        const auto found = totals.byCurrency.find(line.currency);
        if (found == totals.byCurrency.end()) return false;
        found->second.native -= native;
        found->second.booked -= booked;
        if (--found->second.lines == 0) totals.byCurrency.erase(found);
    }
    if (sign > 0) {
        if (!totals.latestPosted || *totals.latestPosted < entry.date) {
            totals.latestPosted = entry.date;
            totals.postedOnLatest = 1;
        } else if (*totals.latestPosted == entry.date) {
            ++totals.postedOnLatest;
        }
        return true;
    }
    if (!totals.latestPosted || *totals.latestPosted < entry.date) return false;
    return entry.date < *totals.latestPosted || --totals.postedOnLatest > 0;
}

} // namespace

AccountTotals::AccountTotals(const RecordList<JournalEntry>& entries, int scale) : scale_(scale) {
    std::unordered_map<Uuid, Totals> byAccount;
    for (const JournalEntry& entry : entries) {
        for (const Uuid& account : accountsOf(entry)) count(byAccount[account], entry, account, scale, 1);
    }
    byAccount_.reserve(byAccount.size());
    for (auto& [account, totals] : byAccount)
        byAccount_.emplace(account, std::make_shared<const Totals>(std::move(totals)));
}

// The table of a state an edit or a few after that of `before`: the figures of the entries
// added put on their accounts, then those of the entries removed taken off (so that an entry
// put in another's place on the latest date keeps that date known).
class AccountTotals::Following {
public:
    explicit Following(const AccountTotals& before) : before_(before) {}

    // Null when the edit leaves an account's latest posted date unknown, or takes off figures
    // the table does not hold (the tables do not belong together).
    [[nodiscard]] std::shared_ptr<const AccountTotals> follow(const EntryChanges& changes) {
        for (const auto& entry : changes.added) {
            for (const Uuid& account : accountsOf(*entry)) count(changed(account), *entry, account, before_.scale_, 1);
        }
        for (const auto& entry : changes.removed) {
            for (const Uuid& account : accountsOf(*entry)) {
                if (!count(changed(account), *entry, account, before_.scale_, -1)) return nullptr;
            }
        }
        const auto made = std::shared_ptr<AccountTotals>(new AccountTotals(before_.scale_));
        made->byAccount_ = before_.byAccount_;
        for (auto& [account, totals] : changed_)
            made->byAccount_[account] = std::make_shared<const Totals>(std::move(totals));
        return made;
    }

private:
    // The account's figures, copied from the table before the first time they change.
    Totals& changed(const Uuid& account) {
        const auto [found, added] = changed_.try_emplace(account);
        if (added) found->second = before_.totals(account);
        return found->second;
    }

    const AccountTotals& before_;
    std::unordered_map<Uuid, Totals> changed_;
};

std::shared_ptr<const AccountTotals> AccountTotals::of(const RecordList<JournalEntry>& entries, int scale) {
    return FollowedTable<AccountTotals>::of(
        entries, [&](const AccountTotals& table) { return table.scale() == scale; },
        [](const AccountTotals& last, const RecordList<JournalEntry>&, const EntryChanges& changes) {
            return Following(last).follow(changes);
        },
        [&] { return std::make_shared<const AccountTotals>(entries, scale); });
}

const AccountTotals::Totals& AccountTotals::totals(const Uuid& accountID) const {
    static const Totals none;
    const auto found = byAccount_.find(accountID);
    return found == byAccount_.end() ? none : *found->second;
}

} // namespace kelvo
