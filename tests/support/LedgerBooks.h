#pragma once

// Small books for the tests of registers, statements and general-ledger helpers: a chart of
// named accounts and posted entries typed as (account, debit, credit) triples in USD, read
// through a `Ledger`.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ledger/Ledger.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

/// One typed line: the account, then the debit and the credit as decimal text.
struct Posting {
    const Account& account;
    const char* debit;
    const char* credit;
};

class LedgerBooks {
public:
    explicit LedgerBooks(int fiscalYearStartMonth = 1) : fiscalYearStartMonth_(fiscalYearStartMonth) {}

    /// Adds an account to the chart and returns it; the reference lives as long as the books
    /// (the accounts are held one by one, so adding more moves none).
    const Account& account(const char* code, const char* name, AccountType type) {
        accounts_.push_back(std::make_unique<Account>(makeAccount(code, name, type)));
        return *accounts_.back();
    }

    /// Adds an entry with the given lines; returns its id.
    Uuid post(const char* date, std::initializer_list<Posting> postings, const char* number = "1",
              EntryStatus status = EntryStatus::posted) {
        std::vector<JournalLine> lines;
        for (const Posting& posting : postings) lines.push_back(line(posting.account, posting.debit, posting.credit));
        entries_.push_back(makeEntry(date, std::move(lines), number, std::string("Entry ") + number, status));
        return entries_.back().id;
    }

    /// A simple two-line entry: debit `debited`, credit `credited`, both by `amount`.
    Uuid transfer(const char* date, const Account& debited, const Account& credited, const char* amount,
                  const char* number = "1", EntryStatus status = EntryStatus::posted) {
        return post(date, {{debited, amount, "0"}, {credited, "0", amount}}, number, status);
    }

    /// Adds a ready-made entry.
    void add(JournalEntry entry) { entries_.push_back(std::move(entry)); }

    /// The ledger of the books as they stand.
    [[nodiscard]] Ledger ledger() const {
        std::vector<Account> accounts;
        for (const auto& account : accounts_) accounts.push_back(*account);
        return Ledger(std::move(accounts), entries_, CurrencyCode::usd(), std::nullopt, fiscalYearStartMonth_);
    }

private:
    int fiscalYearStartMonth_;
    std::vector<std::unique_ptr<Account>> accounts_;
    std::vector<JournalEntry> entries_;
};

} // namespace kelvo::test
