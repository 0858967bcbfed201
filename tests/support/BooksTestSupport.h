#pragma once

// Small books for the tests of registers, statements and general-ledger helpers: a chart of
// named accounts and posted entries typed as (account, debit, credit) triples in USD.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/Account.h"
#include "core/money/CurrencyCode.h"
#include "core/base/Decimal.h"
#include "core/records/Journal.h"
#include "core/ledger/Ledger.h"
#include "core/dates/LocalDate.h"
#include "core/base/Uuid.h"

namespace kelvo::testing {

inline Decimal dec(const char* text) { return *Decimal::parse(text); }
inline LocalDate day(const char* text) { return LocalDate::fromISO(text); }

/// One typed line: the account, then the debit and the credit as decimal text.
struct Posting {
    const Account& account;
    const char* debit;
    const char* credit;
};

class TestBooks {
public:
    explicit TestBooks(int fiscalYearStartMonth = 1) : fiscalYearStartMonth_(fiscalYearStartMonth) {}

    /// Adds an account to the chart and returns it; the reference lives as long as the books.
    const Account& account(const char* code, const char* name, AccountType type) {
        Account account;
        account.id = Uuid::random();
        account.code = code;
        account.name = name;
        account.type = type;
        accounts_.push_back(std::make_unique<Account>(std::move(account)));
        return *accounts_.back();
    }

    /// Adds an entry with the given lines; returns its id.
    Uuid post(const char* date, std::initializer_list<Posting> postings, const char* number = "1",
              EntryStatus status = EntryStatus::posted) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = number;
        entry.date = day(date);
        entry.memo = std::string("Entry ") + number;
        entry.status = status;
        for (const Posting& posting : postings) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = posting.account.id;
            line.debit = dec(posting.debit);
            line.credit = dec(posting.credit);
            line.currency = CurrencyCode::usd();
            line.rate = dec("1");
            entry.lines.push_back(std::move(line));
        }
        entries_.push_back(entry);
        return entry.id;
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

} // namespace kelvo::testing
