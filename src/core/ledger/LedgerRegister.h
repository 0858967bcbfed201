#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/Ledger.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

/// One row of an account's register: a posted line on the account, its value split into
/// debit and credit, and the account's running balance after it.
///
/// Storage. A row does not copy its entry: it holds a pointer into the ledger's shared entry
/// list together with a share of that list's ownership, so the entry and line stay valid and
/// unchanged for as long as the row lives, whatever later happens to the ledger (a ledger that
/// records into a list someone else shares copies it first). Rows are therefore cheap to make
/// for every line of large books.
class RegisterRow {
public:
    /// A row for `line` of `entry` (which `entry` keeps alive) valued at `amount` in the
    /// reporting currency, with the running balance after it.
    RegisterRow(std::shared_ptr<const JournalEntry> entry, const JournalLine& line, Decimal amount,
                Decimal balance) noexcept;

    /// The whole posted entry the line belongs to.
    [[nodiscard]] const JournalEntry& entry() const noexcept { return *entry_; }
    /// The entry with its share of the ledger's storage, to keep it beyond the register.
    [[nodiscard]] const std::shared_ptr<const JournalEntry>& sharedEntry() const noexcept { return entry_; }
    /// The line itself.
    [[nodiscard]] const JournalLine& line() const noexcept { return *line_; }
    /// The line's reporting amount when it is above 0, else 0.
    [[nodiscard]] const Decimal& debit() const noexcept { return debit_; }
    /// The magnitude of the line's reporting amount when it is below 0, else 0.
    [[nodiscard]] const Decimal& credit() const noexcept { return credit_; }
    /// The account's running balance after this row, in the natural sign of its type.
    [[nodiscard]] const Decimal& balance() const noexcept { return balance_; }
    /// Sets the running balance after this row, for a register patched in place.
    void setBalance(const Decimal& balance) noexcept { balance_ = balance; }

    /// Equal entries, lines, debits, credits and balances (by value, not by storage).
    friend bool operator==(const RegisterRow& a, const RegisterRow& b) {
        return a.debit_ == b.debit_ && a.credit_ == b.credit_ && a.balance_ == b.balance_ && *a.line_ == *b.line_ &&
               (a.entry_ == b.entry_ || *a.entry_ == *b.entry_);
    }

private:
    std::shared_ptr<const JournalEntry> entry_;
    const JournalLine* line_;
    Decimal debit_;
    Decimal credit_;
    Decimal balance_;
};

/// The running account of one account over a period: the balance before the first day, one
/// row per posted line on the account in the period (by date, then entry number as text, then
/// stored order) and the balance after the last day. Balances have the natural sign of the
/// account's type; income and expense accounts restart at 0 at each fiscal-year start.
struct AccountRegister {
    /// The balance at the end of the day before the period (for income and expense accounts,
    /// the fiscal year's balance so far; 0 when the period opens a fiscal year).
    Decimal opening;
    /// The posted lines of the period in order, each with the balance after it.
    std::vector<RegisterRow> rows;
    /// The balance at the end of the period's last day.
    Decimal closing;

    /// Same opening, rows and closing.
    friend bool operator==(const AccountRegister&, const AccountRegister&) = default;
};

/// The opening and closing balance of an account over a period, without the rows.
struct OpeningClosing {
    /// The balance before the period's first day.
    Decimal opening;
    /// The balance after the period's last day.
    Decimal closing;

    /// Same opening and closing.
    friend bool operator==(const OpeningClosing&, const OpeningClosing&) = default;
};

/// The register of `account` over the days `from` through `to`, both included. The account
/// need not be in the chart; its type decides the sign and the fiscal-year restarts. One walk
/// over the posted lines through `to`; only the account's own entries are sorted.
[[nodiscard]] AccountRegister registerOf(const Ledger& ledger, const Account& account, LocalDate from, LocalDate to);

/// How an edit of the journal changes the register of one account over a period, worked out
/// from the register and the entries that changed without changing either: the rows that go,
/// the entries whose lines come in, and the move of the opening balance.
struct RegisterPatch {
    /// An entry whose lines on the account go in before the row at `at` (of the register as it
    /// was; its size: after the last).
    struct Insert {
        std::size_t at = 0;
        std::shared_ptr<const JournalEntry> entry;
    };
    /// The rows taken out, by position in the register as it was, ascending.
    std::vector<std::size_t> removed;
    /// The entries that come in, by place and then in register order.
    std::vector<Insert> added;
    /// The opening balance's move, in the account's natural sign.
    Decimal openingChange;

    /// The rows that come in.
    [[nodiscard]] std::size_t addedRows(const Uuid& account) const;
};

/// The patch that makes `reg`, the register of `account` over `from` through `to` on an
/// earlier state of the journal, the register of the same account and days on `ledger`, whose
/// entries differ from that state by `changes` (the reporting currency, the fiscal-year start
/// and the account as before). Costs the changed entries' lines and a search of the register
/// for each, never a walk of the journal. None when an added line would tie with another
/// entry's on date and number (their order is the stored order, which the register does not
/// keep) or a removed entry is not where it would be.
[[nodiscard]] std::optional<RegisterPatch> registerPatch(const AccountRegister& reg, const EntryChanges& changes,
                                                         const Ledger& ledger, const Account& account, LocalDate from,
                                                         LocalDate to);

/// Applies `patch`, made by `registerPatch` for `reg` and the same account and days on
/// `ledger`, in place: `reg` becomes equal to `registerOf(ledger, account, from, to)`. The rows
/// before the first change stay where they are; the later ones are moved, never copied, and
/// their balances worked out again. Returns the position of the first row that changed (the
/// row count when none did).
std::size_t applyRegisterPatch(AccountRegister& reg, const RegisterPatch& patch, const Ledger& ledger,
                               const Account& account, LocalDate from, LocalDate to);

/// Puts `patch`'s changes into `rows`, a list that follows a register's rows from `offset` on
/// (its element `offset + i` stands for row `i` as the register was): the elements of removed
/// rows go, and `make(entry, out)` appends to `out` those of each added entry's lines, which
/// are put in their place. Only the elements between the first and the last change move, and
/// those after them once where fewer come than go or more.
template <typename T, typename Make>
void spliceRows(std::vector<T>& rows, const RegisterPatch& patch, std::size_t offset, Make&& make) {
    if (patch.removed.empty() && patch.added.empty()) return;
    std::size_t first = rows.size();
    std::size_t last = 0;
    if (!patch.removed.empty()) {
        first = patch.removed.front();
        last = patch.removed.back() + 1;
    }
    if (!patch.added.empty()) {
        first = std::min(first, patch.added.front().at);
        last = std::max(last, patch.added.back().at);
    }
    std::vector<T> between;
    std::size_t nextRemoved = 0;
    std::size_t nextAdded = 0;
    const auto addAt = [&](std::size_t at) {
        for (; nextAdded < patch.added.size() && patch.added[nextAdded].at == at; ++nextAdded)
            make(patch.added[nextAdded].entry, between);
    };
    for (std::size_t at = first; at < last; ++at) {
        addAt(at);
        if (nextRemoved < patch.removed.size() && patch.removed[nextRemoved] == at) {
            ++nextRemoved;
            continue;
        }
        between.push_back(std::move(rows[offset + at]));
    }
    addAt(last);
    const std::size_t span = last - first;
    const std::size_t common = std::min(span, between.size());
    const auto base = rows.begin() + static_cast<std::ptrdiff_t>(offset + first);
    std::move(between.begin(), between.begin() + static_cast<std::ptrdiff_t>(common), base);
    if (between.size() > common) {
        rows.insert(base + static_cast<std::ptrdiff_t>(common),
                    std::make_move_iterator(between.begin() + static_cast<std::ptrdiff_t>(common)),
                    std::make_move_iterator(between.end()));
    } else {
        rows.erase(base + static_cast<std::ptrdiff_t>(common), base + static_cast<std::ptrdiff_t>(span));
    }
}

/// `before` patched by `changes` into a new register, as `registerPatch` and
/// `applyRegisterPatch` make it: equal to `registerOf(ledger, account, from, to)`, or none
/// where `registerPatch` gives none.
[[nodiscard]] std::optional<AccountRegister> patchedRegister(const AccountRegister& before, const EntryChanges& changes,
                                                             const Ledger& ledger, const Account& account,
                                                             LocalDate from, LocalDate to);

/// The register of every account of the chart (accounts without lines included, with 0 and
/// no rows), keyed by account id, in one walk over the posted lines; equal for every account
/// to `registerOf`. Lines of ids outside the chart are left out.
[[nodiscard]] std::unordered_map<Uuid, AccountRegister> registers(const Ledger& ledger, LocalDate from, LocalDate to);

/// The opening and closing balances of every account of the chart over the period, as
/// `registers` gives them, without building rows.
[[nodiscard]] std::unordered_map<Uuid, OpeningClosing> registerBalances(const Ledger& ledger, LocalDate from,
                                                                        LocalDate to);

} // namespace kelvo
